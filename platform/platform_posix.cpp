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
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/command_text.h"
#include "platform/platform_posix.h"

extern char** environ;

namespace {

// The program's own path, for the whole run.
Text program_path;

bool exists(const char* path) {
    struct stat st;
    return ::lstat(path, &st) == 0;
}

// What the case-blind lookup read of a directory: every entry's name, and
// their order without regard to ASCII case, then by byte. Kept while
// lookups follow one another with nothing opened or run between
// them (in HELP, the candidates of one catalog search), so that each
// directory is read once for all of them; checked against the directory
// itself before each use.
struct Listing {
    Text directory;  // as handed to opendir
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{}, changed{};
    Text names;  // each ended by a NUL
    std::unique_ptr<std::size_t[]> order;  // offsets into names, sorted
    std::size_t count = 0;
    std::unique_ptr<Listing> next;  // in the same bucket
};

constexpr std::size_t kListingBuckets = 64;
std::array<std::unique_ptr<Listing>, kListingBuckets> listings;
std::size_t directories_read = 0;

void forget_listings() {
    for (std::unique_ptr<Listing>& bucket : listings) {
        while (bucket) bucket = std::move(bucket->next);  // one at a time, not recursively
    }
}

std::unique_ptr<Listing>& bucket_of(std::string_view directory) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : directory) hash = (hash ^ c) * 16777619u;
    return listings[hash % kListingBuckets];
}

bool same_file_state(const Listing& listing, const struct stat& st) {
    auto same_time = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return listing.device == st.st_dev && listing.inode == st.st_ino &&
           same_time(listing.modified, st.st_mtim) && same_time(listing.changed, st.st_ctim);
}

unsigned char folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Order without regard to ASCII case: <0, 0 or >0.
int compare_ignoring_case(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int d = folded(static_cast<unsigned char>(a[i])) - folded(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string_view name_at(const Listing& listing, std::size_t offset) {
    return listing.names.c_str() + offset;
}

enum class Match { Found, Missing, NoMemory };

// Reads the directory into `listing`: Missing when it cannot be read.
Match read_listing(Listing& listing) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(listing.directory.c_str()), ::closedir);
    struct stat st;
    if (!dir || ::fstat(::dirfd(dir.get()), &st) != 0) return Match::Missing;
    ++directories_read;
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.modified = st.st_mtim;
    listing.changed = st.st_ctim;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!listing.names.append(entry->d_name) || !listing.names.push_back('\0')) {
            return Match::NoMemory;
        }
        ++listing.count;
    }
    listing.order.reset(new (std::nothrow) std::size_t[listing.count]);
    if (!listing.order && listing.count != 0) return Match::NoMemory;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < listing.count; ++i) {
        listing.order[i] = offset;
        offset += name_at(listing, offset).size() + 1;
    }
    std::sort(listing.order.get(), listing.order.get() + listing.count, [&](std::size_t a, std::size_t b) {
        std::string_view x = name_at(listing, a), y = name_at(listing, b);
        int by_case = compare_ignoring_case(x, y);
        return by_case != 0 ? by_case < 0 : x < y;
    });
    return Match::Found;
}

// The listing of `directory`, read now unless one that still holds is kept.
Match listing_of(std::string_view directory, const Listing*& found) {
    std::unique_ptr<Listing>* link = &bucket_of(directory);
    while (*link && (*link)->directory.view() != directory) link = &(*link)->next;
    if (*link) {
        struct stat st;
        if (::stat((*link)->directory.c_str(), &st) == 0 && same_file_state(**link, st)) {
            found = link->get();
            return Match::Found;
        }
        *link = std::move((*link)->next);  // the directory has changed since
    }
    std::unique_ptr<Listing> fresh(new (std::nothrow) Listing);
    if (!fresh || !fresh->directory.assign(directory)) return Match::NoMemory;
    Match read = read_listing(*fresh);
    if (read != Match::Found) return read;
    fresh->next = std::move(*link);
    *link = std::move(fresh);
    found = link->get();
    return Match::Found;
}

// Appends to `path` the entry of directory `path` that equals `name` but for
// ASCII case. Where several do, the least in byte order, so that the choice
// does not depend on the order in which the directory lists them. Missing
// when none does, with `path` as it was.
Match append_matching_case(Text& path, std::string_view name) {
    const Listing* listing = nullptr;
    Match read = listing_of(path.size == 0 ? std::string_view(".") : path.view(), listing);
    if (read != Match::Found) return read;
    const std::size_t* begin = listing->order.get();
    const std::size_t* end = begin + listing->count;
    const std::size_t* first = std::lower_bound(begin, end, name, [&](std::size_t a, std::string_view b) {
        return compare_ignoring_case(name_at(*listing, a), b) < 0;
    });
    if (first == end || compare_ignoring_case(name_at(*listing, *first), name) != 0) return Match::Missing;
    return path.append(name_at(*listing, *first)) ? Match::Found : Match::NoMemory;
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
    if (!host.reserve(path.size())) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view name = path.substr(start, end - start);
        std::size_t before = host.size;
        if (!host.append(name)) return false;
        if (!name.empty() && name != "." && name != ".." && !exists(host.c_str())) {
            host.truncate(before);
            Match match = append_matching_case(host, name);
            if (match == Match::NoMemory) return false;
            if (match == Match::Missing) return host.append(path.substr(start));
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
    forget_listings();  // a search that opens a file is over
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
    forget_listings();  // the help file is looked up afresh
    std::optional<std::string_view> comspec = platform_getenv("COMSPEC");
    if (!comspec || !platform_command_fits(command, argument)) return -1;
    // The variable's value lies in the environment, ended by its NUL.
    const char* interpreter = comspec->data();
    Text path, text;
    if (!platform_host_path(path, argument) || !posix_command_text(text, command, path.view())) return -1;
    std::fflush(stdout);
    std::fflush(stderr);
    return spawn_and_wait(interpreter, text);
}

std::size_t posix_directories_read() { return directories_read; }

void posix_forget_listings() { forget_listings(); }

void platform_exit(int status) {
    std::fflush(nullptr);
    std::exit(status & 0xFF);
}
