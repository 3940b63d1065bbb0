#!/usr/bin/env bash
# The packer of PAGE.EXE (tools/pack.cpp) on images made here, as a table:
# what it must pack, with the MZ header DOS needs (the file's size, the
# whole segment asked for, SP kept, CS:IP and SS at the prefix), unpacked
# again by a reader of the packed form of its own (unpack_check.py), and
# what it must refuse. Whether the packed code runs is for the DOS tests.
# Without UNPACK_STUB (unpack.s, assembled), a stub of its own stands in.
# Usage: pack_test.sh PACK [UNPACK_STUB]
set -u
here=$(dirname "$0")
. "$here/../tests/shared/lib.sh"
pack=$1 stub=${2-}
work=$(mktemp -d) || exit 1
[ -n "$work" ] && [ "$work" != / ] || exit 1
trap 'rm -rf "$work"' EXIT
ulimit -f 1024  # KB
if [ -z "$stub" ]; then
  stub=$work/stub
  head -c 40 /dev/urandom >"$stub"
fi

# image NAME BYTES [SP [SIGNATURE]]: an image of dos.ld's layout (32-byte
# header, the image for 100h) of BYTES from /dev/urandom, or of zeros when
# BYTES ends in z.
image() {
  local name=$1 bytes=${2%z} sp=${3:-0x2000} signature=${4:-MZ} source=/dev/urandom
  [ "$2" != "$bytes" ] && source=/dev/zero
  {
    printf '%s' "$signature"
    # The header's other 30 bytes: two paragraphs of it, SS and CS FFF0h,
    # SP, IP 100h; the rest 0.
    printf "$(printf '\\x%02x' 0 0 0 0 0 0 2 0 0 0 0 0 0xf0 0xff $((sp & 255)) $((sp >> 8)) 0 0 0 1 0xf0 0xff 0x1c 0 0 0 0 0 0 0)"
    head -c "$bytes" "$source"
  } >"$work/$name"
}
word() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }

# packs NAME: packed, with a header that fits the file.
packs() {
  local out=$work/$1.EXE size
  "$pack" "$stub" "$work/$1" "$out" 2>"$work/err" || { cat "$work/err"; return 1; }
  size=$(stat -c %s "$out")
  [ "$(word "$out" 2)" = $((size % 512)) ] && [ "$(word "$out" 4)" = $(((size + 511) / 512)) ] &&
    [ "$(word "$out" 10)" = $((0x1000 - 0x10 - (size - 32 + 15) / 16)) ] &&
    [ "$(word "$out" 10)" = "$(word "$out" 12)" ] && [ "$(word "$out" 16)" = "$(word "$work/$1" 16)" ] &&
    [ "$(word "$out" 20)" = 256 ] && [ "$(word "$out" 22)" = 65520 ] && [ "$(word "$out" 14)" = 65520 ]
}
refuses() { ! "$pack" "$stub" "$work/$1" "$work/$1.EXE" 2>/dev/null && [ ! -e "$work/$1.EXE" ]; }

image random 12000
image zeros 40000z
image small 1
image not-mz 100 0x2000 XY
image too-high 48000
image stack-high 100 0xC002
check_that "random bytes are packed" packs random
check_that "... and unpack to the image" python3 "$here/unpack_check.py" "$stub" "$work/random.EXE" "$work/random"
check_that "zeros are packed" packs zeros
check_that "... and unpack to the image" python3 "$here/unpack_check.py" "$stub" "$work/zeros.EXE" "$work/zeros"
check_that "... to less than a quarter" test "$(stat -c %s "$work/zeros.EXE")" -lt 10000
check_that "one byte is packed" packs small
check_that "a file without the MZ signature is refused" refuses not-mz
check_that "an image that reaches the copy at C000h is refused" refuses too-high
check_that "a stack above C000h is refused" refuses stack-high
finish
