#!/usr/bin/env bash
# VHELP.EXE under Wine, in a folder whose path holds a blank, laid out as
# the Windows ZIP lays it out (VHELP.EXE, bin\help.exe, HELP\, NLS\) with a
# pager that records what it was handed (LOG.EXE). Whatever a caller's
# command line, LANG or locale hold, VHELP runs HELP and nothing else:
# cmd.exe's escapes, "%", "!" and quotes reach HELP as the caller's cmd.exe
# left them, and a hostile LANG is English. Also the language from the
# user's Windows locale when LANG is not set.
# Run through wine_prefix.sh, which names the prefix in WINEPREFIX.
# Usage: wine_vhelp_test.sh WINE VHELP.EXE BUILD_TREE
set -u
. "$(dirname "$0")/../shared/lib.sh"
wine=$1 vhelp_exe=$2 tree=$3
: "${WINEPREFIX:?run through wine_prefix.sh, which names the prefix}"
export WINEDEBUG=-all
load_expected_texts "$tree/generated/tests/expected_texts.sh" OEM || exit 1

root=$(mktemp -d "$WINEPREFIX/drive_c/VHELP X-XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
top="C:\\${root##*/}"  # the folder as Windows sees it
mkdir -p "$root/bin" "$root/HELP" "$root/NLS" "$root/lone" "$root/a;b"
cp "$vhelp_exe" "$root/VHELP.EXE"
cp "$tree/bin/help.exe" "$root/bin/help.exe"
cp "$tree/argv_logger.exe" "$root/LOG.EXE"
cp "$tree"/HELP/* "$root/HELP/"
cp "$tree"/NLS/* "$root/NLS/"
# An index for each language that the tree does not ship yet, so that the
# choice of each is seen: VHELP takes a language only when its index is there.
for language in IT NL PT PL; do
  [ -f "$root/HELP/INDEX.$language" ] || printf 'index %s\r\n' "$language" >"$root/HELP/INDEX.$language"
done
# VHELP without HELP beside it, and in a folder whose path holds ";".
cp "$vhelp_exe" "$root/lone/VHELP.EXE"
cp "$vhelp_exe" "$root/a;b/VHELP.EXE"
shown="$top\\bin\\..\\HELP"  # the help directory as HELP composes it
logger="\"$top\\LOG.EXE\""  # in quotes: its path holds a blank
log=$root/argv.log

# vhelp NAME STATUS LOGGED SETTINGS... -- LINES...: runs the LINES as the
# batch file T.BAT of the folder (so that cmd.exe reads them as written),
# with the pager LOG.EXE and the folder on the PATH, and the SETTINGS of the
# Linux session that Wine hands on. LOGGED is what the pager must have
# received ("-": it must not have run). No file INJECTED.TXT may appear, and
# no INJECTED be printed.
vhelp() {
  local name=$1 status=$2 logged=$3 good=1
  shift 3
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  rm -f "$log" "$root"/*.TXT
  printf '@echo off\r\n' >"$root/T.BAT"
  printf '%s\r\n' "$@" >>"$root/T.BAT"
  (cd "$root" && env -u LANG -u PAGER -u HELPPATH -u NLSPATH -u LC_ALL PAGER="$logger" \
    "HELP_ARGV_LOG=$top\\argv.log" WINEPATH="$top" "${settings[@]}" timeout -k 5 60 "$wine" cmd /c "$top\\T.BAT" \
    >"$root/out" 2>"$root/err" </dev/null)
  local got=$?
  [ "$got" = "$status" ] || { echo "status $got, expected $status"; good=0; }
  if [ "$logged" = - ]; then
    [ -e "$log" ] && { echo "the pager ran:"; cat "$log"; good=0; }
  elif ! cmp -s "$log" <(printf '1\n%s\n' "$logged"); then
    echo "the pager was handed:"; cat "$log" 2>/dev/null || echo "(it did not run)"; good=0
  fi
  ls "$root"/*.TXT >/dev/null 2>&1 && { echo "a file was made:"; ls "$root"/*.TXT; good=0; }
  grep -q INJECTED "$root/out" && { echo "a command ran:"; cat "$root/out"; good=0; }
  if [ $good = 1 ]; then ok "$name"; else fail "$name"; echo "output:"; cat "$root/out" "$root/err"; fi
}

# The statuses are HELP's.
vhelp "VHELP /? shows the usage, status 0" 0 - -- 'VHELP /?'
vhelp "two words: the usage, status 1" 1 - -- 'VHELP a b'
vhelp "a topic through the pager, status 2" 2 "$shown\\copy.EN" -- 'VHELP copy'
vhelp "no topic: the index" 2 "$shown\\INDEX.EN" -- 'VHELP'
vhelp "called by its path" 2 "$shown\\copy.EN" -- "\"$top\\VHELP.EXE\" copy"
# What cmd.exe hands on after its own escapes reaches HELP as it is.
vhelp "an escaped & is a character of the topic, not a second command" 1 - -- \
  'VHELP ver^&echo INJECTED'
vhelp "an escaped & with no blank is one topic" 2 "$shown\\ver&echo.EN" -- 'VHELP ver^&echo'
vhelp "an escaped > makes no file" 2 "$shown\\a>INJECTED.TXT.EN" -- 'VHELP a^>INJECTED.TXT'
vhelp "a % that cmd.exe left is not expanded again" 2 - -- 'VHELP a%%OS%%b'
grep -q Windows_NT "$root/out" "$root/err" && fail "a % that cmd.exe left: OS was expanded"
vhelp "a ! is not expanded" 2 "$shown\\a!OS!b.EN" -- 'VHELP a!OS!b'
vhelp "a quoted & and > are characters of the topic" 2 "$shown\\a&echo INJECTED>INJECTED.TXT.EN" -- \
  'VHELP "a&echo INJECTED>INJECTED.TXT"'
vhelp "a quoted blank stays in the topic" 2 "$shown\\a b.EN" -- 'VHELP "a b"'
vhelp "a quote that does not close" 2 "$shown\\a&echo INJECTED.EN" -- 'VHELP "a&echo INJECTED'
vhelp "parentheses and carets" 2 "$shown\\x)&(echo INJECTED.EN" -- 'VHELP "x)&(echo INJECTED"'

# The language: LANG ("-" not set), what Wine takes for the user's locale
# (LC_ALL on the Linux side, which Wine writes as LocaleName), and the
# index HELP is given.
while IFS='|' read -r lang locale expected; do
  [ -n "$expected" ] || continue
  settings=()
  [ "$lang" = - ] || settings+=("LANG=$lang")
  [ "$locale" = - ] || settings+=("LC_ALL=$locale")
  vhelp "LANG '$lang', locale '$locale': $expected" 2 "$shown\\INDEX.$expected" "${settings[@]}" -- 'VHELP'
done <<'TABLE'
DE|-|DE
de_DE.UTF-8|-|DE
fr|-|FR
Es_ES@euro|-|ES
C.UTF-8|-|EN
XX|-|EN
|-|EN
*|-|EN
D?|-|EN
"DE"|-|EN
DE"|-|EN
x") do echo INJECTED & rem ("|-|EN
DE&echo INJECTED|-|EN
%OS%|-|EN
-|de_DE.UTF-8|DE
-|fr_FR.UTF-8|FR
-|it_IT.UTF-8|IT
-|nl_NL.UTF-8|NL
-|nl_BE.UTF-8|NL
-|pt_BR.UTF-8|PT
-|pt_PT.UTF-8|PT
-|pl_PL.UTF-8|PL
pl_PL.UTF-8|-|PL
nl-BE|-|NL
-|sv_SE.UTF-8|EN
C.UTF-8|de_DE.UTF-8|EN
C.UTF-8|pl_PL.UTF-8|EN
TABLE
# The locale case reads the registry as Wine wrote it.
env -u LANG LC_ALL=de_DE.UTF-8 timeout -k 5 60 "$wine" reg query 'HKCU\Control Panel\International' /v LocaleName \
  >"$root/out" 2>&1 </dev/null
check_that "Wine records the German locale as LocaleName de-DE" grep -q 'LocaleName.*de-DE' "$root/out"

# Its messages come from the catalog of the language it chose.
env -u PAGER -u NLSPATH LANG=de_DE.UTF-8 WINEPATH="$top" timeout -k 5 60 "$wine" cmd /c 'VHELP /?' \
  >"$root/out" 2>"$root/err" </dev/null
check_that "VHELP /? under LANG=de_DE.UTF-8 shows the German usage from NLS" same_bytes "$root/err" "$usage_screen_DE"

# Without HELP beside it, or in a folder whose path would split NLSPATH,
# it says so and runs nothing.
vhelp "without bin\\help.exe: status 2" 2 - -- "\"$top\\lone\\VHELP.EXE\" copy"
check_that "without bin\\help.exe: it names the program it lacks" grep -qF "$top\\lone\\bin\\help.exe" "$root/err"
vhelp "in a folder whose path holds ';': status 2" 2 - -- "\"$top\\a;b\\VHELP.EXE\" copy"
check_that "in a folder whose path holds ';': it says so" grep -qF "$top\\a;b\\" "$root/err"

finish
