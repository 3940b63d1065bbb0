#!/usr/bin/python3
"""How many instructions PAGE.EXE runs on an emulated 386 (unicorn) for each
screen: the first one (from the first instruction, the unpacking included),
each next one after Space through a text of 80-column lines, and End, a
screen back (PgUp) at the end and Home at three sizes of the text. A
benchmark, not a test: it prints the figures and bounds nothing.

PAGE.EXE is loaded and its int 21h services are answered by the emulator
tests' fake DOS (tests/emulator/fake_dos.py) with the command tail
" C:\\TEXT.TXT", that one file and an environment without NLSPATH (no
catalog: the built-in English texts); int 10h and int 16h are answered here
as a colour BIOS of 80x25 does. Each time PAGE waits for a key (int 16h),
the instructions since the last wait make one figure, and the key handed on
is the next of the run. Also printed: the bytes PAGE read of the file for
each figure, and the memory its MZ header asks of DOS.

Usage: page_instructions.py PAGE.EXE [SCREENS]
"""
import os
import struct
import sys

from unicorn import Uc, UC_ARCH_X86, UC_MODE_16
from unicorn import x86_const as r

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "emulator"))
from fake_dos import FakeDos, load_image  # noqa: E402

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
    seen = {"count": 0, "figures": [], "reads": [], "unpacked": None}
    start = uc.reg_read(r.UC_X86_REG_CS) * 16 + uc.reg_read(r.UC_X86_REG_IP)
    pending = list(keys)
    dos = FakeDos(uc, {FILE: text})
    answer_dos = dos.on_interrupt

    def on_code(uc, address, size, _):
        seen["count"] += 1
        # The unpacker starts where the image it unpacks starts.
        if address == start and seen["count"] > 1 and seen["unpacked"] is None:
            seen["unpacked"] = seen["count"] - 1

    def on_interrupt(uc, number, data):
        function = uc.reg_read(r.UC_X86_REG_AX) >> 8
        if number == 0x16 and function in (0x00, 0x10):
            seen["figures"].append(seen["count"])
            seen["reads"].append(seen["read"])
            seen["count"] = 0
            seen["read"] = 0
            dos.answer(False, ax=pending.pop(0) if pending else ESCAPE)
        elif number == 0x10:
            if function == 0x08:
                dos.answer(False, ax=0x0720)  # a blank, grey on black
        elif number == 0x21 and function == 0x3F:
            before = {handle: state[1] for handle, state in dos.handles.items()}
            answer_dos(uc, number, data)
            seen["read"] += sum(dos.handles[h][1] - at for h, at in before.items() if h in dos.handles)
        else:
            answer_dos(uc, number, data)

    seen["read"] = 0
    dos.on_interrupt = on_interrupt
    dos.run(on_code, STEPS)
    seen["status"], seen["unknown"] = dos.status, dos.unknown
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
    print(f"the first screen, unpacking included: {figures[0]} instructions (the unpacking {seen['unpacked']}), "
          f"{reads[0]} bytes read")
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
