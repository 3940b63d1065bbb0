// The DOS host's console (platform/console.h): the BIOS's screen size and
// keyboard, and standard input and output as handles. Beside
// platform_dos.cpp in the host library, so that a program that asks for
// none of them (HELP) links none.
#include "platform/console.h"

#include "platform/dos/calls.h"

namespace {

using namespace dos_calls;

// The BIOS data area: the columns (a word) and, on an EGA or VGA, the rows
// less one.
constexpr u16 kBiosSegment = 0x40;
constexpr u16 kBiosColumns = 0x4A;
constexpr u16 kBiosLastRow = 0x84;

// Bits of a handle's device information: a character device, and the
// console's output.
constexpr u16 kIsDevice = 0x80;
constexpr u16 kIsConsoleOutput = 0x02;

}  // namespace

ConsoleSize console_size() {
    ConsoleSize size;
    u16 columns = static_cast<u16>(far_byte(kBiosSegment, kBiosColumns) |
                                   far_byte(kBiosSegment, kBiosColumns + 1) << 8);
    u8 last_row = far_byte(kBiosSegment, kBiosLastRow);
    if (columns != 0) size.columns = columns;
    if (last_row != 0) size.rows = last_row + 1;
    return size;
}

bool console_is_output() {
    Registers r;
    r.ax = ax_for(kDeviceInformation);
    r.bx = 1;
    return !dos(r) && (r.dx & kIsDevice) != 0 && (r.dx & kIsConsoleOutput) != 0;
}

char console_key() {
    // Int 16h, function 0: waits for a key; AL is its character.
    u16 ax = 0;
    asm volatile("int $0x16" : "+a"(ax) : : "memory");
    return static_cast<char>(ax & 0xFF);
}

void console_standard_input(TextFile& file) {
    file = TextFile{};
    file.handle = 0;
}

void console_write(std::string_view bytes) {
    if (bytes.empty()) return;
    Registers r;
    r.ax = ax_for(kWrite);
    r.bx = 1;
    r.cx = static_cast<u16>(bytes.size());
    r.dx = offset_of(bytes.data());
    dos(r);
}
