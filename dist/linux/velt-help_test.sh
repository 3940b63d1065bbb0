#!/usr/bin/env bash
# velt-help in installations of its own, in a folder whose path holds a
# blank: a stand-in for HELP's program in bin/ that prints the settings it
# was given and its arguments, and ends with the status that its first
# argument names. The language table, the pager, the settings and the
# status, for both layouts: the script beside the program (an unpacked
# archive) and in usr/bin with the program in opt/velt (the .deb); then
# what velt-help answers itself (--help, a topic it has no help for, -k, a
# tree that is not whole), and how it finds its installation.
# Usage: velt-help_test.sh SOURCE_DIR
set -u
source=$1
. "$source/tests/shared/lib.sh"
top=$(mktemp -d) || exit 1
case $top in '' | /) echo "refusing the folder '$top'"; exit 1 ;; esac
trap 'rm -rf "$top"' EXIT
work="$top/with blank"
mkdir "$work" || exit 1
ulimit -f 1024

# install DIR SCRIPT LANGUAGE...: HELP's stand-in in DIR/bin, help in the
# LANGUAGEs, and the wrapper at SCRIPT. The help of each language: an index
# of four topics (in German "Kopiert" where English says "Copies") and
# their files, LASTDRIVE also by its long name, each holding a word of its
# own (TOPICWORD) besides its name, the word "umlaut" only in German.
install() {
  local dir=$1 script=$2 lang topic
  shift 2
  mkdir -p "$dir/bin" "$dir/HELP" "$dir/NLS" "${script%/*}"
  for lang in "$@"; do
    copies=Copies
    [ "$lang" = DE ] && copies=Kopiert
    # Each topic in its group, and again in the A-Z list that ends a
    # shipped index.
    printf '%s\n' "index $lang" '' "Type velt-help and a topic." '' \
      "  COPY      $copies files" "  XCOPY     $copies folders" \
      "  LASTDRIV  LASTDRIVE sets the last drive" "  PATH      Sets where programs are found" \
      '' "From A to Z:" '' "  COPY      $copies files" "  LASTDRIV  LASTDRIVE sets the last drive" \
      "  PATH      Sets where programs are found" "  XCOPY     $copies folders" >"$dir/HELP/INDEX.$lang"
    for topic in COPY XCOPY LASTDRIV LASTDRIVE PATH; do
      printf '%s\n' "$topic - the topic" "${topic}WORD" >"$dir/HELP/$topic.$lang"
    done
    [ "$lang" = DE ] && echo umlaut >>"$dir/HELP/PATH.$lang"
    # A file named in small letters, which HELP finds in any case.
    echo mixed >"$dir/HELP/Mixed.$lang"
    # The statuses the stand-in is asked for are topics too.
    for topic in 0 1 2 7; do echo "$topic" >"$dir/HELP/$topic.$lang"; done
  done
  cat >"$dir/bin/help" <<'STUB'
#!/bin/sh
printf 'LANG=%s PAGER=%s COMSPEC=%s NLSPATH=%s LC_CTYPE=%s LESSCHARSET=%s\n' "$LANG" "$PAGER" "$COMSPEC" "$NLSPATH" "${LC_CTYPE-unset}" "$LESSCHARSET"
printf '[%s]' "$@"
echo
case $1 in [0-9]) exit "$1" ;; esac
exit 2
STUB
  chmod +x "$dir/bin/help"
  cp "$source/dist/linux/velt-help" "$script"
  chmod +x "$script"
}
# A PATH of its own for each pager case: only less, only more, or neither.
for pager in less more; do
  mkdir -p "$work/path-$pager"
  printf '#!/bin/sh\n' >"$work/path-$pager/$pager"
  chmod +x "$work/path-$pager/$pager"
done
# A PATH with no program at all: velt-help's way to HELP needs none.
mkdir -p "$work/path-none"
bare=/usr/bin:/bin

