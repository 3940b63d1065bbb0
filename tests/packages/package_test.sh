#!/usr/bin/env bash
# Each package as a user gets it, unpacked or installed, and HELP run from
# it: the DOS ZIP under DOSBox (a home and a configuration of its own), the
# Windows ZIP under Wine (a prefix of its own), the .tar.gz unpacked and
# moved, the .deb checked by lintian, installed with dpkg (in a root of its
# own) and removed again, leaving nothing behind. Each is set up as its own
# text says and HELP run through the command that text names (INSTALL.BAT
# and HELP.EXE, VHELP.EXE, velt-help). Each package must hold exactly its
# files, HELP/ and NLS/ of the source whole. The texts HELP prints are made
# from the source by expected_texts.cmake into the check's own folder.
# Usage: package_test.sh PACKAGE_DIR SOURCE_DIR VERSION
set -u
. "$(dirname "$0")/../shared/lib.sh"
. "$(dirname "$0")/../dosbox/dosbox_run.sh"
. "$(dirname "$0")/../wine/wine_env.sh"
packages=$1 source=$2 version=$3
name=velt-help
work=$(mktemp -d) || exit 1
wine=/usr/lib/wine/wine64
prefix=
cleanup() {
  [ -n "$prefix" ] && wine_remove_prefix "$wine" "$prefix"
  rm -rf "$work"
}
trap cleanup EXIT
cmake -DSOURCE="$source" -DOUT="$work/texts" -P "$source/tests/shared/expected_texts.cmake" ||
  { echo "the expected texts could not be made"; exit 1; }
load_expected_texts "$work/texts/expected_texts.sh" UTF8 || exit 1
# The German usage screen as POSIX shows it and as DOS and Windows do.
usage_de=$usage_screen_DE
oem usage_de_oem "$usage_de" || exit 1
# A French topic, whose letters each host shows in its own bytes.
french=$source/HELP/FOR.FR
oem_file "$french" "$work/french.oem" || exit 1
# A copy of the help tree, as a package holds it, must read back to the
# source: the same texts in the bytes of its host, its indexes naming the
# host's command.
tree_reads_back() {
  local what=$1 velt=$2 eol=$3 form=$4 host=$5 dos=OFF
  [ "$host" = dos ] && dos=ON
  if cmake -DDIR="$velt/HELP" -DEOL="$eol" -DFORM="$form" -DSOURCE="$source/HELP" -DHOST="$host" \
      -DALIASES="$source/cmake/help_aliases.cmake" -DDOS="$dos" \
      -DCATALOGS="$velt/NLS" -DCATALOG_SOURCE="$source/NLS" \
      -P "$source/tests/help_files/help_files.cmake" >"$work/tree.log" 2>&1; then
    ok "$what: its help and catalog files read back to the source"
  else
    fail "$what: its help and catalog files read back to the source:"; tail -20 "$work/tree.log"
  fi
}

# The files every package holds besides its own: HELP/ and NLS/ whole, and
# the topics' other names (cut to eight letters in the DOS ZIP).
shipped() {
  { (cd "$source" && find HELP NLS -type f)
    cmake -DHELP_DIR="$source/HELP" -DDOS="${2:-OFF}" -P "$source/cmake/help_aliases.cmake" | sed 's|^|HELP/|'
  } | sed "s|^|$1|"
}
# same_files NAME LISTING EXPECTED...: the package holds exactly these files.
same_files() {
  local what=$1 listing=$2
  shift 2
  if diff <(printf '%s\n' "$@" | sort) <(grep -v '/$' "$listing" | sed 's|^\./||' | sort) >"$work/diff"; then
    ok "$what holds its files and no other"
  else
    fail "$what: files (< missing, > not expected):"; cat "$work/diff"
  fi
}

