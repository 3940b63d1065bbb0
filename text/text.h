// Text storage that reports running out of memory by value. Every failure
// of HELP travels back as a value, on DOS too, so a text that may grow lives
// here: every operation that needs memory returns false when it cannot have
// it and leaves the text as it was. A text that holds memory is always ended
// by a NUL, so it can be handed to the host as it stands.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

struct Text {
    std::unique_ptr<char[]> bytes;  // capacity + 1 bytes, or none
    std::size_t size = 0;
    std::size_t capacity = 0;

    Text() = default;
    // A text moved from is empty, not a size without its bytes.
    Text(Text&& other) noexcept { *this = std::move(other); }
    Text& operator=(Text&& other) noexcept {
        if (this == &other) return *this;
        bytes = std::move(other.bytes);
        size = std::exchange(other.size, 0);
        capacity = std::exchange(other.capacity, 0);
        return *this;
    }

    std::string_view view() const { return {bytes ? bytes.get() : "", size}; }
    const char* c_str() const { return bytes ? bytes.get() : ""; }
    char* data() { return bytes.get(); }

    // Room for `wanted` characters in all. A text that already holds memory
    // grows to at least twice its capacity, appends included, so that one
    // built piece by piece is copied few times; a first reservation takes
    // just what is asked. When there is no memory for twice as much,
    // exactly what is asked will do.
    bool reserve(std::size_t wanted) {
        std::unique_ptr<char[]> old;
        return grow(wanted, old);
    }

    bool append(std::string_view piece) {
        if (piece.empty()) return true;
        if (piece.size() > static_cast<std::size_t>(-1) - 1 - size) return false;
        // The piece may lie in this text's own buffer: the old buffer stays
        // until the piece is copied.
        std::unique_ptr<char[]> old;
        if (!grow(size + piece.size(), old)) return false;
        append_in_place(piece);
        return true;
    }

    bool push_back(char c) { return append(std::string_view(&c, 1)); }

    bool assign(std::string_view piece) {
        if (piece.size() > capacity) {
            Text fresh;
            if (!fresh.append(piece)) return false;
            *this = std::move(fresh);
            return true;
        }
        truncate(0);
        return append(piece);
    }

    // Keeps the first `length` characters (no more than there are).
    void truncate(std::size_t length) {
        if (length >= size) return;
        size = length;
        bytes[size] = '\0';
    }

    void clear() { truncate(0); }

private:
    // Reserves as `reserve` does; the buffer it replaces goes to `old`.
    bool grow(std::size_t wanted, std::unique_ptr<char[]>& old) {
        if (wanted <= capacity) return true;
        if (wanted >= static_cast<std::size_t>(PTRDIFF_MAX)) return false;  // no such object
        std::size_t room = wanted;
        if (capacity < static_cast<std::size_t>(-1) / 4) room = std::max(wanted, capacity * 2);
        std::unique_ptr<char[]> grown(new (std::nothrow) char[room + 1]);
        if (!grown && room > wanted) grown.reset(new (std::nothrow) char[(room = wanted) + 1]);
        if (!grown) return false;
        if (size != 0) std::memcpy(grown.get(), bytes.get(), size);
        grown[size] = '\0';
        old = std::exchange(bytes, std::move(grown));
        capacity = room;
        return true;
    }

    void append_in_place(std::string_view piece) {
        if (piece.empty()) return;
        std::memmove(bytes.get() + size, piece.data(), piece.size());
        size += piece.size();
        bytes[size] = '\0';
    }
};
