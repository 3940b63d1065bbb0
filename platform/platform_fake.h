// Controls of the fake host layer (platform_fake.cpp), which unit tests link
// in place of a real host: a fixed environment, files held in memory under
// their DOS paths, streams captured, and commands recorded instead of run.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// Empties the environment, the files, the captured streams and the records,
// and lets the interpreter start again.
void fake_reset();

void fake_setenv(const std::string& name, const std::string& value);

// A file that platform_text_open finds under exactly this path (in any
// case of its ASCII letters, after fake_ignore_case).
void fake_add_file(const std::string& path, const std::string& content);

// Paths are then found as DOS finds them, whatever the case of their
// letters; fake_reset makes them exact again.
void fake_ignore_case();

// Every path platform_text_open was asked for, in order.
const std::vector<std::string>& fake_opened();

// The command texts ("%s %s" of command and argument) that the interpreter
// ran, in order.
const std::vector<std::string>& fake_commands();

// When false, the interpreter cannot be started, as if it could not be
// loaded; the default is true.
void fake_interpreter_starts(bool starts);

// What was written to a stream.
const std::string& fake_written(Stream stream);