# The DOS ZIP, installed under DOSBox by following INSTALL.TXT as it is
# written: unpacked into C:\TEMP\VELT, INSTALL.BAT run there, the lines it
# prints, which must be those of INSTALL.TXT, set as AUTOEXEC.BAT would,
# and HELP called as INSTALL.TXT says for DOSBox.
zip=$packages/$name-$version-dos.zip
drive=$work/dos/c unpacked=$work/dos/c/TEMP/VELT
mkdir -p "$unpacked"
unzip -Z1 "$zip" >"$work/dos/list"
mapfile -t expected < <(shipped "" ON)
same_files "the DOS ZIP" "$work/dos/list" BIN/HELP.EXE BIN/PAGE.EXE BIN/VHELP.BAT INSTALL.BAT INSTALL.TXT LICENSE.TXT \
  "${expected[@]}"
if grep -v '/$' "$work/dos/list" | grep -Evq '^([A-Z]+/)?[A-Za-z0-9_-]{1,8}(\.[A-Za-z0-9_-]{1,3})?$'; then
  fail "the DOS ZIP holds a name that is not 8.3"
else
  ok "the DOS ZIP's names are 8.3"
fi
unzip -q "$zip" -d "$unpacked"
lf_alone=0
for file in $(grep -v '/$' "$work/dos/list" | grep -v '\.EXE$'); do
  text=$unpacked/$file
  if [ "$(tr -cd '\n' <"$text" | wc -c)" != "$(grep -c $'\r$' "$text")" ] ||
    [ "$(tail -c 2 "$text" | od -An -tx1 | tr -d ' ')" != 0d0a ]; then
    echo "$file: a line that does not end in CR LF"; lf_alone=1
  fi
done
[ $lf_alone = 0 ] && ok "the DOS ZIP's texts end their lines in CR LF" || fail "the DOS ZIP's texts end their lines in CR LF"
# steps SECTION: the commands of one step of INSTALL.TXT ("1.", "2.") or
# of its section UNDER DOSBOX, the lines indented by five blanks.
tr -d '\r' <"$unpacked/INSTALL.TXT" >"$work/install.txt"
steps() {
  awk -v at="$1" '
    /^[0-9]\. / || /^[A-Z][A-Z ]+$/ { inside = (index($0, at) == 1) }
    inside && /^     [^ ]/ { sub(/^     /, ""); print }' "$work/install.txt"
}
mapfile -t step1 < <(steps "1.")
mapfile -t step2 < <(steps "2.")
mapfile -t dosbox < <(steps "UNDER DOSBOX")
check_that "INSTALL.TXT: step 1 goes to C:\\TEMP\\VELT and runs INSTALL C:\\VELT" \
  test "${step1[*]}" = 'C: CD \TEMP\VELT INSTALL C:\VELT'
check_that "INSTALL.TXT: step 2 sets PATH, NLSPATH, LANG and PAGER=PAGE" \
  test "${step2[*]}" = 'SET PATH=%PATH%;C:\VELT\BIN SET NLSPATH=C:\VELT\NLS SET LANG=EN SET PAGER=PAGE'
