"""The fake DOS of the emulator tests and of the DOS programs' fuzzer: loads
a tiny-model MZ image into a unicorn machine as DOS would (the environment
block, the program segment prefix with the command tail, the module right
behind it, and the registers DOS sets), answers the int 21h services a
program of the project asks for (FakeDos), the BIOS's keyboard (int 16h)
and screen (int 10h), and runs it.

What DOS keeps of its own is kept in the emulated memory, where a stray
write of the program can reach it: the memory control blocks before each
block (FakeDos.lay_out), the BIOS data area and the screen. Every breach
of DOS's contract that the program commits is noted in `faults`: a write
outside its blocks, a handle it did not open, a buffer or a parameter block
outside its memory, a block that is none, a broken chain of blocks."""

import struct

from unicorn import UcError, UC_HOOK_CODE, UC_HOOK_INTR, UC_HOOK_MEM_WRITE
from unicorn import x86_const as r

PSP = 0x1000  # the segment DOS gives the program
ENVIRONMENT = 0x0F00
MEMORY_END = 0xA000  # the first paragraph above conventional memory

# Device information (int 21h, 4400h) of what a handle may stand for.
CONSOLE = 0x80D3  # a character device: standard input and output, the console
FILE_ON_C = 0x0002  # a file on drive C:
NUL_DEVICE = 0x8084
PRINTER = 0x80A0
DEVICE_NAMES = {"CON": CONSOLE, "NUL": NUL_DEVICE, "AUX": 0x80C0, "PRN": PRINTER, "CLOCK$": 0x80C8,
                "COM1": 0x80C0, "COM2": 0x80C0, "COM3": 0x80C0, "COM4": 0x80C0,
                "LPT1": PRINTER, "LPT2": PRINTER, "LPT3": PRINTER}
FIRST_FILE_HANDLE = 5  # 0-4: standard input, output, error, AUX and PRN
HANDLE_LIMIT = 20  # FILES=20


