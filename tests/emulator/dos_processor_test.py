#!/usr/bin/python3
"""A DOS program of the project (HELP.EXE, PAGE.EXE) on an 8086, an 80286 and
a 386, in an x86 emulator (unicorn).

The program is loaded as DOS loads it: a program segment prefix with the
command tail " /?" and an environment, the image behind it, the registers
from the MZ header. The int 21h services the program asks for are answered
by the fake DOS (fake_dos.py), which has no files. The emulator itself is a
later processor: on the 8086 and the 80286 the word that PUSHF leaves on the
stack is made what that processor leaves (bits
12-15 set on an 8086 or 80186, clear on an 80286 in real mode), and every
instruction is checked, before it runs, against what that processor has.
Expected: the older two write "NAME: needs a 386 or later" CR LF on standard
error and end with status 255 before any instruction they lack (PAGE.EXE
unpacks itself first, with the 8086's instructions); the 386 goes on past
the check and shows the usage screen with status 0: for HELP the one that
expected_texts.cmake made from the sources, in CR LF; for another program
a screen that begins with "NAME: ".

Usage: dos_processor_test.py PROGRAM.EXE NAME [EXPECTED_TEXTS.json]
"""
import json
import struct
import sys

from unicorn import Uc, UC_ARCH_X86, UC_MODE_16
from unicorn import x86_const as r

from fake_dos import FakeDos, load_image

STEPS = 2_000_000  # far more than HELP /? needs: a runaway ends here

PREFIXES = {0x26, 0x2E, 0x36, 0x3E, 0xF0, 0xF2, 0xF3}


def lacks_8086(code):
    """An opcode that the 8086 and 8088 do not have (the 80186's and later)."""
    op = code[0]
    return op == 0x0F or 0x60 <= op <= 0x6F or op in (0xC0, 0xC1, 0xC8, 0xC9)


def lacks_80286(code):
    """An opcode that the 80286 does not have: the 386's prefixes (operand and
    address size, FS, GS) and its two-byte opcodes beyond the 80286's own."""
    op = code[0]
    return 0x64 <= op <= 0x67 or (op == 0x0F and code[1] not in (0x00, 0x01, 0x02, 0x03, 0x05, 0x06))


# name: (flags bits 12-15 as PUSHF leaves them, or None for the emulator's own; the test for a missing opcode)
PROCESSORS = {
    "8086": (0xF000, lacks_8086),
    "80286": (0x0000, lacks_80286),
    "386": (None, lambda code: False),
}


def load(uc, image):
    environment = b"COMSPEC=C:\\COMMAND.COM\0\0" + struct.pack("<H", 1) + b"C:\\VELT\\BIN\\HELP.EXE\0"
    load_image(uc, image, environment, b" /?")


def run(image, processor):
    pushf_bits, lacks = PROCESSORS[processor]
    uc = Uc(UC_ARCH_X86, UC_MODE_16)
    uc.mem_map(0, 0x100000)
    load(uc, image)
    dos = FakeDos(uc)
    seen = {"lacking": None, "pushf": 0, "after_pushf": False}

    def on_code(uc, address, size, _):
        if seen["after_pushf"]:
            seen["after_pushf"] = False
            at = dos.linear(r.UC_X86_REG_SS, r.UC_X86_REG_SP)
            word = struct.unpack("<H", uc.mem_read(at, 2))[0]
            uc.mem_write(at, struct.pack("<H", (word & 0x0FFF) | pushf_bits))
        code = bytes(uc.mem_read(address, max(size, 2) + 1))
        while code and code[0] in PREFIXES:
            code = code[1:]
        if lacks(code):
            seen["lacking"] = (address, bytes(uc.mem_read(address, size)).hex())
            uc.emu_stop()
            return
        if code[0] == 0x9C and pushf_bits is not None:
            seen["pushf"] += 1
            seen["after_pushf"] = True

    dos.run(on_code, STEPS)
    seen.update(written=dos.written, status=dos.status, unknown=dos.unknown)
    return seen


def check(image, processor, name, usage):
    seen = run(image, processor)
    errors = []
    if seen["unknown"]:
        errors.append(f"asked for {seen['unknown']}")
    if seen["lacking"]:
        errors.append("ran an instruction the %s lacks at %05x: %s" % ((processor,) + seen["lacking"]))
    if processor == "386":
        refusal = name + b": needs a 386 or later\r\n"
        if seen["status"] != 0 or not seen["written"][2].startswith(usage) or refusal in seen["written"][2]:
            errors.append(f"did not go on to the usage screen: status {seen['status']}, wrote {seen['written']!r}")
    else:
        if seen["pushf"] == 0:
            errors.append("no PUSHF ran: the processor check was not reached")
        if seen["status"] != 255 or seen["written"] != {1: b"", 2: name + b": needs a 386 or later\r\n"}:
            errors.append(f"status {seen['status']}, wrote {seen['written']!r}")
    for e in errors:
        print(f"{processor}: {e}")
    if not errors:
        print(f"ok: {processor}")
    return not errors


def main():
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    name = sys.argv[2].encode("ascii")
    usage = name + b": "
    if len(sys.argv) > 3:
        with open(sys.argv[3], encoding="utf-8") as f:
            usage = json.load(f)["EN"]["usage_screen"].replace("\n", "\r\n").encode("ascii")
    results = [check(image, p, name, usage) for p in PROCESSORS]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
