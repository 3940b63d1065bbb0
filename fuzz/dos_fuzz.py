#!/usr/bin/python3
"""The DOS programs as shipped, fuzzed as they run: BIN\\HELP.EXE and
BIN\\PAGE.EXE of a dos build, each on the emulated 386 over the fake DOS of
the emulator tests (tests/emulator/fake_dos.py), with inputs mutated from
the corpora fuzz/dos_help_corpus and fuzz/dos_page_corpus: the command
tail, the environment block, the files the program opens, and for PAGE the
keys, the screen and what standard input and output are.

Every run is held to what DOS and the programs promise (oracles):
  - it ends through DOS's exit with status 0, 1, 2 or 255 within a bound of
    instructions, and asks for no service DOS lacks;
  - it writes only into its own blocks (prefix, image, stack, heap, the
    environment, blocks it allocated; PAGE the screen too), hands DOS only
    buffers there, and uses only handles it opened or the standard ones;
    the chain of DOS's memory blocks and the program's own heap are whole
    at the exec and at the exit, and no file of its own is left open for
    the pager;
  - HELP.EXE: its status, its output and the command it hands to EXEC are
    those of HELP's driver on the fake host (help_reference, a program of
    the default build) for the arguments and settings DOS hands it, as
    DOS's own rules (modelled here) let them through;
  - PAGE.EXE: each screen it waits on, and the screen it leaves, shows rows
    of the text as it lays them out and its prompt, nothing else; output to
    a file or a device is the text byte for byte up to its Ctrl-Z; no key is
    read after the one that ended it.

Usage:
  dos_fuzz.py fuzz DOS_BUILD REFERENCE SECONDS [--jobs N] [--out DIR] [--programs help,page] [--seed N]
  dos_fuzz.py replay DOS_BUILD REFERENCE FINDING.json...
A finding is written to DIR as NAME.json (its input, with what it broke);
`dos_fuzz.sh --replay DIR/NAME.json` runs it once more and tells.
"""
import base64
import json
import multiprocessing
import os
import random
import re
import struct
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "emulator"))

from unicorn import Uc, UC_ARCH_X86, UC_MODE_16, UC_HOOK_CODE  # noqa: E402
from unicorn import x86_const as r  # noqa: E402

import fake_dos  # noqa: E402
from fake_dos import PSP, Console, FakeDos, load_image, device_of  # noqa: E402
from dos_runtime_test import symbols  # noqa: E402

ENVIRONMENT_SEGMENT = 0x0700  # room below the prefix for DOS's largest environment, 32 KB
ENVIRONMENT_READ = 0x8000  # what the programs read of it at most
CHILD_ENVIRONMENT_LIMIT = 8192
STATUSES = (0, 1, 2, 255)
SETTINGS = ("COMSPEC", "PAGER", "HELPPATH", "LANG", "NLSPATH")
CTRL_Z = 0x1A


# -- inputs ---------------------------------------------------------------
# An input is a dict of plain values; bytes are kept as latin-1 text in the
# JSON files, so that the corpora can be read and written by hand.

def encode(value):
    if isinstance(value, bytes):
        return {"b": value.decode("latin-1")}
    if isinstance(value, dict):
        return {k: encode(v) for k, v in value.items()}
    if isinstance(value, list):
        return [encode(v) for v in value]
    return value


def decode(value):
    if isinstance(value, dict):
        if set(value) == {"b"}:
            return value["b"].encode("latin-1")
        return {k: decode(v) for k, v in value.items()}
    if isinstance(value, list):
        return [decode(v) for v in value]
    return value


def normalized(inp):
    """Fills in what an input of the corpus leaves out."""
    base = {"tail": b"", "raw_tail": None, "environment": [], "raw_environment": None, "program": b"C:\\VELT\\BIN\\X.EXE",
            "version": [5, 0], "switch": ord("/"), "files": {}, "exec_result": 0, "stdout": "console",
            "stdin": None, "keys": [], "columns": 80, "rows": 25, "bios_columns": None, "bios_last_row": None,
            "mode": 3}
    base.update(inp)
    base["files"] = {fake_dos.upper(k): v for k, v in base["files"].items()}
    return base


# -- DOS's rules, modelled apart from the programs ------------------------

def environment_block(inp):
    if inp["raw_environment"] is not None:
        return inp["raw_environment"]
    entries = b"".join(e + b"\0" for e in inp["environment"]) or b"\0"
    return entries + b"\0" + struct.pack("<H", 1) + inp["program"] + b"\0"


