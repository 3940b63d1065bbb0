// The DOS host's console (platform/console.h): the BIOS's screen size,
// screen memory and keyboard, and files and standard input as handles.
// Beside platform_dos.cpp in the host library, so that a program that asks
// for none of them (HELP) links none.
#include "platform/console.h"

#include "platform/dos/calls.h"

namespace {

using namespace dos_calls;

// The BIOS data area: the video mode, the columns (a word), the offset of
// the page shown (a word), the page's number and, on an EGA or VGA, the
// rows less one.
constexpr u16 kBiosSegment = 0x40;
constexpr u16 kBiosMode = 0x49;
constexpr u16 kBiosColumns = 0x4A;
constexpr u16 kBiosPageOffset = 0x4E;
constexpr u16 kBiosPage = 0x62;
constexpr u16 kBiosLastRow = 0x84;
constexpr u8 kMonochromeMode = 7;

// Bits of a handle's device information: a character device, the NUL
// device, and the console's output.
constexpr u16 kIsDevice = 0x80;
constexpr u16 kIsNull = 0x04;
constexpr u16 kIsConsoleOutput = 0x02;

u16 bios_word(u16 offset) {
    return static_cast<u16>(far_byte(kBiosSegment, offset) | far_byte(kBiosSegment, offset + 1) << 8);
}

// The device information of a handle; 0 when DOS has none.
u16 device_information(int handle) {
    Registers r;
    r.ax = ax_for(kDeviceInformation);
    r.bx = static_cast<u16>(handle);
    return dos(r) ? 0 : r.dx;
}

// Int 10h with AX, BX and DX as given; AX as it returns.
u16 video(u16 ax, u16 bx, u16 dx) {
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" : "+a"(ax), "+b"(bx), "+d"(dx) : : "ecx", "esi", "edi", "memory");
    return ax;
}

// The search's results: DOS writes the name found at 1Eh.
char found[43];

}  // namespace

ConsoleSize console_size() {
    ConsoleSize size;
    u16 columns = bios_word(kBiosColumns);
    u8 last_row = far_byte(kBiosSegment, kBiosLastRow);
    if (columns != 0) size.columns = columns;
    if (last_row != 0) size.rows = last_row + 1;
    return size;
}

bool console_is_output() {
    u16 information = device_information(1);
    return (information & kIsDevice) != 0 && (information & kIsConsoleOutput) != 0;
}

std::uint16_t console_key() {
    // Int 16h, function 0: waits for a key; AL is its character, AH its scan code.
    u16 ax = 0;
    asm volatile("int $0x16" : "+a"(ax) : : "memory");
    return ax;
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

void console_show(int at, const std::uint16_t* cells, int count) {
    u16 segment = far_byte(kBiosSegment, kBiosMode) == kMonochromeMode ? 0xB000 : 0xB800;
    u16 offset = static_cast<u16>(bios_word(kBiosPageOffset) + at * 2);
    asm volatile("pushw %%es\n\tmovw %w3, %%es\n\trep movsw\n\tpopw %%es"
                 : "+S"(cells), "+D"(offset), "+c"(count)
                 : "r"(segment)
                 : "memory");
}

std::uint8_t console_colours() {
    // Function 8: the character and colours at the cursor of a page.
    u16 page = static_cast<u16>(far_byte(kBiosSegment, kBiosPage) << 8);
    return static_cast<u8>(video(0x0800, page, 0) >> 8);
}

void console_cursor(int row, int column) {
    u16 page = static_cast<u16>(far_byte(kBiosSegment, kBiosPage) << 8);
    video(0x0200, page, static_cast<u16>(row << 8 | column));
}

InputKind console_input_kind(int handle) {
    u16 information = device_information(handle);
    if ((information & kIsDevice) == 0) return InputKind::File;
    return (information & kIsNull) != 0 ? InputKind::Null : InputKind::Device;
}

int console_open(const char* path) {
    Registers r;
    r.ax = ax_for(kOpen);  // for reading
    r.dx = offset_of(path);
    if (dos(r)) return -1;
    int handle = r.ax;
    if (console_input_kind(handle) != InputKind::File) {
        console_close(handle);
        return -1;
    }
    return handle;
}

void console_close(int handle) {
    Registers r;
    r.ax = ax_for(kClose);
    r.bx = static_cast<u16>(handle);
    dos(r);
}

std::size_t console_read(int handle, unsigned char* buffer, std::size_t size) {
    Registers r;
    r.ax = ax_for(kRead);
    r.bx = static_cast<u16>(handle);
    r.cx = static_cast<u16>(size);
    r.dx = offset_of(buffer);
    return dos(r) ? 0 : r.ax;
}

std::uint32_t console_seek(int handle, std::uint32_t offset, bool to_end) {
    Registers r;
    r.ax = ax_for(kSeek, to_end ? 2 : 0);
    r.bx = static_cast<u16>(handle);
    r.cx = static_cast<u16>(offset >> 16);
    r.dx = static_cast<u16>(offset);
    if (dos(r)) return 0;
    return std::uint32_t{r.dx} << 16 | r.ax;
}

bool console_list(const char* pattern, bool first, char (&name)[13]) {
    Registers r;
    r.ax = ax_for(kSetTransferArea);
    r.dx = offset_of(found);
    dos(r);
    r.ax = ax_for(first ? kFindFirst : kFindNext);
    r.cx = 0;  // plain files
    r.dx = offset_of(pattern);
    if (dos(r)) return false;
    for (int i = 0; i < 13; ++i) name[i] = found[0x1E + i];
    name[12] = '\0';
    return true;
}
