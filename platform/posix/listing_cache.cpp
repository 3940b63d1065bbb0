// The case-blind lookup's listings of the POSIX host: every entry's name of
// a directory, and their order without regard to ASCII case, then by byte,
// kept in a small hash table by the directory's path.
#include "platform/posix/listing_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>

namespace {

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

}  // namespace

Match listing_append_matching_case(Text& path, std::string_view name) {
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

void listing_forget() { forget_listings(); }

std::size_t listing_directories_read() { return directories_read; }