def scan_environment(block, with_path):
    """What a program reads of DOS's environment block: its entries, the
    bytes up to their end, and the program's path after them; None when the
    block runs on past what DOS makes."""
    if len(block) < 2:
        return None
    if block[0] == 0:
        entries_end = 2 if block[1] == 0 else 1
    else:
        at = block.find(b"\0\0")
        if at < 0:
            return None
        entries_end = at + 2
    finish = entries_end - 1
    path = b""
    if with_path:
        path_at = entries_end + 2
        end = block.find(b"\0", path_at)
        if end < 0:
            return None
        finish, path = end, block[path_at:end]
    if finish >= ENVIRONMENT_READ:
        return None
    entries = []
    at = 0
    while at < len(block) and block[at] != 0:
        end = block.index(b"\0", at)
        entries.append(block[at:end])
        at = end + 1
    return {"entries": entries, "entries_size": entries_end, "size": finish, "path": path}


def setting(entries, name):
    prefix = name.encode() + b"="
    return next((e[len(prefix):] for e in entries if e.startswith(prefix)), None)


def command_tail(inp):
    """The 128 bytes of the prefix from 80h: the tail's length, text and CR."""
    if inp["raw_tail"] is not None:
        return inp["raw_tail"][:128].ljust(128, b"\0")
    tail = inp["tail"][:126]
    return (bytes([len(tail)]) + tail + b"\r").ljust(128, b"\0")


def tail_line(raw):
    """The line a program reads from the tail: up to its length, its CR or a NUL."""
    text = raw[1 : 1 + min(raw[0], 127)]
    return text.split(b"\r", 1)[0].split(b"\0", 1)[0]


def words(line):
    """A command line's words by DOS's rules as command_line.h tells them."""
    found, i, quoted, n = [], 0, False, len(line)
    while True:
        if not quoted:
            while i < n and line[i] in b" \t":
                i += 1
            if i == n:
                break
            if line[i] == ord('"'):
                quoted, i = True, i + 1
        word = bytearray()
        while i < n:
            if line[i] == ord("\\") and i + 1 < n and line[i + 1] == ord('"'):
                word += b'"'
                i += 2
            elif line[i] == ord('"') or (not quoted and line[i] in b" \t"):
                break
            else:
                word.append(line[i])
                i += 1
        opens_next = i < n and line[i] == ord('"') and not quoted
        if i < n:
            i += 1
        if word:
            found.append(bytes(word))
        quoted = opens_next
    return found


def crlf(text):
    return text.replace(b"\n", b"\r\n")


def file_named(files, name):
    """A file as the fake DOS opens it: (device information or None, bytes)."""
    if len(name) >= 128:
        return None
    name = fake_dos.upper(name)
    device = device_of(name)
    if device is not None:
        return (device, b"")
    if name in files:
        return (None, files[name])
    return None


# -- the machine ----------------------------------------------------------

class Program:
    """An image and what the oracles read of its linked layout."""

    def __init__(self, name, image, elf):
        self.name = name
        self.image = image
        found = symbols(elf)
        self.heap = found.get("_ZN12_GLOBAL__N_14heapE")
        self.allocate = found.get("_Z13heap_allocateR4Heapj")
        self.heap_start = found["__heap_start"]


def walk_heap(uc, program):
    """The program's heap as heap.h keeps it, walked from its start: None
    when whole, else what is broken."""
    base = PSP * 16
    start, top, limit = struct.unpack("<III", uc.mem_read(base + program.heap, 12))
    if not (start <= top <= limit <= 0x10000):
        return f"its heap's bounds are broken: start {start:#x}, top {top:#x}, limit {limit:#x}"
    at, below, below_free = start, 0, False
    while at < top:
        size_and_use, told = struct.unpack("<II", uc.mem_read(base + at, 8))
        size, free = size_and_use & ~1, not size_and_use & 1
        if told != below or size < 8 or size % 4 or size > top - at or (below_free and free):
            return f"the heap block at {at:#x} is broken: {size_and_use:#x}, below {told:#x} (expected {below:#x})"
        below, below_free, at = size, free, at + size
    if below_free:
        return "the heap's last block is free"
    return None


