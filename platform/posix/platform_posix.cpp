// The host layer for POSIX systems, which imitates DOS's services: "\"
// paths found without regard to case (the listings are listing_cache.cpp's),
// COMSPEC started with "-c" and the help file as a parameter, the program's
// path from the kernel. Only services declared in platform.h and the
// helpers they need live here; everything else in this file is local.
#include "platform/platform.h"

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
#include <memory>

#include "platform/command_text.h"
#include "platform/posix/listing_cache.h"

extern char** environ;

namespace {

// The program's own path, for the whole run.
Text program_path;

bool exists(const char* path) {
    struct stat st;
    return ::lstat(path, &st) == 0;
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

// Waits for the child the way system() does: the interpreter and the pager
// get the keyboard's interrupt, HELP ignores it and still ends with its own
// status once they are done.
int spawn_and_wait(const char* interpreter, const Text& script, const Text& word) {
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

    // sh -c SCRIPT NAME WORD: NAME becomes $0, the name the shell's own
    // messages begin with (the interpreter's, as without it), and WORD $1.
    char switch_c[] = "-c";
    char* argv[] = {const_cast<char*>(interpreter), switch_c, const_cast<char*>(script.c_str()),
                    const_cast<char*>(interpreter), const_cast<char*>(word.c_str()), nullptr};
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

// platform_host_path, keeping the listings it reads for the lookups of the
// search it is part of, or nothing.
bool host_path(Text& host, std::string_view dos_path, Keep keep) {
    host.clear();
    if (!host.reserve(dos_path.size())) return false;
    for (char c : dos_path) host.push_back(c == '\\' ? '/' : c);
    if (host.size == 0 || exists(host.c_str())) return true;

    // Walk the names one by one; once a name matches nothing, nothing below
    // it can exist, and the rest is kept as written.
    Text written = std::move(host);
    std::string_view path = written.view();
    if (!host.reserve(path.size())) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view name = path.substr(start, end - start);
        std::size_t before = host.size;
        if (!host.append(name)) return false;
        if (!name.empty() && name != "." && name != ".." && !exists(host.c_str())) {
            host.truncate(before);
            Match match = listing_append_matching_case(host, name, keep);
            if (match == Match::NoMemory) return false;
            if (match == Match::Missing) return host.append(path.substr(start));
        }
        if (end == path.size()) return true;
        if (!host.push_back('/')) return false;
        start = end + 1;
    }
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

bool platform_host_path(Text& host, std::string_view dos_path) { return host_path(host, dos_path, Keep::ForTheSearch); }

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
    listing_forget();  // a search that opens a file is over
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

int platform_run_command(std::string_view command, std::string_view argument) {
    listing_forget();  // the help file is looked up afresh
    std::optional<std::string_view> comspec = platform_getenv("COMSPEC");
    if (!comspec || !posix_absolute_path(*comspec) || !platform_command_fits(command, argument)) return -1;
    // The variable's value lies in the environment, ended by its NUL.
    const char* interpreter = comspec->data();
    // The limit holds for the command text as composed; the shell is handed
    // the command and the path apart, the path as a parameter, never as text.
    Text path, word, script;
    // The help file is looked up on its own: what it reads of a directory is
    // not kept while the pager runs.
    if (!host_path(path, argument, Keep::Nothing) || !posix_pager_word(word, path.view()) ||
        !posix_command_script(script, command)) {
        return -1;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    return spawn_and_wait(interpreter, script, word);
}

void platform_exit(int status) {
    std::fflush(nullptr);
    std::exit(status & 0xFF);
}
