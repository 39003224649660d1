#!/usr/bin/env bash
# The include check passes on the tree, and catches a rule file that reaches up to the screen, a
# catalogue file that reaches for SDL and a file in a folder the floors do not name.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$2"
rm -rf "$work" && mkdir -p "$work"

"$here/scripts/check-layers" "$here"

# A copy of the floors with one rule file reaching up to the screen and one catalogue file to SDL.
mkdir -p "$work/src/battle/rules" "$work/src/battle/screen" "$work/src/catalogue"
cp "$here/src/floors.txt" "$work/src/floors.txt"
: >"$work/src/battle/screen/battle_screen.h"
printf '#include "battle/screen/battle_screen.h"\n' >"$work/src/battle/rules/bad.cpp"
printf '#include <SDL2/SDL.h>\n' >"$work/src/catalogue/worse.cpp"
if "$here/scripts/check-layers" "$work" 2>"$work/out"; then
  echo "an upward include passed the check" >&2
  exit 1
fi
grep -q 'src/battle/rules/bad.cpp:1 includes "battle/screen/battle_screen.h" (battle/screen), which battle/rules may not include' "$work/out"
grep -q 'src/catalogue/worse.cpp:1:.*includes SDL outside src/platform/sdl' "$work/out"
# A file in a folder the floors do not name is a breach too: every folder has its place.
mkdir -p "$work/src/nowhere" && : >"$work/src/nowhere/stray.cpp"
"$here/scripts/check-layers" "$work" 2>"$work/out2" && exit 1
grep -q 'src/nowhere/stray.cpp belongs to no unit' "$work/out2"
echo ok
