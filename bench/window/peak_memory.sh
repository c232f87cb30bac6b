#!/usr/bin/env bash
# Peak memory (VmHWM, resident pages at their highest: the heap, textures, thread stacks and the
# shared libraries' touched pages) of two builds of the game in one run, side by side. Each build
# runs REPEATS times under a virtual X display with SDL's software renderer, through the logo, the
# sign-in offer, the title, the main menu, the skins page and a stage, on a profile that has
# played stage 1 (so the skins page is open). The peak is read after the title, after the menu and
# at the end; min / median / max are printed.
#
# Usage: bench/window/peak_memory.sh BEFORE_BINARY AFTER_BINARY [REPEATS]
# Needs (Debian): xvfb, xdotool, python3.
set -euo pipefail

before=$1 after=$2 repeats=${3:-3}
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"

cat >"$work/profile.scn" <<'EOF'
wait 5.2
press GM.StartBtnOBJ
wait 0.8
setpref 1 3
setpref 2 0
setpref skin1 1
setpref coins 45
wait 1
EOF

peak_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# One run: prints "title menu end" in MB.
run_once() {
  local binary=$1 data=$work/data-$RANDOM
  "$binary" --headless --script "$work/profile.scn" --data "$data/vesprin7" >/dev/null 2>&1
  XDG_DATA_HOME=$data SDL_RENDER_DRIVER=software LANG=en_US.UTF-8 "$binary" >/dev/null 2>&1 &
  local pid=$!
  sleep 8
  local window title menu
  window=$(xdotool search --pid "$pid" --name "Vesprin 7" | head -1)
  click "$window" 270 658  # the sign-in offer: Cancel
  sleep 2
  title=$(peak_mb "$pid")
  click "$window" 270 480  # the title: touch to start
  sleep 3
  menu=$(peak_mb "$pid")
  click "$window" 200 905  # the skins tab
  sleep 3
  click "$window" 65 905  # the stages tab
  sleep 2
  click "$window" 84 240  # stage 1
  sleep 3
  echo "$title $menu $(peak_mb "$pid")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
}

declare -A rows
for ((i = 0; i < repeats; ++i)); do
  rows[before]+="$(run_once "$before")"$'\n'
  rows[after]+="$(run_once "$after")"$'\n'
done

python3 - "${rows[before]}" "${rows[after]}" <<'PY'
import statistics, sys
names = ["peak after the title (MB)", "peak after the menu (MB)", "peak at the end (MB)"]
def columns(text):
    return list(zip(*[list(map(float, line.split())) for line in text.strip().splitlines()]))
before, after = columns(sys.argv[1]), columns(sys.argv[2])
fmt = lambda xs: f"{min(xs):g} / {statistics.median(xs):g} / {max(xs):g}"
print(f"{'figure':28} {'before min/median/max':>24} {'after min/median/max':>24}")
for name, b, a in zip(names, before, after):
    print(f"{name:28} {fmt(b):>24} {fmt(a):>24}")
PY
