#!/usr/bin/env bash
# What HELP.EXE keeps of DOS's memory while the pager runs, under DOSBox with
# its own COMMAND.COM: MEM run directly, then as the pager (a batch file that
# runs MEM), then directly again once HELP has ended. HELP may hold at most
# 2 KB while the pager runs (its segment prefix, its resident part and its
# environment, as MEM counts in whole KB), and everything comes back after
# it. CHAIN.COM as the pager walks DOS's memory chain and counts HELP's
# blocks to the paragraph: at most 2,048 bytes, headers included. Then the
# failure line after a pager that could not start, with the blocks in use
# kept across it: once from a catalog read along NLSPATH, once from the last
# entry of the largest catalog of 40-character texts that loaded whole before
# the heap moved above the stack (346 of them and the last entry; under these
# settings), which must still load whole.
# Usage: dosbox_memory_test.sh BUILD_TREE
set -u
. "$(dirname "$0")/../shared/lib.sh"
. "$(dirname "$0")/dosbox_run.sh"
tree=$1
load_expected_texts "$tree/generated/tests/expected_texts.sh" OEM || exit 1
limit_kb=2
limit_bytes=2048
command -v dosbox >/dev/null || { echo "dosbox is not installed"; exit 1; }
work=$(mktemp -d) || exit 1
[ -n "${HELP_KEEP_DRIVE:-}" ] || trap 'rm -rf "$work"' EXIT
drive=$work/c
mkdir -p "$drive/VELT/BIN" "$drive/VELT/HELP" "$drive/NLS"
cp "$tree/BIN/HELP.EXE" "$drive/VELT/BIN/HELP.EXE"
cp "$tree"/HELP/* "$drive/VELT/HELP/"
cp "$tree/NLS/help.DE" "$drive/NLS/help.DE"
cp "$tree/CHAIN.COM" "$drive/CHAIN.COM"
printf '@echo off\r\nMEM > C:\\M1.TXT\r\n' >"$drive/MEMPAGER.BAT"
texts=346
{
  for i in $(seq 1 $texts); do printf '5.%d:%s\r\n' "$i" "$(printf 'Text %03d of the catalog that loads whole' "$i")"; done
  printf '1.0:Loaded whole\r\n'
} >"$drive/NLS/help.WHL"
[ "$(sed -n 1p "$drive/NLS/help.WHL" | cut -d: -f2 | tr -d '\r' | wc -c)" = 41 ] || { echo "texts are not of 40 characters"; exit 1; }

help='C:\VELT\BIN\HELP.EXE'
batch=$'@echo off\r\n'
batch+=$'MEM > M0.TXT\r\n'
batch+=$'set PAGER=C:\\MEMPAGER.BAT\r\n'"$help > O1.TXT"$'\r\n'
errorlevel_lines batch S1.TXT
batch+=$'MEM > M2.TXT\r\n'
batch+=$'set PAGER=C:\\CHAIN.COM\r\n'"$help > O5.TXT"$'\r\n'
errorlevel_lines batch S5.TXT
batch+=$'set PAGER=ECHO\r\nset COMSPEC=C:\\NONE.COM\r\nset LANG=DE\r\nset NLSPATH=C:\\NLS\r\n'"$help copy > O3.TXT"$'\r\n'
errorlevel_lines batch S3.TXT
batch+=$'set LANG=WHL\r\n'"$help copy > O4.TXT"$'\r\n'
errorlevel_lines batch S4.TXT
batch+=$'exit\r\n'
printf '%s' "$batch" >"$drive/RUN.BAT"

dosbox_run "$work" "$drive" 120 || { echo "dosbox failed:"; cat "$work/dosbox.log"; exit 1; }

free_kb() { sed -n 's/^ *\([0-9]*\) Kb free conventional memory.*/\1/p' "$drive/$1.TXT" 2>/dev/null; }
same_file() { same_bytes "$drive/$1" "$2"; }
failure_line fail_echo_de ECHO "$failure_text_DE"
failure_line fail_whole ECHO "Loaded whole"
direct=$(free_kb M0) paged=$(free_kb M1) after=$(free_kb M2)
echo "free conventional memory: ${direct:-?} KB directly, ${paged:-?} KB as the pager, ${after:-?} KB after HELP"
check_that "MEM ran directly and as the pager" test -n "$direct" -a -n "$paged" -a -n "$after"
[ -n "$direct" ] && [ -n "$paged" ] && [ -n "$after" ] || { echo "MEM's lines are missing"; exit 1; }
echo "HELP holds $((direct - paged)) KB while the pager runs"
check_that "HELP holds at most $limit_kb KB while the pager runs" test $((direct - paged)) -le $limit_kb
check_that "all of it comes back after HELP" test "$after" = "$direct"
# The memory-chain walker as the pager: the paragraphs of HELP's blocks.
kept=$(tr -d '\r\n' <"$drive/O5.TXT" 2>/dev/null)
case $kept in '' | *[!0-9]*) kept= ;; esac
echo "HELP's blocks hold ${kept:+$((kept * 16))} bytes while the pager runs, by the memory chain"
check_that "HELP holds at most $limit_bytes bytes by the memory chain" test -n "$kept" -a "$((${kept:-0} * 16))" -gt 0 -a "$((${kept:-0} * 16))" -le $limit_bytes
check_that "... with status 2" same_file S5.TXT $'s2\r\n'
check_that "the pager run ends with status 2" same_file S1.TXT $'s2\r\n'
check_that "the failure line after the memory was lent" same_file O3.TXT "$fail_echo_de"
check_that "... with status 2" same_file S3.TXT $'s2\r\n'
check_that "a catalog of $texts texts of 40 characters and one more loads whole, and stays" same_file O4.TXT "$fail_whole"
check_that "... with status 2" same_file S4.TXT $'s2\r\n'
finish
