#!/usr/bin/python3
"""How many instructions HELP.EXE runs from its start to the exec of the
pager, on an emulated 386 (unicorn), with the German catalog.

HELP.EXE is loaded as DOS loads it (as in dos_processor_test.py): a program
segment prefix with the command tail " copy" and an environment with LANG=DE
and NLSPATH=C:\\NLS, the image behind it, the registers from the MZ header.
The int 21h services it asks for are answered here over a few files: the
catalog given on the command line as C:\\NLS\\HELP.DE and an interpreter
C:\\COMMAND.COM. Every instruction is counted until HELP asks for the exec
(function 4Bh), which is where the count ends; the catalog must have been read
to its end, the exec's path must be the interpreter and its tail must name
the topic's file. The count does not vary from run to run: it is printed,
and the run fails above the bound. So is what HELP keeps of DOS's memory
while the pager runs: its block as its last resize before the exec leaves
it, and the environment's block, each with its header; at most 2 KB.

Usage: dos_exec_count.py HELP.EXE CATALOG BOUND
"""
import struct
import sys

from unicorn import Uc, UC_ARCH_X86, UC_MODE_16
from unicorn import x86_const as r

from dos_image import ENVIRONMENT, PSP, load_image, run_image

STEPS = 2_000_000  # a runaway ends here
COMSPEC = "C:\\COMMAND.COM"
CATALOG = "C:\\NLS\\HELP.DE"
TOPIC_FILE = b"C:\\VELT\\BIN\\..\\HELP\\copy.DE"


def environment_block():
    entries = b"COMSPEC=" + COMSPEC.encode() + b"\0PAGER=MORE\0LANG=DE\0NLSPATH=C:\\NLS\0\0"
    return entries + struct.pack("<H", 1) + b"C:\\VELT\\BIN\\HELP.EXE\0"


# What DOS's block of the environment above takes, its header included.
ENVIRONMENT_BLOCK = (len(environment_block()) + 15) // 16 * 16 + 16
KEPT_BOUND = 2048


def load(uc, image):
    load_image(uc, image, environment_block(), b" copy")


def run(image, files):
    uc = Uc(UC_ARCH_X86, UC_MODE_16)
    uc.mem_map(0, 0x100000)
    load(uc, image)
    seen = {"count": 0, "exec": None, "status": None, "unknown": None, "written": b"", "read to the end": set(),
            "kept": None}
    handles = {}  # handle: [contents, position, name]

    def linear(seg, off):
        return uc.reg_read(seg) * 16 + uc.reg_read(off)

    def string_at(address):
        data = bytes(uc.mem_read(address, 128))
        return data[: data.index(0)]

    def on_code(uc, address, size, _):
        seen["count"] += 1

    def answer(carry, **registers):
        for name, value in registers.items():
            uc.reg_write(getattr(r, f"UC_X86_REG_{name.upper()}"), value)
        flags = uc.reg_read(r.UC_X86_REG_EFLAGS)
        uc.reg_write(r.UC_X86_REG_EFLAGS, flags | 1 if carry else flags & ~1)

    def on_interrupt(uc, number, _):
        ax, bx, cx = (uc.reg_read(x) for x in (r.UC_X86_REG_AX, r.UC_X86_REG_BX, r.UC_X86_REG_CX))
        function = ax >> 8
        if number != 0x21:
            seen["unknown"] = f"int {number:02x}h"
            uc.emu_stop()
        elif function == 0x4B:
            block = linear(r.UC_X86_REG_ES, r.UC_X86_REG_BX)
            tail_offset, tail_segment = struct.unpack("<HH", uc.mem_read(block + 2, 4))
            tail = bytes(uc.mem_read(tail_segment * 16 + tail_offset, 128))
            seen["exec"] = (string_at(linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)), tail[1 : 1 + tail[0]])
            uc.emu_stop()
        elif function == 0x4C:
            seen["status"] = ax & 0xFF
            uc.emu_stop()
        elif function == 0x30:
            answer(False, ax=0x0005)  # DOS 5.0
        elif function == 0x37:
            answer(False, ax=0, dx=ord("/"))
        elif function == 0x44 and ax & 0xFF == 0:
            answer(False, dx=0x0002 if bx in handles else 0x80D3)  # a file on C:, or the console
        elif function == 0x3D:
            name = string_at(linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)).decode("ascii").upper()
            if name in files:
                handle = 5 + len(handles)
                handles[handle] = [files[name], 0, name]
                answer(False, ax=handle)
            else:
                answer(True, ax=2)
        elif function == 0x3F and bx in handles:
            contents, at, name = handles[bx]
            piece = contents[at : at + cx]
            if not piece:
                seen["read to the end"].add(name)
            uc.mem_write(linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), piece)
            handles[bx][1] = at + len(piece)
            answer(False, ax=len(piece))
        elif function == 0x42 and bx in handles:
            base = (0, handles[bx][1], len(handles[bx][0]))[ax & 0xFF]
            at = base + (cx << 16 | uc.reg_read(r.UC_X86_REG_DX))
            handles[bx][1] = at
            answer(False, ax=at & 0xFFFF, dx=at >> 16)
        elif function == 0x3E and bx in handles:
            del handles[bx]
            answer(False)
        elif function == 0x40:
            seen["written"] += bytes(uc.mem_read(linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), cx))
            answer(False, ax=cx)
        elif function == 0x4A:
            seen["kept"] = bx  # the last one before the exec is what HELP keeps
            answer(False)
        elif function == 0x49:
            answer(False)
        else:
            seen["unknown"] = f"int 21h, function {function:02x}h"
            uc.emu_stop()

    seen["unknown"] = run_image(uc, on_code, on_interrupt, STEPS) or seen["unknown"]
    return seen


def main():
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    with open(sys.argv[2], "rb") as f:
        catalog = f.read()
    bound = int(sys.argv[3])
    interpreter = b"MZ" + bytes(62)
    seen = run(image, {CATALOG: catalog, COMSPEC: interpreter})
    if seen["unknown"] or seen["exec"] is None:
        print(f"no exec: asked for {seen['unknown']}, status {seen['status']}, wrote {seen['written']!r}")
        sys.exit(1)
    path, tail = seen["exec"]
    print(f"{seen['count']} instructions from the start to the exec of {path.decode()}{tail.decode()}")
    errors = []
    if seen["kept"] is None:
        errors.append("HELP did not cut its block before the exec")
    else:
        kept = seen["kept"] * 16 + 16 + ENVIRONMENT_BLOCK  # the block, its header and the environment's
        print(f"HELP keeps {kept} bytes of DOS's memory while the pager runs")
        if kept > KEPT_BOUND:
            errors.append(f"more than {KEPT_BOUND} bytes kept")
    if CATALOG not in seen["read to the end"]:
        errors.append("the catalog was not read to its end")
    if path != COMSPEC.encode() or TOPIC_FILE not in tail:
        errors.append(f"the exec does not run the pager on the topic's file: {path!r}, {tail!r}")
    if seen["count"] > bound:
        errors.append(f"more than {bound} instructions")
    for e in errors:
        print(e)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
