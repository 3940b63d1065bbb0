#!/usr/bin/env bash
# The Windows help.exe under Wine, with Wine's own cmd.exe as the command
# interpreter and its own pagers (MORE, TYPE, ECHO to see the path). All
# the test's files lie in a folder of its own on C: of the prefix, which no
# other test or run uses and which is removed at the end: the program as
# VELT\BIN\HELP.EXE there, as in a DOS installation, the catalogs in NLS\,
# other help files in H\, the batch file T.BAT.
# The texts HELP prints are the ones expected_texts.cmake made from the
# sources into the build tree.
# Run through wine_prefix.sh, which names the prefix in WINEPREFIX.
# Usage: wine_program_test.sh WINE HELP.EXE BUILD_TREE
set -u
. "$(dirname "$0")/../shared/lib.sh"
wine=$1 help_exe=$2 tree=$3
: "${WINEPREFIX:?run through wine_prefix.sh, which names the prefix}"
export WINEDEBUG=-all
load_expected_texts "$tree/generated/tests/expected_texts.sh" OEM || exit 1

scratch=$(mktemp -d) || exit 1
case_dir=$scratch
root=$(mktemp -d "$WINEPREFIX/drive_c/HELP-XXXXXX") || { rm -rf "$scratch"; exit 1; }
trap 'rm -rf "$root" "$scratch"' EXIT
top="C:\\${root##*/}"  # the folder as the program sees it
velt="$top\\VELT"
help="$velt\\BIN\\HELP.EXE"
shown="$velt\\BIN\\..\\HELP"  # the help directory as the program composes it
mkdir -p "$root/VELT/BIN" "$root/VELT/HELP" "$root/NLS" "$root/H"
cp "$help_exe" "$root/VELT/BIN/HELP.EXE"
cp "$tree/argv_logger.exe" "$root/VELT/BIN/LOG.EXE"
cp "$tree"/HELP/* "$root/VELT/HELP/"
printf 'COPY kopiert Dateien.\r\n' >"$root/H/copy.DE"
printf 'COPY copies files.\r\n' >"$root/H/copy.EN"
cp "$tree/NLS/help.DE" "$root/NLS/help.DE"

usage=$usage_screen_EN
usage_de=$usage_screen_DE
# The German screen carries letters of its own ("ä", 84h in the code page),
# which must reach the console as the tree's bytes.
[[ $usage_de == *$'\x84'* ]] || { echo "the German usage screen holds no ä: its cases would show no letter"; exit 1; }
failure_line fail_echo ECHO
failure_line fail_more MORE
failure_line fail_more_de MORE "$failure_text_DE"

# check NAME STATUS STDOUT STDERR SETTINGS... -- ARGS...: runs HELP.EXE with
# exactly these settings of PAGER, HELPPATH, LANG and NLSPATH; an expected
# stream of "*" is not compared.
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  run_case "$name" "$status" "$out" "$err" \
    env -u LANG -u PAGER -u HELPPATH -u NLSPATH "${settings[@]}" "$wine" "$help" "$@"
}

# through_cmd NAME STATUS STDOUT STDERR LINE: runs a command line in cmd.exe.
through_cmd() {
  local name=$1 status=$2 out=$3 err=$4 line=$5
  run_case "$name" "$status" "$out" "$err" env -u LANG -u PAGER -u HELPPATH -u NLSPATH "$wine" cmd /c "$line"
}

# batch NAME STATUS STDOUT STDERR LINE...: runs the lines as the batch file
# T.BAT of the test's folder, so that cmd.exe reads them exactly as written.
batch() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  printf '@echo off\r\n' >"$root/T.BAT"
  printf '%s\r\n' "$@" >>"$root/T.BAT"
  run_case "$name" "$status" "$out" "$err" \
    env -u LANG -u PAGER -u HELPPATH -u NLSPATH "$wine" cmd /c "$top\\T.BAT"
}

check "usage for /?" 0 "" "$usage" -- '/?'
check "usage for a later /?" 0 "" "$usage" -- a '/?x'
check "usage for too many arguments" 1 "" "$usage" -- a b
# ECHO shows the path as cmd.exe received it: always in quotes.
index="\"$shown\\INDEX.EN\""$'\r\n'
topic="\"$shown\\copy.EN\""$'\r\n'
check "the index through ECHO" 2 "$index" "" PAGER=ECHO --
check "a topic through ECHO" 2 "$topic" "" PAGER=ECHO -- copy
# A variable set to the empty value counts as set: no extension, no directory.
check "an empty LANG" 2 "\"$shown\\INDEX\""$'\r\n' "" PAGER=ECHO LANG= --
check "an empty HELPPATH" 2 $'"copy.EN"\r\n' "" PAGER=ECHO HELPPATH= -- copy
check "a path of its own" 2 $'"D:\\DOCS\\NOTES.TXT"\r\n' "" PAGER=ECHO -- 'D:\DOCS\NOTES.TXT'
check "HELPPATH and LANG" 2 "\"$top\\H\\copy.DE\""$'\r\n' "" PAGER=ECHO "HELPPATH=$top\\H" LANG=DE -- copy
check "the topic through MORE" 2 $'COPY copies files.\r\n' "" "HELPPATH=$top\H" -- copy
check "the shipped topic through TYPE" 2 "$(<"$tree/HELP/COPY.EN")"$'\n' "" PAGER=TYPE -- copy
check "the shipped topic in German" 2 "$(<"$tree/HELP/COPY.DE")"$'\n' "" PAGER=TYPE LANG=DE -- copy
check "a CONFIG.SYS topic in Spanish" 2 "$(<"$tree/HELP/CONFIG.ES")"$'\n' "" PAGER=TYPE LANG=ES -- config
check "a whole name longer than eight letters" 2 "$(<"$tree/HELP/DEVICE.EN")"$'\n' "" PAGER=TYPE -- devicehigh
check "the index through TYPE" 2 "$(<"$tree/HELP/INDEX.EN")"$'\n' "" PAGER=TYPE --
check "a path with blanks and & stays one word" 2 \
  "\"$shown\\a&echo pwned.EN\""$'\r\n' "" PAGER=ECHO -- 'a&echo pwned'
check "a topic with % is not handed to cmd.exe" 2 "$fail_echo" "" PAGER=ECHO -- '%PATH%'
check "German catalog along NLSPATH" 0 "" "$usage_de" "NLSPATH=$top\\NLS" LANG=DE -- '/?'
check "a missing pager is cmd.exe's to report" 2 "" "*" PAGER=NOSUCHPAGER -- copy
# Wine sets ComSpec itself, so the tests that change it do so in cmd.exe.
through_cmd "COMSPEC naming no file" 2 "$fail_more" "" \
  "set ComSpec=C:\\nonexistent\\cmd.exe&& $help copy"
through_cmd "no COMSPEC, in German" 2 "$fail_more_de" "" \
  "set ComSpec=&& set LANG=DE&& set NLSPATH=$top\\NLS&& $help copy"

# The command line by DOS's rules, as a batch file hands it on.
batch "an empty pair is no argument" 2 "$index" "" 'set PAGER=ECHO' "$help \"\""
batch "two empty pairs are none" 2 "$index" "" 'set PAGER=ECHO' "$help \"\" \"\""
batch "a batch file's empty %1 in quotes" 2 "$index" "" 'set PAGER=ECHO' "$help \"%1\""
batch "a topic and an empty pair" 2 "$topic" "" \
  'set PAGER=ECHO' "$help copy \"\""
batch "a quote ends the word before it" 1 "" "$usage" "$help a\"b c\""
batch "a closing quote ends the word" 1 "" "$usage" "$help \"a\"b"
batch "a quoted topic with a blank" 2 "\"$shown\\a b.EN\""$'\r\n' "" \
  'set PAGER=ECHO' "$help \"a b\""
batch "a backslash makes a quote ordinary" 2 '*' "" \
  "set PAGER=$velt\\BIN\\LOG.EXE" "set HELP_ARGV_LOG=$velt\\argv.log" "$help \\\"a"
# cmd.exe refuses the quote in a path; the logger must not have run.
[ -e "$root/VELT/argv.log" ] && fail "a path holding a quote reached the pager"

# Hostile values, with a pager that is empty, blank, a tab, or a logger
# given with a leading blank in quotes: no case runs a command of its own,
# and the logger receives exactly the path.
logger="$velt\\BIN\\LOG.EXE"
# hostile NAME PATH TOPIC SETTINGS...: PATH is what the pager must receive.
hostile() {
  local name=$1 path=$2 topic=$3
  shift 3
  local args=() pager
  [ -n "$topic" ] && args=("$topic")
  for pager in "" " " $'\t' "$logger" " \"$logger\""; do
    rm -f "$root/pwn.txt" "$root/VELT/argv.log"
    rm -f "$scratch/pwn.txt"
    (cd "$scratch" && env -u LANG -u PAGER -u HELPPATH -u NLSPATH PAGER="$pager" \
      "HELP_ARGV_LOG=$velt\\argv.log" "$@" "$wine" "$help" "${args[@]}" >out 2>err)
    local got=$? good=1
    [ $got = 2 ] || { echo "$name, pager '$pager': status $got"; good=0; }
    [ -e "$root/pwn.txt" ] || [ -e "$scratch/pwn.txt" ] && { echo "$name, pager '$pager': pwn.txt was made"; good=0; }
    # The logger runs, and HELP says nothing (a refusal would be its
    # failure line); what HELP and cmd.exe printed tells why it did not.
    if [ "${pager#*LOG}" != "$pager" ]; then
      if ! cmp -s "$root/VELT/argv.log" <(printf '1\n%s\n' "$path") || [ -s "$scratch/out" ]; then
        echo "$name, pager '$pager': the logger got:"; cat "$root/VELT/argv.log"
        echo "standard output and error:"; cat "$scratch/out" "$scratch/err"; good=0
      fi
    fi
    if [ $good = 1 ]; then ok "$name, pager '$pager'"; else fail "$name, pager '$pager'"; fi
  done
}
# A topic holding a "\" is a path of its own, handed on as it is.
pwn="$top\\pwn.txt"
hostile "a topic" "a&echo PWNED>$pwn" "a&echo PWNED>$pwn"
hostile "HELPPATH" "C:\\x&echo PWNED>$pwn&\\INDEX.EN" '' "HELPPATH=C:\\x&echo PWNED>$pwn&"
hostile "a topic without a backslash" "$shown\\a&echo PWNED>pwn.txt.EN" 'a&echo PWNED>pwn.txt'
hostile "LANG" "$shown\\INDEX.EN&echo PWNED>$pwn" '' "LANG=EN&echo PWNED>$pwn"
hostile "a topic in parentheses" "x)&(echo PWNED>$pwn" "x)&(echo PWNED>$pwn"
hostile "a topic with carets" "^&echo PWNED^>$pwn" "^&echo PWNED^>$pwn"

# Through a console (a pseudo-terminal, which Wine makes HELP's console),
# HELP's own messages go as characters, so that the terminal shows the
# German letters of the catalog, whatever code page the console has; the
# cases above, redirected, get the tree's bytes.
console() {
  python3 - "$@" <<'PY'
import os, pty, select, subprocess, sys
master, slave = pty.openpty()
child = subprocess.Popen(sys.argv[1:], stdin=slave, stdout=slave, stderr=slave, close_fds=True)
os.close(slave)
shown = b""
while select.select([master], [], [], 60)[0]:
    try:
        data = os.read(master, 4096)
    except OSError:
        break
    if not data:
        break
    shown += data
child.wait()
sys.stdout.buffer.write(shown)
PY
}
letters=$(printf '%s' "$usage_de" | iconv -f CP850 -t UTF-8 | grep -o '[^ ]*ü[^ ]*' | head -1)
[ -n "$letters" ] || { fail "the German usage screen holds no word with ü"; }
timeout -k 5 60 env -u PAGER -u HELPPATH LC_ALL=C.UTF-8 LANG=DE "NLSPATH=$top\\NLS" \
  bash -c "$(declare -f console); console \"\$@\"" - "$wine" "$help" '/?' >"$scratch/console" 2>&1
check_that "the German usage through a console shows '$letters'" grep -qF "$letters" "$scratch/console"

# Polish is written in code page 852, whose letters stand where 850 has
# others (852's 88h, ł, is 850's ê; A5h, ą, is Ñ): a catalog of its own
# with them shows through a console in the letters of 852.
mkdir -p "$root/PL"
printf '0.0:Poka\xbe temat pomocy\n0.4:Przegl\xa5darka z\x88\xa5czon\xa5 stron\xa5\n' >"$root/PL/help.PL"
# A LANG of pl-PL finds the same catalog (help.pl) and its code page.
for lang in PL pl-PL; do
  timeout -k 5 60 env -u PAGER -u HELPPATH LC_ALL=C.UTF-8 "LANG=$lang" "NLSPATH=$top\\PL" \
    bash -c "$(declare -f console); console \"\$@\"" - "$wine" "$help" '/?' >"$scratch/console_pl" 2>&1
  for word in "Pokaż" "Przeglądarka" "złączoną"; do
    check_that "the Polish usage of a catalog in 852 through a console, LANG=$lang, shows '$word'" \
      grep -qF "$word" "$scratch/console_pl"
  done
done

# Portuguese, written in code page 850, with letters 437 lacks (ã C6h, õ
# E4h): the shipped topic reaches TYPE as the tree's bytes, and HELP's own
# messages in its catalog reach a console as the letters of 850.
if [ -f "$tree/HELP/COPY.PT" ]; then
  check "the shipped topic in Portuguese" 2 "$(<"$tree/HELP/COPY.PT")"$'\n' "" PAGER=TYPE LANG=PT -- copy
  check_that "the shipped Portuguese topic holds an ã or õ of 850" \
    env LC_ALL=C grep -q $'[\xc6\xe4]' "$tree/HELP/COPY.PT"
else
  skip "the shipped topic in Portuguese" "the tree ships no HELP/COPY.PT yet"
fi
if [ -f "$tree/NLS/help.PT" ] && [ -n "${usage_screen_PT-}" ]; then
  mkdir -p "$root/PT"
  cp "$tree/NLS/help.PT" "$root/PT/help.PT"
  check "the Portuguese usage, redirected, in the tree's bytes" 0 "" "$usage_screen_PT" \
    "NLSPATH=$top\\PT" LANG=PT -- '/?'
  word=$(printf '%s' "$usage_screen_PT" | iconv -f CP850 -t UTF-8 | tr -d '\r' | grep -o '[^ ]*[^ -~][^ ]*' | head -1)
  if [ -n "$word" ]; then
    timeout -k 5 60 env -u PAGER -u HELPPATH LC_ALL=C.UTF-8 LANG=PT "NLSPATH=$top\\PT" \
      bash -c "$(declare -f console); console \"\$@\"" - "$wine" "$help" '/?' >"$scratch/console_pt" 2>&1
    check_that "the Portuguese usage through a console shows '$word'" grep -qF "$word" "$scratch/console_pt"
  fi
else
  skip "the Portuguese usage" "the tree ships no NLS/help.PT yet"
fi

finish
