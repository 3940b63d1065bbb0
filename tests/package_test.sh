#!/usr/bin/env bash
# Each package as a user gets it, unpacked or installed, and HELP run from
# it: the DOS ZIP under DOSBox (a home and a configuration of its own), the
# Windows ZIP under Wine (a prefix of its own), the .tar.gz unpacked, the
# .deb installed with dpkg (in a root of its own) and removed again, leaving
# nothing behind. Each package must hold exactly its files, HELP/ and NLS/ of
# the source whole. The texts HELP prints are made from the source by
# expected_texts.cmake into the check's own folder. The DOS ZIP's PAGE is
# HELP's pager there.
# Usage: package_test.sh PACKAGE_DIR SOURCE_DIR VERSION
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/dosbox_run.sh"
. "$(dirname "$0")/wine_env.sh"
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
cmake -DSOURCE="$source" -DOUT="$work/texts" -P "$source/tests/expected_texts.cmake" ||
  { echo "the expected texts could not be made"; exit 1; }
load_expected_texts "$work/texts/expected_texts.sh" UTF8 || exit 1
# The German usage screen as POSIX shows it and as DOS and Windows do.
usage_de=$usage_screen_DE
oem usage_de_oem "$usage_de" || exit 1
# A French topic, whose letters each host shows in its own bytes.
french=$source/HELP/FOR.FR
oem_file "$french" "$work/french.oem" || exit 1
# A copy of the help tree, as a package holds it, must read back to the
# source: the same texts in the bytes of its host.
tree_reads_back() {
  local what=$1 velt=$2 eol=$3 form=$4
  if cmake -DDIR="$velt/HELP" -DEOL="$eol" -DFORM="$form" -DSOURCE="$source/HELP" \
      -DCATALOGS="$velt/NLS" -DCATALOG_SOURCE="$source/NLS" \
      -P "$source/tests/help_files.cmake" >"$work/tree.log" 2>&1; then
    ok "$what: its help and catalog files read back to the source"
  else
    fail "$what: its help and catalog files read back to the source:"; tail -20 "$work/tree.log"
  fi
}

# The files every package holds besides its own: HELP/ and NLS/ whole.
shipped() { (cd "$source" && find HELP NLS -type f | sed "s|^|$1|") }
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

# The DOS ZIP, unpacked as C:\VELT of a DOSBox drive.
zip=$packages/$name-$version-dos.zip
mkdir -p "$work/dos/c/VELT"
unzip -Z1 "$zip" >"$work/dos/list"
mapfile -t expected < <(shipped "")
same_files "the DOS ZIP" "$work/dos/list" BIN/HELP.EXE BIN/PAGE.EXE INSTALL.TXT LICENSE.TXT "${expected[@]}"
if grep -v '/$' "$work/dos/list" | grep -Evq '^([A-Z]+/)?[A-Za-z0-9_-]{1,8}(\.[A-Za-z0-9_-]{1,3})?$'; then
  fail "the DOS ZIP holds a name that is not 8.3"
else
  ok "the DOS ZIP's names are 8.3"
fi
unzip -q "$zip" -d "$work/dos/c/VELT"
tree_reads_back "the DOS ZIP" "$work/dos/c/VELT" CRLF OEM
lf_alone=0
for file in $(grep -v '/$' "$work/dos/list" | grep -v '\.EXE$'); do
  text=$work/dos/c/VELT/$file
  if [ "$(tr -cd '\n' <"$text" | wc -c)" != "$(grep -c $'\r$' "$text")" ] ||
    [ "$(tail -c 2 "$text" | od -An -tx1 | tr -d ' ')" != 0d0a ]; then
    echo "$file: a line that does not end in CR LF"; lf_alone=1
  fi
done
[ $lf_alone = 0 ] && ok "the DOS ZIP's texts end their lines in CR LF" || fail "the DOS ZIP's texts end their lines in CR LF"
grep -q "SET NLSPATH=C:\\\\VELT\\\\NLS" "$work/dos/c/VELT/INSTALL.TXT" && grep -q "SET PAGER=" "$work/dos/c/VELT/INSTALL.TXT" &&
  ok "INSTALL.TXT gives the settings" || fail "INSTALL.TXT gives the settings"
printf '%s\r\n' '@echo off' 'set PAGER=TYPE' 'set LANG=EN' 'C:\VELT\BIN\HELP.EXE help > C:\EN.TXT' \
  'set LANG=DE' 'set NLSPATH=C:\VELT\NLS' 'C:\VELT\BIN\HELP.EXE > C:\DE.TXT' \
  'set LANG=FR' 'C:\VELT\BIN\HELP.EXE for > C:\FR.TXT' 'set LANG=DE' \
  'set COMSPEC=C:\NONE.COM' 'C:\VELT\BIN\HELP.EXE > C:\NOSHELL.TXT' 'set COMSPEC=Z:\COMMAND.COM' \
  'set LANG=EN' 'set PATH=Z:\;C:\VELT\BIN' 'set PAGER=PAGE' 'C:\VELT\BIN\HELP.EXE help > C:\PAGE.TXT' \
  'exit' \
  >"$work/dos/c/RUN.BAT"
