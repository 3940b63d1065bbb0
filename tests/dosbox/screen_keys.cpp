// KEYS FILE SCREEN KEYS PROGRAM [WORDS...]: sets the text screen (40: 40x25,
// 80: 80x25, 50: 80x50, each cleared), runs PROGRAM with the words as its
// command tail, and hands it the keys one at a time: each time it waits for
// a key through the BIOS (int 16h, function 0 or 10h), the screen as it
// stands goes into FILE, then the next key. After PROGRAM ends the screen
// goes there once more, and KEYS ends with PROGRAM's status (200: a wrong
// call, 201: FILE could not be written, 203: PROGRAM could not be started).
// KEYS: S is Space, E Enter, X Esc, K Backspace, C Ctrl+C, T Tab, R
// Shift+Tab, U Up, D Down, P PgUp, G PgDn, H Home, Z End; any other capital
// its small letter, every other character itself; "-" is none. When they
// run out, FILE says so and PROGRAM is handed Esc. Each screen in FILE is
// its rows, each without its trailing blanks, with CR LF, and a line "--"
// after them; a run of cells whose colours are not the screen's own (grey
// on black) stands between "{" and "}". For the DOS tests of PAGE: the
// screen read after each key.
#include "platform/dos/calls.h"
#include "platform/platform.h"
#include "tests/dosbox/dos_run.h"

using namespace dos_calls;

namespace {

constexpr u16 kVideoSegment = 0xB800;  // colour text modes
constexpr u16 kBiosSegment = 0x40;
constexpr u16 kKeyboardVector = 0x16 * 4;
constexpr u8 kPlain = 0x07;  // the colours a mode set leaves on the screen

char log_text[24000];
u16 log_used = 0;
bool log_full = false;
std::string_view keys;
u16 keys_given = 0;

void log_put(std::string_view text) {
    for (char c : text) {
        if (log_used == sizeof log_text) {
            log_full = true;
            return;
        }
        log_text[log_used++] = c;
    }
}

u16 bios_word(u16 offset) {
    return static_cast<u16>(far_byte(kBiosSegment, offset) | far_byte(kBiosSegment, offset + 1) << 8);
}

void log_screen() {
    u16 columns = bios_word(0x4A), rows = static_cast<u16>(far_byte(kBiosSegment, 0x84) + 1);
    u16 page = bios_word(0x4E);
    for (u16 row = 0; row < rows; ++row) {
        u16 at = static_cast<u16>(page + row * columns * 2);
        auto plain = [&](u16 i) { return far_byte(kVideoSegment, static_cast<u16>(at + i * 2 + 1)) == kPlain; };
        u16 end = columns;
        while (end > 0 && far_byte(kVideoSegment, static_cast<u16>(at + (end - 1) * 2)) == ' ' && plain(end - 1)) --end;
        bool marked = false;
        for (u16 i = 0; i < end; ++i) {
            if (plain(i) == marked) {
                marked = !marked;
                log_put(marked ? "{" : "}");
            }
            char c = static_cast<char>(far_byte(kVideoSegment, static_cast<u16>(at + i * 2)));
            log_put({&c, 1});
        }
        log_put(marked ? "}\r\n" : "\r\n");
    }
    log_put("--\r\n");
}

// Int 10h with AX and BX as given.
void video(u16 ax, u16 bx) { asm volatile("int $0x10" : "+a"(ax), "+b"(bx) : : "ecx", "edx", "memory"); }

bool set_screen(std::string_view screen) {
    if (screen == "40") {
        video(0x0001, 0);
    } else if (screen == "80") {
        video(0x0003, 0);
    } else if (screen == "50") {
        video(0x0003, 0);
        video(0x1112, 0);  // the 8x8 font: 50 rows
    } else {
        return false;
    }
    return true;
}

bool write_log(const char* path) {
    Registers create{ax_for(kCreate), 0, 0, offset_of(path)};
    if (dos(create)) return false;
    Registers write{ax_for(kWrite), create.ax, log_used, offset_of(log_text)};
    bool written = !dos(write) && write.ax == log_used;
    Registers close{ax_for(kClose), create.ax, 0, 0};
    dos(close);
    return written && !log_full;
}

}  // namespace

