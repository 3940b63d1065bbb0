#!/usr/bin/env bash
# What HELP costs on top of the pager run: the wall time of `help topic`
# with PAGER=cat against `sh -c 'cat FILE'` on the same file, and the peak
# resident memory of the help process. Not a test: CI does not run it.
# (help always ends with status 2, so hyperfine is told to ignore it.)
# Usage: bench/help_bench.sh [build directory, default build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}

for tool in hyperfine python3; do
  command -v $tool >/dev/null || { echo "help_bench.sh needs $tool (Debian: apt-get install $tool)" >&2; exit 1; }
done
[ -x "$build/bin/help" ] || { cmake --preset default && cmake --build --preset default; }
help=$(realpath "$build/bin/help")

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/HELP"
cp HELP/HELP.EN "$work/HELP/topic.EN"

export COMSPEC=/bin/sh PAGER=cat HELPPATH="$work/HELP"
unset LANG NLSPATH
# The last two show what starting any small program costs here: HELP's own
# share of a run cannot be less.
hyperfine -N -i --warmup 50 --runs 2000 --export-json "$work/times.json" \
  "$help topic" "sh -c 'cat $work/HELP/topic.EN'" "$help /?" "/bin/true"
python3 - "$work/times.json" <<'PY'
import json, sys
help_run, floor, usage, true = json.load(open(sys.argv[1]))["results"]
ms = lambda r: r["median"] * 1e3
print(f"median: help topic {ms(help_run):.3f} ms, sh -c cat {ms(floor):.3f} ms, "
      f"ratio {help_run['median'] / floor['median']:.3f}; "
      f"help /? {ms(usage):.3f} ms, /bin/true {ms(true):.3f} ms")
PY

# The interpreter is the help process's child: it reads its parent's peak
# resident memory, which no longer grows once the pager runs. With a catalog
# loaded, so that its memory counts too.
cat > "$work/peak" <<'SH'
#!/bin/sh
grep VmHWM /proc/$PPID/status
SH
chmod +x "$work/peak"
echo "peak resident memory of help, no catalog:  $(COMSPEC=$work/peak "$help" topic)"
echo "peak resident memory of help, German catalog: $(COMSPEC=$work/peak LANG=DE NLSPATH=$PWD/NLS "$help" topic)"