# run SCRIPT SETTING...: the wrapper with nothing of this session's
# environment but the SETTINGs, and PAGER=cat unless one names a pager.
run() {
  local script=$1
  shift
  timeout -k 5 20 env -i PATH="$bare" PAGER=cat "$@" "$script" 0 >"$work/out" 2>&1
}
# The language table: HELP_LANG, LC_ALL, LC_MESSAGES, LANG, the installed
# languages, and the language HELP is given ("-" for a setting not set).
languages='
-      -            -            -            EN,DE,FR   EN
-      -            -            fr_FR.UTF-8  EN,DE,FR   FR
-      -            -            fr           EN,DE,FR   FR
-      -            -            Fr_CA@euro   EN,DE,FR   FR
-      -            -            de-DE        EN,DE,FR   DE
-      -            -            C.UTF-8      EN,DE,FR   EN
-      -            -            POSIX        EN,DE,FR   EN
-      -            -            es_ES.UTF-8  EN,DE,FR   EN
de     -            -            fr_FR.UTF-8  EN,DE,FR   DE
DE     -            -            -            EN,DE,FR   DE
dE     -            -            -            EN,DE,FR   DE
xx     -            -            fr_FR.UTF-8  EN,DE,FR   FR
../FR  -            -            -            EN,DE,FR   EN
-      de_DE.UTF-8  -            fr_FR.UTF-8  EN,DE,FR   DE
-      C            -            fr_FR.UTF-8  EN,DE,FR   EN
-      -            de_AT.UTF-8  fr_FR.UTF-8  EN,DE,FR   DE
-      de_DE.UTF-8  fr_FR.UTF-8  -            EN,DE,FR   DE
-      -            -            es_ES.UTF-8  EN,ES      ES
-      -            -            fr_FR.UTF-8  EN         EN
fr     -            -            -            EN         EN
-      -            -            it_IT.UTF-8  EN,IT,NL,PT,PL  IT
-      -            -            nl_NL.UTF-8  EN,IT,NL,PT,PL  NL
-      -            -            nl_BE.UTF-8  EN,IT,NL,PT,PL  NL
-      -            -            pt_BR.UTF-8  EN,IT,NL,PT,PL  PT
-      -            -            pt_PT.UTF-8  EN,IT,NL,PT,PL  PT
-      -            -            pl_PL.UTF-8  EN,IT,NL,PT,PL  PL
-      pl_PL.UTF-8  -            it_IT.UTF-8  EN,IT,NL,PT,PL  PL
-      -            -            pl_PL.UTF-8  EN,DE,FR        EN
'
for layout in archive deb; do
  while read -r help_lang lc_all lc_messages lang installed expected; do
    [ -n "$help_lang" ] || continue
    dir=$work/$layout-${installed//,/}
    if [ "$layout" = archive ]; then
      script=$dir/bin/velt-help velt=$dir/bin/.. program=$dir
    else
      script=$dir/usr/bin/velt-help velt=$dir/usr/bin/../../opt/velt program=$dir/opt/velt
    fi
    # shellcheck disable=SC2086 # the languages, one word each
    [ -d "$dir" ] || install "$program" "$script" ${installed//,/ }
    settings=()
    [ "$help_lang" = - ] || settings+=("HELP_LANG=$help_lang")
    [ "$lc_all" = - ] || settings+=("LC_ALL=$lc_all")
    [ "$lc_messages" = - ] || settings+=("LC_MESSAGES=$lc_messages")
    [ "$lang" = - ] || settings+=("LANG=$lang")
    run "$script" "${settings[@]}"
    name="$layout: HELP_LANG=$help_lang LC_ALL=$lc_all LC_MESSAGES=$lc_messages LANG=$lang, $installed installed: $expected"
    if [[ $(head -1 "$work/out") == "LANG=$expected PAGER=cat COMSPEC=/bin/sh NLSPATH=$velt/NLS LC_CTYPE="* ]]; then
      ok "$name"
    else
      fail "$name"; cat "$work/out"
    fi
  done <<<"$languages"
done

dir=$work/archive-ENDEFR script=$dir/bin/velt-help
# The pager: HELP_PAGER, else PAGER, else less or more, whichever is on
# PATH, else cat. PATH's folder, HELP_PAGER, PAGER, the pager chosen,
# separated by "|" ("-" for a setting not set).
pagers="
path-none|-|-|cat
path-more|-|-|more
path-less|-|-|less
path-none|less -R|more|less -R
path-none|-|more|more
path-none||more|more
path-less||-|less
"
while IFS='|' read -r path help_pager pager expected; do
  [ -n "$path" ] || continue
  settings=(PATH="$work/$path")
  [ "$help_pager" = - ] || settings+=("HELP_PAGER=$help_pager")
  [ "$pager" = - ] || settings+=("PAGER=$pager")
  timeout -k 5 20 env -i "${settings[@]}" "$script" 0 >"$work/out" 2>&1
  name="pager: PATH with $path, HELP_PAGER='$help_pager', PAGER='$pager': $expected"
  if [[ $(head -1 "$work/out") == "LANG=EN PAGER=$expected COMSPEC=/bin/sh "* ]]; then ok "$name"; else
    fail "$name"; cat "$work/out"; fi
done <<<"$pagers"

# The session's character set reaches the pager through LC_CTYPE, unless
# LC_ALL or LC_CTYPE already gives it.
ctypes="
fr_FR.UTF-8  -           -      fr_FR.UTF-8
fr_FR.UTF-8  de_DE.UTF-8 -      de_DE.UTF-8
fr_FR.UTF-8  -           C      unset
-            -           -      unset
"
while read -r lang lc_ctype lc_all expected; do
  [ -n "$lang" ] || continue
  settings=()
  [ "$lang" = - ] || settings+=("LANG=$lang")
  [ "$lc_ctype" = - ] || settings+=("LC_CTYPE=$lc_ctype")
  [ "$lc_all" = - ] || settings+=("LC_ALL=$lc_all")
  run "$script" "${settings[@]}"
  name="character set: LANG=$lang LC_CTYPE=$lc_ctype LC_ALL=$lc_all: LC_CTYPE=$expected"
  if [[ $(head -1 "$work/out") == *" LC_CTYPE=$expected "* ]]; then ok "$name"; else fail "$name"; cat "$work/out"; fi
done <<<"$ctypes"
# less reads the texts as UTF-8, unless the user names its character set.
for charset in - latin1; do
  settings=(LANG=de_DE.UTF-8)
  [ "$charset" = - ] || settings+=("LESSCHARSET=$charset")
  run "$script" "${settings[@]}"
  expected=${charset/-/utf-8}
  name="less's character set: LESSCHARSET=$charset: $expected"
  if [[ $(head -1 "$work/out") == *" LESSCHARSET=$expected" ]]; then ok "$name"; else fail "$name"; cat "$work/out"; fi
done

# The arguments reach HELP as they were given, and its status is the
# wrapper's. '$PATH' is a literal word: a wrapper that expanded it would
# hand on the test's PATH instead; nothing here reads a variable's value.
for status in 0 1 2 7; do
  timeout -k 5 20 env -i PATH="$bare" "$script" "$status" 'a b' '' '*' '$PATH' >"$work/out" 2>&1
  got=$?
  check_that "the arguments as given and HELP's status $status" \
    test "$got" = "$status" -a "$(sed -n 2p "$work/out")" = "[$status][a b][][*][\$PATH]"
done
# Called by its name without a folder: as 'sh velt-help' in its folder,
# as 'bash velt-help' elsewhere (bash looks along PATH), and found through
# an empty entry of PATH; each time the catalogs' folder is a whole path.
own="NLSPATH=$dir/bin/../NLS LC_CTYPE"
(cd "$dir/bin" && timeout -k 5 20 env -i PATH="$bare" sh velt-help 0 >"$work/out" 2>&1)
check_that "called as 'sh velt-help' in its folder" grep -qF " $own" "$work/out"
(cd "$dir/bin" && timeout -k 5 20 env -i PATH="$bare" sh ./velt-help 0 >"$work/out" 2>&1)
check_that "called as 'sh ./velt-help' in its folder" grep -qF " $own" "$work/out"
(cd / && timeout -k 5 20 env -i PATH="$dir/bin:$bare" bash velt-help 0 >"$work/out" 2>&1)
check_that "called as 'bash velt-help' from another folder, found on PATH" grep -qF " $own" "$work/out"
none=$work/path-none
for path in ":$none" "$none:" "$none::/nowhere"; do
  (cd "$dir/bin" && timeout -k 5 20 env -i PATH="$path" /bin/sh -c 'velt-help 0' >"$work/out" 2>&1)
  check_that "found through an empty entry of PATH='$path'" grep -qF " $own" "$work/out"
done
# Called through links (one relative, one absolute) from another folder.
mkdir "$work/links"
ln -s "$dir/bin/velt-help" "$work/links/absolute"
ln -s "../archive-ENDEFR/bin/velt-help" "$work/links/relative"
ln -s relative "$work/links/chained"
for link in absolute relative chained; do
  timeout -k 5 20 env -i PATH="$bare" LANG=fr "$work/links/$link" 0 >"$work/out" 2>&1
  check_that "called through a link ($link)" grep -q "^LANG=FR .* NLSPATH=.*/archive-ENDEFR/bin/\.\./NLS " "$work/out"
done
# Moved elsewhere, the archive's layout still finds its own help.
mv "$dir" "$work/moved"
timeout -k 5 20 env -i PATH="$bare" LANG=de_DE.UTF-8 "$work/moved/bin/velt-help" 0 >"$work/out" 2>&1
check_that "the archive's folder moved elsewhere" grep -q "^LANG=DE .* NLSPATH=$work/moved/bin/\.\./NLS " "$work/out"

# What velt-help answers itself, without HELP: the installation of three
# languages, moved above. answer NAME STATUS OUT ERR ARGS...: OUT and ERR
# are patterns for grep -x, one line each of the stream ("-" for an empty
# stream); HELP's stand-in must not have run.
dir=$work/moved script=$dir/bin/velt-help
answer() {
  local name=$1 status=$2 out=$3 err=$4 good=1
  shift 4
  timeout -k 5 20 env -i PATH="$bare" PAGER=cat "${settings[@]}" "$script" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$status" ] || { echo "status $got, expected $status"; good=0; }
  grep -q '^LANG=' "$work/out" && { echo "HELP ran"; good=0; }
  local stream expected
  for stream in out err; do
    if [ "$stream" = out ]; then expected=$out; else expected=$err; fi
    if [ "$expected" = - ]; then
      [ -s "$work/$stream" ] && { echo "standard $stream is not empty"; good=0; }
    else
      while IFS= read -r line; do
        grep -qx -e "$line" "$work/$stream" || { echo "no line '$line' in standard $stream"; good=0; }
      done <<<"$expected"
    fi
  done
  if [ $good = 1 ]; then ok "$name"; else
    fail "$name"; echo "standard output:"; cat "$work/out"; echo "standard error:"; cat "$work/err"; fi
}
settings=()
answer "--help prints its usage" 0 'Usage: velt-help \[TOPIC\]
.*-k, --search WORD.*' - --help
answer "-h prints its usage" 0 'Usage: velt-help \[TOPIC\]' - -h
answer "an unknown option" 1 - "velt-help: unknown option '-x': velt-help --help lists its options." -x
pointer='Type velt-help for the index of all topics, velt-help -k WORD to search them.'
# A topic the installation has no help for: the nearest names, those that
# begin with it first, else those within two letters of it.
while IFS='|' read -r typed nearest; do
  [ -n "$typed" ] || continue
  if [ -n "$nearest" ]; then near="Nearest topics: $nearest
"; else near=; fi
  answer "no help for '$typed': '$nearest'" 1 - "velt-help: no help for '$typed'
$near$pointer" "$typed"
done <<'TABLE'
xcpy|XCOPY
cop|COPY
Last|LASTDRIV
pth|PATH
zzzzz|
TABLE
check_that "no nearest topic: no line for them" test "$(grep -c . "$work/err")" = 2
# A topic that is there, in any case, also by its long name, reaches HELP
# as it was typed.
for typed in copy Copy COPY xcopy lastdriv lastdrive LastDrive mixed MIXED Mixed; do
  timeout -k 5 20 env -i PATH="$bare" "$script" "$typed" >"$work/out" 2>&1
  check_that "the topic '$typed' reaches HELP as typed" test "$(sed -n 2p "$work/out")" = "[$typed]"
done
# Beside a single topic, HELP gets what it gets: a path, more than one
# word, "/?" and a topic of a HELPPATH of the user's own.
for words in 'a\b' '/?' 'zzzzz zzzzz'; do
  read -ra typed <<<"$words"
  timeout -k 5 20 env -i PATH="$bare" "$script" "${typed[@]}" >"$work/out" 2>&1
  check_that "'$words' goes to HELP" grep -q '^LANG=EN ' "$work/out"
done
timeout -k 5 20 env -i PATH="$bare" HELPPATH=/elsewhere "$script" zzzzz >"$work/out" 2>&1
check_that "a topic of HELPPATH goes to HELP" test "$(sed -n 2p "$work/out")" = "[zzzzz]"
# -k and --search: the index lines of the topics whose text or whose index
# line holds the word, in any case, in the chosen language.
answer "-k a word of a topic's text" 0 'XCOPY     Copies folders' - -k xcopyword
answer "--search a word of an index line, in any case" 0 'COPY      Copies files
XCOPY     Copies folders' - --search COPIES
settings=(HELP_LANG=de)
answer "-k a word of the index in its language" 0 'COPY      Kopiert files
XCOPY     Kopiert folders' - -k kopiert
settings=(LANG=de_DE.UTF-8)
answer "-k in the language of the locale" 0 'PATH      Sets where programs are found' - -k UMLAUT
settings=()
answer "-k finds the German word in no English text" 1 - "velt-help: no topic holds 'umlaut'" -k umlaut
answer "-k without a word" 1 - "velt-help: -k needs a word to look for: velt-help -k WORD" -k
answer "-k with an empty word" 1 - "velt-help: --search needs a word to look for: velt-help --search WORD" --search ''
answer "-k with a word that looks like an option" 1 - "velt-help: no topic holds '-v'" -k -v

# A tree that is not whole: each error names what is missing, in the tree
# velt-help runs from, and HELP does not run.
broken=$work/broken
install "$broken/archive" "$broken/archive/bin/velt-help" EN
rm -r "$broken/archive/HELP"
script=$broken/archive/bin/velt-help
answer "an archive without HELP/" 2 - "velt-help: missing: $broken/archive/bin/../HELP/
velt-help: HELP's files are not whole in the folder it was unpacked into, $broken/archive/bin/..: install or unpack velt-help again." copy
answer "an archive without HELP/, its index" 2 - "velt-help: missing: $broken/archive/bin/../HELP/" 
rm "$broken/archive/bin/help"
answer "an archive without its program" 2 - "velt-help: missing: $broken/archive/bin/../bin/help $broken/archive/bin/../HELP/" copy
answer "--help still answers" 0 'Usage: velt-help \[TOPIC\]' - --help
install "$broken/deb/opt/velt" "$broken/deb/usr/bin/velt-help" EN
rm -r "$broken/deb/opt/velt"
script=$broken/deb/usr/bin/velt-help
answer "a .deb without /opt/velt" 2 - "velt-help: missing: $broken/deb/usr/bin/../../opt/velt/bin/help $broken/deb/usr/bin/../../opt/velt/HELP/
velt-help: HELP's files are not whole in $broken/deb/usr/bin/../../opt/velt, where the package installs HELP: install or unpack velt-help again."
# An installation whose path holds ";", which would split NLSPATH, is
# refused; a catalog relative to the current folder, where the second half
# would point, is never read.
install "$work/a;b/velt" "$work/a;b/velt/bin/velt-help" EN
mkdir -p "$work/b/velt/NLS"
script="$work/a;b/velt/bin/velt-help"
(cd "$work" && answer "an installation whose path holds ';'" 2 - "velt-help: the installation's path $work/a;b/velt/bin/.. holds a ';', which separates the
velt-help: folders of HELP's catalogs: move the installation to a path without one." copy)

# No fork on the way to HELP: velt-help's process runs no program and
# starts no other process; the next program it runs is HELP, in its place.
if command -v strace >/dev/null; then
  script=$dir/bin/velt-help
  timeout -k 5 20 env -i PATH="$bare" LANG=de_DE.UTF-8 strace -f -qq -e trace=process -o "$work/strace" \
    "$script" copy >"$work/out" 2>&1
  check_that "no fork: velt-help runs HELP in its own place and starts nothing else" \
    test "$(grep -c 'clone\|fork' "$work/strace")/$(grep -c 'execve(' "$work/strace")/$(sed -n 2p "$work/out")" = "0/2/[copy]"
  for typed in xcpy -h; do
    timeout -k 5 20 env -i PATH="$bare" strace -f -qq -e trace=process -o "$work/strace" "$script" "$typed" >/dev/null 2>&1
    check_that "no fork: '$typed' is answered by the shell alone" \
      test "$(grep -c 'clone\|fork' "$work/strace")/$(grep -c 'execve(' "$work/strace")" = 0/1
  done
else
  echo "strace is not installed: the forks are not counted"
fi
finish
