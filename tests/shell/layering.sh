#!/usr/bin/env bash
# The include check passes on the tree, and catches a rule file that reaches up to the screen or SDL.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$2"
rm -rf "$work" && mkdir -p "$work"

"$here/scripts/check-layers" "$here"

mkdir -p "$work/src/battle/rules" "$work/src/catalogue"
printf '#include "battle/screen/battle_screen.h"\n' >"$work/src/battle/rules/bad.cpp"
printf '#include <SDL2/SDL.h>\n' >"$work/src/catalogue/worse.cpp"
if "$here/scripts/check-layers" "$work" 2>"$work/out"; then
  echo "an upward include passed the check" >&2
  exit 1
fi
grep -q 'src/battle/rules/bad.cpp:1:.*reaches up to "battle/screen/"' "$work/out"
grep -q 'src/catalogue/worse.cpp:1:.*includes SDL outside src/platform/sdl' "$work/out"
