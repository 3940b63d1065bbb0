#!/usr/bin/env bash
# velt-help in installations of its own: a stand-in for HELP's program in
# bin/ that prints the settings it was given and its arguments, and ends
# with the status that its first argument names. The language table, the
# pager, the settings and the status, for both layouts: the script beside
# the program (an unpacked archive) and in usr/bin with the program in
# opt/velt (the .deb).
# Usage: velt-help_test.sh SOURCE_DIR
set -u
source=$1
. "$source/tests/shared/lib.sh"
work=$(mktemp -d) || exit 1
case $work in '' | /) echo "refusing the folder '$work'"; exit 1 ;; esac
trap 'rm -rf "$work"' EXIT
ulimit -f 1024

# install DIR SCRIPT LANGUAGE...: HELP's stand-in in DIR/bin, help in the
# LANGUAGEs, and the wrapper at SCRIPT.
install() {
  local dir=$1 script=$2 lang
  shift 2
  mkdir -p "$dir/bin" "$dir/HELP" "$dir/NLS" "${script%/*}"
  for lang in "$@"; do echo "index $lang" >"$dir/HELP/INDEX.$lang"; done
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
mkdir -p "$work/path-none"
bare=/usr/bin:/bin
# sh's own tools stay reachable: tr, and the shell itself.
for tool in tr sh printf; do
  [ -x "/usr/bin/$tool" ] && ln -sf "/usr/bin/$tool" "$work/path-none/$tool"
  [ -x "/bin/$tool" ] && ln -sf "/bin/$tool" "$work/path-none/$tool"
done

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
    if [ "$(head -1 "$work/out" | cut -d' ' -f1-4)" = "LANG=$expected PAGER=cat COMSPEC=/bin/sh NLSPATH=$velt/NLS" ]; then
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
  timeout -k 5 20 env -i "${settings[@]}" /bin/sh "$script" 0 >"$work/out" 2>&1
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
# Called by a relative path from its own folder, and by sh with its name.
(cd "$dir/bin" && timeout -k 5 20 env -i PATH="$bare" sh velt-help 0 >"$work/out" 2>&1)
check_that "called as 'sh velt-help' in its folder" grep -q '^LANG=EN .* NLSPATH=\./\.\./NLS ' "$work/out"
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
finish
