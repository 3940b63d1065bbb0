# Sourced by the Windows tests: Wine prefixes of their own, which reach
# nothing of the user's. A prefix made here has a home of its own inside it
# (DIR/.home), so that the folders Wine links into the Windows user's
# profile (Desktop, Documents, Downloads) and its desktop settings lie in
# the prefix, not in the user's home; menu entries and file types are not
# made at all.
export WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d

# wine_in DIR COMMAND...: runs COMMAND with the prefix DIR, its home and its
# temporary folder; `wine_in DIR exec COMMAND...` puts it in the shell's
# place. Debian's Wine server makes its socket's folder in TMPDIR and writes
# that folder's name into the prefix (DIR/wineserver): in DIR/.tmp it goes
# with the prefix, and so does what a test puts there.
# Address randomization is off for Wine and everything it starts: Debian's
# wine64 loader has no preloader and lies at 0x7d000000, and the kernel puts
# its heap anywhere in the 1 GB above it, now and then over 0x7ffe0000,
# where Wine must map the shared user data; that launch then fails at once
# ("failed to map the shared user data"), a test with no output or a
# program that cmd.exe "can't recognize". Without randomization the heap
# lies right behind the loader.
wine_in() {
  local dir=$1
  shift
  mkdir -p "$dir/.tmp" || return 1  # also in a prefix an older run made
  local run=(env WINEPREFIX="$dir" HOME="$dir/.home" TMPDIR="$dir/.tmp"
    XDG_CONFIG_HOME="$dir/.home/.config" XDG_DATA_HOME="$dir/.home/.local/share"
    XDG_CACHE_HOME="$dir/.home/.cache" setarch "$(uname -m)" -R)
  if [ "$1" = exec ]; then
    shift
    exec "${run[@]}" "$@"
  fi
  "${run[@]}" "$@"
}

# wine_new_prefix WINE DIR [TEMPLATE]: makes the empty folder DIR a prefix,
# a copy of the prefix TEMPLATE when one is given (only read). The copy's
# links into its owner's home (Desktop, Documents, but also Templates deep
# in AppData) become empty folders, at any depth. Wine's first start in it
# takes a while: it is done here, before the tests start many programs.
wine_new_prefix() {
  local wine=$1 dir=$2 template=${3:-} link
  if [ -n "$template" ]; then
    cp -a "$template/." "$dir/" || return 1
    find "$dir/drive_c" -type l -print0 | while IFS= read -r -d '' link; do
      rm -f "$link" && mkdir -p "$link" || exit 1
    done || return 1
    [ -z "$(find "$dir/drive_c" -type l -print -quit)" ] || return 1
    # The template's record of its server's folder: a copy that kept it
    # would put its server beside the template's and every other copy's,
    # where a folder of a removed copy, named by the same inode number, can
    # be taken for its own.
    rm -f "$dir/wineserver"
  fi
  mkdir -p "$dir/.home" "$dir/.tmp"
  wine_in "$dir" timeout -k 5 120 "$wine" cmd /c exit >/dev/null 2>&1
}

# wine_remove_prefix WINE DIR: ends the prefix's server and waits for it,
# so that nothing writes into the prefix while it is removed; then removes it.
wine_remove_prefix() {
  local server
  server=$(dirname "$1")/wineserver
  [ -x "$server" ] || server=wineserver
  wine_in "$2" timeout -k 5 30 "$server" -k 2>/dev/null
  wine_in "$2" timeout -k 5 30 "$server" -w 2>/dev/null
  rm -rf "$2"
}
