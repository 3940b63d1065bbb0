# Sourced by the DOSBox tests: dosbox_run DIR DRIVE SECONDS runs DRIVE\RUN.BAT
# in DOSBox, with DRIVE mounted as C:, and returns when the batch file has
# ended. Everything DOSBox writes lies in DIR: its configuration, its log
# (DIR/dosbox.log) and the home it may write settings to, so nothing of the
# user's is touched. A runaway case ends at the time limit, which DOSBox
# cannot ignore (-k), or at a cap of 16 MB a file, far above what a case
# writes. No window: SDL's dummy drivers. False when DOSBox did not end
# by itself.
dosbox_run() {
  local dir=$1 drive=$2 seconds=$3
  mkdir -p "$dir/home"
  cat >"$dir/dosbox.conf" <<CONF
[sdl]
output=surface
[dosbox]
memsize=16
[cpu]
cycles=max
[autoexec]
mount c "$drive"
c:
RUN.BAT
CONF
  (
    ulimit -f 16384  # KB
    cd "$dir" && HOME=$dir/home XDG_CONFIG_HOME=$dir/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      exec timeout -k 10 "$seconds" dosbox -conf "$dir/dosbox.conf" -noconsole
  ) >"$dir/dosbox.log" 2>&1
}
