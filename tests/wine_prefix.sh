#!/usr/bin/env bash
# The Wine prefix of the Windows tests, so that they never run in the
# user's: a temporary one, made before the tests and removed after them.
# HELP_WINEPREFIX may name a prefix to start from (one with settings to test
# under); it is only read: the tests run in a temporary copy of it.
# (WINEPREFIX itself is not looked at: it is the user's setting.) The path
# of the temporary prefix is kept in the file STATE of the build tree, and
# the prefix holds a mark, so that only a prefix made here is ever removed.
# Usage: wine_prefix.sh make STATE WINE
#        wine_prefix.sh remove STATE WINE
#        wine_prefix.sh run STATE WINE COMMAND...   (COMMAND with WINEPREFIX set)
set -u
action=$1 state=$2 wine=$3
shift 3
mark=.help-test-prefix
export WINEDEBUG=-all
# Wine would otherwise put menu entries and file types of the prefix into
# the user's desktop settings.
export WINEDLLOVERRIDES=winemenubuilder.exe=d

ours() { [ -n "$1" ] && [ -f "$1/$mark" ]; }

# remove_prefix WINE DIR: ends the prefix's server, then removes it.
remove_prefix() {
  local server
  server=$(dirname "$1")/wineserver
  [ -x "$server" ] || server=wineserver
  WINEPREFIX=$2 timeout -k 5 30 "$server" -k 2>/dev/null
  WINEPREFIX=$2 timeout -k 5 30 "$server" -w 2>/dev/null
  rm -rf "$2"
}

# new_prefix WINE: makes a prefix in a temporary folder, a copy of
# HELP_WINEPREFIX's when it is set, and prints its path. Wine's first start
# in it takes a while; it is done once, before the tests start many programs
# at a time.
new_prefix() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/help-wine-XXXXXX") || return 1
  if [ -n "${HELP_WINEPREFIX:-}" ] && ! cp -a "$HELP_WINEPREFIX/." "$dir/"; then
    rm -rf "$dir"
    return 1
  fi
  touch "$dir/$mark"
  WINEPREFIX=$dir timeout -k 5 120 "$1" cmd /c exit >/dev/null 2>&1
  echo "$dir"
}

case $action in
make)
  if [ -n "${HELP_WINEPREFIX:-}" ] && [ ! -f "$HELP_WINEPREFIX/system.reg" ]; then
    echo "wine_prefix.sh: HELP_WINEPREFIX=$HELP_WINEPREFIX is not a Wine prefix" >&2
    exit 1
  fi
  # A prefix left by an interrupted run is removed first.
  old=$(cat "$state" 2>/dev/null)
  ours "$old" && remove_prefix "$wine" "$old"
  dir=$(new_prefix "$wine") || exit 1
  echo "$dir" >"$state"
  ;;
remove)
  dir=$(cat "$state" 2>/dev/null)
  ours "$dir" && remove_prefix "$wine" "$dir"
  rm -f "$state"
  ;;
run)
  dir=$(cat "$state" 2>/dev/null)
  if ours "$dir"; then
    WINEPREFIX=$dir exec "$@"
  fi
  # Outside the tests' run, as when CTest lists the tests of a program
  # before any test has started: a prefix for this one command.
  dir=$(new_prefix "$wine") || exit 1
  WINEPREFIX=$dir "$@"
  status=$?
  remove_prefix "$wine" "$dir"
  exit $status
  ;;
*)
  echo "wine_prefix.sh: unknown action $action" >&2
  exit 2
  ;;
esac