extern "C" {
// The keyboard's handler before KEYS, as offset and segment.
u16 old_key_vector[2];
// The program's stack while the hook runs: its own, in this segment.
char hook_stack[1024];
u16 hook_ss, hook_sp, hook_key;

// Called by key_hook on this program's stack and data: the screen into the
// log, and the next key as int 16h gives it (scan code ignored: 0).
u16 key_taken() {
    log_screen();
    if (keys_given == keys.size()) {
        log_put("KEYS: no more keys\r\n");
        return 0x011B;
    }
    char key = keys[keys_given++];
    // Each letter, and what int 16h gives for its key: the scan code in AH
    // for a key without a character.
    constexpr struct {
        char letter;
        u16 key;
    } kKeys[] = {{'S', ' '},    {'E', '\r'},   {'X', 0x1B},   {'K', 0x08},   {'C', 0x03},
                 {'T', '\t'},   {'R', 0x0F00}, {'U', 0x4800}, {'D', 0x5000}, {'P', 0x4900},
                 {'G', 0x5100}, {'H', 0x4700}, {'Z', 0x4F00}};
    for (auto k : kKeys) {
        if (k.letter == key) return k.key;
    }
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    return static_cast<u8>(key);
}
}

// Int 16h: functions 0 and 10h (wait for a key) are answered by key_taken;
// every other goes on to the BIOS.
asm(R"(
    .section .text.key_hook, "ax"
    .globl key_hook
key_hook:
    cmpb $0x00, %ah
    je 1f
    cmpb $0x10, %ah
    je 1f
    ljmpw *%cs:old_key_vector
1:
    pushw %ds
    pushw %es
    pushal
    movw %ss, %cs:hook_ss
    movw %sp, %cs:hook_sp
    movw %cs, %ax
    movw %ax, %ds
    movw %ax, %es
    movw %ax, %ss
    movl $hook_stack + 1024, %esp
    cld
    calll key_taken
    movw %ax, hook_key
    movw %cs:hook_ss, %ss
    movw %cs:hook_sp, %sp
    popal
    movw %cs:hook_key, %ax
    popw %es
    popw %ds
    iret
)");

extern "C" void key_hook();

namespace {

void set_key_vector(u16 offset, u16 segment) {
    asm volatile("cli" ::: "memory");
    far_put(0, kKeyboardVector, static_cast<u8>(offset & 0xFF));
    far_put(0, kKeyboardVector + 1, static_cast<u8>(offset >> 8));
    far_put(0, kKeyboardVector + 2, static_cast<u8>(segment & 0xFF));
    far_put(0, kKeyboardVector + 3, static_cast<u8>(segment >> 8));
    asm volatile("sti" ::: "memory");
}

u16 vector_word(u16 offset) { return static_cast<u16>(far_byte(0, offset) | far_byte(0, offset + 1) << 8); }

}  // namespace

int main(int argc, char** argv) {
    std::span<const char* const> args = platform_arguments(argc, argv);
    if (args.size() < 5 || !set_screen(args[2])) return 200;
    keys = args[3];
    if (keys == "-") keys = {};
    old_key_vector[0] = vector_word(kKeyboardVector);
    old_key_vector[1] = vector_word(kKeyboardVector + 2);
    set_key_vector(offset_of(reinterpret_cast<const void*>(&key_hook)), data_segment());
    int status = dos_run(args[4], args.subspan(5), 0);
    set_key_vector(old_key_vector[0], old_key_vector[1]);
    log_screen();
    if (!write_log(args[1])) return 201;
    return status < 0 ? 203 : status;
}
