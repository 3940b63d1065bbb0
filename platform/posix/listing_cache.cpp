// The case-blind lookup's listings of the POSIX host: every entry's name of
// a directory with an index of the names without regard to ASCII case,
// kept for every directory a search reads, each found by its identity.
#include "platform/posix/listing_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace {

// A name of a listing: where it starts in `names`, and its length.
struct Entry {
    std::size_t offset;
    std::size_t size;
};

// An entry's number in the index: four bytes, as no directory holds four
// billion names.
using EntryNumber = std::uint32_t;
constexpr EntryNumber kNoEntry = static_cast<EntryNumber>(-1);

struct Listing {
    dev_t device = 0;  // the directory's identity, whatever path named it
    ino_t inode = 0;
    timespec modified{}, changed{};
    Text names;  // each ended by a NUL
    std::unique_ptr<Entry[]> entries;
    std::size_t count = 0;
    // Open addressing by the hash of a name without regard to case: the
    // index of an entry, or kNoEntry. Twice as many slots as entries or
    // more, a power of two, so that every probe ends at an empty slot.
    std::unique_ptr<EntryNumber[]> index;
    std::size_t slots = 0;
};

// The listings of one search, each found by the hash of its directory's
// identity: open addressing, at most half the slots taken.
std::unique_ptr<std::unique_ptr<Listing>[]> kept;
std::size_t kept_slots = 0;
std::size_t kept_count = 0;
std::size_t directories_read = 0;

