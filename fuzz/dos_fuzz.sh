#!/usr/bin/env bash
# The DOS programs fuzzed as they run (fuzz/dos_fuzz.py): BIN\HELP.EXE and
# BIN\PAGE.EXE of the dos build (build/dos), each for SECONDS on the
# emulated 386 over the fake DOS of the emulator tests, held to the driver
# on the fake host (help_reference of the default build, build/default).
# Builds nothing: run `cmake --workflow --preset dos` and
# `cmake --workflow --preset default` first. Ends with "N runs, M findings"
# and exits 1 when M is not 0; each finding is written where its line says,
# with the command that replays it.
#   bash fuzz/dos_fuzz.sh SECONDS [--jobs N] [--out DIR] [--programs help,page] [--seed N]
#   bash fuzz/dos_fuzz.sh --replay FINDING.json...
# HELP_DOS_BUILD and HELP_REFERENCE name other trees' programs.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HELP_DOS_BUILD:-$root/build/dos}
reference=${HELP_REFERENCE:-$root/build/default/help_reference}
python=/usr/bin/python3  # Debian's, where its unicorn package is
for needed in "$build/BIN/HELP.EXE" "$build/BIN/PAGE.EXE" "$reference"; do
  [ -f "$needed" ] || { echo "dos_fuzz: $needed is missing: build the dos and default presets first"; exit 2; }
done
"$python" -c 'import unicorn' 2>/dev/null || { echo "dos_fuzz: python3-unicorn is not installed"; exit 2; }
if [ "${1:-}" = --replay ]; then
  shift
  exec "$python" "$root/fuzz/dos_fuzz.py" replay "$build" "$reference" "$@"
fi
[ $# -ge 1 ] || { echo "usage: dos_fuzz.sh SECONDS [options] | --replay FINDING.json..."; exit 2; }
seconds=$1
shift
exec "$python" "$root/fuzz/dos_fuzz.py" fuzz "$build" "$reference" "$seconds" "$@"
