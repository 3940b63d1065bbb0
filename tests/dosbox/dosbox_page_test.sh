#!/usr/bin/env bash
# PAGE.EXE on DOS itself, under DOSBox with its own COMMAND.COM, as a table
# of cases. A screen case runs PAGE through KEYS.EXE (tests/dosbox/screen_keys.cpp),
# which sets the text screen, hands PAGE its keys one at a time and writes
# the screen as it stood each time PAGE waited for a key, and once more
# after it ended; the case compares them with the screens it expects,
# given as their rows (the rest of each screen blank). An output case runs
# PAGE with its standard output in a file, through E2FILE.EXE where its
# standard error is compared too. The texts PAGE shows are the ones
# expected_texts.cmake made from its table of texts (page/page_texts.cmake)
# and its catalogs into the build tree.
# DOSBox's COMMAND.COM has no pipes: standard input is redirected from a
# file, as DOS does with the output of the command before a "|".
# Usage: dosbox_page_test.sh BUILD_TREE SOURCE_TREE
set -u
. "$(dirname "$0")/../shared/lib.sh"
. "$(dirname "$0")/dosbox_run.sh"
tree=$1 source=$2
command -v dosbox >/dev/null || { echo "dosbox is not installed"; exit 1; }
work=$(mktemp -d) || exit 1
[ -n "$work" ] && [ "$work" != / ] || exit 1
drive=$work/C
[ -n "${HELP_KEEP_DRIVE:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$drive/NLS" "$drive/VELT/BIN" "$drive/VELT/HELP"
cp "$tree/BIN/PAGE.EXE" "$tree/KEYS.EXE" "$tree/E2FILE.EXE" "$drive/"
cp "$tree/NLS/page.DE" "$drive/NLS/"
# HELP, with PAGE as its pager, in an installation's layout.
cp "$tree/BIN/HELP.EXE" "$tree/BIN/PAGE.EXE" "$drive/VELT/BIN/"
cp "$tree/HELP/COPY.EN" "$drive/VELT/HELP/"

# PAGE's texts: the built-in ones and the German prompt and file line, in
# the tree's bytes.
load_expected_texts "$tree/generated/tests/expected_page_texts.sh" OEM || exit 1
prompt=$prompt_text_EN not_found=$not_found_text_EN
prompt_de=$prompt_text_DE not_found_de=$not_found_text_DE
usage=$usage_screen_EN
# A catalog whose prompt is wider than a screen of 40 columns.
long_prompt="-- $(printf 'More %.0s' $(seq 1 12))--"
printf '1.0:%s\r\n' "$long_prompt" >"$drive/NLS/page.WID"

# The texts paged: 60 numbered lines, and the others each case names.
numbered() { seq -f 'line %g' "$1" "$2"; }
# topic_lines FROM TO: those lines of the shipped COPY.EN.
topic_lines() { sed -n "$1,$2p" "$drive/VELT/HELP/COPY.EN" | tr -d '\r'; }
topic_length=$(wc -l <"$drive/VELT/HELP/COPY.EN")
[ "$topic_length" -gt 25 ] && [ "$topic_length" -le 48 ] || { echo "COPY.EN no longer takes two screens"; exit 1; }
numbered 1 60 | sed 's/$/\r/' >"$drive/L60.TXT"
numbered 1 24 | sed 's/$/\r/' >"$drive/L24.TXT"
numbered 1 60 >"$drive/LF.TXT"
: >"$drive/EMPTY.TXT"
digits=$(printf '0123456789%.0s' $(seq 1 20))  # 200 characters
printf '%s\r\n%s\r\nend\r\n' "${digits:0:100}" "${digits:0:80}" >"$drive/WRAP.TXT"
{ printf '%s\r\n' "$digits"; numbered 2 30 | sed 's/$/\r/'; } >"$drive/LONG.TXT"
printf 'a\tb\tc\r\n\tx\r\n1234567\tx\r\n12345678\tx\r\n' >"$drive/TAB.TXT"
printf 'before\r\n\x1aafter\r\n' >"$drive/CTRLZ.TXT"
printf '%s\a\b\b!\r\n\bx\r\n' "${digits:0:82}" >"$drive/BELL.TXT"
printf 'before\r\n' >"$drive/BEFORE.TXT"
# A megabyte: the 60 lines over and over.
for i in $(seq 1 1980); do cat "$drive/L60.TXT"; done | head -c 1048576 >"$drive/MEGA.TXT"

# rows TEXT: the rows of a screen, one a line.
names=() kinds=() statuses=() expected=() got=() errs=()
batch=$'@echo off\r\n'
n=0
# screen_case NAME SCREEN KEYS STATUS "ARGUMENTS" ROWS...: PAGE ARGUMENTS
# through KEYS on a SCREEN of 40, 80 (25 rows) or 50 (80 columns); each
# ROWS is one screen KEYS wrote, its rows one a line. With `program` set,
# that program is run in PAGE's place.
screen_case() {
  local name=$1 screen=$2 keys=$3 status=$4 arguments=$5 rows=25 text= one
  shift 5
  [ "$screen" = 50 ] && rows=50
  for one in "$@"; do
    local count=0 line
    while IFS= read -r line; do
      text+=$line$'\r\n'
      count=$((count + 1))
    done <<<"$one"
    [ -z "$one" ] && { text=${text%$'\r\n'}; count=0; }
    for ((; count < rows; count++)); do text+=$'\r\n'; done
    text+=$'--\r\n'
  done
  batch+="C:\\KEYS.EXE C:\\K$n.TXT $screen $keys ${program:-C:\\PAGE.EXE} $arguments"$'\r\n'
  add "$name" "$status" "$text" "K$n.TXT" "*"
}
# output_case NAME STATUS EXPECTED-FILE ERR "ARGUMENTS" [SETTINGS...]: PAGE
# ARGUMENTS with its standard output in a file and its standard error in
# another, which must hold ERR ("*": not compared); the output must be
# EXPECTED-FILE's bytes ("-": none).
output_case() {
  local name=$1 status=$2 file=$3 err=$4 arguments=$5 content=
  shift 5
  while [ $# -gt 0 ]; do batch+="$1"$'\r\n'; shift; done
  [ "$file" = - ] || content=$(cat "$drive/$file"; printf x)
  batch+="C:\\E2FILE.EXE C:\\E$n.TXT - C:\\PAGE.EXE $arguments > C:\\O$n.TXT"$'\r\n'
  add "$name" "$status" "${content%x}" "O$n.TXT" "$err"
}
add() {
  names+=("$1") statuses+=("$2") expected+=("$3") got+=("$4") errs+=("$5")
  errorlevel_lines batch S$n.TXT
  batch+=$'set LANG=\r\nset NLSPATH=\r\n'
  n=$((n + 1))
}

p=$prompt
screen_case "60 lines: the first screen, a line more, a screen more, the end" 80 ESQ 0 'C:\L60.TXT' \
  "$(numbered 1 24; echo "$p")" "$(numbered 2 25; echo "$p")" "$(numbered 26 49; echo "$p")" "$(numbered 26 49)"
screen_case "Esc ends" 80 X 0 'C:\L60.TXT' "$(numbered 1 24; echo "$p")" "$(numbered 1 24)"
screen_case "other keys wait on" 80 AQ 0 'C:\L60.TXT' \
  "$(numbered 1 24; echo "$p")" "$(numbered 1 24; echo "$p")" "$(numbered 1 24)"
screen_case "Space to the end: no prompt after the last screen" 80 SS 0 'C:\L60.TXT' \
  "$(numbered 1 24; echo "$p")" "$(numbered 25 48; echo "$p")" "$(numbered 37 60)"
screen_case "a screen's worth of lines: no prompt" 80 - 0 'C:\L24.TXT' "$(numbered 1 24)"
screen_case "an empty file" 80 - 0 'C:\EMPTY.TXT' ""
screen_case "line feeds alone end lines" 80 Q 0 'C:\LF.TXT' "$(numbered 1 24; echo "$p")" "$(numbered 1 24)"
screen_case "standard input redirected, keys from the keyboard" 80 SQ 0 '< C:\L60.TXT' \
  "$(numbered 1 24; echo "$p")" "$(numbered 25 48; echo "$p")" "$(numbered 25 48)"
screen_case "a megabyte, paged like a small file" 80 SQ 0 'C:\MEGA.TXT' \
  "$(numbered 1 24; echo "$p")" "$(numbered 25 48; echo "$p")" "$(numbered 25 48)"
screen_case "lines wider than 80 columns wrap; one of 80 takes one row" 80 - 0 'C:\WRAP.TXT' \
  "$(printf '%s\n' "${digits:0:80}" "${digits:80:20}" "${digits:0:80}" end)"
screen_case "lines wider than 40 columns wrap" 40 - 0 'C:\WRAP.TXT' \
  "$(printf '%s\n' "${digits:0:40}" "${digits:40:40}" "${digits:80:20}" "${digits:0:40}" "${digits:40:40}" end)"
screen_case "a wrapped line counts as the rows it takes" 80 Q 0 'C:\LONG.TXT' \
  "$(printf '%s\n' "${digits:0:80}" "${digits:80:80}" "${digits:160:40}"; numbered 2 22; echo "$p")" \
  "$(printf '%s\n' "${digits:0:80}" "${digits:80:80}" "${digits:160:40}"; numbered 2 22)"
screen_case "a screen of 50 rows" 50 S 0 'C:\L60.TXT' "$(numbered 1 49; echo "$p")" "$(numbered 12 60)"
screen_case "tabs go to the next multiple of 8" 80 - 0 'C:\TAB.TXT' \
  "$(printf '%s\n' 'a       b       c' '        x' '1234567 x' '12345678        x')"
screen_case "a Ctrl-Z ends the text" 80 - 0 'C:\CTRLZ.TXT' before
screen_case "a bell takes no cell, a backspace goes back one within its row" 80 - 0 'C:\BELL.TXT' \
  "$(printf '%s\n' "${digits:0:80}" !1 x)"
batch+=$'set PAGER=PAGE\r\nset PATH=Z:\\;C:\\VELT\\BIN\r\n'
program='C:\VELT\BIN\HELP.EXE' screen_case "HELP with PAGER=PAGE: a topic of two screens" 80 S 2 copy \
  "$(topic_lines 1 24; echo "$p")" "$(topic_lines $((topic_length - 23)) "$topic_length")"
batch+=$'set LANG=DE\r\nset NLSPATH=C:\\NLS\r\n'
screen_case "the German prompt from its catalog" 80 Q 0 'C:\L60.TXT' \
  "$(numbered 1 24; echo "$prompt_de")" "$(numbered 1 24)"
batch+=$'set LANG=WID\r\nset NLSPATH=C:\\NLS\r\n'
screen_case "a prompt wider than the screen is cut to a row" 40 Q 0 'C:\L60.TXT' \
  "$(numbered 1 24; echo "${long_prompt:0:39}")" "$(numbered 1 24)"

output_case "output to a file: the text byte for byte" 0 L60.TXT "" 'C:\L60.TXT'
output_case "output to a file: wide lines and tabs as they are" 0 WRAP.TXT "" 'C:\WRAP.TXT'
output_case "output to a file: line feeds alone as they are" 0 LF.TXT "" 'C:\LF.TXT'
output_case "output to a file: up to the Ctrl-Z" 0 BEFORE.TXT "" 'C:\CTRLZ.TXT'
output_case "output to a file: a megabyte" 0 MEGA.TXT "" 'C:\MEGA.TXT'
output_case "output to a file from standard input" 0 L60.TXT "" '< C:\L60.TXT'
output_case "a missing file" 1 - "PAGE: C:\\NONE.TXT: $not_found"$'\r\n' 'C:\NONE.TXT'
output_case "a device is no file" 1 - "PAGE: NUL: $not_found"$'\r\n' 'NUL'
output_case "a missing file, in German" 1 - "PAGE: NONE.TXT: $not_found_de"$'\r\n' 'NONE.TXT' \
  'set LANG=DE' 'set NLSPATH=C:\NLS'
output_case "the usage screen" 0 - "$usage" '/?'
output_case "a later /?" 0 - "$usage" 'C:\L60.TXT /?'
output_case "two files" 1 - "$usage" 'C:\L60.TXT C:\L24.TXT'
batch+=$'exit\r\n'
printf '%s' "$batch" >"$drive/RUN.BAT"

dosbox_run "$work" "$drive" 300 || { echo "dosbox failed:"; cat "$work/dosbox.log"; exit 1; }

for i in "${!names[@]}"; do
  check_case "${names[$i]}" "$(dos_status "$drive/S$i.TXT")" "s${statuses[$i]}" \
    "$drive/${got[$i]}" "${expected[$i]}" "$drive/E$i.TXT" "${errs[$i]}"
done
finish
