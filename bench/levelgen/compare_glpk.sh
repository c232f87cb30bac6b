#!/usr/bin/env bash
# Solves every committed stage with the exact solver and with GLPK's glpsol (10 s limit per board)
# and prints the times and their ratio. Usage: bench/levelgen/compare_glpk.sh [BUILD_DIR] [LEVEL_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
levels="${2:-$root/assets/Prefab}"
command -v glpsol >/dev/null || { echo "glpsol not found (Debian package glpk-utils)" >&2; exit 1; }
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target v7_levelgen_compare >/dev/null
taskset -c 0 "$build/bench/levelgen/v7_levelgen_compare" "$levels"
