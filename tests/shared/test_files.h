// Temporary directories and files for tests that touch a real file system.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        for (int tries = 0; tries < 100; ++tries) {
            path_ = std::filesystem::temp_directory_path() / ("help-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) return;
        }
        std::abort();
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

    // Writes `bytes` to the file at `relative`, making its directories.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Writes an executable shell script.
    std::filesystem::path script(const std::string& relative, const std::string& body) const {
        std::filesystem::path file = write(relative, "#!/bin/sh\n" + body);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }

private:
    std::filesystem::path path_;
};

// The bytes of a file.
inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a file as the host's text reader gives it, each line feed put
// back; "(cannot open)" when the reader cannot open it.
inline std::string read_text(const std::string& path) {
    TextFile file;
    if (!platform_text_open(file, path)) return "(cannot open)";
    std::string text;
    Text line;
    while (platform_text_read_line(file, line)) {
        text += std::string(line.view()) + "\n";
        line.clear();
    }
    platform_text_close(file);
    return text + std::string(line.view());
}

// A variable of the process's environment, or nothing.
inline std::optional<std::string> get_env(const char* name) {
#ifdef _WIN32
    // The C runtime's copy of the environment does not see SetEnvironmentVariable.
    DWORD n = GetEnvironmentVariableA(name, nullptr, 0);
    if (n == 0) return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>("");
    std::string value(n, '\0');
    value.resize(GetEnvironmentVariableA(name, value.data(), n));
    return value;
#else
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
#endif
}

// Sets (or, given null, removes) a variable of the process's environment.
// On Windows both copies: the system's, which a child inherits, and the C
// runtime's, where HELP looks. (The runtime's copy cannot hold an empty
// value: _putenv removes a variable set to one.)
inline void set_env(const char* name, const char* value) {
#ifdef _WIN32
    SetEnvironmentVariableA(name, value);
    std::string entry = std::string(name) + "=" + (value != nullptr ? value : "");
    _putenv(entry.c_str());
#else
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
#endif
}

// Sets or removes an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name), old_(get_env(name)) {
        set_env(name, value);
    }
    ~ScopedEnv() { set_env(name_.c_str(), old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};
