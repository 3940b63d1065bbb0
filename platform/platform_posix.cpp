// The host layer for POSIX systems. Only services declared in platform.h and
// the helpers they need live here; everything else in this file is local.
#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace {

// The program's own path, for the whole run.
Text program_path;

bool exists(const char* path) {
    struct stat st;
    return ::lstat(path, &st) == 0;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return false;
    }
    return true;
}

// Appends to `path` the entry of directory `path` that equals `name` but for
// ASCII case. Where several do, the least in byte order, so that the choice
// does not depend on the order in which the directory lists them. False when
// none does (or no memory was left), with `path` as it was.
bool append_matching_case(Text& path, std::string_view name) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.size == 0 ? "." : path.c_str()), ::closedir);
    if (!dir) return false;
    std::size_t directory_end = path.size;
    bool found = false;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view candidate = entry->d_name;
        if (!same_ignoring_case(candidate, name)) continue;
        if (found && !(candidate < path.view().substr(directory_end))) continue;
        path.truncate(directory_end);
        found = path.append(candidate);
    }
    if (!found) path.truncate(directory_end);
    return found;
}

// Reads the symbolic link /proc/self/exe, the kernel's record of the program
// file, into `path`; false where there is none or no memory for it.
bool read_own_path(Text& path) {
    for (std::size_t room = 256;; room *= 2) {
        if (!path.reserve(room)) return false;
        ssize_t n = ::readlink("/proc/self/exe", path.data(), path.capacity);
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < path.capacity) {
            path.size = static_cast<std::size_t>(n);
            path.data()[n] = '\0';
            return true;
        }
    }
}

// The word that the pager receives for a help file path, always in quotes
// so that the shell takes it literally wherever it stands, even as the
// command itself when the pager is empty. A word that begins with "-" would
// be read as an option; "./" in front names the same file.
bool append_pager_word(Text& text, std::string_view dos_path) {
    Text path, quoted;
    if (!platform_host_path(path, dos_path)) return false;
    if (path.view().substr(0, 1) == "-") {
        Text dotted;
        if (!dotted.append("./") || !dotted.append(path.view())) return false;
        path = std::move(dotted);
    }
    return platform_quote_word(quoted, path.view()) && text.append(quoted.view());
}

// Waits for the child the way system() does: the interpreter and the pager
// get the keyboard's interrupt, HELP ignores it and still ends with its own
// status once they are done.
int spawn_and_wait(const char* interpreter, Text& text) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction old_int {}, old_quit {};
    ::sigaction(SIGINT, &ignore, &old_int);
    ::sigaction(SIGQUIT, &ignore, &old_quit);

    sigset_t defaults;
    sigemptyset(&defaults);
    if (old_int.sa_handler != SIG_IGN) sigaddset(&defaults, SIGINT);
    if (old_quit.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    char switch_c[] = "-c";
    char* argv[] = {const_cast<char*>(interpreter), switch_c, text.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, interpreter, nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::sigaction(SIGINT, &old_int, nullptr);
    ::sigaction(SIGQUIT, &old_quit, nullptr);
    return rc == 0 ? 0 : -1;
}

}  // namespace

std::span<const char* const> platform_arguments(int argc, char** argv) {
    // The shell has split the words already. Argument 0 is the kernel's
    // record of the program file, not the name it was started by.
    static const char* no_arguments[] = {""};
    bool recorded = read_own_path(program_path);
    if (argc < 1 || argv == nullptr) {
        if (recorded) no_arguments[0] = program_path.c_str();
        return no_arguments;
    }
    if (recorded) argv[0] = program_path.data();
    return {argv, static_cast<std::size_t>(argc)};
}

std::optional<std::string_view> platform_getenv(std::string_view name) {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view e = *entry;
        if (e.size() > name.size() && e[name.size()] == '=' && e.substr(0, name.size()) == name) {
            return e.substr(name.size() + 1);
        }
    }
    return std::nullopt;
}

bool platform_host_path(Text& host, std::string_view dos_path) {
    host.clear();
    if (!host.reserve(dos_path.size())) return false;
    for (char c : dos_path) host.push_back(c == '\\' ? '/' : c);
    if (host.size == 0 || exists(host.c_str())) return true;

    // Walk the names one by one; once a name matches nothing, nothing below
    // it can exist, and the rest is kept as written.
    Text written = std::move(host);
    std::string_view path = written.view();
    bool lost = false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view name = path.substr(start, end - start);
        std::size_t before = host.size;
        if (!host.append(name)) return false;
        if (!lost && !name.empty() && name != "." && name != ".." && !exists(host.c_str())) {
            host.truncate(before);
            if (!append_matching_case(host, name)) {
                lost = true;
                if (!host.append(name)) return false;
            }
        }
        if (end == path.size()) return true;
        if (!host.push_back('/')) return false;
        start = end + 1;
    }
}

bool platform_text_open(TextFile& file, std::string_view path) {
    file = TextFile{};
    Text host;
    if (!platform_host_path(host, path)) return false;
    // Without O_NONBLOCK a FIFO would wait for a writer; whatever is not a
    // regular file is then refused, as DOS has no such thing to read.
    int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st;
    int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    file.handle = fd;
    return true;
}

bool platform_text_fill(TextFile& file) {
    if (file.handle < 0) return false;
    ssize_t n;
    do {
        n = ::read(static_cast<int>(file.handle), file.buffer.data(), file.buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    file.pos = 0;
    file.len = static_cast<std::size_t>(n);
    return true;
}

void platform_text_close(TextFile& file) {
    if (file.handle >= 0) ::close(static_cast<int>(file.handle));
    file.handle = -1;
}

void platform_write(Stream stream, std::string_view text) {
    // POSIX streams have no text mode: a line feed goes out as it is.
    std::fwrite(text.data(), 1, text.size(), stream == Stream::Output ? stdout : stderr);
}

bool platform_quote_word(Text& quoted, std::string_view word) {
    // Inside single quotes the shell takes every byte literally; a single
    // quote itself is closed, escaped and reopened.
    quoted.clear();
    if (!quoted.reserve(word.size() + 2) || !quoted.push_back('\'')) return false;
    for (char c : word) {
        if (!(c == '\'' ? quoted.append("'\\''") : quoted.push_back(c))) return false;
    }
    return quoted.push_back('\'');
}

int platform_run_command(std::string_view command, std::string_view argument) {
    std::optional<std::string_view> comspec = platform_getenv("COMSPEC");
    if (!comspec || !platform_command_fits(command, argument)) return -1;
    // The variable's value lies in the environment, ended by its NUL.
    const char* interpreter = comspec->data();
    Text text;
    if (!text.append(command) || !text.push_back(' ') || !append_pager_word(text, argument)) return -1;
    std::fflush(stdout);
    std::fflush(stderr);
    return spawn_and_wait(interpreter, text);
}

void platform_exit(int status) {
    std::fflush(nullptr);
    std::exit(status & 0xFF);
}