check_that "INSTALL.TXT: under DOSBox HELP is called as VHELP" test "${dosbox[*]}" = 'VHELP COPY'
# Step 1, its INSTALL with its output in a file (COMMAND /C: a batch
# file's output is redirected only so); then INSTALL again into the folder
# it made, into a folder of other files, without a folder, with /?, with a
# path that holds a blank, with relative paths and one without its drive,
# and from another folder than its own.
mkdir "$drive/OTHER"
printf 'a file of the user'"'"'s\r\n' >"$drive/OTHER/MINE.TXT"
{
  printf '%s\r\n' '@echo off' "${step1[@]:0:2}" "COMMAND /C ${step1[2]} > C:\\INSTALL.OUT" \
    'COMMAND /C INSTALL C:\VELT > C:\AGAIN.OUT' 'COMMAND /C INSTALL C:\OTHER > C:\OTHER.OUT' \
    'COMMAND /C INSTALL > C:\USAGE.OUT' 'COMMAND /C INSTALL /? > C:\ASKED.OUT' \
    'COMMAND /C INSTALL "C:\Q DIR" > C:\BLANK.OUT' 'COMMAND /C INSTALL SUB > C:\SUB.OUT' \
    'COMMAND /C INSTALL ..\UP > C:\UP.OUT' 'COMMAND /C INSTALL C:SUB > C:\CSUB.OUT' \
    'COMMAND /C INSTALL \ROOT > C:\ROOT.OUT' \
    'CD \' 'COMMAND /C C:\TEMP\VELT\INSTALL C:\NEW > C:\NOTHERE.OUT' 'exit'
} >"$drive/RUN.BAT"
dosbox_run "$work/dos" "$drive" 120 || { fail "DOSBox did not end by itself:"; cat "$work/dos/dosbox.log"; }
installed=$drive/VELT
# DOS's COPY writes names in capitals (help.DE becomes HELP.DE): the
# names are compared in any case, each pair of files byte for byte.
# VHELP.BAT gets its last line from INSTALL, and is compared below.
listing() { (cd "$1" 2>/dev/null && find . -type f ! -name INSTALL.BAT ! -name VHELP.BAT | awk '{ print toupper($0), $0 }' | sort); }
listing "$unpacked" >"$work/dos/unpacked.list"
listing "$installed" >"$work/dos/installed.list"
if cmp -s <(cut -d' ' -f1 "$work/dos/unpacked.list") <(cut -d' ' -f1 "$work/dos/installed.list") &&
  paste -d' ' "$work/dos/unpacked.list" "$work/dos/installed.list" | while read -r _ from _ to; do
    cmp -s "$unpacked/$from" "$installed/$to" || exit 1
  done; then
  ok "INSTALL C:\\VELT copies every file of the ZIP but INSTALL.BAT"
else
  fail "INSTALL C:\\VELT copies every file of the ZIP but INSTALL.BAT:"
  diff "$work/dos/unpacked.list" "$work/dos/installed.list" | head
fi
tr -d '\r' <"$drive/INSTALL.OUT" | sed -n 's/^  \(SET .*\)$/\1/p' >"$work/dos/printed"
expect_file "INSTALL C:\\VELT prints the lines of step 2" <(printf '%s\n' "${step2[@]}") "$work/dos/printed"
check_that "INSTALL into a folder that exists is refused" grep -q 'C:\\VELT exists already' "$drive/AGAIN.OUT"
check_that "INSTALL into a folder of other files is refused and leaves it as it was" \
  test "$(grep -c 'C:\\OTHER exists already' "$drive/OTHER.OUT")/$(ls "$drive/OTHER")" = 1/MINE.TXT
check_that "INSTALL without a folder tells how to call it" grep -q '^  INSTALL folder' "$drive/USAGE.OUT"
check_that "INSTALL /? prints INSTALL's own usage and makes nothing" \
  test "$(tr -d '\r' <"$drive/ASKED.OUT" | grep -c '^  INSTALL folder$\|cannot\|IF\|MD')/$(ls "$unpacked" | tr '\n' ' ')" = \
  "1/$(grep -v '/$' "$work/dos/list" | cut -d/ -f1 | sort -u | tr '\n' ' ')"
expect_file "INSTALL /? prints the same usage as INSTALL alone" "$drive/USAGE.OUT" "$drive/ASKED.OUT"
# refused OUTPUT WHY MADE...: INSTALL printed the line of WHY, and none of
# the folders MADE (relative to the drive) was made or kept.
refused() {
  local output=$1 why=$2 made
  shift 2
  for made in "$@"; do [ -e "$drive/$made" ] && return 1; done
  grep -q "$why" "$drive/$output"
}
check_that "INSTALL \"C:\\Q DIR\": a path with a blank is refused, and makes nothing" \
  refused BLANK.OUT 'INSTALL: name one folder, without blanks' Q 'Q DIR' '"C:' 
check_that "INSTALL SUB: a relative path is refused and removed" \
  refused SUB.OUT 'INSTALL: SUB is not a whole path' TEMP/VELT/SUB
check_that "INSTALL ..\\UP: a relative path is refused and removed" \
  refused UP.OUT 'INSTALL: ..\\UP is not a whole path' TEMP/UP
