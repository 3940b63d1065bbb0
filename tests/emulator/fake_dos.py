"""The fake DOS of the emulator tests: loads a tiny-model MZ image into a
unicorn machine as DOS would (the environment block at ENVIRONMENT, the
program segment prefix at PSP with the command tail, the module right
behind it, and the registers DOS sets), answers the int 21h services a
program of the project asks for (FakeDos), and runs it with the caller's
hook on each instruction."""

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


class FakeDos:
    """DOS 5.0 as a program sees it through int 21h, over the files of
    `files` (their names as the program opens them, in capitals: bytes):
    standard input and output are the console, a file opened is one on C:.
    What the program did is kept: `written` (bytes by handle), `status` (of
    its exit), `exec` (the path and the command tail of its exec, which
    stops the run as its exit does), `kept` (the paragraphs of its last
    resize), `read_to_the_end` (the names of the files read to their end)
    and `unknown` (a service that is not answered here, which stops the
    run)."""

    def __init__(self, uc, files=None):
        self.uc = uc
        self.files = files or {}
        self.handles = {}  # handle: [contents, position, name]
        self.written = {1: b"", 2: b""}
        self.status = None
        self.exec = None
        self.kept = None
        self.read_to_the_end = set()
        self.unknown = None

    def linear(self, seg, off):
        return self.uc.reg_read(seg) * 16 + self.uc.reg_read(off)

    def string_at(self, address):
        data = bytes(self.uc.mem_read(address, 128))
        return data[: data.index(0)]

    def answer(self, carry, **registers):
        for name, value in registers.items():
            self.uc.reg_write(getattr(r, f"UC_X86_REG_{name.upper()}"), value)
        flags = self.uc.reg_read(r.UC_X86_REG_EFLAGS)
        self.uc.reg_write(r.UC_X86_REG_EFLAGS, flags | 1 if carry else flags & ~1)

    def stop(self, unknown=None):
        self.unknown = unknown
        self.uc.emu_stop()

    def on_interrupt(self, uc, number, _):
        ax, bx, cx = (uc.reg_read(x) for x in (r.UC_X86_REG_AX, r.UC_X86_REG_BX, r.UC_X86_REG_CX))
        function = ax >> 8
        handles = self.handles
        if number != 0x21:
            self.stop(f"int {number:02x}h")
        elif function == 0x4B:
            block = self.linear(r.UC_X86_REG_ES, r.UC_X86_REG_BX)
            tail_offset, tail_segment = struct.unpack("<HH", uc.mem_read(block + 2, 4))
            tail = bytes(uc.mem_read(tail_segment * 16 + tail_offset, 128))
            self.exec = (self.string_at(self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)), tail[1 : 1 + tail[0]])
            self.stop()
        elif function == 0x4C:
            self.status = ax & 0xFF
            self.stop()
        elif function == 0x30:
            self.answer(False, ax=0x0005)  # DOS 5.0
        elif function == 0x37:
            self.answer(False, ax=0, dx=ord("/"))
        elif function == 0x44 and ax & 0xFF == 0:
            self.answer(False, dx=0x0002 if bx in handles else 0x80D3)  # a file on C:, or the console
        elif function == 0x3D:
            name = self.string_at(self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)).decode("ascii").upper()
            if name in self.files:
                handle = 5 + len(handles)
                handles[handle] = [self.files[name], 0, name]
                self.answer(False, ax=handle)
            else:
                self.answer(True, ax=2)
        elif function == 0x4E:  # no file there
            self.answer(True, ax=2)
        elif function == 0x3F and bx in handles:
            contents, at, name = handles[bx]
            piece = contents[at : at + cx]
            if not piece:
                self.read_to_the_end.add(name)
            uc.mem_write(self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), piece)
            handles[bx][1] = at + len(piece)
            self.answer(False, ax=len(piece))
        elif function == 0x42 and bx in handles:
            base = (0, handles[bx][1], len(handles[bx][0]))[ax & 0xFF]
            at = base + (cx << 16 | uc.reg_read(r.UC_X86_REG_DX))
            handles[bx][1] = at
            self.answer(False, ax=at & 0xFFFF, dx=at >> 16)
        elif function == 0x3E and bx in handles:
            del handles[bx]
            self.answer(False)
        elif function == 0x40:
            data = bytes(uc.mem_read(self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), cx))
            self.written[bx] = self.written.get(bx, b"") + data
            self.answer(False, ax=cx)
        elif function == 0x4A:
            self.kept = bx  # the last one before an exec is what the program keeps
            self.answer(False)
        elif function == 0x49:
            self.answer(False)
        else:
            self.stop(f"int 21h, function {function:02x}h")

    def run(self, on_code, steps):
        """Runs the loaded program with `on_code` on each instruction for at
        most `steps` of them; afterwards `unknown` also tells what stopped
        the emulator, if it stopped by itself."""
        self.unknown = run_image(self.uc, on_code, self.on_interrupt, steps) or self.unknown
