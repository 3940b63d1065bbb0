#!/usr/bin/python3
"""The DOS programs' cases on the emulated 386, over the fake DOS
(fake_dos.py) as the DOS fuzzer sets it up (fuzz/dos_fuzz.py): a table with
one case for each fault that the fuzzer found in HELP.EXE or PAGE.EXE, each
the input that showed it and what the program must do with it: its status,
what it writes, and for PAGE the screen's rows each time it waits for a
key (trailing blanks left out, the rows below the last one given blank).

Usage: dos_cases.py DOS_BUILD_TREE
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "fuzz"))

import dos_fuzz  # noqa: E402

SPACE, ENTER, Q = 0x3920, 0x1C0D, 0x1071
LINES = b"".join(b"line %d\r\n" % i for i in range(1, 31))


def numbered(first, last):
    return [b"line %d" % i for i in range(first, last + 1)]


CASES = [
    # A catalog's text of the last row holding a line end, a tab or a
    # backspace moved the cursor as PAGE wrote it to the console: the
    # erasing blanks missed part of it, which stayed between the rows of
    # the text. The last row now takes each byte as a cell, its glyph shown.
    {"name": "a catalog's keys text with a line end stays on the last row, its CR a glyph",
     "program": "PAGE",
     "input": {"tail": b" C:\\T.TXT", "environment": [b"LANG=XX", b"NLSPATH=C:\\NLS"],
               "files": {"C:\\T.TXT": LINES, "C:\\NLS\\PAGE.XX": b"1.0:Weiter\\r (Q) --\n"},
               "keys": [ENTER, Q]},
     "status": 0,
     "screens": [numbered(1, 24) + [b"-- 79% -- Weiter\r (Q) --"], numbered(2, 25) + [b"-- 82% -- Weiter\r (Q) --"]],
     "end": numbered(2, 25)},
    {"name": "a catalog's keys text with backspaces and a tab stays on the last row as glyphs",
     "program": "PAGE",
     "input": {"tail": b" C:\\T.TXT", "environment": [b"LANG=XX", b"NLSPATH=C:\\NLS"],
               "files": {"C:\\T.TXT": LINES, "C:\\NLS\\PAGE.XX": b"1.0:More\x08\x08\x08\x08xx\\t --\n"},
               "keys": [SPACE, Q]},
     "status": 0,
     "screens": [numbered(1, 24) + [b"-- 79% -- More\x08\x08\x08\x08xx\t --"],
                 numbered(7, 30) + [b"-- End -- More\x08\x08\x08\x08xx\t --"]],
     "end": numbered(7, 30)},
    # A topic without a help file, where too little memory was left for the
    # pager to show the index: nothing was shown and nothing said.
    {"name": "a missing topic's file where the pager has no memory: the line about the file",
     "program": "PAGE",
     "input": {"tail": b" C:\\VELT\\HELP\\NOSUCH.EN", "environment": [b"TEMP=" + b"X" * 20000],
               "files": {"C:\\VELT\\HELP\\INDEX.EN": LINES}, "keys": [Q]},
     "status": 1,
     "err": b"PAGE: C:\\VELT\\HELP\\NOSUCH.EN: File not found\r\n",
     "out": b""},
]


def run_case(programs, case):
    program = programs[case["program"]]
    inp = dos_fuzz.normalized(case["input"])
    run = dos_fuzz.Run(program, inp, dos_fuzz.steps_for(inp))
    dos = run.dos
    errors = list(dos.faults)
    if dos.status != case["status"]:
        errors.append(f"status {dos.status}, not {case['status']}")
    for key in ("out", "err"):
        if key in case and dos.written.get(1 if key == "out" else 2, b"") != case[key]:
            errors.append(f"{key}: {dos.written.get(1 if key == 'out' else 2, b'')!r}")
    rows = inp["rows"]
    waits = [s for s in run.screens if s is not None and s[2] is not None]
    ends = [s for s in run.screens if s is not None and s[2] is None]
    expected = [(f"at key {i}", screen) for i, screen in enumerate(case.get("screens", []))]
    got = [(f"at key {i}", [r.rstrip(b" ") for r in s[0]]) for i, s in enumerate(waits)]
    if "end" in case:
        expected.append(("at the end", case["end"]))
        got += [("at the end", [r.rstrip(b" ") for r in s[0]]) for s in ends]
    if len(got) != len(expected):
        errors.append(f"{len(got)} screens, not {len(expected)}")
    for (when, want), (_, have) in zip(expected, got):
        want = want + [b""] * (rows - len(want))
        for i, (a, b) in enumerate(zip(want, have)):
            if a != b:
                errors.append(f"{when}, row {i + 1}: {b!r}, not {a!r}")
                break
    return errors


def main():
    programs = dos_fuzz.load_programs(sys.argv[1])
    failed = 0
    for case in CASES:
        errors = run_case(programs, case)
        print(("ok: " if not errors else "FAIL: ") + case["name"])
        for e in errors:
            print("  " + e)
        failed += bool(errors)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
