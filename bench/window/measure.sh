#!/usr/bin/env bash
# Window figures of two builds of the game in one run, side by side: time to the first frame,
# logo frame times, time to scene "Main", the wait for the picture that loads it, the slowest of
# the other frames (processor time of the loop's thread), idle processor use on the title, the
# main menu and while paused (focus elsewhere), and peak memory. Each build runs REPEATS times under a virtual
# X display with SDL's software renderer; min / median / max are printed.
#
# Usage: bench/window/measure.sh BEFORE_BINARY AFTER_BINARY [REPEATS]
# Needs (Debian): xvfb, x11-apps (xclock takes the focus away), xdotool, gcc, bc, python3.
set -euo pipefail

before=$1 after=$2 repeats=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
gcc -O2 -shared -fPIC -o "$work/probe.so" "$here/present_probe.c" -ldl

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core the process used over the next `seconds`.
cpu_percent() {
  local pid=$1 seconds=$2 start end
  start=$(cpu_ticks "$pid")
  sleep "$seconds"
  end=$(cpu_ticks "$pid")
  echo "scale=2; ($end - $start) * 100 / $(getconf CLK_TCK) / $seconds" | bc
}

# One run: prints "first logo logo_longest logo_missed main main_load slowest_frame frames_over_16
# menu_first title menu paused peak_mb".
run_once() {
  local binary=$1 data=$work/data-$RANDOM presents=$work/presents-$RANDOM
  mkdir -p "$data"
  local t0
  t0=$(date +%s%N)
  PRESENT_PROBE_T0=$t0 PRESENT_PROBE_OUT=$presents LD_PRELOAD=$work/probe.so \
    XDG_DATA_HOME=$data SDL_RENDER_DRIVER=software LANG=en_US.UTF-8 "$binary" >/dev/null 2>&1 &
  local pid=$!
  sleep 8
  local window
  window=$(xdotool search --name "Vesprin 7" | head -1)
  xdotool mousemove --window "$window" 270 658 click 1  # the sign-in offer: Cancel
  sleep 2
  local title menu paused
  title=$(cpu_percent "$pid" 5)
  local touched=$((($(date +%s%N) - t0) / 1000000))
  xdotool mousemove --window "$window" 270 480 click 1  # the title: touch to start
  sleep 3
  menu=$(cpu_percent "$pid" 5)
  xclock >/dev/null 2>&1 &
  local clock=$!
  sleep 1
  xdotool windowfocus "$(xdotool search --pid $clock | head -1)"
  sleep 1
  paused=$(cpu_percent "$pid" 5)
  local peak
  peak=$(awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
  kill "$clock" "$pid"
  wait "$pid" 2>/dev/null || true
  # Builds that log their scenes' first drawings (after the first drawn frame) show a bare
  # background before that; the others draw the logo first.
  local log=$data/vesprin7/vesprin7.log shown
  shown=$(sed -n 's/.*scene Main shown \([0-9]*\) ms.*/\1/p' "$log" | head -1)
  python3 - "$presents" "$touched" "${shown:-}" "$title" "$menu" "$paused" "$peak" <<'PY'
import sys
lines = [line.split() for line in open(sys.argv[1]) if line.strip()]
presents = [tuple(map(float, l[1:])) for l in lines if l[0] == "P"]  # time, cpu, wall
frames = [tuple(map(float, l[1:])) for l in lines if l[0] == "F"]
touched = float(sys.argv[2])
shown, title, menu, paused, peak = sys.argv[3:]
times = [t for t, _, _ in presents]
first = times[0]
drawn = times[1] if shown else times[0]  # the logo's first frame
# The logo's coin drops for 1.2 s from its first frame.
logo = [t for t in times if drawn <= t <= drawn + 1200]
gaps = [b - a for a, b in zip(logo, logo[1:])]
missed = sum(1 for g in gaps if g > 1.5 * 1000 / 60)
if shown:
    main = drawn + float(shown)
else:      # the frame that follows the longest wait after the logo's 3 s: the one that built "Main"
    later = [(b - a, b) for a, b in zip(times, times[1:]) if b > first + 2500]
    main = max(later)[1]
# Loading "Main": the longest the loop worked for one picture from the logo's end until 1 s after
# "Main" showed (a build that shows "Main" before its starts needs a second picture for the title).
loads = [(wall, t) for t, _, wall in presents if drawn + 2500 <= t <= main + 1000]
load, load_end = max(loads)
# Every other frame of the run after the logo's first (a frame's line comes as the next one starts):
# the most processor time one took.
others = [cpu for t, cpu, _ in frames if t > drawn + 20 and not load_end - load <= t <= load_end + 20]
slowest = max(others)
over = sum(1 for cpu in others if cpu > 16)
# The main menu's first frame: the costliest of the 1.5 s after the title's touch (its fade-out
# frames cost far less).
menu_first = max(cpu for t, cpu, _ in frames if touched < t <= touched + 1500)
print(f"{first:.0f} {drawn:.0f} {max(gaps):.1f} {missed} {main:.0f} {load:.0f} {slowest:.1f} {over} {menu_first:.1f} {title} {menu} {paused} {peak}")
PY
}

declare -A rows
for ((i = 0; i < repeats; ++i)); do
  for which in before after; do
    binary=$before
    [ "$which" = after ] && binary=$after
    rows[$which]+="$(run_once "$binary")"$'\n'
  done
done

python3 - "${rows[before]}" "${rows[after]}" <<'PY'
import statistics, sys
names = ["first frame (ms)", "logo's first frame (ms)", "logo: longest frame (ms)", "logo: missed frames", "\"Main\" shown (ms)",
         "loading \"Main\" (ms)", "slowest other frame (ms CPU)", "other frames over 16 ms CPU",
         "menu's first frame (ms CPU)",
         "title idle (% core)", "main menu idle (% core)", "paused (% core)", "peak memory (MB)"]
def columns(text):
    rows = [list(map(float, line.split())) for line in text.strip().splitlines()]
    return list(zip(*rows))
before, after = columns(sys.argv[1]), columns(sys.argv[2])
fmt = lambda xs: f"{min(xs):g} / {statistics.median(xs):g} / {max(xs):g}"
print(f"{'figure':28} {'before min/median/max':>26} {'after min/median/max':>26}")
for name, b, a in zip(names, before, after):
    print(f"{name:28} {fmt(b):>26} {fmt(a):>26}")
PY
