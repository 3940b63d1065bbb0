#!/usr/bin/env bash
# What HELP.EXE keeps of DOS's memory while the pager runs, under DOSBox with
# its own COMMAND.COM: MEM run directly, then as the pager (a batch file that
# runs MEM), then directly again once HELP has ended. HELP may hold at most
# 32 KB while the pager runs (its segment prefix and environment included),
# and everything comes back after it. Then the failure line after a pager
# that could not start, with the blocks in use kept across it: once from a
# catalog read along NLSPATH, once from the last entry of the largest catalog
# of 40-character texts that loaded whole before the heap moved above the
# stack (346 of them and the last entry; under these settings), which must
# still load whole.
# Usage: dosbox_memory_test.sh BUILD_TREE
set -u
. "$(dirname "$0")/dosbox_run.sh"
tree=$1
limit_kb=32
command -v dosbox >/dev/null || { echo "dosbox is not installed"; exit 1; }
work=$(mktemp -d)
[ -n "${HELP_KEEP_DRIVE:-}" ] || trap 'rm -rf "$work"' EXIT
drive=$work/c
mkdir -p "$drive/VELT/BIN" "$drive/VELT/HELP" "$drive/NLS"
cp "$tree/BIN/HELP.EXE" "$drive/VELT/BIN/HELP.EXE"
cp "$tree"/HELP/* "$drive/VELT/HELP/"
cp "$tree/NLS/help.DE" "$drive/NLS/help.DE"
printf '@echo off\r\nMEM > C:\\M1.TXT\r\n' >"$drive/MEMPAGER.BAT"
texts=346
{
  for i in $(seq 1 $texts); do printf '5.%d:%s\r\n' "$i" "$(printf 'Text %03d of the catalog that loads whole' "$i")"; done
  printf '1.0:Loaded whole\r\n'
} >"$drive/NLS/help.WHL"
[ "$(sed -n 1p "$drive/NLS/help.WHL" | cut -d: -f2 | tr -d '\r' | wc -c)" = 41 ] || { echo "texts are not of 40 characters"; exit 1; }

help='C:\VELT\BIN\HELP.EXE'
batch=$'@echo off\r\n'
status() {  # the status of the command before, into S$1.TXT
  local s
  for s in 0 1 2 255; do batch+="IF ERRORLEVEL $s IF NOT ERRORLEVEL $((s + 1)) ECHO s$s>> S$1.TXT"$'\r\n'; done
}
batch+=$'MEM > M0.TXT\r\n'
batch+=$'set PAGER=C:\\MEMPAGER.BAT\r\n'"$help > O1.TXT"$'\r\n'
status 1
batch+=$'MEM > M2.TXT\r\n'
batch+=$'set PAGER=ECHO\r\nset COMSPEC=C:\\NONE.COM\r\nset LANG=DE\r\nset NLSPATH=C:\\NLS\r\n'"$help copy > O3.TXT"$'\r\n'
status 3
batch+=$'set LANG=WHL\r\n'"$help copy > O4.TXT"$'\r\n'
status 4
batch+=$'exit\r\n'
printf '%s' "$batch" >"$drive/RUN.BAT"

dosbox_run "$work" "$drive" 120 || { echo "dosbox failed:"; cat "$work/dosbox.log"; exit 1; }

free_kb() { sed -n 's/^ *\([0-9]*\) Kb free conventional memory.*/\1/p' "$drive/$1.TXT" 2>/dev/null; }
failed=0
check() {  # NAME CONDITION...
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failed=1; fi
}
same_file() { cmp -s "$drive/$1" <(printf '%s' "$2"); }
direct=$(free_kb M0) paged=$(free_kb M1) after=$(free_kb M2)
echo "free conventional memory: ${direct:-?} KB directly, ${paged:-?} KB as the pager, ${after:-?} KB after HELP"
check "MEM ran directly and as the pager" test -n "$direct" -a -n "$paged" -a -n "$after"
[ -n "$direct" ] && [ -n "$paged" ] && [ -n "$after" ] || { echo "MEM's lines are missing"; exit 1; }
echo "HELP holds $((direct - paged)) KB while the pager runs"
check "HELP holds at most $limit_kb KB while the pager runs" test $((direct - paged)) -le $limit_kb
check "all of it comes back after HELP" test "$after" = "$direct"
check "the pager run ends with status 2" same_file S1.TXT $'s2\r\n'
check "the failure line after the memory was lent" same_file O3.TXT \
  $'HELP: ECHO: Kann das Anzeigeprogramm nicht starten.\r\n'
check "... with status 2" same_file S3.TXT $'s2\r\n'
check "a catalog of $texts texts of 40 characters and one more loads whole, and stays" same_file O4.TXT $'HELP: ECHO: Loaded whole\r\n'
check "... with status 2" same_file S4.TXT $'s2\r\n'
exit $failed
