"""Loads a tiny-model MZ image into a unicorn machine as DOS would: the
environment block at ENVIRONMENT, the program segment prefix at PSP with the
command tail, the module right behind it, and the registers DOS sets; and
runs it with the caller's hooks."""

import struct

from unicorn import UcError, UC_HOOK_CODE, UC_HOOK_INTR
from unicorn import x86_const as r

PSP = 0x1000  # the segment DOS gives the program
ENVIRONMENT = 0x0F00


def load_image(uc, image, environment, tail):
    magic, last, pages, relocations, header, _, _, ss, sp, _, ip, cs = struct.unpack_from("<12H", image)
    assert magic == 0x5A4D, "not an MZ image"
    assert relocations == 0, "a tiny-model image has no relocations"
    size = (pages - 1) * 512 + (last or 512) - header * 16
    module = image[header * 16 : header * 16 + size]
    uc.mem_write(ENVIRONMENT * 16, environment)
    psp = bytearray(256)
    psp[0:2] = b"\xcd\x20"
    struct.pack_into("<H", psp, 2, 0xA000)  # the end of memory
    struct.pack_into("<H", psp, 0x2C, ENVIRONMENT)
    psp[0x80] = len(tail)
    psp[0x81 : 0x81 + len(tail) + 1] = tail + b"\r"
    uc.mem_write(PSP * 16, bytes(psp))
    uc.mem_write((PSP + 0x10) * 16, module)
    for reg, value in ((r.UC_X86_REG_DS, PSP), (r.UC_X86_REG_ES, PSP), (r.UC_X86_REG_SS, (PSP + 0x10 + ss) & 0xFFFF),
                       (r.UC_X86_REG_SP, sp), (r.UC_X86_REG_CS, (PSP + 0x10 + cs) & 0xFFFF), (r.UC_X86_REG_IP, ip)):
        uc.reg_write(reg, value)


def run_image(uc, on_code, on_interrupt, steps):
    """Runs the loaded program from CS:IP with the two hooks for at most
    `steps` instructions; returns what stopped the emulator, or None."""
    uc.hook_add(UC_HOOK_CODE, on_code)
    uc.hook_add(UC_HOOK_INTR, on_interrupt)
    start = uc.reg_read(r.UC_X86_REG_CS) * 16 + uc.reg_read(r.UC_X86_REG_IP)
    try:
        uc.emu_start(start, 0x100000, count=steps)
    except UcError as e:
        return f"emulator stopped: {e}"
    return None
