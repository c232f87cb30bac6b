#!/usr/bin/env bash
# install_test.sh BUILD_DIR SCRIPT APP_ID: installs into a scratch prefix, checks the tree, and runs
# the installed game on a scenario, once whole and once with a template taken out of its data.
set -euo pipefail
build=$1 script=$2 id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/vesprin7 share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man6/vesprin7.6 share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/symbolic/apps/$id-symbolic.svg share/icons/hicolor/256x256/apps/$id.png \
  share/vesprin7/icon.png share/vesprin7/Prefab/Level500.json; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
"$prefix/bin/vesprin7" --version | grep -q '^vesprin7 [0-9]' || { echo "no version"; exit 1; }

env -u V7_ASSETS_DIR "$prefix/bin/vesprin7" --headless --script "$script" >/dev/null
# Without its template in the installed data, stage 1 cannot start: the game read the installed tree.
rm "$prefix/share/vesprin7/Prefab/Level1.json"
if env -u V7_ASSETS_DIR "$prefix/bin/vesprin7" --headless --script "$script" >/dev/null 2>&1; then
  echo "the installed game did not read its installed templates"
  exit 1
fi