unsigned char folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(static_cast<unsigned char>(a[i])) != folded(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// FNV-1a of the name's bytes without regard to ASCII case.
std::size_t hash_ignoring_case(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name) {
        h ^= folded(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::size_t hash_of_directory(dev_t device, ino_t inode) {
    std::uint64_t h = static_cast<std::uint64_t>(device) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(inode);
    h *= 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

bool unchanged(const Listing& listing, const struct stat& st) {
    auto same_time = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return same_time(listing.modified, st.st_mtim) && same_time(listing.changed, st.st_ctim);
}

std::string_view name_at(const Listing& listing, Entry entry) {
    return {listing.names.c_str() + entry.offset, entry.size};
}

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

// Opens the directory at `path` and tells its identity; counts the read.
bool open_directory(Directory& dir, const char* path, struct stat& st) {
    dir.reset(::opendir(path));
    if (!dir || ::fstat(::dirfd(dir.get()), &st) != 0) return false;
    ++directories_read;
    return true;
}

// Reads the directory at `path` into `listing`, its names and their index,
// in one pass over the names and one over the entries: Missing when it
// cannot be read.
Match read_listing(Listing& listing, const char* path) {
    Directory dir(nullptr, ::closedir);
    struct stat st;
    if (!open_directory(dir, path, st)) return Match::Missing;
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
    if (listing.count >= kNoEntry) return Match::NoMemory;
    std::size_t slots = 2;
    while (slots < 2 * listing.count) slots *= 2;
    listing.entries.reset(new (std::nothrow) Entry[listing.count]);
    listing.index.reset(new (std::nothrow) EntryNumber[slots]);
    if ((!listing.entries && listing.count != 0) || !listing.index) return Match::NoMemory;
    listing.slots = slots;
    for (std::size_t i = 0; i < slots; ++i) listing.index[i] = kNoEntry;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < listing.count; ++i) {
        std::size_t size = std::string_view(listing.names.c_str() + offset).size();
        listing.entries[i] = {offset, size};
        std::size_t slot = hash_ignoring_case(name_at(listing, listing.entries[i])) & (slots - 1);
        while (listing.index[slot] != kNoEntry) slot = (slot + 1) & (slots - 1);
        listing.index[slot] = static_cast<EntryNumber>(i);
        offset += size + 1;
    }
    return Match::Found;
}

// The least in byte order of the listing's names that equal `name` but for
// case, into `best`: false when there is none. Every such name lies on the
// probe from the name's slot to the first empty one.
bool least_match(const Listing& listing, std::string_view name, std::string_view& best) {
    bool found = false;
    for (std::size_t slot = hash_ignoring_case(name) & (listing.slots - 1); listing.index[slot] != kNoEntry;
         slot = (slot + 1) & (listing.slots - 1)) {
        std::string_view candidate = name_at(listing, listing.entries[listing.index[slot]]);
        if (equal_ignoring_case(candidate, name) && (!found || candidate < best)) {
            best = candidate;
            found = true;
        }
    }
    return found;
}

// The kept slot of the directory of this identity, or the empty slot
// where it would go.
std::unique_ptr<Listing>& kept_slot(dev_t device, ino_t inode) {
    std::size_t slot = hash_of_directory(device, inode) & (kept_slots - 1);
    while (kept[slot] && !(kept[slot]->device == device && kept[slot]->inode == inode)) {
        slot = (slot + 1) & (kept_slots - 1);
    }
    return kept[slot];
}

// Room for one more kept listing, at most half the slots taken: false when
// there is no memory for more slots.
bool room_to_keep() {
    if (2 * (kept_count + 1) <= kept_slots) return true;
    std::size_t slots = kept_slots == 0 ? 16 : 2 * kept_slots;
    std::unique_ptr<std::unique_ptr<Listing>[]> grown(new (std::nothrow) std::unique_ptr<Listing>[slots]);
    if (!grown) return false;
    std::swap(kept, grown);
    std::swap(kept_slots, slots);
    for (std::size_t i = 0; i < slots; ++i) {
        if (grown[i]) kept_slot(grown[i]->device, grown[i]->inode) = std::move(grown[i]);
    }
    return true;
}

void forget_listings() {
    kept.reset();
    kept_slots = 0;
    kept_count = 0;
}

// Keeps `fresh` under its identity, in place of a listing of the same
// directory that changed; one that there is no room to keep stays with the
// caller and serves its lookup alone.
void keep(std::unique_ptr<Listing>& fresh) {
    if (kept_slots != 0) {
        std::unique_ptr<Listing>& place = kept_slot(fresh->device, fresh->inode);
        if (place) {
            place = std::move(fresh);
            return;
        }
    }
    if (!room_to_keep()) return;
    kept_slot(fresh->device, fresh->inode) = std::move(fresh);
    ++kept_count;
}

// Appends to `path` the least match of `name` from the listing of the
// directory `path` names: one kept since it was read, unless the directory
// changed since, or one read now and kept.
Match append_from_kept(Text& path, std::string_view name) {
    const char* directory = path.size == 0 ? "." : path.c_str();
    struct stat st;
    if (::stat(directory, &st) != 0) return Match::Missing;
    const Listing* listing = nullptr;
    if (kept_slots != 0) {
        const std::unique_ptr<Listing>& place = kept_slot(st.st_dev, st.st_ino);
        if (place && unchanged(*place, st)) listing = place.get();
    }
    std::unique_ptr<Listing> fresh;
    if (listing == nullptr) {
        fresh.reset(new (std::nothrow) Listing);
        if (!fresh) return Match::NoMemory;
        Match read = read_listing(*fresh, directory);
        if (read != Match::Found) return read;
        listing = fresh.get();
        keep(fresh);  // the listing stays where it is, kept or not
    }
    std::string_view best;
    if (!least_match(*listing, name, best)) return Match::Missing;
    return path.append(best) ? Match::Found : Match::NoMemory;
}

// Appends to `path` the least match of `name` in one pass over the
// directory `path` names, keeping no other name.
Match append_by_one_pass(Text& path, std::string_view name) {
    Directory dir(nullptr, ::closedir);
    struct stat st;
    if (!open_directory(dir, path.size == 0 ? "." : path.c_str(), st)) return Match::Missing;
    Text best;
    bool found = false;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view candidate = entry->d_name;
        if (!equal_ignoring_case(candidate, name) || (found && !(candidate < best.view()))) continue;
        if (!best.assign(candidate)) return Match::NoMemory;
        found = true;
    }
    if (!found) return Match::Missing;
    return path.append(best.view()) ? Match::Found : Match::NoMemory;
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

Match listing_append_matching_case(Text& path, std::string_view name, Keep keep) {
    Match capitals = append_in_capitals(path, name);
    if (capitals != Match::Missing) return capitals;
    return keep == Keep::ForTheSearch ? append_from_kept(path, name) : append_by_one_pass(path, name);
}

void listing_forget() { forget_listings(); }

std::size_t listing_directories_read() { return directories_read; }

std::size_t listing_directories_kept() { return kept_count; }
