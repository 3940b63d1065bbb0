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

cleanup() { rm -rf "$drive_c/VELT" "$drive_c/NLS" "$drive_c/H" "$drive_c/T.BAT" "$drive_c/pwn.txt" "$scratch"; }
scratch=$(mktemp -d)
trap cleanup EXIT
mkdir -p "$drive_c/VELT/BIN" "$drive_c/VELT/HELP" "$drive_c/NLS" "$drive_c/H"
cp "$help_exe" "$drive_c/VELT/BIN/HELP.EXE"
cp "$tree/argv_logger.exe" "$drive_c/VELT/BIN/LOG.EXE"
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

# batch NAME STATUS STDOUT STDERR LINE...: runs the lines as the batch file
# C:\T.BAT, so that cmd.exe reads them exactly as written.
batch() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  printf '@echo off\r\n' >"$drive_c/T.BAT"
  printf '%s\r\n' "$@" >>"$drive_c/T.BAT"
  env -u LANG -u PAGER -u HELPPATH -u NLSPATH "$wine" cmd /c 'C:\T.BAT' >"$scratch/out" 2>"$scratch/err"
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
# ECHO shows the path as cmd.exe received it: always in quotes.
index=$'"C:\\VELT\\BIN\\..\\HELP\\INDEX.EN"\r\n'
check "the index through ECHO" 2 "$index" "" PAGER=ECHO --
check "a topic through ECHO" 2 $'"C:\\VELT\\BIN\\..\\HELP\\copy.EN"\r\n' "" PAGER=ECHO -- copy
check "a path of its own" 2 $'"D:\\DOCS\\NOTES.TXT"\r\n' "" PAGER=ECHO -- 'D:\DOCS\NOTES.TXT'
check "HELPPATH and LANG" 2 $'"C:\\H\\copy.DE"\r\n' "" PAGER=ECHO 'HELPPATH=C:\H' LANG=DE -- copy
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

# The command line by DOS's rules, as a batch file hands it on.
batch "an empty pair is no argument" 2 "$index" "" 'set PAGER=ECHO' 'C:\VELT\BIN\HELP.EXE ""'
batch "two empty pairs are none" 2 "$index" "" 'set PAGER=ECHO' 'C:\VELT\BIN\HELP.EXE "" ""'
batch "a batch file's empty %1 in quotes" 2 "$index" "" 'set PAGER=ECHO' 'C:\VELT\BIN\HELP.EXE "%1"'
batch "a topic and an empty pair" 2 $'"C:\\VELT\\BIN\\..\\HELP\\copy.EN"\r\n' "" \
  'set PAGER=ECHO' 'C:\VELT\BIN\HELP.EXE copy ""'
batch "a quote ends the word before it" 1 "" "$usage" 'C:\VELT\BIN\HELP.EXE a"b c"'
batch "a closing quote ends the word" 1 "" "$usage" 'C:\VELT\BIN\HELP.EXE "a"b'
batch "a quoted topic with a blank" 2 $'"C:\\VELT\\BIN\\..\\HELP\\a b.EN"\r\n' "" \
  'set PAGER=ECHO' 'C:\VELT\BIN\HELP.EXE "a b"'
batch "a backslash makes a quote ordinary" 2 '*' "" \
  'set PAGER=C:\VELT\BIN\LOG.EXE' 'set HELP_ARGV_LOG=C:\VELT\argv.log' 'C:\VELT\BIN\HELP.EXE \"a'
# cmd.exe refuses the quote in a path; the logger must not have run.
[ -e "$drive_c/VELT/argv.log" ] && { echo "a path holding a quote reached the pager"; failed=$((failed + 1)); }

# Hostile values, with a pager that is empty, blank, a tab, or a logger
# given with a leading blank in quotes: no case runs a command of its own,
# and the logger receives exactly the path.
logger='C:\VELT\BIN\LOG.EXE'
# hostile NAME PATH TOPIC SETTINGS...: PATH is what the pager must receive.
hostile() {
  local name=$1 path=$2 topic=$3
  shift 3
  local args=() pager
  [ -n "$topic" ] && args=("$topic")
  for pager in "" " " $'\t' "$logger" " \"$logger\""; do
    rm -f "$drive_c/pwn.txt" "$drive_c/VELT/argv.log"
    rm -f "$scratch/pwn.txt"
    (cd "$scratch" && env -u LANG -u PAGER -u HELPPATH -u NLSPATH PAGER="$pager" \
      'HELP_ARGV_LOG=C:\VELT\argv.log' "$@" "$wine" 'C:\VELT\BIN\HELP.EXE' "${args[@]}" >out 2>err)
    local got=$? ok=1
    [ $got = 2 ] || { echo "$name, pager '$pager': status $got"; ok=0; }
    [ -e "$drive_c/pwn.txt" ] || [ -e "$scratch/pwn.txt" ] && { echo "$name, pager '$pager': pwn.txt was made"; ok=0; }
    if [ "${pager#*LOG}" != "$pager" ] && ! cmp -s "$drive_c/VELT/argv.log" <(printf '1\n%s\n' "$path"); then
      echo "$name, pager '$pager': the logger got:"; cat "$drive_c/VELT/argv.log"; ok=0
    fi
    if [ $ok = 1 ]; then passed=$((passed + 1)); echo "ok: $name, pager '$pager'"; else failed=$((failed + 1)); fi
  done
}
# A topic holding a "\" is a path of its own, handed on as it is.
hostile "a topic" 'a&echo PWNED>C:\pwn.txt' 'a&echo PWNED>C:\pwn.txt'
hostile "HELPPATH" 'C:\x&echo PWNED>C:\pwn.txt&\INDEX.EN' '' 'HELPPATH=C:\x&echo PWNED>C:\pwn.txt&'
hostile "a topic without a backslash" 'C:\VELT\BIN\..\HELP\a&echo PWNED>pwn.txt.EN' 'a&echo PWNED>pwn.txt'
hostile "LANG" 'C:\VELT\BIN\..\HELP\INDEX.EN&echo PWNED>C:\pwn.txt' '' 'LANG=EN&echo PWNED>C:\pwn.txt'
hostile "a topic in parentheses" 'x)&(echo PWNED>C:\pwn.txt' 'x)&(echo PWNED>C:\pwn.txt'
hostile "a topic with carets" '^&echo PWNED^>C:\pwn.txt' '^&echo PWNED^>C:\pwn.txt'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