dosbox_run "$work/dos" "$work/dos/c" 120 ||
  { fail "DOSBox did not end by itself:"; cat "$work/dos/dosbox.log"; }
expect_file "the DOS ZIP: HELP help shows the manual" "$work/dos/c/VELT/HELP/HELP.EN" "$work/dos/c/EN.TXT"
expect_file "the DOS ZIP: HELP in German shows the German index" "$work/dos/c/VELT/HELP/INDEX.DE" "$work/dos/c/DE.TXT"
expect_file "the DOS ZIP: a French topic through TYPE, in code page 850 bytes" "$work/french.oem" "$work/dos/c/FR.TXT"
failure_line fail_type_de TYPE "$failure_text_DE"
oem fail_type_de "$fail_type_de" || exit 1
expect_file "the DOS ZIP: its German catalog along NLSPATH" \
  <(printf '%s' "$fail_type_de") "$work/dos/c/NOSHELL.TXT"
# PAGE, found along PATH, copies the manual whole to a file.
expect_file "the DOS ZIP: PAGE as the pager shows the manual" \
  "$work/dos/c/VELT/HELP/HELP.EN" "$work/dos/c/PAGE.TXT"

# The Windows ZIP, unpacked as C:\VELT of a Wine prefix of its own.
zip=$packages/$name-$version-windows.zip
prefix=$(mktemp -d "$work/wine-XXXXXX")
wine_new_prefix "$wine" "$prefix"
unzip -Z1 "$zip" >"$work/windows.list"
mapfile -t expected < <(shipped "")
same_files "the Windows ZIP" "$work/windows.list" bin/help.exe LICENSE.txt "${expected[@]}"
unzip -q "$zip" -d "$prefix/drive_c/VELT"
tree_reads_back "the Windows ZIP" "$prefix/drive_c/VELT" CRLF OEM
wine_in "$prefix" env -u NLSPATH PAGER=TYPE LANG=EN timeout -k 5 60 "$wine" 'C:\VELT\bin\help.exe' help >"$work/windows.out" 2>"$work/windows.err"
expect_file "the Windows ZIP: HELP help shows the manual" "$prefix/drive_c/VELT/HELP/HELP.EN" "$work/windows.out"
wine_in "$prefix" env LANG=DE 'NLSPATH=C:\VELT\NLS' timeout -k 5 60 "$wine" 'C:\VELT\bin\help.exe' '/?' >"$work/windows.out" 2>"$work/windows.err"
expect_file "the Windows ZIP: its German catalog along NLSPATH" <(printf '%s' "$usage_de_oem") "$work/windows.err"
wine_in "$prefix" env -u NLSPATH PAGER=TYPE LANG=FR timeout -k 5 60 "$wine" 'C:\VELT\bin\help.exe' for >"$work/windows.out" 2>"$work/windows.err"
expect_file "the Windows ZIP: a French topic through TYPE, in code page 850 bytes" "$work/french.oem" "$work/windows.out"

# The .tar.gz, unpacked in a folder of its own.
tgz=$packages/$name-$version-linux-$(uname -m).tar.gz
mkdir "$work/tgz"
tar -tzf "$tgz" >"$work/tgz.list"
mapfile -t expected < <(shipped opt/velt/)
same_files "the .tar.gz" "$work/tgz.list" opt/velt/bin/help "usr/share/doc/$name/copyright" "${expected[@]}"
tar -xzf "$tgz" -C "$work/tgz"
run_linux() {
  local velt=$1
  shift
  env -i COMSPEC=/bin/sh PAGER=cat PATH=/usr/bin:/bin "$@" timeout -k 5 30 "$velt/bin/help" help >"$work/linux.out"
  expect_file "$where: HELP help shows the manual" "$source/HELP/HELP.EN" "$work/linux.out"
  env -i COMSPEC=/bin/sh PAGER=cat LANG=FR PATH=/usr/bin:/bin timeout -k 5 30 "$velt/bin/help" for >"$work/linux.out"
  expect_file "$where: a French topic through cat, in UTF-8" "$french" "$work/linux.out"
  env -i COMSPEC=/bin/sh LANG=DE NLSPATH="$velt/NLS" timeout -k 5 30 "$velt/bin/help" '/?' 2>"$work/linux.err"
  expect_file "$where: its German catalog along NLSPATH" <(printf '%s' "$usage_de") "$work/linux.err"
  tree_reads_back "$where" "$velt" LF UTF8
}
where="the .tar.gz" run_linux "$work/tgz/opt/velt"
expect_file "the .tar.gz: the licence" "$source/LICENSE" "$work/tgz/usr/share/doc/$name/copyright"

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
same_files "the .deb" "$work/deb.list" opt/velt/bin/help "usr/share/doc/$name/copyright" "${expected[@]}"
if deb_dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then
  ok "the .deb installs"
  where="the .deb" run_linux "$root/opt/velt"
  expect_file "the .deb: the licence where Debian keeps it" "$source/LICENSE" "$root/usr/share/doc/$name/copyright"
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