check_that "INSTALL C:SUB: a path relative to a drive's folder is refused and removed" \
  refused CSUB.OUT 'INSTALL: C:SUB is not a whole path' TEMP/VELT/SUB
check_that "INSTALL \\ROOT: a path without its drive is refused and removed" \
  refused ROOT.OUT 'INSTALL: \\ROOT has no drive' ROOT
# VHELP.BAT, completed by INSTALL, calls HELP.EXE by the whole path.
expect_file "INSTALL completes VHELP.BAT with the call of HELP.EXE by its whole path" \
  <(cat "$unpacked/BIN/VHELP.BAT"; printf 'C:\\VELT\\BIN\\HELP.EXE %%1 %%2 %%3 %%4 %%5 %%6 %%7 %%8 %%9\r\n') \
  "$installed/BIN/VHELP.BAT"
check_that "INSTALL away from its files is refused and makes nothing" \
  test "$(grep -c 'no BIN\\HELP.EXE here' "$drive/NOTHERE.OUT")" = 1 -a ! -e "$drive/NEW"
tree_reads_back "the DOS ZIP installed" "$installed" CRLF OEM dos
# Step 2's lines as INSTALL printed them, then the first topic as
# INSTALL.TXT calls it under DOSBox (PAGE, its output a file, copies it
# whole); then HELP in each language, its catalog along NLSPATH, and PAGE
# named without its folder.
mapfile -t printed <"$work/dos/printed"
{
  printf '%s\r\n' '@echo off' "${printed[@]}" "COMMAND /C ${dosbox[0]} > C:\\FIRST.TXT"
  printf '%s\r\n' 'set PAGER=TYPE' 'set LANG=EN' 'C:\VELT\BIN\HELP.EXE help > C:\EN.TXT' \
    'set LANG=DE' 'C:\VELT\BIN\HELP.EXE > C:\DE.TXT' \
    'set LANG=FR' 'C:\VELT\BIN\HELP.EXE for > C:\FR.TXT' 'set LANG=DE' \
    'set COMSPEC=C:\NONE.COM' 'C:\VELT\BIN\HELP.EXE > C:\NOSHELL.TXT' 'set COMSPEC=Z:\COMMAND.COM' \
    'set LANG=EN' 'set PAGER=PAGE' 'C:\VELT\BIN\HELP.EXE help > C:\PAGE.TXT' \
    'exit'
} >"$drive/RUN.BAT"
dosbox_run "$work/dos" "$drive" 120 || { fail "DOSBox did not end by itself:"; cat "$work/dos/dosbox.log"; }
expect_file "the DOS ZIP: after INSTALL and its lines, VHELP COPY through PAGE" "$installed/HELP/COPY.EN" "$drive/FIRST.TXT"
expect_file "the DOS ZIP: HELP help shows the manual" "$installed/HELP/HELP.EN" "$drive/EN.TXT"
expect_file "the DOS ZIP: HELP in German shows the German index" "$installed/HELP/INDEX.DE" "$drive/DE.TXT"
expect_file "the DOS ZIP: a French topic through TYPE, in code page 850 bytes" "$work/french.oem" "$drive/FR.TXT"
failure_line fail_type_de TYPE "$failure_text_DE"
oem fail_type_de "$fail_type_de" || exit 1
expect_file "the DOS ZIP: its German catalog along NLSPATH" \
  <(printf '%s' "$fail_type_de") "$drive/NOSHELL.TXT"
expect_file "the DOS ZIP: PAGE, found along PATH, copies the manual whole to a file" \
  "$installed/HELP/HELP.EN" "$drive/PAGE.TXT"