class Run:
    """One run of a program on one input."""

    def __init__(self, program, inp, steps):
        self.program, self.inp = program, inp
        uc = self.uc = Uc(UC_ARCH_X86, UC_MODE_16)
        uc.mem_map(0, 0x110000)
        self.environment = environment_block(inp)
        env_paragraphs = (len(self.environment) + 15) // 16
        raw = command_tail(inp)
        block = load_image(uc, program.image, self.environment, None, ENVIRONMENT_SEGMENT, raw_tail=raw)
        dos = self.dos = FakeDos(uc, inp["files"])
        dos.version = tuple(inp["version"])
        dos.switch = inp["switch"]
        dos.exec_result = inp["exec_result"]
        dos.stdout = {"console": fake_dos.CONSOLE, "file": fake_dos.FILE_ON_C, "nul": fake_dos.NUL_DEVICE,
                      "printer": fake_dos.PRINTER}[inp["stdout"]]
        dos.stdin = inp["stdin"]
        dos.lay_out(ENVIRONMENT_SEGMENT, max(env_paragraphs, 1), block)
        # The environment as the program finds it: its block, and what
        # lies behind it in memory when the block lacks its ends.
        self.environment_memory = bytes(uc.mem_read(ENVIRONMENT_SEGMENT * 16, ENVIRONMENT_READ + 16))
        self.console = None
        if program.name == "PAGE":
            self.console = dos.console = Console(uc, inp["columns"], inp["rows"], inp["bios_columns"],
                                                 inp["bios_last_row"], inp["mode"])
            screen = self.console.base
            dos.allowed_extra = [(screen, screen + inp["columns"] * inp["rows"] * 2)]
            dos.guard()
            dos.keys = list(inp["keys"])
        self.screens = []
        self.heap_fault = None
        self.tight = False
        self.open_at_exec = None
        dos.on_key = self.on_key
        dos.on_exec = self.on_exec
        dos.on_exit = self.on_exit
        base = PSP * 16
        # Code runs only in the program's segment.
        uc.hook_add(UC_HOOK_CODE, self.on_stray_code, begin=0, end=base - 1)
        uc.hook_add(UC_HOOK_CODE, self.on_stray_code, begin=base + 0x10000, end=0x10FFEF)
        if program.allocate is not None:
            at = base + program.allocate
            uc.hook_add(UC_HOOK_CODE, self.on_allocate, begin=at, end=at)
        self.steps = steps
        dos.run(None, steps)
        self.instructions_out = dos.status is None and dos.unknown is None and not dos.faults and \
            (dos.exec is None or dos.exec_result is not None)

    def on_stray_code(self, uc, address, size, _):
        self.dos.fault(f"ran code at {address:05x}h, outside its segment")
        uc.emu_stop()

    def on_allocate(self, uc, address, size, _):
        start, top, limit = struct.unpack("<III", uc.mem_read(PSP * 16 + self.program.heap, 12))
        want = uc.reg_read(r.UC_X86_REG_EDX)
        if want > limit - start or top + 8 + ((want + 3) & ~3) + 64 > limit:
            self.tight = True

    def on_key(self):
        self.screens.append((self.console.screen(), self.console.cursor(), self.dos.keys_read - 1))

    def check_memory(self, when):
        chain = self.dos.chain()
        if isinstance(chain, str):
            self.dos.fault(f"DOS's chain of blocks is broken at the {when}: {chain}")
        if self.program.heap is not None and self.heap_fault is None:
            blocks = chain if not isinstance(chain, str) else []
            own = next((n for s, o, n in blocks if s == PSP), 0)
            start, top, limit = struct.unpack("<III", self.uc.mem_read(PSP * 16 + self.program.heap, 12))
            if own * 16 >= top or when == "exec":
                self.heap_fault = walk_heap(self.uc, self.program)
                if self.heap_fault:
                    self.dos.fault(f"at the {when}: {self.heap_fault}")

    def on_exec(self):
        self.check_memory("exec")
        left = {h: v[2] for h, v in self.dos.handles.items()}
        if left:
            self.dos.fault(f"files left open for the pager: {left}")

    def on_exit(self):
        self.check_memory("exit")
        self.screens.append((self.console.screen(), self.console.cursor(), None) if self.console else None)


def generic_faults(run):
    dos = run.dos
    faults = list(dos.faults)
    if dos.unknown:
        faults.append(f"stopped: {dos.unknown}")
    elif dos.status is None and not dos.faults:
        if dos.exec is not None and dos.exec_result is None:
            pass
        else:
            faults.append(f"no exit within {run.steps} instructions")
    elif dos.status is not None and dos.status not in STATUSES:
        faults.append(f"exit status {dos.status}")
    return faults


# -- HELP -----------------------------------------------------------------

def field(n):
    return struct.pack("<I", n)


def reference_input(arguments, settings, files):
    out = bytearray(field(len(arguments)))
    for a in arguments:
        out += field(len(a)) + a
    out += field(len(settings))
    for name, value in settings:
        out += field(len(name)) + name + field(len(value)) + value
    out += field(len(files))
    for path, content in files.items():
        p = path.encode("latin-1")
        out += field(len(p)) + p + field(len(content)) + content
    return bytes(out)


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def number(self):
        n, = struct.unpack_from("<I", self.data, self.at)
        self.at += 4
        return n

    def field(self):
        n = self.number()
        value = self.data[self.at : self.at + n]
        self.at += n
        return value


def reference(ref, arguments, settings, files, extra=()):
    done = subprocess.run([ref, *extra], input=reference_input(arguments, settings, files), capture_output=True,
                          timeout=20)
    if done.returncode != 0:
        raise RuntimeError(f"the reference failed: {done.stderr!r}")
    return Reader(done.stdout)


