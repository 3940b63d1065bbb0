#!/usr/bin/env bash
# PAGE.EXE on DOS itself, under DOSBox with its own COMMAND.COM, as a table
# of cases. A screen case runs PAGE through KEYS.EXE (tests/dosbox/screen_keys.cpp),
# which sets the text screen, hands PAGE its keys one at a time and writes
# the screen as it stood each time PAGE waited for a key, and once more
# after it ended, a marked run of cells between braces; the case compares
# them with the screens it expects, given as their rows (the rest of each
# screen blank). An output case runs PAGE with its standard output in a
# file, through E2FILE.EXE where its standard error is compared too. The
# texts PAGE shows are the ones expected_texts.cmake made from its table of
# texts (page/page_texts.cmake) and its catalogs into the build tree; each
# prompt's position is worked out from the bytes of the file shown.
# DOSBox's COMMAND.COM has no pipes: standard input is redirected from a
# file, as DOS does with the output of the command before a "|".
# Usage: dosbox_page_test.sh BUILD_TREE SOURCE_TREE [CMAKE]
set -u
. "$(dirname "$0")/../shared/lib.sh"
. "$(dirname "$0")/dosbox_run.sh"
tree=$1 source=$2 cmake_command=${3:-cmake}
command -v dosbox >/dev/null || { echo "dosbox is not installed"; exit 1; }
work=$(mktemp -d) || exit 1
[ -n "$work" ] && [ "$work" != / ] || exit 1
drive=$work/C
[ -n "${HELP_KEEP_DRIVE:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$drive/NLS" "$drive/VELT/BIN" "$drive/VELT/HELP"
cp "$tree/BIN/PAGE.EXE" "$tree/KEYS.EXE" "$tree/E2FILE.EXE" "$tree/FONT.COM" "$drive/"
cp "$tree/NLS/page.DE" "$drive/NLS/"
# HELP, with PAGE as its pager, in an installation's layout.
cp "$tree/BIN/HELP.EXE" "$tree/BIN/PAGE.EXE" "$drive/VELT/BIN/"
cp "$tree"/HELP/*.EN "$tree"/HELP/COPY.* "$tree"/HELP/XCOPY.* "$drive/VELT/HELP/"

# PAGE's texts: the built-in ones and the German prompt and file line, in
# the tree's bytes.
load_expected_texts "$tree/generated/tests/expected_page_texts.sh" OEM || exit 1
keys=$keys_text_EN end=$end_text_EN none=$none_text_EN no_help=$no_help_text_EN
not_found=$not_found_text_EN keys_de=$keys_text_DE not_found_de=$not_found_text_DE
usage=$usage_screen_EN
# A catalog whose keys are wider than a screen of 40 columns.
long_prompt="-- $(printf 'More %.0s' $(seq 1 12))--"
printf '1.0:%s\r\n' "$long_prompt" >"$drive/NLS/page.WID"

# The texts paged: numbered lines, and the others each case names.
numbered() { seq -f 'line %g' "$1" "$2"; }
# lines FILE FROM TO: those lines of a file of the drive, without CRs.
lines() { sed -n "$2,$3p" "$drive/$1" | tr -d '\r'; }
topic_lines() { lines VELT/HELP/COPY.EN "$@"; }
topic_length=$(wc -l <"$drive/VELT/HELP/COPY.EN")
[ "$topic_length" -gt 25 ] && [ "$topic_length" -le 48 ] || { echo "COPY.EN no longer takes two screens"; exit 1; }
numbered 1 60 | sed 's/$/\r/' >"$drive/L60.TXT"
numbered 1 24 | sed 's/$/\r/' >"$drive/L24.TXT"
numbered 1 200 | sed 's/$/\r/' >"$drive/L200.TXT"
seq -f 'LINE %g' 1 200 | sed 's/$/\r/' >"$drive/UP200.TXT"
numbered 1 60 >"$drive/LF.TXT"
: >"$drive/EMPTY.TXT"
digits=$(printf '0123456789%.0s' $(seq 1 20))  # 200 characters
printf '%s\r\n%s\r\nend\r\n' "${digits:0:100}" "${digits:0:80}" >"$drive/WRAP.TXT"
{ printf '%s\r\n' "$digits"; numbered 2 30 | sed 's/$/\r/'; } >"$drive/LONG.TXT"
printf 'a\tb\tc\r\n\tx\r\n1234567\tx\r\n12345678\tx\r\n' >"$drive/TAB.TXT"
printf 'before\r\n\x1aafter\r\n' >"$drive/CTRLZ.TXT"
printf '%s\a\b\b!\r\n\bx\r\n' "${digits:0:82}" >"$drive/BELL.TXT"
printf '\x1b[30;40mdark\r\n\x1b[2Jwiped\r\nafter\r\n' >"$drive/ESC.TXT"
printf 'before\r\n' >"$drive/BEFORE.TXT"
# A megabyte: the 60 lines over and over, the last one cut.
for i in $(seq 1 1980); do cat "$drive/L60.TXT"; done | head -c 1048576 >"$drive/MEGA.TXT"

# The last row. at FILE LINE [COLUMNS]: the prompt when the screen ends
# with that line of the file, its share of the file's bytes in per cent;
# at_end [COLUMNS]: the prompt at the text's end. Cut to a row but one cell.
cut_row() { local text=$1 columns=${2:-80}; printf '%s' "${text:0:$((columns - 1))}"; }
at() { cut_row "-- $(($(head -n "$2" "$drive/$1" | wc -c) * 100 / $(wc -c <"$drive/$1")))% -- $keys" "${3:-80}"; }
at_end() { cut_row "-- $end -- $keys" "${1:-80}"; }
# short ROWS LAST [SCREEN_ROWS]: a screen of fewer rows than it has, and
# its last row.
short() {
  local count=0 i
  [ -n "$1" ] && count=$(printf '%s\n' "$1" | wc -l) && printf '%s\n' "$1"
  for ((i = count; i < ${3:-25} - 1; i++)); do echo; done
  printf '%s' "$2"
}
# first_screen FILE: the first screen of a file of the drive.
first_screen() {
  local length
  length=$(wc -l <"$drive/$1")
  if [ "$length" -le 24 ]; then short "$(lines "$1" 1 "$length")" "$(at_end)"; else lines "$1" 1 24; at "$1" 24; fi
}

# rows TEXT: the rows of a screen, one a line.
names=() kinds=() statuses=() expected=() got=() errs=()
# The screen's font before any KEYB, code page 437's, for the code page
# cases.
batch=$'@echo off\r\nC:\\FONT.COM C:\\F437.BIN\r\n'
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

e=$(at_end)
screen_case "60 lines: the first screen, a line more, a screen more, Q" 80 ESq 0 'C:\L60.TXT' \
  "$(numbered 1 24; at L60.TXT 24)" "$(numbered 2 25; at L60.TXT 25)" "$(numbered 26 49; at L60.TXT 49)" \
  "$(numbered 26 49)"
screen_case "Esc ends" 80 X 0 'C:\L60.TXT' "$(numbered 1 24; at L60.TXT 24)" "$(numbered 1 24)"
screen_case "other keys wait on; Ctrl+C ends" 80 aC 0 'C:\L60.TXT' \
  "$(numbered 1 24; at L60.TXT 24)" "$(numbered 1 24; at L60.TXT 24)" "$(numbered 1 24)"
screen_case "Space to the end: the last screen waits there, Space ends" 80 SSS 0 'C:\L60.TXT' \
  "$(numbered 1 24; at L60.TXT 24)" "$(numbered 25 48; at L60.TXT 48)" "$(numbered 37 60; echo "$e")" \
  "$(numbered 37 60)"
screen_case "a text of one screen waits at its end" 80 q 0 'C:\L24.TXT' "$(numbered 1 24; echo "$e")" "$(numbered 1 24)"
screen_case "an empty file" 80 q 0 'C:\EMPTY.TXT' "$(short "" "$e")" ""
screen_case "back a screen by PgUp and by B" 80 SSPbq 0 'C:\L200.TXT' \
  "$(numbered 1 24; at L200.TXT 24)" "$(numbered 25 48; at L200.TXT 48)" "$(numbered 49 72; at L200.TXT 72)" \
  "$(numbered 25 48; at L200.TXT 48)" "$(numbered 1 24; at L200.TXT 24)" "$(numbered 1 24)"
screen_case "End, a line back by Up, a line on by Down, Home" 80 ZUDHq 0 'C:\L200.TXT' \
  "$(numbered 1 24; at L200.TXT 24)" "$(numbered 177 200; echo "$e")" "$(numbered 176 199; at L200.TXT 199)" \
  "$(numbered 177 200; echo "$e")" "$(numbered 1 24; at L200.TXT 24)" "$(numbered 1 24)"
mega_lines=$(wc -l <"$drive/MEGA.TXT")
screen_case "End and a screen back at the end of a megabyte, its last line cut" 80 ZPq 0 'C:\MEGA.TXT' \
  "$(numbered 1 24; at MEGA.TXT 24)" "$(tail -n 24 "$drive/MEGA.TXT" | tr -d '\r'; echo; echo "$e")" \
  "$(tail -n 48 "$drive/MEGA.TXT" | head -n 24 | tr -d '\r'; at MEGA.TXT $((mega_lines - 23)))" \
  "$(tail -n 48 "$drive/MEGA.TXT" | head -n 24 | tr -d '\r')"
mark() { sed "1s/$1/{$1}/"; }
screen_case "a search, letters of either case: found, the next, and none" 80 /eS5En/zEq 0 'C:\UP200.TXT' \
  "$(lines UP200.TXT 1 24; at UP200.TXT 24)" "$(lines UP200.TXT 1 24; echo /)" "$(lines UP200.TXT 1 24; echo /e)" \
  "$(lines UP200.TXT 1 24; echo /e)" "$(lines UP200.TXT 1 24; echo /e 5)" \
  "$(lines UP200.TXT 5 28 | mark 'E 5'; at UP200.TXT 28)" "$(lines UP200.TXT 50 73 | mark 'E 5'; at UP200.TXT 73)" \
  "$(lines UP200.TXT 50 73 | mark 'E 5'; echo /)" "$(lines UP200.TXT 50 73 | mark 'E 5'; echo /z)" \
  "$(lines UP200.TXT 50 73 | mark 'E 5'; echo "$none z")" "$(lines UP200.TXT 50 73 | mark 'E 5')"
copy_end() { topic_lines $((topic_length - 23)) "$topic_length" | sed "\$s/$1/{$1}/"; }
screen_case "Tab to COPY's first link on its second screen, Enter, Backspace back to it, Tab on" 80 TEKTq 0 \
  'C:\VELT\HELP\COPY.EN' "$(topic_lines 1 24; at VELT/HELP/COPY.EN 24)" "$(copy_end XCOPY; echo "$e")" \
  "$(first_screen VELT/HELP/XCOPY.EN)" "$(copy_end XCOPY; echo "$e")" "$(copy_end DEL; echo "$e")" "$(copy_end DEL)"
# The heading of related topics in each other language, the DOS tree's
# bytes (each in its own code page): its first name is a link.
for language in DE FR ES IT NL PT PL; do
  [ -f "$drive/VELT/HELP/COPY.$language" ] ||
    { skip "Tab to the first name after the heading of related topics in $language" "the tree ships no COPY.$language yet"; continue; }
  length=$(wc -l <"$drive/VELT/HELP/COPY.$language")
  screen_case "Tab to the first name after the heading of related topics in $language" 80 Tq 0 \
    "C:\\VELT\\HELP\\COPY.$language" "$(lines VELT/HELP/COPY.$language 1 24; at VELT/HELP/COPY.$language 24)" \
    "$(lines VELT/HELP/COPY.$language $((length - 23)) "$length" | sed '$s/XCOPY/{XCOPY}/'; echo "$e")" \
    "$(lines VELT/HELP/COPY.$language $((length - 23)) "$length" | sed '$s/XCOPY/{XCOPY}/')"
done
# The index's first topic: its line and name.
first_topic=$(grep -n -m 1 '^  [A-Z][A-Z0-9_-]* ' "$drive/VELT/HELP/INDEX.EN" | tr -d '\r')
topic_row=${first_topic%%:*} topic_name=$(printf '%s' "${first_topic#*:  }" | cut -d' ' -f1)
[ -n "$topic_row" ] && [ "$topic_row" -le 24 ] && [ -f "$drive/VELT/HELP/$topic_name.EN" ] ||
  { echo "the index's first topic is not on its first screen"; exit 1; }
index_screen() { lines VELT/HELP/INDEX.EN 1 24; }
screen_case "the index: Tab to its first topic, Enter opens it" 80 TEq 0 'C:\VELT\HELP\INDEX.EN' \
  "$(index_screen; at VELT/HELP/INDEX.EN 24)" \
  "$(index_screen | sed "${topic_row}s/  $topic_name /  {$topic_name} /"; at VELT/HELP/INDEX.EN 24)" \
  "$(first_screen "VELT/HELP/$topic_name.EN")" "$(first_screen "VELT/HELP/$topic_name.EN" | head -n 24)"
screen_case "a missing topic: its folder's index under a line that names it, status 1" 80 aq 1 \
  'C:\VELT\HELP\NOSUCH.EN' "$(index_screen; echo "$no_help NOSUCH")" "$(index_screen; at VELT/HELP/INDEX.EN 24)" \
  "$(index_screen)"
screen_case "standard input from a file: on and back" 80 SPq 0 '< C:\L60.TXT' \
  "$(numbered 1 24; at L60.TXT 24)" "$(numbered 25 48; at L60.TXT 48)" "$(numbered 1 24; at L60.TXT 24)" \
  "$(numbered 1 24)"
screen_case "standard input from NUL ends at once" 80 - 0 '< NUL' ""
screen_case "control bytes are shown, never obeyed: ESC changes no colours and wipes nothing" 80 q 0 'C:\ESC.TXT' \
  "$(short "$(lines ESC.TXT 1 3)" "$e")" "$(lines ESC.TXT 1 3)"
screen_case "a bell and a backspace take a cell each" 80 q 0 'C:\BELL.TXT' \
  "$(short "$(printf '%s\n' "${digits:0:80}" $'01\a\b\b!' $'\bx')" "$e")" \
  "$(printf '%s\n' "${digits:0:80}" $'01\a\b\b!' $'\bx')"
screen_case "line feeds alone end lines" 80 q 0 'C:\LF.TXT' "$(numbered 1 24; at LF.TXT 24)" "$(numbered 1 24)"
screen_case "a megabyte, paged like a small file" 80 Sq 0 'C:\MEGA.TXT' \
  "$(numbered 1 24; at MEGA.TXT 24)" "$(numbered 25 48; at MEGA.TXT 48)" "$(numbered 25 48)"
wrapped=$(printf '%s\n' "${digits:0:80}" "${digits:80:20}" "${digits:0:80}" end)
screen_case "lines wider than 80 columns wrap; one of 80 takes one row" 80 q 0 'C:\WRAP.TXT' \
  "$(short "$wrapped" "$e")" "$wrapped"
wrapped=$(printf '%s\n' "${digits:0:40}" "${digits:40:40}" "${digits:80:20}" "${digits:0:40}" "${digits:40:40}" end)
screen_case "lines wider than 40 columns wrap" 40 q 0 'C:\WRAP.TXT' "$(short "$wrapped" "$(at_end 40)")" "$wrapped"
long_rows=$(printf '%s\n' "${digits:0:80}" "${digits:80:80}" "${digits:160:40}")
screen_case "a wrapped line counts as the rows it takes" 80 q 0 'C:\LONG.TXT' \
  "$(echo "$long_rows"; numbered 2 22; at LONG.TXT 22)" "$(echo "$long_rows"; numbered 2 22)"
screen_case "a screen of 50 rows" 50 Sq 0 'C:\L60.TXT' "$(numbered 1 49; at L60.TXT 49)" \
  "$(numbered 12 60; echo "$e")" "$(numbered 12 60)"
tabbed=$(printf '%s\n' 'a       b       c' '        x' '1234567 x' '12345678        x')
screen_case "tabs go to the next multiple of 8" 80 q 0 'C:\TAB.TXT' "$(short "$tabbed" "$e")" "$tabbed"
screen_case "a Ctrl-Z ends the text" 80 q 0 'C:\CTRLZ.TXT' "$(short before "$e")" before
batch+=$'set PAGER=PAGE\r\nset PATH=Z:\\;C:\\VELT\\BIN\r\n'
program='C:\VELT\BIN\HELP.EXE' screen_case "HELP with PAGER=PAGE: a topic of two screens" 80 SS 2 copy \
  "$(topic_lines 1 24; at VELT/HELP/COPY.EN 24)" "$(topic_lines $((topic_length - 23)) "$topic_length"; echo "$e")" \
  "$(topic_lines $((topic_length - 23)) "$topic_length")"
batch+=$'set PAGER=PAGE\r\nset PATH=Z:\\;C:\\VELT\\BIN\r\n'
program='C:\VELT\BIN\HELP.EXE' screen_case "HELP with PAGER=PAGE, a topic that is not there: the index" 80 q 2 \
  nosuch "$(index_screen; echo "$no_help nosuch")" "$(index_screen)"
batch+=$'set LANG=DE\r\nset NLSPATH=C:\\NLS\r\n'
screen_case "the German prompt from its catalog" 80 q 0 'C:\L60.TXT' \
  "$(numbered 1 24; keys=$keys_de at L60.TXT 24)" "$(numbered 1 24)"
batch+=$'set LANG=WID\r\nset NLSPATH=C:\\NLS\r\n'
screen_case "a prompt wider than the screen is cut to a row" 40 q 0 'C:\L60.TXT' \
  "$(numbered 1 24; keys=$long_prompt at L60.TXT 24 40)" "$(numbered 1 24)"

# A Polish and a Portuguese topic, and PAGE's prompt from a catalog of
# each, written into their code pages by the build's conversion, through
# HELP and PAGE after DOSBox's KEYB set the screen to 852 and to 850
# (DOSBox has no DISPLAY.SYS, MODE or CHCP: its KEYB loads the code page's
# font itself). The screen must hold each letter's byte in its code page,
# as iconv writes it, and FONT.COM's copies of the font show that the
# screen draws them as that code page's letters.
mkdir -p "$work/source"
printf 'DEL - Usuwa pliki.\n\nŁódź, Kraków: zażółć gęślą jaźń.\n\nZobacz też: COPY\n' >"$work/source/DEL.PL"
printf 'DEL - Apaga arquivos.\n\nNão há cópia: ação, informações, opções. Õ, Ã.\n\nVeja também: COPY\n' \
  >"$work/source/DEL.PT"
printf '1.0:Spacja dalej, B wstecz, / szukaj, Tab łącze, Q wyjście\n1.2:Koniec\n' >"$work/source/page.PL"
printf '1.0:Espaço avança, B volta, / procura, Tab ligação, Q sai\n1.2:Fim da página\n' >"$work/source/page.PT"
"$cmake_command" -DSOURCE="$work/source" -DTREE="$work/converted" -P "$source/cmake/to_code_page.cmake" >/dev/null ||
  { echo "the build's conversion refused a Polish or a Portuguese file"; exit 1; }
cp "$work/converted/DEL.PL" "$work/converted/DEL.PT" "$drive/VELT/HELP/"
cp "$work/converted/page.PL" "$work/converted/page.PT" "$drive/NLS/"
for page in 852:PL:pl 850:PT:br; do
  IFS=: read -r number language layout <<<"$page"
  shown=$(iconv -f UTF-8 -t "CP$number" "$work/source/DEL.$language") || exit 1
  oem keys_here "$(sed -n 's/^1\.0://p' "$work/source/page.$language")" "$number" || exit 1
  oem end_here "$(sed -n 's/^1\.2://p' "$work/source/page.$language")" "$number" || exit 1
  batch+="keyb $layout $number > C:\\KB$number.TXT"$'\r\n'"C:\\FONT.COM C:\\F$number.BIN"$'\r\n'
  batch+=$'set PAGER=PAGE\r\nset PATH=Z:\\;C:\\VELT\\BIN\r\nset NLSPATH=C:\\NLS\r\n'"set LANG=$language"$'\r\n'
  program='C:\VELT\BIN\HELP.EXE' screen_case \
    "LANG=$language after keyb $layout $number: the topic and PAGE's prompt in code page $number on the screen" \
    80 q 2 del "$(short "$shown" "$(keys=$keys_here end=$end_here at_end)")" "$shown"
done

# The shipped Polish COPY through HELP and PAGE after keyb pl 852: the
# screen holds the file's bytes, Polish letters in 852's, and PAGE's own
# prompt in English (no catalog of PAGE's is on NLSPATH).
if [ -f "$drive/VELT/HELP/COPY.PL" ]; then
  check_that "the shipped COPY.PL shows letters beyond ASCII on its first screen" \
    env LC_ALL=C grep -q $'[\x80-\xff]' <<<"$(lines VELT/HELP/COPY.PL 1 24)"
  batch+="keyb pl 852 > C:\\KBPL.TXT"$'\r\n'
  batch+=$'set PAGER=PAGE\r\nset PATH=Z:\\;C:\\VELT\\BIN\r\nset NLSPATH=C:\\NONE\r\nset LANG=PL\r\n'
  program='C:\VELT\BIN\HELP.EXE' screen_case \
    "LANG=PL after keyb pl 852: the shipped COPY.PL's first screen in code page 852 on the screen" 80 q 2 copy \
    "$(first_screen VELT/HELP/COPY.PL)" "$(first_screen VELT/HELP/COPY.PL | head -n 24)"
else
  skip "LANG=PL after keyb pl 852: the shipped COPY.PL" "the tree ships no HELP/COPY.PL yet"
fi
output_case "output to a file: the text byte for byte" 0 L60.TXT "" 'C:\L60.TXT'
output_case "output to a file: wide lines and tabs as they are" 0 WRAP.TXT "" 'C:\WRAP.TXT'
output_case "output to a file: line feeds alone as they are" 0 LF.TXT "" 'C:\LF.TXT'
output_case "output to a file: up to the Ctrl-Z" 0 BEFORE.TXT "" 'C:\CTRLZ.TXT'
output_case "output to a file: control bytes as they are" 0 ESC.TXT "" 'C:\ESC.TXT'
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

# The glyph of BYTE (in hex) in the font copy FILE.
glyph() { od -An -tx1 -j $((16 * 0x$2)) -N 16 "$1"; }
# The letter of BYTE in a code page.
letter() { printf "\\x$2" | iconv -f "CP$1" -t UTF-8 2>/dev/null; }
# Each byte of a letter of the topic: where the other code page (852 for
# 850, 850 for 852) has the same letter there, the two fonts draw it alike,
# and where it has another, unlike; where 437, the font before KEYB, has
# another letter there, that font draws it unlike too.
fonts_draw() {
  local number=$1 other=$2 language=$3 byte good=1
  for byte in $(od -An -tx1 -v "$drive/VELT/HELP/DEL.$language" | tr ' ' '\n' | grep '^[89a-f]' | sort -u); do
    if [ "$(letter "$number" "$byte")" = "$(letter "$other" "$byte")" ]; then
      [ "$(glyph "$drive/F$number.BIN" "$byte")" = "$(glyph "$drive/F$other.BIN" "$byte")" ] ||
        { echo "0x$byte, $(letter "$number" "$byte") in both $number and $other, is drawn unlike"; good=0; }
    elif [ "$(glyph "$drive/F$number.BIN" "$byte")" = "$(glyph "$drive/F$other.BIN" "$byte")" ]; then
      echo "0x$byte is drawn alike in $number ($(letter "$number" "$byte")) and $other ($(letter "$other" "$byte"))"
      good=0
    fi
    if [ "$(letter "$number" "$byte")" != "$(letter 437 "$byte")" ] &&
      [ "$(glyph "$drive/F$number.BIN" "$byte")" = "$(glyph "$drive/F437.BIN" "$byte")" ]; then
      echo "0x$byte is drawn after keyb as before it: $(letter 437 "$byte") of 437, not $(letter "$number" "$byte")"
      good=0
    fi
  done
  [ $good = 1 ] || cat "$drive/KB$number.TXT"
  [ $good = 1 ]
}
check_that "after keyb pl 852 the screen draws the Polish topic's bytes as 852's letters" fonts_draw 852 850 PL
check_that "after keyb br 850 the screen draws the Portuguese topic's bytes as 850's letters" fonts_draw 850 852 PT
finish
