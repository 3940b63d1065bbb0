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

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

extern char** environ;

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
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

// The entry of `dir` that equals `name` but for ASCII case. Where several
// do, the least in byte order, so that the choice does not depend on the
// order in which the directory lists them.
std::optional<std::string> match_case(const std::string& dir, std::string_view name) {
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
    if (!d) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(d.get())) {
        std::string_view candidate = entry->d_name;
        if (same_ignoring_case(candidate, name) && (!best || candidate < *best)) {
            best = std::string(candidate);
        }
    }
    return best;
}

// The word that the pager receives for a help file path. A word that begins
// with "-" would be read as an option; "./" in front names the same file.
std::string pager_word(std::string_view dos_path) {
    std::string path = platform_host_path(dos_path);
    if (!path.empty() && path[0] == '-') path.insert(0, "./");
    return platform_quote_word(path);
}

// Waits for the child the way system() does: the interpreter and the pager
// get the keyboard's interrupt, HELP ignores it and still ends with its own
// status once they are done.
int spawn_and_wait(const std::string& interpreter, const std::string& text) {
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

    std::string switch_c = "-c";
    char* argv[] = {const_cast<char*>(interpreter.c_str()), switch_c.data(),
                    const_cast<char*>(text.c_str()), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, interpreter.c_str(), nullptr, &attr, argv, environ);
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

std::optional<std::string> platform_getenv(std::string_view name) {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view e = *entry;
        if (e.size() > name.size() && e[name.size()] == '=' && e.substr(0, name.size()) == name) {
            return std::string(e.substr(name.size() + 1));
        }
    }
    return std::nullopt;
}

std::string platform_program_path(std::string_view argv0) {
    std::string buf(256, '\0');
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return std::string(argv0);
        if (static_cast<std::size_t>(n) < buf.size()) {
            buf.resize(static_cast<std::size_t>(n));
            return buf;
        }
        buf.resize(buf.size() * 2);
    }
}

std::string platform_host_path(std::string_view dos_path) {
    std::string path(dos_path);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || exists(path)) return path;

    // Walk the names one by one; once a name matches nothing, nothing below
    // it can exist, and the rest is kept as written.
    std::string out;
    bool lost = false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view name(path.data() + start, end - start);
        std::string piece(name);
        if (!lost && !name.empty() && name != "." && name != ".." && !exists(out + piece)) {
            if (auto match = match_case(out, name))
                piece = *match;
            else
                lost = true;
        }
        out += piece;
        if (end == path.size()) return out;
        out += '/';
        start = end + 1;
    }
}

bool platform_text_open(TextFile& file, std::string_view path) {
    file = TextFile{};
    std::string host = platform_host_path(path);
    int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // A directory is no file to read, as on DOS.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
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

std::string platform_quote_word(std::string_view word) {
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               (c != 0 && std::strchr("_-./:,+@%=", c) != nullptr);
    };
    if (!word.empty() && std::all_of(word.begin(), word.end(), plain)) return std::string(word);
    // Inside single quotes the shell takes every byte literally; a single
    // quote itself is closed, escaped and reopened.
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

int platform_run_command(std::string_view command, std::string_view argument) {
    try {
        std::optional<std::string> comspec = platform_getenv("COMSPEC");
        if (!comspec || !platform_command_fits(command, argument)) return -1;
        std::string text = std::string(command) + ' ' + pager_word(argument);
        std::fflush(stdout);
        std::fflush(stderr);
        return spawn_and_wait(*comspec, text);
    } catch (const std::bad_alloc&) {
        return -1;  // no memory for the command text
    }
}

void platform_exit(int status) {
    std::fflush(nullptr);
    std::exit(status & 0xFF);
}