def load_image(uc, image, environment, tail, environment_segment=ENVIRONMENT, raw_tail=None):
    """Loads the image behind a prefix at PSP, the environment block at
    `environment_segment`, the command tail as DOS writes it (its length, the
    text and a CR) or, given `raw_tail`, those 128 bytes as they are. Returns
    the paragraphs the program's block takes, as DOS would give them."""
    magic, last, pages, relocations, header, _, most, ss, sp, _, ip, cs = struct.unpack_from("<12H", image)
    assert magic == 0x5A4D, "not an MZ image"
    assert relocations == 0, "a tiny-model image has no relocations"
    size = (pages - 1) * 512 + (last or 512) - header * 16
    module = image[header * 16 : header * 16 + size]
    uc.mem_write(environment_segment * 16, environment)
    psp = bytearray(256)
    psp[0:2] = b"\xcd\x20"
    block = min(0x10 + (size + 15) // 16 + most, MEMORY_END - PSP)
    struct.pack_into("<H", psp, 2, PSP + block)  # the end of the program's memory
    struct.pack_into("<H", psp, 0x2C, environment_segment)
    if raw_tail is not None:
        psp[0x80:0x100] = raw_tail[:128].ljust(128, b"\0")
    else:
        psp[0x80] = len(tail)
        psp[0x81 : 0x81 + len(tail) + 1] = tail + b"\r"
    uc.mem_write(PSP * 16, bytes(psp))
    uc.mem_write((PSP + 0x10) * 16, module)
    for reg, value in ((r.UC_X86_REG_DS, PSP), (r.UC_X86_REG_ES, PSP), (r.UC_X86_REG_SS, (PSP + 0x10 + ss) & 0xFFFF),
                       (r.UC_X86_REG_SP, sp), (r.UC_X86_REG_CS, (PSP + 0x10 + cs) & 0xFFFF), (r.UC_X86_REG_IP, ip)):
        uc.reg_write(reg, value)
    return block


def run_image(uc, on_code, on_interrupt, steps):
    """Runs the loaded program from CS:IP with the two hooks for at most
    `steps` instructions; returns what stopped the emulator, or None."""
    if on_code is not None:
        uc.hook_add(UC_HOOK_CODE, on_code)
    uc.hook_add(UC_HOOK_INTR, on_interrupt)
    start = uc.reg_read(r.UC_X86_REG_CS) * 16 + uc.reg_read(r.UC_X86_REG_IP)
    try:
        uc.emu_start(start, 0x10FFF0, count=steps)
    except UcError as e:
        return f"emulator stopped: {e}"
    return None


def upper(name):
    """A name as DOS compares it: its ASCII letters in capitals (str)."""
    if isinstance(name, str):
        name = name.encode("latin-1")
    return name.upper().decode("latin-1")


def device_of(name):
    """The device information of the device a path names, if it names one:
    DOS finds a device by the last name of a path, whatever its folder and
    extension."""
    base = name.replace("/", "\\").rsplit("\\", 1)[-1].rsplit(":", 1)[-1].split(".", 1)[0]
    return DEVICE_NAMES.get(base)


def matches(pattern, name):
    """A file name against a pattern of DOS's search (? and *), both in capitals."""
    def split(n):
        base, _, extension = n.partition(".")
        return base, extension

    def fit(p, n, width):
        p = p.split("*", 1)[0] + ("?" * width if "*" in p else "")
        p = p[:width].ljust(width, " ")
        n = n[:width].ljust(width, " ")
        return all(a == "?" or a == b for a, b in zip(p, n))

    (pb, pe), (nb, ne) = split(pattern), split(name)
    return fit(pb, nb, 8) and fit(pe, ne, 3)


class Console:
    """The text screen as the BIOS keeps it: its cells in the screen's memory
    (B800h, or B000h in mode 7), the size and cursor in the BIOS data area,
    and the teletype output through which DOS shows what a program writes to
    the console: a bell takes no cell, a backspace goes back within its row,
    a carriage return to its start, a line feed down a row, every other byte
    is shown as its glyph; the last row scrolls up."""

    def __init__(self, uc, columns, rows, bios_columns=None, bios_last_row=None, mode=3, attribute=0x07):
        self.uc = uc
        self.columns, self.rows = columns, rows
        self.mode = mode
        self.attribute = attribute
        self.base = (0xB000 if mode == 7 else 0xB800) * 16
        uc.mem_write(0x449, bytes([mode]))
        uc.mem_write(0x44A, struct.pack("<H", columns if bios_columns is None else bios_columns))
        uc.mem_write(0x44C, struct.pack("<H", columns * rows * 2))
        uc.mem_write(0x44E, struct.pack("<H", 0))
        uc.mem_write(0x462, bytes([0]))
        uc.mem_write(0x484, bytes([rows - 1 if bios_last_row is None else bios_last_row]))
        uc.mem_write(self.base, bytes([0x20, attribute]) * (columns * rows))
        self.set_cursor(0, 0)

    def cursor(self):
        column, row = self.uc.mem_read(0x450, 2)
        return row, column

    def set_cursor(self, row, column):
        self.uc.mem_write(0x450, bytes([column & 0xFF, row & 0xFF]))

    def cell_address(self, row, column):
        return self.base + (row * self.columns + column) * 2

    def scroll(self):
        line = self.columns * 2
        cells = bytes(self.uc.mem_read(self.base + line, line * (self.rows - 1)))
        self.uc.mem_write(self.base, cells + bytes([0x20, self.attribute]) * self.columns)

    def put(self, byte):
        row, column = self.cursor()
        row, column = min(row, self.rows - 1), min(column, self.columns - 1)
        if byte == 7:
            return
        if byte == 8:
            column = max(column - 1, 0)
        elif byte == 13:
            column = 0
        elif byte == 10:
            row += 1
        else:
            self.uc.mem_write(self.cell_address(row, column), bytes([byte, self.attribute]))
            column += 1
            if column == self.columns:
                column = 0
                row += 1
        if row == self.rows:
            self.scroll()
            row -= 1
        self.set_cursor(row, column)

    def write(self, data):
        for byte in data:
            self.put(byte)

    def screen(self):
        """The rows of the screen, each its characters as bytes."""
        cells = bytes(self.uc.mem_read(self.base, self.columns * self.rows * 2))
        return [cells[i * self.columns * 2 : (i + 1) * self.columns * 2 : 2] for i in range(self.rows)]


class FakeDos:
    """DOS 5.0 as a program sees it through int 21h, over the files of
    `files` (their names as the program opens them, in capitals: bytes or
    str): standard input and output are the console unless set otherwise,
    a file opened is one on C:. What the program did is kept: `written`
    (bytes by handle), `status` (of its exit), `exec` (the path and the
    command tail of its exec, which stops the run as its exit does, unless
    `exec_result` says how the exec ends), `kept` (the paragraphs of its last
    resize), `read_to_the_end` (the names of the files read to their end),
    `unknown` (a service that is not answered here, which stops the run) and
    `faults` (what it did that DOS does not allow: see the module's note).

    Settings, before the run: `version` (major, minor), `switch` (the switch
    character), `stdin` (None: the console, b"": NUL, else a file's bytes),
    `stdout` (CONSOLE, FILE_ON_C, NUL_DEVICE or PRINTER), `keys` (None: no
    keyboard; else the words int 16h hands out, AH the scan code), `console`
    (a Console: what goes to the console is shown there)."""

    def __init__(self, uc, files=None):
        self.uc = uc
        self.files = {upper(k): v for k, v in (files or {}).items()}
        self.handles = {}  # handle: [contents, position, name]
        self.written = {1: b"", 2: b""}
        self.status = None
        self.exec = None
        self.exec_result = None  # None: the exec stops the run; else 0 (it ran) or DOS's error code
        self.kept = None
        self.read_to_the_end = set()
        self.opened = []
        self.unknown = None
        self.faults = []
        self.version = (5, 0)
        self.switch = ord("/")
        self.stdin = None
        self.stdout = CONSOLE
        self.keys = None
        self.keys_read = 0
        self.console = None
        self.memory = False  # the blocks and their chain, once lay_out has made them
        self.owner = PSP
        self.allowed_extra = []  # (start, end) of linear memory the program may write besides its blocks
        self.guards = []
        self.transfer_area = None
        self.found = None
        self.on_exec = None  # called at an exec, before the child runs
        self.on_exit = None  # called at the exit, before the run stops

    # -- memory ---------------------------------------------------------

    def lay_out(self, environment_segment, environment_paragraphs, block):
        """Makes the chain of memory control blocks: the environment's block,
        a free one up to the prefix, the program's block of `block`
        paragraphs and the free rest up to MEMORY_END; and guards every byte
        outside the program's blocks against its writes."""
        self.memory = True
        self.first = environment_segment - 1
        self.put_block(self.first, b"M", PSP, environment_paragraphs)
        gap_at = environment_segment + environment_paragraphs
        if gap_at < PSP - 1:
            self.put_block(gap_at, b"M", 0, PSP - 1 - gap_at - 1)
        assert gap_at <= PSP - 1, "the environment overlaps the program"
        last = PSP + block >= MEMORY_END - 1
        self.put_block(PSP - 1, b"Z" if last else b"M", PSP, block if not last else MEMORY_END - PSP)
        if not last:
            self.put_block(PSP + block, b"Z", 0, MEMORY_END - PSP - block - 1)
        self.guard()

    def put_block(self, at, kind, owner, size):
        self.uc.mem_write(at * 16, kind + struct.pack("<HH", owner, size) + bytes(11))

    def chain(self):
        """The blocks as (segment, owner, size), or a text that tells how the
        chain is broken."""
        blocks = []
        at = self.first
        while True:
            kind, owner, size = struct.unpack("<cHH", self.uc.mem_read(at * 16, 5))
            if kind not in (b"M", b"Z"):
                return f"the block header at {at:04x}h is broken ({kind!r})"
            blocks.append((at + 1, owner, size))
            at += size + 1
            if kind == b"Z":
                if at != MEMORY_END:
                    return f"the last block ends at {at:04x}h, not at {MEMORY_END:04x}h"
                return blocks
            if at >= MEMORY_END:
                return f"the chain runs past {MEMORY_END:04x}h"

    def write_chain(self, blocks):
        """Writes the chain anew, adjacent free blocks merged."""
        merged = []
        for segment, owner, size in blocks:
            if merged and owner == 0 and merged[-1][1] == 0:
                merged[-1] = (merged[-1][0], 0, merged[-1][2] + size + 1)
            elif size >= 0:
                merged.append((segment, owner, size))
        for i, (segment, owner, size) in enumerate(merged):
            self.put_block(segment - 1, b"Z" if i == len(merged) - 1 else b"M", owner, size)
        self.guard()

    def own_ranges(self):
        blocks = self.chain()
        if isinstance(blocks, str):
            return []
        ranges = [(s * 16, (s + n) * 16) for s, owner, n in blocks if owner == self.owner]
        return sorted(ranges + self.allowed_extra)

    def inside(self, address, length):
        """True when the bytes lie in one of the program's blocks or the
        memory it may write besides."""
        return any(a <= address and address + length <= b for a, b in self.own_ranges())

    def guard(self):
        for hook in self.guards:
            self.uc.hook_del(hook)
        self.guards = []
        at = 0
        for start, end in self.own_ranges() + [(0x10FFF0, 0x10FFF0)]:
            if start > at:
                self.guards.append(self.uc.hook_add(UC_HOOK_MEM_WRITE, self.on_stray_write, begin=at, end=start - 1))
            at = max(at, end)

    def on_stray_write(self, uc, _, address, size, value, __):
        cs, ip = uc.reg_read(r.UC_X86_REG_CS), uc.reg_read(r.UC_X86_REG_IP)
        self.fault(f"wrote {size} byte(s) ({value:#x}) at {address:05x}h, outside its memory, at {cs:04x}:{ip:04x}")
        uc.emu_stop()

    def fault(self, text):
        if len(self.faults) < 20:
            self.faults.append(text)

    def buffer(self, address, length, what):
        """Whether the buffer that a call was given lies in the program's
        memory; a fault when not."""
        if not self.memory or length == 0 or self.inside(address, length):
            return True
        self.fault(f"{what}: a buffer of {length} bytes at {address:05x}h outside its memory")
        return False

    def fill_free(self, byte):
        """What a child leaves in memory it had: the free blocks' bytes."""
        blocks = self.chain()
        if isinstance(blocks, str):
            return
        for segment, owner, size in blocks:
            if owner == 0 and size:
                self.uc.mem_write(segment * 16, bytes([byte]) * (size * 16))

    # -- registers ------------------------------------------------------

    def linear(self, seg, off):
        return self.uc.reg_read(seg) * 16 + self.uc.reg_read(off)

    def string_at(self, address, what="a path"):
        """A NUL-ended string of at most 128 bytes, or None for a longer one,
        which DOS refuses."""
        data = bytes(self.uc.mem_read(address, 128))
        if b"\0" not in data:
            return None
        self.buffer(address, data.index(0) + 1, what)
        return data[: data.index(0)]

    def answer(self, carry, **registers):
        for name, value in registers.items():
            self.uc.reg_write(getattr(r, f"UC_X86_REG_{name.upper()}"), value)
        flags = self.uc.reg_read(r.UC_X86_REG_EFLAGS)
        self.uc.reg_write(r.UC_X86_REG_EFLAGS, flags | 1 if carry else flags & ~1)

    def stop(self, unknown=None):
        self.unknown = unknown
        self.uc.emu_stop()

    # -- handles --------------------------------------------------------

    def misused(self, handle, use):
        self.fault(f"{use} handle {handle}, which it has not opened")
        self.answer(True, ax=6)

    def device_information(self, handle):
        if handle in self.handles:
            return self.handles[handle][3]
        if handle == 0:
            return CONSOLE if self.stdin is None else NUL_DEVICE if self.stdin == b"" else FILE_ON_C
        if handle == 1:
            return self.stdout
        return {2: CONSOLE, 3: 0x80C0, 4: PRINTER}.get(handle)

    def open(self, address):
        name = self.string_at(address)
        if name is None:
            self.answer(True, ax=3)
            return
        name = upper(name)
        self.opened.append(name)
        device = device_of(name)
        if device is None and name not in self.files:
            self.answer(True, ax=2)
            return
        handle = next((h for h in range(FIRST_FILE_HANDLE, HANDLE_LIMIT) if h not in self.handles), None)
        if handle is None:
            self.answer(True, ax=4)
            return
        contents = b"" if device is not None else self.files[name]
        self.handles[handle] = [contents, 0, name, FILE_ON_C if device is None else device]
        self.answer(False, ax=handle)

    def read(self, handle, address, length):
        if handle in self.handles:
            contents, at, name, _ = self.handles[handle]
        elif handle == 0:
            # The console's input is read as a user who ends it at once (Ctrl-Z, Enter).
            contents, at, name = self.stdin or b"", self.stdin_at, "standard input"
        else:
            self.misused(handle, "read from")
            return
        piece = contents[at : at + length]
        if not self.buffer(address, len(piece), "read"):
            self.answer(True, ax=5)
            return
        if not piece:
            self.read_to_the_end.add(name)
        self.uc.mem_write(address, piece)
        if handle in self.handles:
            self.handles[handle][1] = at + len(piece)
        else:
            self.stdin_at = at + len(piece)
        self.answer(False, ax=len(piece))

    stdin_at = 0

    def write(self, handle, address, length):
        if handle not in self.handles and handle not in (1, 2, 3, 4):
            self.misused(handle, "wrote to")
            return
        if not self.buffer(address, length, "write"):
            self.answer(True, ax=5)
            return
        data = bytes(self.uc.mem_read(address, length))
        self.written[handle] = self.written.get(handle, b"") + data
        if self.console is not None and self.device_information(handle) == CONSOLE:
            self.console.write(data)
        self.answer(False, ax=length)

    # -- services -------------------------------------------------------

    def on_interrupt(self, uc, number, _):
        if number == 0x21:
            self.dos(uc)
        elif number == 0x16 and self.keys is not None:
            self.keyboard(uc)
        elif number == 0x10 and self.console is not None:
            self.video(uc)
        elif number == 0x20:
            self.fault("ended through int 20h, without an exit status")
            self.stop()
        else:
            self.stop(f"int {number:02x}h")

    def keyboard(self, uc):
        ah = uc.reg_read(r.UC_X86_REG_AX) >> 8
        if ah in (0x00, 0x10):
            if self.keys_read == len(self.keys):
                self.stop("a key, with none left")
                return
            uc.reg_write(r.UC_X86_REG_AX, self.keys[self.keys_read])
            self.keys_read += 1
            self.on_key()
        elif ah in (0x01, 0x11):
            flags = uc.reg_read(r.UC_X86_REG_EFLAGS)
            if self.keys_read == len(self.keys):
                uc.reg_write(r.UC_X86_REG_EFLAGS, flags | 0x40)
            else:
                uc.reg_write(r.UC_X86_REG_AX, self.keys[self.keys_read])
                uc.reg_write(r.UC_X86_REG_EFLAGS, flags & ~0x40)
        elif ah in (0x02, 0x12):
            uc.reg_write(r.UC_X86_REG_AX, 0)
        else:
            self.stop(f"int 16h, function {ah:02x}h")

    def on_key(self):
        """Called as each key is handed out, before the program sees it."""

    def video(self, uc):
        ax, bx, cx, dx = (uc.reg_read(x) for x in (r.UC_X86_REG_AX, r.UC_X86_REG_BX, r.UC_X86_REG_CX, r.UC_X86_REG_DX))
        ah, al = ax >> 8, ax & 0xFF
        c = self.console
        if ah == 0x0E:
            c.write(bytes([al]))
        elif ah == 0x02:
            c.set_cursor(min(dx >> 8, c.rows - 1), min(dx & 0xFF, c.columns - 1))
        elif ah == 0x03:
            row, column = c.cursor()
            uc.reg_write(r.UC_X86_REG_DX, row << 8 | column)
            uc.reg_write(r.UC_X86_REG_CX, 0x0607)
        elif ah == 0x08:
            row, column = c.cursor()
            ch, attribute = uc.mem_read(c.cell_address(row, column), 2)
            uc.reg_write(r.UC_X86_REG_AX, attribute << 8 | ch)
        elif ah == 0x09:
            row, column = c.cursor()
            at = c.cell_address(row, column)
            count = min(cx, c.columns * c.rows - (at - c.base) // 2)
            uc.mem_write(at, bytes([al, bx & 0xFF]) * count)
        elif ah == 0x0F:
            uc.reg_write(r.UC_X86_REG_AX, (c.columns & 0xFF) << 8 | c.mode)
            uc.reg_write(r.UC_X86_REG_BX, bx & 0xFF)
        else:
            self.stop(f"int 10h, function {ah:02x}h")

    def dos(self, uc):
        ax, bx, cx = (uc.reg_read(x) for x in (r.UC_X86_REG_AX, r.UC_X86_REG_BX, r.UC_X86_REG_CX))
        function = ax >> 8
        handles = self.handles
        if function == 0x4B:
            self.exec_call(uc, ax & 0xFF)
        elif function == 0x4C:
            self.status = ax & 0xFF
            if self.on_exit:
                self.on_exit()
            self.stop()
        elif function == 0x00:
            self.fault("ended through int 21h function 00h, without an exit status")
            self.stop()
        elif function == 0x30:
            self.answer(False, ax=self.version[1] << 8 | self.version[0])
        elif function == 0x37 and ax & 0xFF == 0:
            self.answer(False, ax=0, dx=self.switch)
        elif function == 0x44 and ax & 0xFF == 0:
            information = self.device_information(bx)
            if information is None:
                self.misused(bx, "asked about")
            else:
                self.answer(False, dx=information)
        elif function == 0x3D:
            self.open(self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX))
        elif function == 0x3F:
            self.read(bx, self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), cx)
        elif function == 0x40:
            self.write(bx, self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), cx)
        elif function == 0x42:
            # Standard input redirected from a file moves as the file does.
            if (bx not in handles and not (bx == 0 and self.stdin is not None)) or ax & 0xFF > 2:
                self.misused(bx, "moved in")
                return
            contents, position = (handles[bx][0], handles[bx][1]) if bx in handles else (self.stdin, self.stdin_at)
            base = (0, position, len(contents))[ax & 0xFF]
            at = (base + (cx << 16 | uc.reg_read(r.UC_X86_REG_DX))) & 0xFFFFFFFF
            if bx in handles:
                handles[bx][1] = at
            else:
                self.stdin_at = at
            self.answer(False, ax=at & 0xFFFF, dx=at >> 16)
        elif function == 0x3E:
            if bx not in handles:
                self.misused(bx, "closed")
                return
            del handles[bx]
            self.answer(False)
        elif function == 0x4A:
            self.resize(uc.reg_read(r.UC_X86_REG_ES), bx)
        elif function == 0x48:
            self.allocate(bx)
        elif function == 0x49:
            self.release(uc.reg_read(r.UC_X86_REG_ES))
        elif function == 0x4D:
            self.answer(False, ax=0)
        elif function == 0x1A:
            self.transfer_area = self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)
        elif function in (0x4E, 0x4F):
            self.find(function == 0x4E)
        else:
            self.stop(f"int 21h, function {function:02x}h")

    def find(self, first):
        if first:
            pattern = self.string_at(self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX), "a search pattern")
            if pattern is None:
                self.answer(True, ax=3)
                return
            folder, _, name = upper(pattern).rpartition("\\")
            self.found = sorted(n.rpartition("\\")[2] for n in self.files
                                if n.rpartition("\\")[0] == folder and matches(name, n.rpartition("\\")[2]))
        if not self.found:
            self.answer(True, ax=18 if not first else 2)
            return
        if self.transfer_area is None:
            self.fault("searched for files without a transfer area set")
            self.answer(True, ax=2)
            return
        if not self.buffer(self.transfer_area, 43, "the search's transfer area"):
            self.answer(True, ax=2)
            return
        name = self.found.pop(0)
        self.uc.mem_write(self.transfer_area + 0x1E, name.encode("latin-1")[:12].ljust(13, b"\0"))
        self.answer(False, ax=0)

    def resize(self, segment, paragraphs):
        if not self.memory:
            self.kept = paragraphs  # the last one before an exec is what the program keeps
            self.answer(False)
            return
        blocks = self.chain()
        if isinstance(blocks, str):
            self.fault(f"resized a block with the chain of blocks broken: {blocks}")
            self.answer(True, ax=7)
            return
        at = next((i for i, b in enumerate(blocks) if b[0] == segment), None)
        if at is None or blocks[at][1] != self.owner:
            self.fault(f"resized {segment:04x}h, which is no block of its own")
            self.answer(True, ax=9)
            return
        _, owner, size = blocks[at]
        room = size
        if at + 1 < len(blocks) and blocks[at + 1][1] == 0:
            room += blocks[at + 1][2] + 1
        if paragraphs > room:
            self.answer(True, ax=8, bx=room)
            return
        self.kept = paragraphs
        rest = blocks[at + 1 :]
        if rest and rest[0][1] == 0:
            rest = rest[1:]
        new = blocks[:at] + [(segment, owner, paragraphs)]
        if paragraphs < room:
            new.append((segment + paragraphs + 1, 0, room - paragraphs - 1))
        self.write_chain(new + rest)
        self.answer(False)

    def allocate(self, paragraphs):
        blocks = self.chain() if self.memory else "no blocks are kept"
        if isinstance(blocks, str):
            self.fault(f"allocated with the chain of blocks broken: {blocks}")
            self.answer(True, ax=7, bx=0)
            return
        largest = 0
        for i, (segment, owner, size) in enumerate(blocks):
            if owner != 0:
                continue
            largest = max(largest, size)
            if size >= paragraphs:
                new = blocks[:i] + [(segment, self.owner, paragraphs)]
                if size > paragraphs:
                    new.append((segment + paragraphs + 1, 0, size - paragraphs - 1))
                self.write_chain(new + blocks[i + 1 :])
                self.answer(False, ax=segment)
                return
        self.answer(True, ax=8, bx=largest)

    def release(self, segment):
        if not self.memory:
            self.answer(False)
            return
        blocks = self.chain()
        if isinstance(blocks, str):
            self.fault(f"freed a block with the chain of blocks broken: {blocks}")
            self.answer(True, ax=7)
            return
        at = next((i for i, b in enumerate(blocks) if b[0] == segment and b[1] == self.owner), None)
        if at is None:
            self.fault(f"freed {segment:04x}h, which is no block of its own")
            self.answer(True, ax=9)
            return
        blocks[at] = (segment, 0, blocks[at][2])
        self.write_chain(blocks)
        self.answer(False)

    def exec_call(self, uc, mode):
        path_address = self.linear(r.UC_X86_REG_DS, r.UC_X86_REG_DX)
        block = self.linear(r.UC_X86_REG_ES, r.UC_X86_REG_BX)
        path = self.string_at(path_address, "the exec's path")
        if mode != 0:
            self.stop(f"int 21h, function 4Bh, mode {mode}")
            return
        self.buffer(block, 14, "the exec's parameter block")
        environment, tail_offset, tail_segment, f1o, f1s, f2o, f2s = struct.unpack("<7H", uc.mem_read(block, 14))
        tail_at = tail_segment * 16 + tail_offset
        tail = bytes(uc.mem_read(tail_at, 128))
        if self.memory:
            self.buffer(tail_at, min(tail[0] + 2, 128), "the exec's command tail")
            for segment, offset in ((f1s, f1o), (f2s, f2o)):
                self.buffer(segment * 16 + offset, 16, "a file control block of the exec")
            if tail[0] > 126 or tail[1 + tail[0]] != 0x0D:
                self.fault(f"the exec's command tail does not end in a CR where its length says: {tail!r}")
        self.exec = (path or b"", tail[1 : 1 + tail[0]])
        self.exec_environment = environment
        if self.on_exec:
            self.on_exec()
        if self.exec_result is None:
            self.stop()
            return
        if self.exec_result != 0 or path is None:
            self.answer(True, ax=self.exec_result or 2)
            return
        # The child ran: it had all free memory, and DOS keeps no register
        # of the parent's but CS:IP.
        self.fill_free(0xF4)
        for reg in (r.UC_X86_REG_EAX, r.UC_X86_REG_EBX, r.UC_X86_REG_ECX, r.UC_X86_REG_EDX, r.UC_X86_REG_ESI,
                    r.UC_X86_REG_EDI, r.UC_X86_REG_EBP, r.UC_X86_REG_ESP):
            uc.reg_write(reg, 0xDEAD0F00 | (reg & 0xFF))
        for reg in (r.UC_X86_REG_DS, r.UC_X86_REG_ES, r.UC_X86_REG_SS):
            uc.reg_write(reg, 0x0BAD)
        self.answer(False)

    def run(self, on_code, steps):
        """Runs the loaded program with `on_code` on each instruction (None:
        no hook) for at most `steps` of them; afterwards `unknown` also tells
        what stopped the emulator, if it stopped by itself."""
        self.unknown = run_image(self.uc, on_code, self.on_interrupt, steps) or self.unknown