# The Windows ZIP, unpacked as README.TXT says into a folder whose path
# holds a blank, C:\My Tools\VELT of a Wine prefix of its own, that folder
# on the PATH (WINEPATH), and HELP run through VHELP.EXE in the session's
# LANG, as Wine hands it on.
zip=$packages/$name-$version-windows.zip
prefix=$(mktemp -d "$work/wine-XXXXXX") || exit 1
wine_new_prefix "$wine" "$prefix" || { fail "no Wine prefix could be made in $prefix"; exit 1; }
unzip -Z1 "$zip" >"$work/windows.list"
mapfile -t expected < <(shipped "")
same_files "the Windows ZIP" "$work/windows.list" bin/help.exe LICENSE.txt README.TXT VHELP.EXE "${expected[@]}"
velt="$prefix/drive_c/My Tools/VELT"
mkdir -p "$velt"
unzip -q "$zip" -d "$velt"
tree_reads_back "the Windows ZIP" "$velt" CRLF OEM win32
for file in README.TXT LICENSE.txt; do
  check_that "the Windows ZIP: $file ends its lines in CR LF" \
    test "$(tr -cd '\n' <"$velt/$file" | wc -c)" = "$(grep -c $'\r$' "$velt/$file")"
done
grep -q '^  *set PATH=%PATH%;C:\\VELT'$'\r''$' "$velt/README.TXT" && grep -q 'VHELP COPY' "$velt/README.TXT" &&
  ok "README.TXT gives the setup" || fail "README.TXT gives the setup"
vhelp() { wine_in "$prefix" env WINEPATH='C:\My Tools\VELT' "$@" </dev/null; }
# Wine's MORE puts its prompt into the text even when it writes to a file:
# its first screen is compared.
vhelp env -u PAGER LANG=C.UTF-8 timeout -k 5 60 "$wine" cmd /c vhelp copy >"$work/windows.out" 2>"$work/windows.err"
expect_file "the Windows ZIP: VHELP copy under LANG=C.UTF-8 shows COPY's first screen through MORE" \
  <(head -20 "$velt/HELP/COPY.EN") <(head -20 "$work/windows.out")
vhelp env PAGER=TYPE LANG=C.UTF-8 timeout -k 5 60 "$wine" cmd /c vhelp copy >"$work/windows.out" 2>"$work/windows.err"
expect_file "the Windows ZIP: VHELP copy with PAGER=TYPE shows COPY" "$velt/HELP/COPY.EN" "$work/windows.out"
vhelp env PAGER=TYPE LANG=fr_FR.UTF-8 timeout -k 5 60 "$wine" cmd /c vhelp for >"$work/windows.out" 2>"$work/windows.err"
expect_file "the Windows ZIP: a French topic under LANG=fr_FR.UTF-8, in code page 850 bytes" "$work/french.oem" "$work/windows.out"
vhelp env LANG=de_DE.UTF-8 timeout -k 5 60 "$wine" cmd /c vhelp '/?' >"$work/windows.out" 2>"$work/windows.err"
status=$?
expect_file "the Windows ZIP: its German catalog under LANG=de_DE.UTF-8" <(printf '%s' "$usage_de_oem") "$work/windows.err"
check_that "the Windows ZIP: VHELP /? ends with status 0" test $status = 0
vhelp env LANG=DE timeout -k 5 60 "$wine" 'C:\My Tools\VELT\VHELP.EXE' one two >"$work/windows.out" 2>&1
check_that "the Windows ZIP: VHELP.EXE called by its path ends with HELP's status" test $? = 1
grep -q 'Space shows the next screen' "$velt/README.TXT" &&
  ok "README.TXT names MORE's keys" || fail "README.TXT names MORE's keys"
# VHELP's languages: the session's LANG ("-" for none) and the index shown.
while read -r lang index; do
  [ -n "$lang" ] || continue
  if [ "$lang" = - ]; then setting=(-u LANG); else setting=("LANG=$lang"); fi
  vhelp env "${setting[@]}" PAGER=TYPE timeout -k 5 60 "$wine" cmd /c vhelp >"$work/windows.out" 2>"$work/windows.err"
  expect_file "the Windows ZIP: VHELP under LANG=$lang shows the index in $index" "$velt/HELP/INDEX.$index" "$work/windows.out"
done <<'TABLE'
-            EN
C.UTF-8      EN
XX           EN
de_DE.UTF-8  DE
es           ES
FR           FR
TABLE