def help_reference(ref, arguments, settings, files):
    rd = reference(ref, arguments, settings, files)
    runs = []
    for _ in range(2):
        status = rd.number()
        commands = [rd.field() for _ in range(rd.number())]
        runs.append({"status": status, "commands": commands, "out": rd.field(), "err": rd.field()})
    return runs


def program_file(files, comspec):
    """Whether HELP may start COMSPEC: a .COM or .EXE file, no device, that
    DOS can load (an EXE image, or small enough for a COM program)."""
    if comspec[-4:].upper() not in (b".COM", b".EXE"):
        return False
    found = file_named(files, comspec)
    if found is None or found[0] is not None:
        return False
    content = found[1]
    return content[:2] in (b"MZ", b"ZM") or len(content) <= 0xFF00


def heap_room(program):
    return 0x10000 - ((program.heap_start + 3) & ~3)


def help_expected(program, ref, inp, run):
    """What HELP.EXE must do: stdout, stderr, status and exec (or None)."""
    with_path = inp["version"][0] >= 3
    scan = scan_environment(run.environment_memory, with_path)
    if scan is not None and 8 + ((scan["size"] + 1 + 3) & ~3) > heap_room(program):
        scan = None  # no room to copy it: no environment at all
    entries = scan["entries"] if scan else []
    path = scan["path"] if scan else b""
    settings = [(n.encode(), v) for n in SETTINGS if (v := setting(entries, n)) is not None]
    arguments = [path] + words(tail_line(command_tail(inp)))
    ran, failed = help_reference(ref, arguments, settings, inp["files"])
    expected = {"out": crlf(ran["out"]), "err": crlf(ran["err"]), "status": ran["status"], "exec": None}
    if not ran["commands"]:
        return expected
    command = ran["commands"][0]
    comspec = setting(entries, "COMSPEC")
    pager = setting(entries, "PAGER")
    pager = b"MORE" if pager is None else pager
    argument = command[len(pager) + 1 :]
    refused = (not program_file(inp["files"], comspec)
               or scan["entries_size"] + 3 + len(comspec) >= CHILD_ENVIRONMENT_LIMIT
               or any(c in b'|<>%" \t\r\n' for c in argument))
    if refused:
        expected["out"] = crlf(failed["out"])
        return expected
    expected["exec"] = (comspec, bytes([inp["switch"]]) + b"c " + command)
    if inp["exec_result"] != 0:
        expected["out"] = crlf(failed["out"])
    return expected


def help_faults(program, ref, inp, run):
    faults = generic_faults(run)
    if faults or run.tight:
        return faults
    dos = run.dos
    expected = help_expected(program, ref, inp, run)
    got = {"out": dos.written.get(1, b""), "err": dos.written.get(2, b""), "status": dos.status,
           "exec": dos.exec}
    for key in ("status", "exec", "out", "err"):
        if got[key] != expected[key]:
            faults.append(f"{key}: {got[key]!r}, where the driver on the fake host gives {expected[key]!r}")
    return faults


# -- PAGE -----------------------------------------------------------------

ENTER, ESCAPE = 0x0D, 0x1B
QUIT_KEYS = {ord("q"), ord("Q"), ESCAPE, 0x03}
MAX_ROWS, MAX_COLUMNS = 64, 132  # the most PAGE lays out


def laid_out(text, columns):
    """The rows that PAGE lays a text out in: a byte a cell (a control byte
    as its glyph), a tab to the next multiple of 8 columns, a line feed the
    row's end, carriage returns left out; a row as wide as the screen takes
    the line end after it."""
    rows, i, n = [], 0, len(text)
    while i < n:
        row, full = bytearray(), False
        while i < n:
            c = text[i]
            i += 1
            if c == 10:
                break
            if c == 13:
                continue
            if c == 9:
                row += b" " * min(8 - len(row) % 8, columns - len(row))
            else:
                row.append(c)
            if len(row) == columns:
                full = True
                break
        if full:
            while i < n and text[i] == 13:
                i += 1
            if i < n and text[i] == 10:
                i += 1
        rows.append(bytes(row))
    return rows


def trimmed(row):
    return row.rstrip(b" ")


class Layout:
    """A text's rows, and where each row's text stands among them."""

    def __init__(self, text, columns):
        self.rows = [trimmed(x) for x in laid_out(text, columns)]
        self.index = {}
        for i, row in enumerate(self.rows):
            self.index.setdefault(row, []).append(i)

    def shows(self, rows):
        """Whether the screen's text rows are consecutive rows of the text,
        blank ones after its end."""
        rows = [trimmed(x) for x in rows]
        for start in self.index.get(rows[0], ()) if rows else (0,):
            window = self.rows[start : start + len(rows)]
            window += [b""] * (len(rows) - len(window))
            if window == rows:
                return True
        return not self.rows and not any(rows)


