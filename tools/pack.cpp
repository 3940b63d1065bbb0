// pack STUB IMAGE OUT: packs a DOS program that dos.ld laid out (IMAGE, an
// MZ header of two paragraphs, no relocations, the image for 100h) into
// OUT, which DOS loads as it did IMAGE: a new header that asks for the
// whole 64 KB segment, the unpacking code STUB (unpack.s, assembled) and
// the packed image, in unpack.s's form. A build tool, run on the build
// host; it unpacks what it packed and compares before it writes anything.
// Status 0, or 1 with a line on standard error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeader = 32;
constexpr std::size_t kLongest = 10;        // 3 bits of length, from 3
constexpr std::size_t kFarthest = 1 << 13;  // 13 bits of distance, from 1
constexpr std::size_t kHigh = 0xC000;       // where unpack.s copies itself
constexpr std::size_t kLoad = 0x100;        // where DOS loads the image

bool read_file(const char* path, Bytes& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::uint8_t block[4096];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + n);
    bool good = std::ferror(file) == 0;
    std::fclose(file);
    return good;
}

bool write_file(const char* path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    bool good = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && good;
}

unsigned word_at(const Bytes& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

void put_word(Bytes& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

struct Match {
    std::size_t length = 0;
    std::size_t distance = 0;
};

// The longest match for each position, the nearest of equal length.
std::vector<Match> longest_matches(const Bytes& data) {
    std::vector<Match> matches(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::size_t limit = std::min(kLongest, data.size() - i);
        for (std::size_t distance = 1; distance <= std::min(i, kFarthest); ++distance) {
            std::size_t n = 0;
            while (n < limit && data[i - distance + n] == data[i + n]) ++n;
            if (n > matches[i].length) matches[i] = {n, distance};
            if (n == limit) break;
        }
    }
    return matches;
}

// The fewest bits: a byte as it is costs 9, a copy 17 (with its control
// bit), chosen from the end backwards.
Bytes pack(const Bytes& data) {
    std::vector<Match> matches = longest_matches(data);
    std::vector<std::size_t> cost(data.size() + 1, 0), step(data.size(), 1);
    for (std::size_t i = data.size(); i-- > 0;) {
        cost[i] = cost[i + 1] + 9;
        for (std::size_t n = 3; n <= matches[i].length; ++n) {
            if (cost[i + n] + 17 < cost[i]) {
                cost[i] = cost[i + n] + 17;
                step[i] = n;
            }
        }
    }
    Bytes out;
    std::size_t control = 0;
    int bit = 8;
    for (std::size_t i = 0; i < data.size(); i += step[i]) {
        if (bit == 8) {
            control = out.size();
            out.push_back(0);
            bit = 0;
        }
        if (step[i] == 1) {
            out[control] = static_cast<std::uint8_t>(out[control] | 1 << bit);
            out.push_back(data[i]);
        } else {
            unsigned word = static_cast<unsigned>((matches[i].distance - 1) | (step[i] - 3) << 13);
            out.push_back(static_cast<std::uint8_t>(word & 0xFF));
            out.push_back(static_cast<std::uint8_t>(word >> 8));
        }
        ++bit;
    }
    return out;
}

// As unpack.s does it.
Bytes unpack(const Bytes& packed) {
    Bytes out;
    std::size_t at = 0;
    while (at < packed.size()) {
        unsigned control = packed[at++];
        for (int bit = 0; bit < 8 && at < packed.size(); ++bit, control >>= 1) {
            if (control & 1) {
                out.push_back(packed[at++]);
                continue;
            }
            if (at + 1 >= packed.size()) return {};
            unsigned word = word_at(packed, at);
            at += 2;
            std::size_t distance = (word & 0x1FFF) + 1, length = (word >> 13) + 3;
            if (distance > out.size()) return {};
            for (std::size_t n = 0; n < length; ++n) out.push_back(out[out.size() - distance]);
        }
    }
    return out;
}

int fail(const std::string& what) {
    std::fprintf(stderr, "pack: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: pack STUB IMAGE OUT");
    Bytes stub, image;
    if (!read_file(argv[1], stub) || stub.size() < 2) return fail(std::string(argv[1]) + ": cannot be read");
    if (!read_file(argv[2], image) || image.size() <= kHeader) return fail(std::string(argv[2]) + ": cannot be read");
    if (word_at(image, 0) != 0x5A4D || word_at(image, 6) != 0 || word_at(image, 8) != kHeader / 16) {
        return fail(std::string(argv[2]) + ": not an image of dos.ld's layout");
    }
    // The image, its data and its stack must lie below the copy.
    if (kLoad + image.size() - kHeader > kHigh || word_at(image, 16) > kHigh) {
        return fail(std::string(argv[2]) + ": reaches into the segment's top, where the packed program is copied");
    }
    Bytes data(image.begin() + kHeader, image.end());
    Bytes body = stub;
    Bytes packed = pack(data);
    if (unpack(packed) != data) return fail("the packed image does not unpack to the image");
    body.insert(body.end(), packed.begin(), packed.end());
    // The stub's last word: how many bytes it copies, itself included.
    put_word(body, stub.size() - 2, static_cast<unsigned>(body.size()));
    if (kLoad + body.size() > kHigh || kHigh + body.size() > 0x10000) return fail("the packed program is too large");

    Bytes out(kHeader, 0);
    std::size_t file_size = kHeader + body.size();
    put_word(out, 0, 0x5A4D);
    put_word(out, 2, file_size % 512);
    put_word(out, 4, (file_size + 511) / 512);
    put_word(out, 8, kHeader / 16);
    unsigned extra = static_cast<unsigned>(0x1000 - 0x10 - (body.size() + 15) / 16);
    put_word(out, 10, extra);              // least memory beyond the image: the whole segment
    put_word(out, 12, extra);              // and most
    put_word(out, 14, 0xFFF0);             // SS: the prefix's segment
    put_word(out, 16, word_at(image, 16)); // SP: the image's own
    put_word(out, 20, kLoad);              // IP
    put_word(out, 22, 0xFFF0);             // CS: the prefix's segment
    put_word(out, 24, 0x1C);               // relocation table offset
    out.insert(out.end(), body.begin(), body.end());
    if (!write_file(argv[3], out)) return fail(std::string(argv[3]) + ": cannot be written");
    return 0;
}
