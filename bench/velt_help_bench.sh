#!/usr/bin/env bash
# What velt-help costs on top of HELP: the wall time of `velt-help copy`
# against `bin/help copy` run directly with the settings velt-help would
# give it (PAGER=cat, the language and catalogs of the installation), side
# by side in the layout of the .tar.gz, beside a script that does nothing
# but run HELP in its place (the least a shell script costs), and
# `velt-help xcpy`, a topic that is not there, which it answers itself. The wrapper should stay within
# 1.3 times HELP. Not a test: CI does not run it.
# Usage: bench/velt_help_bench.sh [build directory, default build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}

for tool in hyperfine python3; do
  command -v $tool >/dev/null || { echo "velt_help_bench.sh needs $tool (Debian: apt-get install $tool)" >&2; exit 1; }
done
[ -x "$build/bin/help" ] || { cmake --preset default && cmake --build --preset default; }

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$build/bin/help" dist/linux/velt-help "$work/bin/"
cp -r "$build/HELP" "$build/NLS" "$work/"
# The least any sh script in velt-help's place costs: one that only runs
# HELP in its place.
printf '#!/bin/sh\nexec "${0%%/*}/help" "$@"\n' >"$work/bin/floor"
chmod +x "$work/bin/floor"

# The same environment for both, which velt-help leaves as it is: HELP run
# directly gets exactly what velt-help hands it.
unset HELP_LANG HELP_PAGER HELPPATH LC_ALL LC_MESSAGES
export PAGER=cat COMSPEC=/bin/sh LANG=DE NLSPATH=$work/bin/../NLS LC_CTYPE=de_DE.UTF-8 LESSCHARSET=utf-8
hyperfine -N -i --warmup 50 --runs 2000 --export-json "$work/times.json" \
  "$work/bin/help copy" "$work/bin/velt-help copy" "$work/bin/floor copy" "$work/bin/velt-help xcpy" "/bin/sh -c :"
python3 - "$work/times.json" <<'PY'
import json, sys
direct, wrapped, floor, unknown, shell = json.load(open(sys.argv[1]))["results"]
ms = lambda r: r["median"] * 1e3
print(f"median: help copy {ms(direct):.3f} ms, velt-help copy {ms(wrapped):.3f} ms, "
      f"ratio {wrapped['median'] / direct['median']:.3f}; a script that only runs help {ms(floor):.3f} ms, "
      f"ratio {floor['median'] / direct['median']:.3f}; velt-help xcpy (no such topic) "
      f"{ms(unknown):.3f} ms; sh -c : {ms(shell):.3f} ms")
PY
