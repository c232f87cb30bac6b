#!/usr/bin/env bash
# The frames of every screen a player meets, for two builds of the game in one run, side by side:
# tour.scn plays in the window on the real clock (--window --script) for a player that
# tour_profile.scn made, and the loop's frames are counted per screen (a "# screen NAME" line
# begins one). Each build runs REPEATS times under a virtual X display with SDL's software
# renderer; per screen it prints the frames, the first frame's processor time (the command that
# shows the screen runs in it: making a screen ready is measured there), the slowest of the others
# and how many of those took over 16 ms, as min / median / max of the repeats. The skins page is
# dragged up and down by the pointer while the tour holds it.
#
# Usage: bench/window/tour.sh BEFORE_BINARY AFTER_BINARY [REPEATS]
#   TOUR_CAPTURES=DIR  also saves a window capture of each screen of the last run of each build
#                      (DIR/before/NN-name.png, DIR/after/...), taken 1.2 s after the screen begins.
#   TOUR_KEEP=DIR      keeps each run's record: the screens' start times (WHICH-N.marks, ms from the
#                      launch) and the probe's lines (WHICH-N.frames, see present_probe.c).
# Needs (Debian): xvfb, xdotool, gcc, python3; x11-apps and imagemagick for the captures.
set -euo pipefail

before=$1 after=$2 repeats=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
gcc -O2 -shared -fPIC -o "$work/probe.so" "$here/present_probe.c" -ldl

# The script as played: each "# screen NAME" line becomes a line that prints, the screens' names
# are kept in order.
sed 's/^# screen \(.*\)$/print pref screen/' "$here/tour.scn" >"$work/tour.scn"
mapfile -t screens < <(sed -n 's/^# screen \(.*\)$/\1/p' "$here/tour.scn")

# The pointer drags the skins page's list up and back down, as a player scrolls it.
drag_skins() {
  local window=$1
  sleep 0.3
  for stroke in "270 560 270 220" "270 220 270 560"; do
    read -r x0 y0 x1 y1 <<<"$stroke"
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
    for i in $(seq 1 12); do
      xdotool mousemove --window "$window" "$x0" $((y0 + (y1 - y0) * i / 12))
      sleep 0.016
    done
    xdotool mouseup 1
    sleep 1
  done
}

capture() {
  local file=$1
  sleep 1.2
  xwd -root -silent | convert xwd:- "$file" 2>/dev/null || true
}

# One run: writes the screens' start times (ms from the launch) to $2.marks and the probe's lines
# to $2.frames.
run_once() {
  local binary=$1 out=$2 captures=${3:-} data=$work/data-$RANDOM
  "$binary" --headless --script "$here/tour_profile.scn" --data "$data/vesprin7" >/dev/null 2>&1
  local t0
  t0=$(date +%s%N)
  local index=0 window="" helpers=()
  while IFS= read -r line; do
    [[ $line == "pref screen = "* ]] || continue
    echo "$((($(date +%s%N) - t0) / 1000000))" >>"$out.marks"
    local name=${screens[$index]}
    [ -n "$window" ] || window=$(xdotool search --name "Vesprin 7" | head -1)
    if [ "$name" = "skins page scrolled" ]; then
      drag_skins "$window" &
      helpers+=($!)
    fi
    if [ -n "$captures" ]; then
      capture "$(printf '%s/%02d-%s.png' "$captures" "$index" "${name// /-}")" &
      helpers+=($!)
    fi
    index=$((index + 1))
  done < <(PRESENT_PROBE_T0=$t0 PRESENT_PROBE_OUT=$out.frames LD_PRELOAD=$work/probe.so \
    XDG_DATA_HOME=$data SDL_RENDER_DRIVER=software LANG=en_US.UTF-8 \
    "$binary" --window --script "$work/tour.scn" --data "$data/vesprin7" 2>"$out.errors")
  ((${#helpers[@]} == 0)) || wait "${helpers[@]}"
  # The script's failed lines, if any (the game's own warnings are left out).
  { grep '^[^ ]*tour\.scn:[0-9]*: ' "$out.errors" || true; } | sed 's/^/  tour: /' >&2
  rm -rf "$data"
}

for ((i = 0; i < repeats; ++i)); do
  for which in before after; do
    binary=$before
    [ "$which" = after ] && binary=$after
    captures=""
    if [ -n "${TOUR_CAPTURES:-}" ] && ((i == repeats - 1)); then
      captures=$TOUR_CAPTURES/$which
      mkdir -p "$captures"
    fi
    run_once "$binary" "$work/$which-$i" "$captures"
    if [ -n "${TOUR_KEEP:-}" ]; then
      mkdir -p "$TOUR_KEEP"
      cp "$work/$which-$i.marks" "$work/$which-$i.frames" "$TOUR_KEEP/"
    fi
  done
done

python3 - "$work" "$repeats" "${screens[@]}" <<'PY'
import statistics, sys
work, repeats, screens = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def per_screen(run):
    """For each screen of a run: frames, first frame CPU, slowest other CPU, others over 16 ms."""
    marks = [float(line) for line in open(f"{run}.marks")]
    # A frame's line comes as the next frame starts: it belongs to the screen shown when it ended.
    frames = [tuple(map(float, l.split()[1:3])) for l in open(f"{run}.frames") if l.startswith("F ")]
    rows = []
    for k, start in enumerate(marks):
        end = marks[k + 1] if k + 1 < len(marks) else float("inf")
        cpus = [cpu for t, cpu in frames if start < t <= end]
        others = cpus[1:] or [0]
        rows.append((len(cpus), cpus[0] if cpus else 0, max(others), sum(1 for c in others if c > 16)))
    return rows

def table(which):
    runs = [per_screen(f"{work}/{which}-{i}") for i in range(repeats)]
    return [list(zip(*(run[k] for run in runs if k < len(run)))) for k in range(len(screens))]

fmt = lambda xs: f"{min(xs):g}/{statistics.median(xs):g}/{max(xs):g}" if xs else "-"
columns = ["frames", "first ms", "slowest other ms", "others >16ms"]
for which in ("before", "after"):
    print(f"{which} (min/median/max of {repeats}; processor time of the loop's thread)")
    print(f"  {'screen':22}" + "".join(f"{c:>20}" for c in columns))
    for name, figures in zip(screens, table(which)):
        print(f"  {name:22}" + "".join(f"{fmt([round(x, 1) for x in xs]):>20}" for xs in figures))
PY
