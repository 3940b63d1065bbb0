// LOWMEM PARAGRAPHS PROGRAM [WORDS...]: takes all free memory but the given
// number of paragraphs (hexadecimal), runs PROGRAM with the words as its
// command tail and this environment, and ends with PROGRAM's status: 200
// for a wrong call, 201 when less than that is free, 203 when PROGRAM could
// not be started. For the DOS tests: HELP.EXE started where memory is short.
#include "platform/dos/calls.h"
#include "platform/platform.h"
#include "tests/dosbox/dos_run.h"

using namespace dos_calls;

namespace {

bool parse_hex(std::string_view text, u16& value) {
    if (text.empty() || text.size() > 4) return false;
    value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        value = static_cast<u16>(value * 16 + digit);
    }
    return true;
}

// Takes the largest free block but `leave` paragraphs and the one that heads
// what is left. The block stays taken until this program ends.
bool take_all_but(u16 leave) {
    Registers largest{ax_for(kAllocate), 0xFFFF, 0, 0};
    dos(largest);  // fails, and says in BX how much is free
    if (largest.bx <= leave + 1) return largest.bx >= leave;
    Registers take{ax_for(kAllocate), static_cast<u16>(largest.bx - leave - 1), 0, 0};
    return !dos(take);
}

}  // namespace

int main(int argc, char** argv) {
    std::span<const char* const> args = platform_arguments(argc, argv);
    u16 leave = 0;
    if (args.size() < 3 || !parse_hex(args[1], leave)) return 200;
    if (!take_all_but(leave)) return 201;
    int status = dos_run(args[2], args.subspan(3), 0);
    return status < 0 ? 203 : status;
}