# The Linux packages' files besides the program and its help tree.
linux_folder=(bin/help bin/velt-help LICENSE README share/man/man1/velt-help.1
  share/bash-completion/completions/velt-help)
linux_deb=(opt/velt/bin/help usr/bin/velt-help usr/share/man/man1/velt-help.1.gz
  usr/share/bash-completion/completions/velt-help "usr/share/doc/$name/copyright"
  "usr/share/doc/$name/changelog.gz" "usr/share/doc/$name/README" "usr/share/lintian/overrides/$name")
# run_linux VELT-HELP HELP-TREE: the command on the PATH as a user calls it
# after installing: nothing set but PATH and HOME (the pager is then less
# or more, which write a file out whole to a file), and the locale's or
# HELP_LANG's language.
run_linux() {
  local command=$1 velt=$2
  local session=(env -i PATH=/usr/bin:/bin HOME="$work/home" TERM=dumb)
  mkdir -p "$work/home"
  "${session[@]}" timeout -k 5 30 "$command" copy >"$work/linux.out" 2>"$work/linux.err" </dev/null
  expect_file "$where: velt-help copy shows COPY through the pager it finds" "$source/HELP/COPY.EN" "$work/linux.out"
  "${session[@]}" LANG=C.UTF-8 HELP_PAGER=cat timeout -k 5 30 "$command" help >"$work/linux.out"
  expect_file "$where: velt-help help under LANG=C.UTF-8 shows the manual" "$source/HELP/HELP.EN" "$work/linux.out"
  "${session[@]}" LANG=fr_FR.UTF-8 PAGER=cat timeout -k 5 30 "$command" for >"$work/linux.out"
  expect_file "$where: a French topic under LANG=fr_FR.UTF-8, in UTF-8" "$french" "$work/linux.out"
  "${session[@]}" LANG=fr_FR.UTF-8 HELP_LANG=de timeout -k 5 30 "$command" '/?' 2>"$work/linux.err"
  expect_file "$where: its German catalog under HELP_LANG=de" <(printf '%s' "$usage_de") "$work/linux.err"
  "${session[@]}" timeout -k 5 30 "$command" one two 2>/dev/null
  check_that "$where: velt-help ends with HELP's status" test $? = 1
  # What velt-help answers itself from the installed index and texts.
  "${session[@]}" timeout -k 5 30 "$command" xcpy >"$work/linux.out" 2>"$work/linux.err"
  check_that "$where: velt-help xcpy names XCOPY, runs no pager and ends with status 1" \
    test $?/"$(grep -c '^Nearest topics: XCOPY$' "$work/linux.err")"/"$(wc -c <"$work/linux.out")" = 1/1/0
  "${session[@]}" LANG=de_DE.UTF-8 timeout -k 5 30 "$command" -k xcopy >"$work/linux.out"
  check_that "$where: velt-help -k xcopy lists XCOPY's line of the German index" \
    grep -qxF "$(sed -n 's/^  \(XCOPY .*\)$/\1/p' "$source/HELP/INDEX.DE")" "$work/linux.out"
  tree_reads_back "$where" "$velt" LF UTF8 posix
}
# Topic names completed by bash from the index of the velt-help on PATH.
completes() {
  local completion=$1 bin=$2 got
  got=$(env -i PATH="$bin:/usr/bin:/bin" bash -c '. "$1" && COMP_WORDS=(velt-help xc) COMP_CWORD=1 &&
    _velt_help && echo "${COMPREPLY[*]}"' - "$completion")
  check_that "$where: bash completes 'velt-help xc' to xcopy" test "$got" = xcopy
}

# The .tar.gz: one folder of its own name, unpacked, then moved elsewhere
# (into a path with a blank), where it still works.
tgz=$packages/$name-$version-linux-$(uname -m).tar.gz
folder=$name-$version-linux-$(uname -m)
mkdir -p "$work/tgz" "$work/moved here"
tar -tzf "$tgz" >"$work/tgz.list"
mapfile -t expected < <(shipped "$folder/")
same_files "the .tar.gz" "$work/tgz.list" "${linux_folder[@]/#/$folder/}" "${expected[@]}"
tar -xzf "$tgz" -C "$work/tgz"
mv "$work/tgz/$folder" "$work/moved here/velt"
where="the .tar.gz moved" run_linux "$work/moved here/velt/bin/velt-help" "$work/moved here/velt"
where="the .tar.gz moved" completes "$work/moved here/velt/share/bash-completion/completions/velt-help" \
  "$work/moved here/velt/bin"
expect_file "the .tar.gz: the licence" "$source/LICENSE" "$work/moved here/velt/LICENSE"

# The .deb, installed and removed by dpkg in a root of its own (its own
# database and log too), so that the machine's /opt and package database
# are never touched, and the check needs no root.
deb=$packages/${name}_${version}_$(dpkg --print-architecture).deb
root=$work/deb
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
deb_dpkg() { timeout -k 5 120 dpkg --force-not-root --root="$root" --log="$work/dpkg-history.log" "$@"; }
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/deb.list"
mapfile -t expected < <(shipped opt/velt/)
same_files "the .deb" "$work/deb.list" "${linux_deb[@]}" "${expected[@]}"
dpkg-deb -f "$deb" Description >"$work/description"
check_that "the .deb: its Description has lines of at most 80 columns and a paragraph below the synopsis" \
  test "$(awk 'length > 80' "$work/description")" = "" -a "$(wc -l <"$work/description")" -gt 2
# lintian's temporary files (a database of file types it leaves behind) in
# the test's own folder.
mkdir -p "$work/lintian-tmp"
if ! command -v lintian >/dev/null; then
  fail "the .deb: lintian is not installed"
elif TMPDIR=$work/lintian-tmp timeout -k 5 300 lintian --pedantic -I --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" \
  2>"$work/lintian.err" && [ ! -s "$work/lintian.log" ]; then
  ok "the .deb: lintian --pedantic -I reports nothing that is not overridden"
else
  fail "the .deb: lintian --pedantic -I reports nothing that is not overridden:"; cat "$work/lintian.log" "$work/lintian.err"
fi
check_that "the .deb recommends bash-completion" test "$(dpkg-deb -f "$deb" Recommends)" = bash-completion
if deb_dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then
  ok "the .deb installs"
  where="the .deb" run_linux "$root/usr/bin/velt-help" "$root/opt/velt"
  where="the .deb" completes "$root/usr/share/bash-completion/completions/velt-help" "$root/usr/bin"
  expect_file "the .deb: the licence where Debian keeps it" "$source/LICENSE" "$root/usr/share/doc/$name/copyright"
  check_that "the .deb: its README is the one for Linux users, without a DOS path" \
    test "$(grep -c '^  velt-help copy ' "$root/usr/share/doc/$name/README")/$(grep -c 'C:' "$root/usr/share/doc/$name/README")" = 1/0
  zcat "$root/usr/share/doc/$name/changelog.gz" | head -1 >"$work/changelog"
  check_that "the .deb: its changelog names this version" grep -q "^$name ($version) " "$work/changelog"
  MANWIDTH=80 timeout -k 5 30 man --warnings -l "$root/usr/share/man/man1/velt-help.1.gz" >"$work/man.out" 2>"$work/man.err"
  check_that "the .deb: its manual page shows without a warning" \
    test ! -s "$work/man.err" -a "$(grep -c 'EXIT STATUS\|ENVIRONMENT\|FILES' "$work/man.out")" = 3
else
  fail "the .deb installs:"; cat "$work/dpkg.log"
fi
if deb_dpkg -r "$name" >"$work/dpkg.log" 2>&1; then
  left=$(cd "$root" && find . -path ./var -prune -o ! -type d -print)
  if [ -z "$left" ] && ! dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' "$name" 2>/dev/null |
    grep -q 'ok installed'; then
    ok "the .deb is removed and leaves nothing"
  else
    fail "the .deb left:"; echo "$left"
  fi
else
  fail "the .deb is removed:"; cat "$work/dpkg.log"
fi

finish