def page_texts(ref, inp, entries):
    """PAGE's texts of its last row, from its catalog or built in: the
    keys, the word for the end, the words before a text not found and
    before a topic without help."""
    settings = [(n.encode(), v) for n in ("LANG", "NLSPATH") if (v := setting(entries, n)) is not None]
    rd = reference(ref, [b"PAGE"], settings, inp["files"], ["catalog", "page", "1.0", "1.2", "1.3", "1.4"])
    defaults = (b"Space next, B back, / find, Tab link, Q quit", b"End", b"Not found:", b"There is no help for")
    texts = []
    for default in defaults:
        found, text = rd.number(), rd.field()
        texts.append(text if found else default)
    return texts


def last_row_shown(row, texts, columns):
    """Whether PAGE's last row holds what it may: its prompt (the position
    in the text or the word for its end, and the keys), a search not found,
    a topic without help, or a search being typed; cut to a cell less than
    the screen's width."""
    keys, end, not_found, no_help = texts
    row = trimmed(row)
    candidates = [b"-- " + keys, b"-- " + end + b" -- " + keys]
    match = re.match(rb"-- (\d{1,3})", row)
    if match:
        candidates.append(b"-- " + match.group(1) + b"% -- " + keys)
    if any(row == trimmed(c[: columns - 1]) for c in candidates):
        return True
    for words in (not_found, no_help):
        head = trimmed((words + b" ")[: columns - 1])
        if row.startswith(head) and len(row) <= columns - 1:
            return True
    return row.startswith(b"/") and len(row) <= min(41, columns - 1)


def keys_after_quit(keys):
    """The first key that PAGE may not read: the one after a key that ends
    it (Q, Esc or Ctrl-C, but Esc and letters while a search is typed)."""
    typing = False
    for i, key in enumerate(keys):
        c = key & 0xFF
        if typing:
            typing = c not in (ENTER, ESCAPE)
        elif c == ord("/"):
            typing = True
        elif c in QUIT_KEYS:
            return i + 1
    return None


def page_faults(program, ref, inp, run):
    faults = generic_faults(run)
    dos = run.dos
    if dos.unknown == "a key, with none left":
        faults = [f for f in faults if not f.startswith("stopped: a key")]
    if faults:
        return faults
    with_path = inp["version"][0] >= 3
    scan = scan_environment(run.environment_memory, with_path)
    entries = scan["entries"] if scan else []
    given = words(tail_line(command_tail(inp)))
    out = dos.written.get(1, b"")
    last = keys_after_quit(inp["keys"])
    if last is not None and dos.keys_read > last:
        faults.append(f"read a key after the one that ended it: {inp['keys'][: dos.keys_read]!r}")
    if any(w.startswith(b"/?") for w in given) or len(given) > 1:
        if out or dos.keys_read:
            faults.append(f"the usage screen, and yet output {out!r} or keys read")
        if dos.status not in (0, 1) and dos.status is not None:
            faults.append(f"the usage screen with status {dos.status}")
        return faults
    console = inp["stdout"] == "console"
    if given:
        found = file_named(inp["files"], given[0])
        if found is None or found[0] is not None:
            if (dos.status is not None and dos.status != 1) or out:
                faults.append(f"a file that cannot be opened: status {dos.status}, output {out!r}")
            if not console or dos.written.get(2):
                return faults  # the line about it, or the index of its folder paged
        text = found[1] if found and found[0] is None else None
    else:
        text = inp["stdin"] or b""
    if text is not None and dos.status is not None and dos.status != 0:
        faults.append(f"status {dos.status} after paging")
    if not console:
        if out != text.split(bytes([CTRL_Z]), 1)[0]:
            faults.append(f"output to a file is not the text: {len(out)} bytes, the text {len(text)}")
        if dos.keys_read:
            faults.append("read keys while its output was no console")
        return faults
    if out:
        # Without memory for its blocks PAGE copies the text as it is.
        if text is None or out != text.split(bytes([CTRL_Z]), 1)[0] or dos.keys_read:
            faults.append(f"wrote {out[:60]!r} to the console through DOS, not the text as it is")
        return faults
    columns = inp["bios_columns"] if inp["bios_columns"] is not None else inp["columns"]
    columns = min(max(columns or 80, 2), MAX_COLUMNS)
    rows = run.console.rows
    text_rows = min(max(rows, 2), MAX_ROWS) - 1
    # What PAGE may show: the text given, or any file it opened since
    # (a link's, an index's).
    texts = []
    if text is not None:
        texts.append(text)
    # The catalog is opened before the text: what comes after is the
    # text's and its links'.
    name = fake_dos.upper(given[0]) if given else None
    later = dos.opened[dos.opened.index(name):] if name in dos.opened else []
    for opened in later:
        found = file_named(inp["files"], opened.encode("latin-1"))
        if found is not None and found[0] is None:
            texts.append(found[1])
    if not texts:
        return faults  # no text was paged
    layouts = [Layout(t.split(bytes([CTRL_Z]), 1)[0], columns) for t in dict.fromkeys(texts)]
    row_texts = None
    for screen in run.screens:
        if screen is None:
            continue
        cells, cursor, key = screen
        shown = [row[:columns] for row in cells[:text_rows]]
        if key is not None:
            if row_texts is None:
                row_texts = page_texts(ref, inp, entries)
            if not last_row_shown(cells[text_rows][:columns], row_texts, columns):
                faults.append(f"waits for key {key} with {trimmed(cells[text_rows])!r} on its last row")
                break
        elif trimmed(cells[text_rows]):
            faults.append(f"left {trimmed(cells[text_rows])!r} on its last row")
            break
        if not any(layout.shows(shown) for layout in layouts):
            rows_shown = b"\n".join(trimmed(x) for x in shown)
            faults.append(f"{'at key ' + str(key) if key is not None else 'at its end'} the screen is no "
                          f"part of the text:\n{rows_shown.decode('latin-1')}")
            break
    return faults



