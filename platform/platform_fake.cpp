// The fake host layer for unit tests: DOS as the tests describe it. Paths are
// taken exactly as written, nothing outside this file is touched, and the
// command interpreter only records what it was asked to run.
#include "platform/platform_fake.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <utility>

namespace {

// A list, so that the texts handed out stay where they are as entries are added.
std::list<std::pair<std::string, std::string>> environment;
std::map<std::string, std::string> files;
std::vector<std::string> opened;
std::vector<std::string> commands;
std::string output;
std::string error;
bool interpreter_starts = true;
bool ignore_case = false;

std::string key_of(std::string_view path) {
    std::string key(path);
    if (ignore_case) {
        for (char& c : key) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

// An open file's handle is the index of its reader here.
struct Reader {
    const std::string* content;
    std::size_t offset;
};
std::vector<Reader> readers;

}  // namespace

void fake_reset() {
    environment.clear();
    files.clear();
    opened.clear();
    commands.clear();
    output.clear();
    error.clear();
    readers.clear();
    interpreter_starts = true;
    ignore_case = false;
}

void fake_ignore_case() { ignore_case = true; }

void fake_setenv(const std::string& name, const std::string& value) {
    environment.emplace_back(name, value);
}

void fake_add_file(const std::string& path, const std::string& content) { files[key_of(path)] = content; }

const std::vector<std::string>& fake_opened() { return opened; }

const std::vector<std::string>& fake_commands() { return commands; }

void fake_interpreter_starts(bool starts) { interpreter_starts = starts; }

const std::string& fake_written(Stream stream) {
    return stream == Stream::Output ? output : error;
}

std::span<const char* const> platform_arguments(int argc, char** argv) {
    return {argv, static_cast<std::size_t>(argc)};
}

std::optional<std::string_view> platform_getenv(std::string_view name) {
    for (const auto& [key, value] : environment) {
        if (key == name) return std::string_view(value);
    }
    return std::nullopt;
}

bool platform_text_open(TextFile& file, std::string_view path) {
    file = TextFile{};
    opened.emplace_back(path);
    auto found = files.find(key_of(path));
    if (found == files.end()) return false;
    file.handle = static_cast<std::intptr_t>(readers.size());
    readers.push_back({&found->second, 0});
    return true;
}

bool platform_text_fill(TextFile& file) {
    if (file.handle < 0) return false;
    Reader& reader = readers[static_cast<std::size_t>(file.handle)];
    std::size_t n = std::min(file.buffer.size(), reader.content->size() - reader.offset);
    if (n == 0) return false;
    std::copy_n(reader.content->data() + reader.offset, n, file.buffer.data());
    reader.offset += n;
    file.pos = 0;
    file.len = n;
    return true;
}

void platform_text_close(TextFile& file) { file.handle = -1; }

void platform_write(Stream stream, std::string_view text) {
    (stream == Stream::Output ? output : error) += text;
}

// DOS paths are this host's own.
bool platform_host_path(Text& host, std::string_view dos_path) { return host.assign(dos_path); }

int platform_run_command(std::string_view command, std::string_view argument) {
    if (!platform_getenv("COMSPEC") || !platform_command_fits(command, argument) ||
        !interpreter_starts) {
        return -1;
    }
    commands.push_back(std::string(command) + ' ' + std::string(argument));
    return 0;
}

void platform_exit(int status) { std::exit(status & 0xFF); }
