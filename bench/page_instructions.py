#!/usr/bin/python3
"""How many instructions PAGE.EXE runs on an emulated 386 (unicorn) for each
screen: the first one (from the first instruction, the unpacking included),
each next one after Space through a text of 80-column lines, and End, a
screen back (PgUp) at the end and Home at three sizes of the text. A
benchmark, not a test: it prints the figures and bounds nothing.

PAGE.EXE is loaded as DOS loads it (tests/dos_image.py) with the command
tail " C:\\TEXT.TXT" and an environment without NLSPATH (no catalog: the
built-in English texts). The int 21h services it asks for are answered over
that one file, int 10h and int 16h as a colour BIOS of 80x25 does; each time
PAGE waits for a key (int 16h), the instructions since the last wait make
one figure, and the key handed on is the next of the run. Also printed: the
bytes PAGE read of the file for each figure, and the memory its MZ header
asks of DOS.

Usage: page_instructions.py PAGE.EXE [SCREENS]
"""
import os
import struct
import sys

from unicorn import Uc, UC_ARCH_X86, UC_MODE_16
from unicorn import x86_const as r

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from dos_image import load_image, run_image  # noqa: E402

STEPS = 200_000_000
FILE = "C:\\TEXT.TXT"
SPACE, PAGE_UP, HOME, END, ESCAPE = 0x3920, 0x4900, 0x4700, 0x4F00, 0x011B


def text_of(size):
    """Lines of 78 characters and CR LF, 80 bytes each, up to `size` bytes."""
    lines = []
    n = 0
    while n * 80 < size:
        lines.append(f"{n + 1:8d} " + "the quick brown fox jumps over the lazy dog, again and again and" + "....." + "\r\n")
        n += 1
    return "".join(lines).encode()[:size]


def environment_block():
    return b"COMSPEC=C:\\COMMAND.COM\0\0" + struct.pack("<H", 1) + b"C:\\VELT\\BIN\\PAGE.EXE\0"


def run(image, text, keys):
    uc = Uc(UC_ARCH_X86, UC_MODE_16)
    uc.mem_map(0, 0x100000)
    load_image(uc, image, environment_block(), b" " + FILE.encode())
    # The BIOS data area of a colour screen of 80x25: mode 3, 80 columns,
    # page 0 at offset 0, 24 as the last row.
    uc.mem_write(0x449, bytes([3]))
    uc.mem_write(0x44A, struct.pack("<H", 80))
    uc.mem_write(0x44E, struct.pack("<H", 0))
    uc.mem_write(0x462, bytes([0]))
    uc.mem_write(0x484, bytes([24]))
    seen = {"count": 0, "figures": [], "read": 0, "reads": [], "status": None, "unknown": None}
    handles = {}
    pending = list(keys)

    def linear(seg, off):
        return uc.reg_read(seg) * 16 + uc.reg_read(off)

    def answer(carry, **registers):
        for name, value in registers.items():
            uc.reg_write(getattr(r, f"UC_X86_REG_{name.upper()}"), value)
        flags = uc.reg_read(r.UC_X86_REG_EFLAGS)
        uc.reg_write(r.UC_X86_REG_EFLAGS, flags | 1 if carry else flags & ~1)

    def on_code(uc, address, size, _):
        seen["count"] += 1

    def on_interrupt(uc, number, _):
        ax, bx, cx = (uc.reg_read(x) for x in (r.UC_X86_REG_AX, r.UC_X86_REG_BX, r.UC_X86_REG_CX))
        function = ax >> 8
        if number == 0x16 and function in (0x00, 0x10):
            seen["figures"].append(seen["count"])
            seen["reads"].append(seen["read"])
            seen["count"] = 0
            seen["read"] = 0
            answer(False, ax=pending.pop(0) if pending else ESCAPE)
        elif number == 0x10 and function == 0x08:
            answer(False, ax=0x0720)
        elif number == 0x10:
            pass
        elif number != 0x21:
            seen["unknown"] = f"int {number:02x}h"
            uc.emu_stop()
        elif function == 0x4C:
            seen["status"] = ax & 0xFF
            uc.emu_stop()
        elif function == 0x30:
            answer(False, ax=0x0005)
        elif function == 0x44 and ax & 0xFF == 0:
            answer(False, dx=0x0002 if bx in handles else 0x80D3)  # a file on C:, or the console
        elif function == 0x3D:
            address = linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)
            name = bytes(uc.mem_read(address, 64)).split(b"\0")[0].decode("ascii").upper()
            if name == FILE:
                handle = 5 + len(handles)
                handles[handle] = 0
                answer(False, ax=handle)
            else:
                answer(True, ax=2)
        elif function == 0x3F and bx in handles:
            piece = text[handles[bx] : handles[bx] + cx]
            uc.mem_write(linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), piece)
            handles[bx] += len(piece)
            seen["read"] += len(piece)
            answer(False, ax=len(piece))
        elif function == 0x42 and bx in handles:
            base = (0, handles[bx], len(text))[ax & 0xFF]
            at = base + (cx << 16 | uc.reg_read(r.UC_X86_REG_DX))
            handles[bx] = at
            answer(False, ax=at & 0xFFFF, dx=at >> 16)
        elif function == 0x3E and bx in handles:
            del handles[bx]
            answer(False)
        elif function == 0x40:
            answer(False, ax=cx)
        elif function in (0x4A, 0x49):
            answer(False)
        else:
            seen["unknown"] = f"int 21h, function {function:02x}h"
            uc.emu_stop()

    seen["unknown"] = run_image(uc, on_code, on_interrupt, STEPS) or seen["unknown"]
    return seen


def memory_asked(image):
    """What the MZ header asks of DOS: the module and the most beyond it."""
    last, pages, _, header, _, most = struct.unpack_from("<6H", image, 2)
    module = (pages - 1) * 512 + (last or 512) - header * 16
    return 256 + module + most * 16  # the segment prefix, the module, the rest


def main():
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    screens = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    print(f"PAGE.EXE: {len(image)} bytes; it asks DOS for {memory_asked(image)} bytes")
    mega = text_of(1 << 20)
    seen = run(image, mega, [SPACE] * screens)
    if seen["unknown"] or seen["status"] is None:
        print(f"stopped: {seen['unknown']}, status {seen['status']}")
        sys.exit(1)
    figures, reads = seen["figures"], seen["reads"]
    print(f"the first screen, unpacking included: {figures[0]} instructions, {reads[0]} bytes read")
    nexts = figures[1 : screens + 1]
    print(f"Space after Space through 1 MB of 80-column lines, {len(nexts)} screens: "
          f"at most {max(nexts)}, on average {sum(nexts) // len(nexts)} instructions; "
          f"at most {max(reads[1 : screens + 1])} bytes read for one")
    for size in (64 << 10, 1 << 20, 10 << 20):
        seen = run(image, text_of(size), [END, PAGE_UP, HOME])
        if seen["unknown"] or len(seen["figures"]) < 4:
            print(f"stopped: {seen['unknown']}")
            sys.exit(1)
        end, back, home = seen["figures"][1:4]
        print(f"{size >> 10:6d} KB: End {end}, a screen back at the end {back}, Home {home} instructions "
              f"(bytes read: {seen['reads'][1]}, {seen['reads'][2]}, {seen['reads'][3]})")


if __name__ == "__main__":
    main()
