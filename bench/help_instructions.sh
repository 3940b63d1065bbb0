#!/usr/bin/env bash
# Instructions of HELP's own process for `help copy` (callgrind, the child
# not traced), beside its floor: a static C program that does only the
# unavoidable part of the same job, spawning COMSPEC with the same command
# and waiting for it. Once on the shipped tree, once in a help directory
# that holds 100,000 other files. Instruction counts do not vary from run
# to run, so one run of each is the figure. Not a test: CI does not run it.
# Usage: bench/help_instructions.sh [build directory, default build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
for tool in valgrind cc; do
  command -v $tool >/dev/null || { echo "help_instructions.sh needs $tool (Debian: apt-get install valgrind gcc)" >&2; exit 1; }
done
[ -x "$build/bin/help" ] || { cmake --preset default && cmake --build --preset default; }
help=$(realpath "$build/bin/help")
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

cat > "$work/floor.c" <<'C'
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
extern char** environ;
int main(int argc, char** argv) {
    char* args[] = {getenv("COMSPEC"), "-c", argv[argc - 1], 0};
    pid_t child;
    int status;
    if (posix_spawn(&child, args[0], 0, 0, args, environ) != 0) return 2;
    waitpid(child, &status, 0);
    return 2;
}
C
cc -O2 -static -o "$work/floor" "$work/floor.c"

# instructions PROGRAM ARGS...: the instructions callgrind counts for the
# process itself (HELP ends with status 2 after a pager run).
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" 2>"$work/log" >/dev/null || true
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log"
}

export COMSPEC=/bin/true PAGER=cat
unset LANG NLSPATH HELPPATH
mkdir "$work/crowded"
cp "$build/HELP/COPY.EN" "$work/crowded/"
(cd "$work/crowded" && seq -f 'other%06g.EN' 1 100000 | xargs touch)
shipped=$(instructions "$help" copy)
crowded=$(HELPPATH=$work/crowded instructions "$help" copy)
floor=$(instructions "$work/floor" "cat ./HELP/COPY.EN")
printf '%-48s %12s\n' "help copy, the shipped tree" "$shipped" \
  "help copy, among 100,000 other files" "$crowded" \
  "the floor: spawn the same command and wait" "$floor"