# -- mutation -------------------------------------------------------------

TOKENS = [b"/?", b"\\", b'"', b'\\"', b" ", b"\t", b"\r", b"\n", b"\0", b"\x1a", b"%", b"|", b"<", b">", b";",
          b"..", b".", b":", b"C:\\", b"NLS", b"HELP", b"PAGE", b"DE", b"EN", b"en-US", b"MORE", b".COM", b".EXE",
          b"NUL", b"CON", b"1.0:", b"0.0:", b"0.1:", b"1.1:", b"#", b"\\x", b"\\n", b"\\t", b"\\\\", b"\\0",
          b"\\101", b"\x08", b"\x07", b"\x1b", b"\xff", b"\x80", b"=", b"*", b"?"]


def mutate_bytes(rng, data, limit):
    data = bytearray(data)
    for _ in range(rng.choice((1, 1, 2, 3, 5))):
        kind = rng.randrange(9)
        at = rng.randrange(len(data) + 1)
        if kind == 0 and data:
            data[rng.randrange(len(data))] = rng.randrange(256)
        elif kind == 1 and data:
            i = rng.randrange(len(data))
            data[i] ^= 1 << rng.randrange(8)
        elif kind == 2 and data:
            del data[at : at + rng.randrange(1, 9)]
        elif kind in (3, 4):
            data[at:at] = rng.choice(TOKENS)
        elif kind == 5:
            data[at:at] = bytes([rng.randrange(32, 127)]) * rng.choice((1, 2, 8, 40, 100, 130, 300))
        elif kind == 6 and data:
            i = rng.randrange(len(data))
            piece = data[i : i + rng.randrange(1, 64)]
            data[at:at] = piece * rng.choice((1, 2, 10))
        elif kind == 7:
            data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 8)))
        elif kind == 8 and data:
            data = data[: rng.randrange(len(data) + 1)]
    return bytes(data[:limit])


