#!/usr/bin/python3
"""How many instructions HELP.EXE runs from its start to the exec of the
pager, on an emulated 386 (unicorn), with the German catalog.

HELP.EXE is loaded as DOS loads it (as in dos_processor_test.py): a program
segment prefix with the command tail " copy" and an environment with LANG=DE
and NLSPATH=C:\\NLS, the image behind it, the registers from the MZ header.
The int 21h services it asks for are answered by the fake DOS (fake_dos.py)
over a few files: the catalog given on the command line as C:\\NLS\\HELP.DE
and an interpreter C:\\COMMAND.COM. Every instruction is counted until HELP asks for the exec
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

from fake_dos import FakeDos, load_image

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
    dos = FakeDos(uc, files)
    count = [0]

    def on_code(uc, address, size, _):
        count[0] += 1

    dos.run(on_code, STEPS)
    return dos, count[0]


def main():
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    with open(sys.argv[2], "rb") as f:
        catalog = f.read()
    bound = int(sys.argv[3])
    interpreter = b"MZ" + bytes(62)
    dos, count = run(image, {CATALOG: catalog, COMSPEC: interpreter})
    if dos.unknown or dos.exec is None:
        written = b"".join(dos.written.values())
        print(f"no exec: asked for {dos.unknown}, status {dos.status}, wrote {written!r}")
        sys.exit(1)
    path, tail = dos.exec
    print(f"{count} instructions from the start to the exec of {path.decode()}{tail.decode()}")
    errors = []
    if dos.kept is None:
        errors.append("HELP did not cut its block before the exec")
    else:
        kept = dos.kept * 16 + 16 + ENVIRONMENT_BLOCK  # the block, its header and the environment's
        print(f"HELP keeps {kept} bytes of DOS's memory while the pager runs")
        if kept > KEPT_BOUND:
            errors.append(f"more than {KEPT_BOUND} bytes kept")
    if CATALOG not in dos.read_to_the_end:
        errors.append("the catalog was not read to its end")
    if path != COMSPEC.encode() or TOPIC_FILE not in tail:
        errors.append(f"the exec does not run the pager on the topic's file: {path!r}, {tail!r}")
    if count > bound:
        errors.append(f"more than {bound} instructions")
    for e in errors:
        print(e)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
