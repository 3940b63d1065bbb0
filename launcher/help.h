// The HELP command: shows the help index (no argument), the help file of a
// topic (one argument) or a usage screen ("/?" anywhere, or too many
// arguments), running the pager through the command interpreter.
// Settings: PAGER (default MORE), HELPPATH (default: ..\HELP\ beside the
// program's own directory), LANG (default EN, the help file's extension).
#pragma once

#include <optional>
#include <span>
#include <string_view>

// Runs one HELP command; args[0] is the program's own path. Returns the exit
// status: 0 after a usage screen asked for with "/?", 1 after one caused by
// too many arguments, 2 after the pager step, whether or not it ran. Memory
// that runs out on the way to the pager is a pager that cannot be run.
int help_run(std::span<const char* const> args);

// The help directory beside the program's own: its drive and directory with
// "..\HELP\" after them. "C:\VELT\HELP" when the program path is empty. The
// text lives until the next call; nothing when there is no memory for it.
std::optional<std::string_view> help_default_dir(std::string_view program_path);