def mutate(rng, inp, program_name, corpus):
    inp = json.loads(json.dumps(encode(inp)))
    inp = normalized(decode(inp))
    for _ in range(rng.choice((1, 1, 1, 2, 3))):
        choice = rng.randrange(14)
        if choice < 3:
            if inp["raw_tail"] is not None and rng.random() < 0.8:
                inp["raw_tail"] = mutate_bytes(rng, inp["raw_tail"], 128)
            elif rng.random() < 0.05:
                inp["raw_tail"] = command_tail(inp)
            else:
                inp["raw_tail"] = None
                inp["tail"] = mutate_bytes(rng, inp["tail"], 126)
        elif choice < 6:
            env = inp["environment"]
            if inp["raw_environment"] is not None:
                inp["raw_environment"] = mutate_bytes(rng, inp["raw_environment"], 0x8100)
            elif rng.random() < 0.03:
                inp["raw_environment"] = environment_block(inp)
            elif env and rng.random() < 0.7:
                i = rng.randrange(len(env))
                if rng.random() < 0.1:
                    env[i] = env[i] + b"X" * rng.choice((100, 1000, 8000, 20000, 32000))
                else:
                    env[i] = mutate_bytes(rng, env[i], 0x7F00).replace(b"\0", b"")
                if not env[i]:
                    del env[i]
            elif rng.random() < 0.5:
                name = rng.choice(SETTINGS + ("PATH", "TEMP", "LANGX", "lang", "PAGER ", "X"))
                env.insert(rng.randrange(len(env) + 1), name.encode() + b"=" + rng.choice(TOKENS).replace(b"\0", b""))
            elif env:
                del env[rng.randrange(len(env))]
        elif choice < 9:
            files = inp["files"]
            if files and rng.random() < 0.85:
                name = rng.choice(sorted(files))
                if rng.random() < 0.1:
                    new = fake_dos.upper(mutate_bytes(rng, name.encode("latin-1"), 80).replace(b"\0", b""))
                    if new:
                        files[new] = files.pop(name)
                else:
                    files[name] = mutate_bytes(rng, files[name], 16384)
            else:
                other = rng.choice(corpus)
                if other["files"]:
                    name = rng.choice(sorted(other["files"]))
                    files[name] = other["files"][name]
        elif choice == 9:
            inp["version"] = rng.choice(([5, 0], [3, 30], [2, 11], [5, 0]))
            inp["switch"] = rng.choice((ord("/"), ord("/"), ord("-")))
        elif choice == 10:
            if program_name == "HELP":
                inp["exec_result"] = rng.choice((0, 0, 2, 8))
                inp["stdout"] = rng.choice(("console", "console", "file", "nul"))
            else:
                inp["stdout"] = rng.choice(("console", "console", "console", "file", "nul", "printer"))
                if rng.random() < 0.3:
                    inp["stdin"] = None if rng.random() < 0.3 else mutate_bytes(rng, inp["stdin"] or b"", 16384)
        elif choice < 13 and program_name == "PAGE":
            keys = inp["keys"]
            if rng.random() < 0.6 or not keys:
                key = rng.choice([0x3920, 0x1C0D, 0x1071, 0x1051, 0x011B, 0x2E03, 0x1E61, 0x4800, 0x5000, 0x4900,
                                  0x5100, 0x4700, 0x4F00, 0x0E08, 0x352F, 0x316E, 0x0F09, 0x0F00, 0x3062, 0x3042,
                                  0x48E0, 0x50E0, 0x3B00, 0x2649, 0x1769, 0x316E, 0x1265, 0x0231, rng.randrange(65536)])
                at = rng.randrange(len(keys) + 1)
                if key == 0x352F and rng.random() < 0.7:  # a search: "/", a text, Enter
                    # (as long as the search's field, and longer)
                    typed = [rng.choice((0x2649, 0x1769, 0x316E, 0x1265, 0x0231, 0x3920))
                             for _ in range(rng.choice((1, 2, 3, 4, 5, 39, 40, 41, 70)))]
                    keys[at:at] = [0x352F] + typed + [0x1C0D]
                else:
                    keys.insert(at, key)
            else:
                del keys[rng.randrange(len(keys))]
            del keys[160:]
        elif choice == 13 and program_name == "PAGE":
            columns, rows = rng.choice(((80, 25), (40, 25), (80, 50), (80, 43), (132, 25), (132, 60), (2, 5),
                                        (3, 2), (80, 70), (rng.randrange(2, 133), rng.randrange(2, 70))))
            while columns * rows * 2 > 0x8000:
                rows //= 2
            inp["columns"], inp["rows"] = columns, max(rows, 1)
            inp["bios_columns"] = 0 if (rng.random() < 0.1 and columns == 80) else None
            inp["bios_last_row"] = 0 if (rng.random() < 0.1 and rows == 25) else None
            inp["mode"] = 7 if rng.random() < 0.1 else 3
    return within_budget(inp)


