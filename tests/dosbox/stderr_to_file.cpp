// E2FILE FILE SETTING PROGRAM [WORDS...]: runs PROGRAM with the words as its
// command tail, its standard error stream in FILE ("-": left as it is), and
// this environment plus SETTING, then ends with PROGRAM's status. SETTING is
// NAME=TEXT, or NAME*COUNT for a value of COUNT x characters, "-" for none,
// or "!" for an environment without entries (two NULs); status 202 when it
// does not fit in 32 KB. For the DOS tests: DOSBox's COMMAND.COM redirects
// only standard output, takes no line of more than 127 characters and keeps
// its environment small.
#include "platform/dos/calls.h"
#include "platform/platform.h"
#include "tests/dosbox/dos_run.h"

using namespace dos_calls;

namespace {

bool error_stream_to(const char* path) {
    Registers create{ax_for(kCreate), 0, 0, offset_of(path)};
    if (dos(create)) return false;
    Registers duplicate{ax_for(kDuplicateHandle), create.ax, 2, 0};
    return !dos(duplicate);
}

constexpr std::size_t kBlock = 0x8000;  // the new block's size: 32 KB

// A new environment block: this one's entries, then the setting, or nothing
// at all for "!". Returns 0 when there is no memory for it, or when they do
// not fit in it with the NULs that end them.
u16 environment_with(std::string_view setting) {
    Registers allocate{ax_for(kAllocate), kBlock / 16, 0, 0};
    if (dos(allocate)) return 0;
    u16 segment = allocate.ax, own = psp_word(0x2C);
    std::size_t at = 0;
    auto put = [&](char c) {
        if (at >= kBlock - 2) return false;  // room for the NULs that end the block
        far_put(segment, static_cast<u16>(at++), c);
        return true;
    };
    if (setting == "!") {
        far_put(segment, 0, 0);
        far_put(segment, 1, 0);
        return segment;
    }
    for (u16 i = 0; far_byte(own, i) != 0 || (i != 0 && far_byte(own, i - 1) != 0); ++i) {
        if (!put(far_byte(own, i))) return 0;
    }
    std::size_t star = setting.find('*');
    if (setting != "-") {
        for (char c : setting.substr(0, star)) {
            if (!put(c)) return 0;
        }
        if (star != std::string_view::npos) {
            if (!put('=')) return 0;
            long count = 0;
            for (char c : setting.substr(star + 1)) count = count * 10 + (c - '0');
            for (; count > 0; --count) {
                if (!put('x')) return 0;
            }
        }
        far_put(segment, static_cast<u16>(at++), 0);
    }
    far_put(segment, static_cast<u16>(at), 0);
    return segment;
}

}  // namespace

int main(int argc, char** argv) {
    std::span<const char* const> args = platform_arguments(argc, argv);
    if (args.size() < 4) return 200;
    if (std::string_view(args[1]) != "-" && !error_stream_to(args[1])) return 201;
    u16 environment = environment_with(args[2]);
    if (environment == 0) return 202;
    int status = dos_run(args[3], args.subspan(4), environment);
    return status < 0 ? 203 : status;
}
