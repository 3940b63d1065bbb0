#!/usr/bin/env bash
# HELP.EXE on DOS itself: DOSBox with its own COMMAND.COM as the command
# interpreter and ECHO or TYPE as the pager. A temporary directory is drive
# C:, with HELP.EXE at C:\VELT\BIN\HELP.EXE as in a DOS installation. All
# cases run in one DOSBox session, from one batch file; each writes what it
# printed and its status to files, which are then compared byte for byte.
# E2FILE.EXE (built beside the tree) starts HELP.EXE with its standard error
# in a file and with settings too long for a command line; LOWMEM.EXE starts
# it where little memory is left; MARK.EXE (tests/dosbox/dos_mark.s) is an EXE image
# that needs 64 KB and creates C:\RAN.TXT. The texts HELP prints are the
# ones expected_texts.cmake made from the sources into the build tree.
# DOSBox runs with a home of its own beside the drive, where it may keep its
# settings, under a time limit it cannot ignore and a cap on the size of
# every file it writes, so that a case that runs away ends the run.
# Usage: dosbox_test.sh BUILD_TREE
set -u
. "$(dirname "$0")/../shared/lib.sh"
. "$(dirname "$0")/dosbox_run.sh"
tree=$1
load_expected_texts "$tree/generated/tests/expected_texts.sh" OEM || exit 1
command -v dosbox >/dev/null || { echo "dosbox is not installed"; exit 1; }
work=$(mktemp -d) || exit 1
drive=$work/C
[ -n "${HELP_KEEP_DRIVE:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$drive/VELT/BIN" "$drive/VELT/HELP" "$drive/NLS" "$drive/H"
cp "$tree/BIN/HELP.EXE" "$drive/VELT/BIN/HELP.EXE"
cp "$tree/E2FILE.EXE" "$tree/LOWMEM.EXE" "$tree/MARK.EXE" "$drive/"
cp "$tree"/HELP/* "$drive/VELT/HELP/"
cp "$tree/NLS/help.DE" "$drive/NLS/help.DE"
# The shipped help of COPY, CONFIG, LASTDRIV and DEVICE, as TYPE shows it (CR LF, as the tree holds it).
copy_en=$(cat "$tree/HELP/COPY.EN"; printf x) copy_en=${copy_en%x}
copy_de=$(cat "$tree/HELP/COPY.DE"; printf x) copy_de=${copy_de%x}
config_fr=$(cat "$tree/HELP/CONFIG.FR"; printf x) config_fr=${config_fr%x}
lastdriv_en=$(cat "$tree/HELP/LASTDRIV.EN"; printf x) lastdriv_en=${lastdriv_en%x}
device_en=$(cat "$tree/HELP/DEVICE.EN"; printf x) device_en=${device_en%x}
for name in MARK.COM MARK.BAT MARK.TXT MARK; do cp "$drive/MARK.EXE" "$drive/$name"; done
# put_word FILE OFFSET VALUE: VALUE as a 16-bit word, low byte first, at
# OFFSET of FILE.
put_word() {
  local bytes
  printf -v bytes '\\x%02x\\x%02x' $(($3 & 255)) $(($3 >> 8))
  printf '%b' "$bytes" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
# Files larger than a COM program can be: zeros, which DOS would load as a
# COM program and run into, under both names; and MARK.EXE grown to the
# same size with its header counting every byte, an EXE image that DOS
# loads whole.
big=70000
head -c $big /dev/zero >"$drive/BIG.COM"
cp "$drive/BIG.COM" "$drive/BIG.EXE"
{ cat "$drive/MARK.EXE"; head -c $((big - $(stat -c %s "$drive/MARK.EXE"))) /dev/zero; } >"$drive/BIGMARK.EXE"
put_word "$drive/BIGMARK.EXE" 2 $((big % 512))  # bytes in the last page
put_word "$drive/BIGMARK.EXE" 4 $(((big + 511) / 512))  # pages
mkdir "$drive/DIR.COM"
printf '0.0:Before the end\r\n\x1a0.1:After the end\r\n' >"$drive/NLS/help.ZZ"
# A catalog larger than the heap, and one with a line longer than it.
{
  printf '0.0:A big catalog\r\n'
  for i in $(seq 1 1500); do printf '5.%d:%s\r\n' "$i" "message text number $i of a catalog that fills memory"; done
  printf '0.1:Never stored\r\n'
} >"$drive/NLS/help.BIG"
{ printf '0.0:Before a long line\r\n0.1:'; head -c 50000 /dev/zero | tr '\0' L; printf '\r\n0.2:After it\r\n'; } \
  >"$drive/NLS/help.LNG"

usage=$usage_screen_EN
usage_de=$usage_screen_DE
# The German screen carries letters of its own ("ä", 84h in the code page),
# which must reach the console as the tree's bytes.
[[ $usage_de == *$'\x84'* ]] || { echo "the German usage screen holds no ä: its cases would show no letter"; exit 1; }
failure_line fail_echo ECHO
failure_line fail_echo_de ECHO "$failure_text_DE"
failure_line fail_more MORE
failure_line fail_mark 'C:\MARK.EXE'
usage_screen_with usage_zz "Before the end"
usage_screen_with usage_big "A big catalog"
usage_screen_with usage_lng "Before a long line"
help='C:\VELT\BIN\HELP.EXE'
at_limit='C:\'$(printf 'H%.0s' $(seq 1 106))  # ECHO, a blank, it and \INDEX.EN: 123
e2="C:\\E2FILE.EXE"

# case NAME STATUS STDOUT STDERR LINE...: the lines run in order, the last
# with its standard output in a file; STDERR is compared when the case uses
# E2FILE with the file E<n>.TXT; "*" compares nothing. STATUS ends in "ran"
# when the case starts C:\MARK.EXE, which leaves C:\RAN.TXT behind; in every
# other case that file must not be there.
names=() statuses=() outs=() errs=()
batch=$'@echo off\r\n'
case_() {
  local n=${#names[@]} name=$1 status=$2 out=$3 err=$4
  shift 4
  names+=("$name") statuses+=("$status") outs+=("$out") errs+=("$err")
  while [ $# -gt 1 ]; do batch+="$1"$'\r\n'; shift; done
  batch+="${1//@E@/E$n.TXT} > O$n.TXT"$'\r\n'
  errorlevel_lines batch S$n.TXT
  batch+=$'IF EXIST C:\\RAN.TXT ECHO ran>> 'S$n.TXT$'\r\nIF EXIST C:\\RAN.TXT DEL C:\\RAN.TXT\r\n'
  batch+=$'set PAGER=ECHO\r\nset HELPPATH=\r\nset LANG=\r\nset NLSPATH=\r\nset COMSPEC=Z:\\COMMAND.COM\r\n'
}

batch+=$'set PAGER=ECHO\r\n'
case_ "the index" 2 $'C:\\VELT\\BIN\\..\\HELP\\INDEX.EN\r\n' '*' "$help"
case_ "a topic" 2 $'C:\\VELT\\BIN\\..\\HELP\\copy.EN\r\n' '*' "$help copy"
case_ "a path of its own" 2 $'D:\\DOCS\\NOTES.TXT\r\n' '*' "$help D:\\DOCS\\NOTES.TXT"
case_ "HELPPATH and LANG" 2 $'C:\\H\\copy.DE\r\n' '*' 'set HELPPATH=C:\H' 'set LANG=DE' "$help copy"
case_ "the shipped topic through TYPE" 2 "$copy_en" '*' 'set PAGER=TYPE' "$help copy"
case_ "the shipped topic in German" 2 "$copy_de" '*' 'set PAGER=TYPE' 'set LANG=DE' "$help copy"
case_ "a CONFIG.SYS topic in French" 2 "$config_fr" '*' 'set PAGER=TYPE' 'set LANG=FR' "$help config"
# DOS cuts a name to eight letters itself: LASTDRIVE opens LASTDRIV.EN.
case_ "a topic longer than eight letters" 2 "$lastdriv_en" '*' 'set PAGER=TYPE' "$help lastdrive"
# DEVICEHIGH is cut to DEVICEHI, the DOS tree's copy of DEVICE.
case_ "a command told in another topic" 2 "$device_en" '*' 'set PAGER=TYPE' "$help devicehigh"
case_ "the usage screen on handle 2" 0 "" "$usage" "$e2 @E@ - $help /?"
case_ "too many arguments" 1 "" "$usage" "$e2 @E@ - $help a b"
case_ "a later /?" 0 "" "$usage" "$e2 @E@ - $help a /?x"
case_ "an empty pair is no argument" 2 $'C:\\VELT\\BIN\\..\\HELP\\INDEX.EN\r\n' '*' "$help \"\""
case_ "two empty pairs are none" 2 $'C:\\VELT\\BIN\\..\\HELP\\INDEX.EN\r\n' '*' "$help \"\" \"\""
case_ "a topic and an empty pair" 2 $'C:\\VELT\\BIN\\..\\HELP\\copy.EN\r\n' '*' "$help copy \"\""
case_ "a quote ends the word before it" 1 "" "$usage" "$e2 @E@ - $help a\"b c\""
case_ "a closing quote ends the word" 1 "" "$usage" "$e2 @E@ - $help \"a\"b"
case_ "a quoted topic with a blank" 2 "$fail_echo" '*' "$help \"a b\""
case_ "a command text of 123 characters" 2 "$at_limit"$'\\INDEX.EN\r\n' '*' "set HELPPATH=$at_limit" "$help"
case_ "a command text of 124 characters" 2 "$fail_echo" '*' "set HELPPATH=${at_limit}H" "$help"
case_ "no COMSPEC" 2 "$fail_echo" '*' 'set COMSPEC=' "$help copy"
case_ "a German catalog along NLSPATH" 0 "" "$usage_de" 'set LANG=DE' 'set NLSPATH=C:\X;C:\NLS' "$e2 @E@ - $help /?"
case_ "no COMSPEC, in German" 2 "$fail_echo_de" '*' \
  'set LANG=DE' 'set NLSPATH=C:\NLS' 'set COMSPEC=' "$help copy"
case_ "names in any case" 0 "" "$usage_de" 'set LANG=de' 'set NLSPATH=c:\nls' "$e2 @E@ - $help /?"
case_ "a Ctrl-Z ends a catalog" 0 "" "$usage_zz" \
  'set LANG=ZZ' 'set NLSPATH=C:\NLS' "$e2 @E@ - $help /?"
case_ "a catalog larger than the heap" 0 "" "$usage_big" \
  'set LANG=BIG' 'set NLSPATH=C:\NLS' "$e2 @E@ - $help /?"
case_ "a catalog line longer than the heap" 0 "" "$usage_lng" \
  'set LANG=LNG' 'set NLSPATH=C:\NLS' "$e2 @E@ - $help /?"
case_ "a setting too long for the heap" 2 "$fail_echo" "" "$e2 @E@ HELPPATH*24000 $help copy"
case_ "an environment of 8 KB" 2 "$fail_echo" "" "$e2 @E@ X*8200 $help copy"
# E2FILE refuses what does not fit in its block; every later case shows that
# DOS's memory is whole after it.
case_ "a setting too long for E2FILE's block" 202 "" "" "$e2 @E@ X*32700 $help copy"
case_ "an environment without entries" 2 "$fail_more" "" "$e2 @E@ ! $help copy"

# What COMMAND.COM cannot be handed as one literal word: the failure line,
# and the pager, which would leave C:\RAN.TXT, never starts. The first row
# shows that it does start when nothing is refused. HELP is started through
# E2FILE with SETTING (DOSBox's SET drops trailing blanks), or for "direct"
# by itself, as E2FILE would hand on a quoted word without its quotes.
path_case() {
  local name=$1 status=$2 setting=$3
  shift 3
  local out=$fail_mark
  [ "$status" = 2 ] || out=""
  if [ "$setting" = direct ]; then
    case_ "$name" "$status" "$out" '*' 'set PAGER=C:\MARK.EXE' "$help $*"
  else
    case_ "$name" "$status" "$out" "" 'set PAGER=C:\MARK.EXE' "$e2 @E@ $setting $help $*"
  fi
}
path_case "a plain path runs the pager" 2ran - copy
path_case "a pipe in a topic is refused" 2 - '"a|b"'
path_case "a redirection in a topic is refused" 2 - '"a>b"'
path_case "an input redirection in a topic is refused" 2 - '"a<b"'
path_case "a percent sign in a topic is refused" 2 - '"a%%b"'
path_case "a blank in a topic is refused" 2 direct '"a b"'
path_case "a tab in a topic is refused" 2 direct $'"a\tb"'
path_case "a blank in a path of its own is refused" 2 direct '"D:\MY DOCS\X.TXT"'
path_case "a trailing blank in HELPPATH is refused" 2 '"HELPPATH=C:\H "' copy
path_case "a switch after a blank in HELPPATH is refused" 2 '"HELPPATH=C:\H /?"' copy
path_case "a tab in HELPPATH is refused" 2 $'"HELPPATH=C:\\H\tX"' copy
path_case "a blank in LANG is refused" 2 '"LANG=E N"' copy
path_case "a double quote in a topic is refused" 2 direct 'a\"b\"c'

# COMSPEC must name a .COM or .EXE file (in any case) that is no device and
# that DOS can load: an EXE image, or a file small enough for a COM program.
# C:\MARK.EXE, copied under other names, is an EXE image that DOS would
# start whatever its name: the names that are refused would run it too.
comspec_case() {
  local status=$1 comspec=$2 out=$fail_echo
  [ "$status" = 2 ] || out=""
  case_ "COMSPEC=$comspec" "$status" "$out" '*' "set COMSPEC=$comspec" "$help copy"
}
comspec_case 2ran 'C:\MARK.EXE'
comspec_case 2ran 'c:\mark.exe'
comspec_case 2ran 'C:\MARK.COM'
comspec_case 2ran 'c:\Mark.Com'
comspec_case 2ran 'C:\BIGMARK.EXE'
comspec_case 2 'C:\MARK.BAT'
comspec_case 2 'C:\MARK.TXT'
comspec_case 2 'C:\MARK'
comspec_case 2 'C:\MARK.EXE.'
comspec_case 2 'C:\MARK.EX'
comspec_case 2 'C:\BIG.COM'
comspec_case 2 'C:\BIG.EXE'
comspec_case 2 'C:\NONE.EXE'
comspec_case 2 'C:\DIR.COM'
comspec_case 2 'NUL'
comspec_case 2 'CON'
comspec_case 2 'NUL.COM'
comspec_case 2 'C:\CON.EXE'
comspec_case 2 'C:\VELT\NUL.EXE'
comspec_case 2 'aux.com'

# Memory too short for the interpreter: DOS cannot load it (error 8), which
# is the failure line. LOWMEM leaves 1030h paragraphs free, enough for HELP
# (its 64 KB segment and its environment) and less than what HELP keeps
# while the pager runs and the 64 KB of C:\MARK.EXE take; with 1100h free
# the same interpreter runs.
case_ "memory too short for the interpreter" 2 "$fail_echo" '*' 'set COMSPEC=C:\MARK.EXE' "C:\\LOWMEM.EXE 1030 $help copy"
case_ "memory enough for the interpreter" 2ran "" '*' 'set COMSPEC=C:\MARK.EXE' "C:\\LOWMEM.EXE 1100 $help copy"

# Every service HELP asks for exists since DOS 2.0. Before 3.0 DOS puts no
# path after the environment: argument 0 is empty, and the help directory is
# C:\VELT\HELP. The last row sets back the version DOSBox reports.
ver_case() {
  local version=$1 name=$2 status=$3 out=$4 err=$5
  shift 5
  case_ "DOS $version: $name" "$status" "$out" "$err" "VER SET ${version/./ }" "$@"
}
ver_case 2.0 "the index" 2 $'C:\\VELT\\HELP\\INDEX.EN\r\n' '*' "$help"
ver_case 2.0 "a topic through TYPE" 2 "$copy_en" '*' 'set PAGER=TYPE' "$help copy"
ver_case 2.0 "the usage screen" 0 "" "$usage" "$e2 @E@ - $help /?"
ver_case 2.0 "no COMSPEC" 2 "$fail_echo" '*' 'set COMSPEC=' "$help copy"
ver_case 2.0 "a blank is refused" 2 "$fail_mark" '*' 'set PAGER=C:\MARK.EXE' "$help \"a b\""
ver_case 3.30 "the index" 2 $'C:\\VELT\\BIN\\..\\HELP\\INDEX.EN\r\n' '*' "$help"
ver_case 3.30 "the pager runs" 2ran "" '*' 'set PAGER=C:\MARK.EXE' "$help copy"
ver_case 5.0 "the index" 2 $'C:\\VELT\\BIN\\..\\HELP\\INDEX.EN\r\n' '*' "$help"
batch+=$'exit\r\n'
printf '%s' "$batch" >"$drive/RUN.BAT"

dosbox_run "$work" "$drive" 300 || { echo "dosbox failed:"; cat "$work/dosbox.log"; exit 1; }

for n in "${!names[@]}"; do
  check_case "${names[$n]}" "$(dos_status "$drive/S$n.TXT")" "s${statuses[$n]}" \
    "$drive/O$n.TXT" "${outs[$n]}" "$drive/E$n.TXT" "${errs[$n]}"
done
finish
