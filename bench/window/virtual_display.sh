# Sourced by the window benchmarks: a scratch folder `work`, removed on exit with every job the
# script started, and a virtual X display (1280x1024) that DISPLAY names for the game's windows.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display
sleep 1
