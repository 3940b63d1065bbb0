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
#        wine_prefix.sh run STATE WINE COMMAND...   (COMMAND in the prefix, with its home)
set -u
action=$1 state=$2 wine=$3
shift 3
mark=.help-test-prefix
. "$(dirname "$0")/wine_env.sh"

ours() { [ -n "$1" ] && [ -f "$1/$mark" ]; }

# new_prefix WINE: makes a prefix in a temporary folder, a copy of
# HELP_WINEPREFIX's when it is set, and prints its path.
new_prefix() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/help-wine-XXXXXX") || return 1
  touch "$dir/$mark"
  if ! wine_new_prefix "$1" "$dir" "${HELP_WINEPREFIX:-}"; then
    rm -rf "$dir"
    return 1
  fi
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
  ours "$old" && wine_remove_prefix "$wine" "$old"
  dir=$(new_prefix "$wine") || exit 1
  echo "$dir" >"$state"
  ;;
remove)
  dir=$(cat "$state" 2>/dev/null)
  ours "$dir" && wine_remove_prefix "$wine" "$dir"
  rm -f "$state"
  ;;
run)
  dir=$(cat "$state" 2>/dev/null)
  if ours "$dir"; then
    wine_in "$dir" exec "$@"
  fi
  # Outside the tests' run, as when CTest lists the tests of a program
  # before any test has started: a prefix for this one command.
  dir=$(new_prefix "$wine") || exit 1
  wine_in "$dir" "$@"
  status=$?
  wine_remove_prefix "$wine" "$dir"
  exit $status
  ;;
*)
  echo "wine_prefix.sh: unknown action $action" >&2
  exit 2
  ;;
esac
