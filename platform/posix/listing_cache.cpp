// The case-blind lookup's listings of the POSIX host: every entry's name of
// a directory, and their order without regard to ASCII case, then by byte,
// kept for the last few directories used.
#include "platform/posix/listing_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace {

// A name of a listing: where it starts in `names`, and its length.
struct Entry {
    std::size_t offset;
    std::size_t size;
};

struct Listing {
    dev_t device = 0;  // the directory's identity, whatever path named it
    ino_t inode = 0;
    timespec modified{}, changed{};
    Text names;  // each ended by a NUL
    std::unique_ptr<Entry[]> order;  // sorted
    std::size_t count = 0;
};

// The listings kept, the one used last first: a search walks the few
// directories of one candidate path after another, so that a directory it
// comes back to is among the last few it used, however it was spelled.
std::array<std::unique_ptr<Listing>, kKeptListings> kept;
std::size_t directories_read = 0;

void forget_listings() {
    for (std::unique_ptr<Listing>& listing : kept) listing.reset();
}

// Makes `listing` the first of the kept ones, those before the first empty
// place moving down one; when there is none, the last one falls out.
void keep_first(std::unique_ptr<Listing> listing) {
    std::size_t empty = 0;
    while (empty < kKeptListings - 1 && kept[empty]) ++empty;
    for (std::size_t i = empty; i > 0; --i) kept[i] = std::move(kept[i - 1]);
    kept[0] = std::move(listing);
}

bool same_directory(const Listing& listing, const struct stat& st) {
    return listing.device == st.st_dev && listing.inode == st.st_ino;
}

bool unchanged(const Listing& listing, const struct stat& st) {
    auto same_time = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return same_time(listing.modified, st.st_mtim) && same_time(listing.changed, st.st_ctim);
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

std::string_view name_at(const Listing& listing, Entry entry) {
    return {listing.names.c_str() + entry.offset, entry.size};
}

// Reads the directory at `path` into `listing`: Missing when it cannot be
// read.
Match read_listing(Listing& listing, const char* path) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path), ::closedir);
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
    listing.order.reset(new (std::nothrow) Entry[listing.count]);
    if (!listing.order && listing.count != 0) return Match::NoMemory;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < listing.count; ++i) {
        std::size_t size = std::string_view(listing.names.c_str() + offset).size();
        listing.order[i] = {offset, size};
        offset += size + 1;
    }
    std::sort(listing.order.get(), listing.order.get() + listing.count, [&](Entry a, Entry b) {
        std::string_view x = name_at(listing, a), y = name_at(listing, b);
        int by_case = compare_ignoring_case(x, y);
        return by_case != 0 ? by_case < 0 : x < y;
    });
    return Match::Found;
}

// The listing of `directory`, read now unless one of the same directory
// that still holds is kept.
Match listing_of(const Text& directory, const Listing*& found) {
    struct stat st;
    if (::stat(directory.c_str(), &st) != 0) return Match::Missing;
    for (std::unique_ptr<Listing>& listing : kept) {
        if (!listing || !same_directory(*listing, st)) continue;
        std::unique_ptr<Listing> used = std::move(listing);
        if (!unchanged(*used, st)) break;  // read again below
        keep_first(std::move(used));
        found = kept[0].get();
        return Match::Found;
    }
    std::unique_ptr<Listing> fresh(new (std::nothrow) Listing);
    if (!fresh) return Match::NoMemory;
    Match read = read_listing(*fresh, directory.c_str());
    if (read != Match::Found) return read;
    keep_first(std::move(fresh));
    found = kept[0].get();
    return Match::Found;
}

// Appends `name` in capitals to `path` when it holds a small letter and the
// directory has an entry of that name, found by one status call: of all the
// names that match it, that one is the least in byte order, as capitals
// sort before small letters, and so the one the listing would give.
Match append_in_capitals(Text& path, std::string_view name) {
    std::size_t before = path.size;
    bool changed = false;
    for (char c : name) {
        bool small = c >= 'a' && c <= 'z';
        changed = changed || small;
        if (!path.push_back(small ? static_cast<char>(c - ('a' - 'A')) : c)) {
            path.truncate(before);
            return Match::NoMemory;
        }
    }
    struct stat st;
    if (changed && ::lstat(path.c_str(), &st) == 0) return Match::Found;
    path.truncate(before);
    return Match::Missing;
}

}  // namespace

Match listing_append_matching_case(Text& path, std::string_view name) {
    Match capitals = append_in_capitals(path, name);
    if (capitals != Match::Missing) return capitals;
    const Listing* listing = nullptr;
    Text here;
    if (path.size == 0 && !here.assign(".")) return Match::NoMemory;
    Match read = listing_of(path.size == 0 ? here : path, listing);
    if (read != Match::Found) return read;
    const Entry* begin = listing->order.get();
    const Entry* end = begin + listing->count;
    const Entry* first = std::lower_bound(begin, end, name, [&](Entry a, std::string_view b) {
        return compare_ignoring_case(name_at(*listing, a), b) < 0;
    });
    if (first == end || compare_ignoring_case(name_at(*listing, *first), name) != 0) return Match::Missing;
    return path.append(name_at(*listing, *first)) ? Match::Found : Match::NoMemory;
}

void listing_forget() { forget_listings(); }

std::size_t listing_directories_read() { return directories_read; }
