#!/usr/bin/python3
"""The DOS runtime's memcpy, memmove, memset, memcmp, memchr and strlen, as
HELP.EXE holds them, run one call at a time on an emulated 386 in real mode
(unicorn) and compared with what Python computes.

The image is placed as DOS places it, behind a program segment prefix with
CS = DS = ES = SS, and each function is entered at the address the linked
ELF file names, its arguments in EAX, EDX and ECX (the toolchain passes
them in registers) and a 32-bit return address on the stack. Every length
from 0 to 19 is tried at every pair of offsets up to 11 in a buffer, so that
each of the four alignments and every overlap of memmove in both directions
is met, with the bytes around the range checked to be untouched. A
function that nothing in HELP calls is not linked and not tried; memcpy and
memmove must be there.

Usage: dos_runtime_test.py HELP.EXE HELP.EXE.elf
"""
import struct
import sys

from unicorn import Uc, UcError, UC_ARCH_X86, UC_MODE_16
from unicorn import x86_const as r

from fake_dos import PSP

BUFFER = 0x8000  # an offset in the segment, above the image and its data
AREA = 64
RETURN = 0xFF00  # where each call returns to
STACK = 0xFE00


def symbols(elf):
    """The addresses of the ELF file's symbols, by name."""
    shoff, = struct.unpack_from("<I", elf, 0x20)
    shentsize, shnum = struct.unpack_from("<HH", elf, 0x2E)
    sections = [struct.unpack_from("<IIIIIIIIII", elf, shoff + i * shentsize) for i in range(shnum)]
    found = {}
    for _, kind, _, _, offset, size, link, _, _, entsize in sections:
        if kind != 2:  # SHT_SYMTAB
            continue
        strings = sections[link][4]
        for at in range(offset, offset + size, entsize):
            name, value = struct.unpack_from("<II", elf, at)
            end = elf.index(b"\0", strings + name)
            found[elf[strings + name : end].decode()] = value
    return found


class Machine:
    def __init__(self, image, addresses):
        self.uc = Uc(UC_ARCH_X86, UC_MODE_16)
        self.uc.mem_map(0, 0x100000)
        header = struct.unpack_from("<H", image, 8)[0] * 16
        self.uc.mem_write(PSP * 16 + 0x100, image[header:])
        self.addresses = addresses

    def has(self, name):
        return name in self.addresses

    def call(self, name, *arguments):
        uc = self.uc
        for reg in (r.UC_X86_REG_CS, r.UC_X86_REG_DS, r.UC_X86_REG_ES, r.UC_X86_REG_SS):
            uc.reg_write(reg, PSP)
        uc.reg_write(r.UC_X86_REG_EFLAGS, 0x0002)  # the direction flag clear
        for reg, value in zip((r.UC_X86_REG_EAX, r.UC_X86_REG_EDX, r.UC_X86_REG_ECX), arguments):
            uc.reg_write(reg, value & 0xFFFFFFFF)
        uc.reg_write(r.UC_X86_REG_ESP, STACK - 4)
        uc.mem_write(PSP * 16 + STACK - 4, struct.pack("<I", RETURN))
        uc.emu_start(PSP * 16 + self.addresses[name], PSP * 16 + RETURN, count=100_000)
        if uc.reg_read(r.UC_X86_REG_EFLAGS) & 0x400:
            raise AssertionError(f"{name} left the direction flag set")
        return uc.reg_read(r.UC_X86_REG_EAX)

    def put(self, data):
        self.uc.mem_write(PSP * 16 + BUFFER, bytes(data))

    def get(self):
        return bytes(self.uc.mem_read(PSP * 16 + BUFFER, AREA))


def sign(n):
    return (n > 0) - (n < 0)


def cases(m):
    """Yields a description of each call whose result is not Python's."""
    pattern = bytes((i * 7 + 1) & 0xFF for i in range(AREA))
    for n in range(20):
        for source in range(12):
            for target in range(12):
                at = f"n={n}, from {source} to {target}"
                expected = bytearray(pattern)
                expected[target : target + n] = pattern[source : source + n]
                m.put(pattern)
                if m.call("memmove", BUFFER + target, BUFFER + source, n) != BUFFER + target:
                    yield f"memmove, {at}: not the destination returned"
                if m.get() != expected:
                    yield f"memmove, {at}: {m.get().hex()}"
                if target + n <= source or source + n <= target:
                    m.put(pattern)
                    m.call("memcpy", BUFFER + target, BUFFER + source, n)
                    if m.get() != expected:
                        yield f"memcpy, {at}: {m.get().hex()}"
            if not m.has("memset"):
                continue
            value = 0x100 + 0x9C + source  # only the low byte counts
            m.put(pattern)
            m.call("memset", BUFFER + source, value, n)
            expected = bytearray(pattern)
            expected[source : source + n] = bytes([value & 0xFF]) * n
            if m.get() != expected:
                yield f"memset, n={n} at {source}: {m.get().hex()}"
    text = b"abcdefgh\x80\xff"
    for n in range(len(text) + 1) if m.has("memcmp") else ():
        for other in (text, text[:3] + b"z" + text[4:], text[:8] + b"\x7f\xff", text[:5] + b"\x00" + text[6:]):
            m.put(text + other)
            got = m.call("memcmp", BUFFER, BUFFER + len(text), n)
            got = got - (1 << 32) if got & 0x80000000 else got
            if sign(got) != sign((text[:n] > other[:n]) - (text[:n] < other[:n])):
                yield f"memcmp of {text[:n]!r} and {other[:n]!r}: {got}"
    for n in range(len(text) + 1):
        for byte in (ord("a"), ord("d"), 0x80, 0xFF, ord("q")) if m.has("memchr") else ():
            m.put(text)
            got = m.call("memchr", BUFFER, 0x100 | byte, n)
            where = text[:n].find(bytes([byte]))
            if got != (0 if where < 0 else BUFFER + where):
                yield f"memchr of {byte:02x} in {text[:n]!r}: {got:x}"
        m.put(text[:n] + b"\0" + text)
        if m.has("strlen") and m.call("strlen", BUFFER) != n:
            yield f"strlen of {text[:n]!r}"


def main():
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    with open(sys.argv[2], "rb") as f:
        addresses = symbols(f.read())
    m = Machine(image, addresses)
    tried = [name for name in ("memcpy", "memmove", "memset", "memcmp", "memchr", "strlen") if m.has(name)]
    if not {"memcpy", "memmove"} <= set(tried):
        print("memcpy or memmove is missing")
        sys.exit(1)
    try:
        faults = list(cases(m))
    except (UcError, AssertionError) as e:
        faults = [f"stopped: {e}"]
    for fault in faults[:20]:
        print(fault)
    print(f"{len(faults)} faults" if faults else "ok: " + ", ".join(tried))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