def within_budget(inp):
    """Keeps an input where HELP's heap cannot run out on DOS for want of
    room (the oracles hold a run whose heap ran short only to the generic
    rules): the environment and the files together stay under 30 KB."""
    env_list = inp["environment"]
    while len(environment_block(inp)) > 0x8000 + 0x100:
        if inp["raw_environment"] is not None:
            inp["raw_environment"] = inp["raw_environment"][: 0x8000 + 0x100]
            continue
        i = max(range(len(env_list)), key=lambda k: len(env_list[k]))
        env_list[i] = env_list[i][: len(env_list[i]) // 2]
    env = sum(len(e) + 1 for e in inp["environment"])
    files = sum(len(v) for v in inp["files"].values())
    while env + 3 * files > 30000 and inp["files"]:
        name = max(inp["files"], key=lambda n: len(inp["files"][n]))
        inp["files"][name] = inp["files"][name][: len(inp["files"][name]) // 2]
        files = sum(len(v) for v in inp["files"].values())
        if not inp["files"][name]:
            break
    return inp


# -- the driver -----------------------------------------------------------

def load_corpus(folder):
    corpus = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            corpus.append(normalized(decode(json.load(f))))
    return corpus


def load_programs(build):
    with open(os.path.join(build, "BIN", "HELP.EXE"), "rb") as f:
        help_image = f.read()
    with open(os.path.join(build, "BIN", "HELP.EXE.elf"), "rb") as f:
        help_elf = f.read()
    with open(os.path.join(build, "BIN", "PAGE.EXE"), "rb") as f:
        page_image = f.read()
    with open(os.path.join(build, "page", "PAGE.IMG.elf"), "rb") as f:
        page_elf = f.read()
    return {"HELP": Program("HELP", help_image, help_elf), "PAGE": Program("PAGE", page_image, page_elf)}


def steps_for(inp):
    return 3_000_000 + 400 * (sum(len(v) for v in inp["files"].values()) + len(inp["stdin"] or b""))


def check(program, ref, inp):
    run = Run(program, inp, steps_for(inp))
    if program.name == "HELP":
        return help_faults(program, ref, inp, run), run
    return page_faults(program, ref, inp, run), run


def signature(program_name, fault):
    """Findings of one kind count once: the fault's words, no numbers."""
    head = re.sub(r"b'(\\'|[^'])*'|b\"(\\\"|[^\"])*\"|\(.*|[0-9a-f]*[0-9][0-9a-f]*h?", "", fault.splitlines()[0])
    return program_name + ": " + head.split(":", 1)[0][:60]


def worker(job):
    build, ref, program_name, corpus_dir, seconds, seed, out, shared = job
    programs = load_programs(build)
    program = programs[program_name]
    corpus = load_corpus(corpus_dir)
    rng = random.Random(seed)
    runs, findings = 0, []
    seen = set()
    end = time.time() + seconds
    pool = list(corpus)
    while time.time() < end:
        inp = rng.choice(pool) if runs >= len(corpus) else corpus[runs % len(corpus)]
        if runs >= len(corpus):
            inp = mutate(rng, inp, program_name, corpus)
        try:
            faults, run = check(program, ref, inp)
        except Exception as e:  # the harness's own fault: told as a finding, to be mended
            faults = [f"the harness failed: {type(e).__name__}: {e}"]
        runs += 1
        if faults:
            key = signature(program_name, faults[0])
            with shared["lock"]:
                if key in shared["seen"]:
                    continue
                shared["seen"][key] = True
            name = f"{program_name.lower()}-{len(shared['seen']):03d}-{seed}"
            record = {"program": program_name, "faults": faults, "found_after_runs": runs,
                      "found_after_seconds": round(seconds - (end - time.time()), 1), "input": encode(inp)}
            path = os.path.join(out, name + ".json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(record, f, indent=1)
            findings.append((path, faults[0]))
        elif runs > len(corpus) and len(pool) < 2000 and rng.random() < 0.02:
            pool.append(inp)
    return runs, findings


def fuzz(build, ref, seconds, jobs, out, programs, seed):
    os.makedirs(out, exist_ok=True)
    total_runs, total_findings = 0, 0
    manager = multiprocessing.Manager()
    shared = {"lock": manager.Lock(), "seen": manager.dict()}
    for name in programs:
        corpus_dir = os.path.join(HERE, f"dos_{name.lower()}_corpus")
        work = [(build, ref, name, corpus_dir, seconds, seed + i, out, shared) for i in range(jobs)]
        with multiprocessing.Pool(jobs) as pool:
            results = pool.map(worker, work)
        runs = sum(r[0] for r in results)
        found = [f for r in results for f in r[1]]
        for path, fault in found:
            print(f"{name}.EXE finding: {fault.splitlines()[0][:200]}\n  replay: bash fuzz/dos_fuzz.sh --replay {path}")
        print(f"{name}.EXE: {runs} runs in {seconds} s ({jobs} processes), {len(found)} findings")
        total_runs += runs
        total_findings += len(found)
    print(f"{total_runs} runs, {total_findings} findings")
    return 1 if total_findings else 0


def replay(build, ref, paths):
    programs = load_programs(build)
    broken = 0
    for path in paths:
        with open(path, encoding="utf-8") as f:
            record = json.load(f)
        inp = normalized(decode(record["input"]))
        program = programs[record["program"]]
        faults, run = check(program, ref, inp)
        dos = run.dos
        print(f"{path}: {record['program']}.EXE, status {dos.status}, exec {dos.exec!r}")
        print(f"  standard output {dos.written.get(1, b'')[:300]!r}")
        print(f"  standard error {dos.written.get(2, b'')[:300]!r}")
        for fault in faults:
            print("  FAULT: " + fault)
        if not faults:
            print("  no fault")
        broken += bool(faults)
    print(f"{len(paths) - broken} passed, {broken} failed")
    return 1 if broken else 0


def main(argv):
    if len(argv) >= 4 and argv[0] == "replay":
        return replay(argv[1], argv[2], argv[3:])
    if len(argv) < 4 or argv[0] != "fuzz":
        print(__doc__)
        return 2
    build, ref, seconds = argv[1], argv[2], float(argv[3])
    options = dict(zip(argv[4::2], argv[5::2]))
    jobs = int(options.get("--jobs", 4))
    out = options.get("--out", os.path.join(build, "dos_fuzz_findings"))
    programs = [p.upper() for p in options.get("--programs", "help,page").split(",")]
    seed = int(options.get("--seed", int(time.time()) % 100000 * 10))
    return fuzz(build, ref, seconds, jobs, out, programs, seed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
