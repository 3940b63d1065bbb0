#!/usr/bin/env bash
# The Windows help.exe under Wine, with Wine's own cmd.exe as the command
# interpreter and its own pagers (MORE, TYPE, ECHO to see the path). The
# program is placed at C:\VELT\BIN\HELP.EXE of the Wine prefix, so that its
# argument 0 is C:\VELT\BIN\HELP.EXE, as in a DOS installation.
# Usage: wine_program_test.sh WINE HELP.EXE BUILD_TREE
set -u
wine=$1 help_exe=$2 tree=$3
export WINEDEBUG=-all
drive_c=${WINEPREFIX:-$HOME/.wine}/drive_c
"$wine" cmd /c exit >/dev/null 2>&1  # makes the prefix when it is new

cleanup() { rm -rf "$drive_c/VELT" "$drive_c/NLS" "$drive_c/H" "$scratch"; }
scratch=$(mktemp -d)
trap cleanup EXIT
mkdir -p "$drive_c/VELT/BIN" "$drive_c/VELT/HELP" "$drive_c/NLS" "$drive_c/H"
cp "$help_exe" "$drive_c/VELT/BIN/HELP.EXE"
cp "$tree/HELP/INDEX.EN" "$drive_c/VELT/HELP/INDEX.EN"
printf 'COPY copies files.\r\n' >"$drive_c/VELT/HELP/copy.EN"
printf 'COPY kopiert Dateien.\r\n' >"$drive_c/H/copy.DE"
cp "$tree/NLS/help.DE" "$drive_c/NLS/help.DE"

usage=$'HELP: Display a help topic\r\nUsage:\r\n  HELP [ topic ]\r\nEnvironment:\r\n'
usage+=$'  PAGER: Pager program to display a text file\r\n'
usage+=$'  HELPPATH: Directory that contains your help files\r\n'
usage+=$'  LANG: Preferred language for your help files\r\n'
usage_de=$'HELP: Ein Hilfethema anzeigen\r\nAufruf:\r\n  HELP [ Thema ]\r\nUmgebung:\r\n'
usage_de+=$'  PAGER: Anzeigeprogramm fuer eine Textdatei\r\n'
usage_de+=$'  HELPPATH: Verzeichnis mit Ihren Hilfedateien\r\n'
usage_de+=$'  LANG: Bevorzugte Sprache Ihrer Hilfedateien\r\n'

passed=0 failed=0
# check NAME STATUS STDOUT STDERR SETTINGS... -- ARGS...: runs HELP.EXE with
# exactly these settings of PAGER, HELPPATH, LANG and NLSPATH; an expected
# stream of "*" is not compared.
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  env -u LANG -u PAGER -u HELPPATH -u NLSPATH "${settings[@]}" \
    "$wine" 'C:\VELT\BIN\HELP.EXE' "$@" >"$scratch/out" 2>"$scratch/err"
  report "$name" $? "$status" "$out" "$err"
}

# through_cmd NAME STATUS STDOUT STDERR LINE: runs a command line in cmd.exe.
through_cmd() {
  local name=$1 status=$2 out=$3 err=$4 line=$5
  env -u LANG -u PAGER -u HELPPATH -u NLSPATH "$wine" cmd /c "$line" >"$scratch/out" 2>"$scratch/err"
  report "$name" $? "$status" "$out" "$err"
}

report() {
  local name=$1 got=$2 status=$3 out=$4 err=$5 ok=1
  [ "$got" = "$status" ] || { echo "$name: status $got, expected $status"; ok=0; }
  if [ "$out" != "*" ] && ! cmp -s "$scratch/out" <(printf '%s' "$out"); then
    echo "$name: standard output differs:"; od -c "$scratch/out" | head; ok=0
  fi
  if [ "$err" != "*" ] && ! cmp -s "$scratch/err" <(printf '%s' "$err"); then
    echo "$name: standard error differs:"; od -c "$scratch/err" | head; ok=0
  fi
  if [ $ok = 1 ]; then passed=$((passed + 1)); echo "ok: $name"; else failed=$((failed + 1)); fi
}

check "usage for /?" 0 "" "$usage" -- '/?'
check "usage for a later /?" 0 "" "$usage" -- a '/?x'
check "usage for too many arguments" 1 "" "$usage" -- a b
check "the index through ECHO" 2 $'C:\\VELT\\BIN\\..\\HELP\\INDEX.EN\r\n' "" PAGER=ECHO --
check "a topic through ECHO" 2 $'C:\\VELT\\BIN\\..\\HELP\\copy.EN\r\n' "" PAGER=ECHO -- copy
check "a path of its own" 2 $'D:\\DOCS\\NOTES.TXT\r\n' "" PAGER=ECHO -- 'D:\DOCS\NOTES.TXT'
check "HELPPATH and LANG" 2 $'C:\\H\\copy.DE\r\n' "" PAGER=ECHO 'HELPPATH=C:\H' LANG=DE -- copy
check "the topic through MORE" 2 $'COPY copies files.\r\n' "" -- copy
check "the index through TYPE" 2 "$(<"$tree/HELP/INDEX.EN")"$'\n' "" PAGER=TYPE --
check "a path with blanks and & stays one word" 2 \
  $'"C:\\VELT\\BIN\\..\\HELP\\a&echo pwned.EN"\r\n' "" PAGER=ECHO -- 'a&echo pwned'
check "a topic with % is not handed to cmd.exe" 2 \
  $'HELP: ECHO: Cannot execute pager program.\r\n' "" PAGER=ECHO -- '%PATH%'
check "German catalog along NLSPATH" 0 "" "$usage_de" 'NLSPATH=C:\NLS' LANG=DE -- '/?'
check "a missing pager is cmd.exe's to report" 2 "" "*" PAGER=NOSUCHPAGER -- copy
# Wine sets ComSpec itself, so the tests that change it do so in cmd.exe.
through_cmd "COMSPEC naming no file" 2 $'HELP: MORE: Cannot execute pager program.\r\n' "" \
  'set ComSpec=C:\nonexistent\cmd.exe&& C:\VELT\BIN\HELP.EXE copy'
through_cmd "no COMSPEC, in German" 2 \
  $'HELP: MORE: Kann das Anzeigeprogramm nicht starten.\r\n' "" \
  'set ComSpec=&& set LANG=DE&& set NLSPATH=C:\NLS&& C:\VELT\BIN\HELP.EXE copy'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
