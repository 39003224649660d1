#!/usr/bin/env bash
# Makes the README's how-to-play pictures: the English edition's screens, drawn headless, with
# numbers (by ImageMagick) on the places the README explains, each beside what it points at and
# never over a text it explains.
#   tools/readme/make_pictures.sh [BUILD-DIR]      (default: build)
set -eu
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
zalmoa="$build/zalmoa"
convert=/usr/bin/convert
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A screen reached by script lines, shot in one language: shoot LANG NAME LINES...
shoot() {
  local lang="$1" name="$2"
  shift 2
  printf '%s\n' "$@" "shot $name-$lang.png" > "$work/$name.txt"
  rm -rf "$work/save" && mkdir -p "$work/save"
  "$zalmoa" --headless --lang "$lang" --seed 4 --assets "$build/assets" --save-dir "$work/save" --shots "$work" \
    "$work/$name.txt" >/dev/null
}

click() { printf 'mouse %s %s\nrun 1\npress\nrun 1\nrelease\nrun 1\n' "$1" "$2"; }

for lang in en; do
  shoot "$lang" select "set progress 6" "run 3" "mouse 265 150" "run 2"
  # Stage 1, through the intro, a row picked, the pointer on the opponent's ring.
  shoot "$lang" battle "run 2" "$(click 100 150)" "run 120" "$(click 60 277)" "mouse 545 215" "run 3"
  # Inferno in row 2, picked: a skill for the field object.
  shoot "$lang" field "set player.row.2.skill 29" "run 2" "$(click 100 150)" "run 120" "$(click 60 297)" \
        "mouse 325 125" "run 3"
  shoot "$lang" box "run 2" "mouse 50 150" "press" "run 1" "release" "run 1" "press" "run 1" "release" "run 3" \
        "$(click 60 177)" "mouse 180 400" "run 3"
  shoot "$lang" result "set progress 14" "run 2" "$(click 124 350)" "run 120" "set opponent.life 0" "run 330"
done

# Numbered marks: mark X Y N (the number's circle centred on X, Y).
marks() {
  local args=()
  while [ $# -ge 3 ]; do
    args+=(-fill '#ffd42a' -stroke black -strokewidth 2 -draw "circle $1,$2 $(( $1 + 11 )),$2"
           -fill black -stroke none -annotate "+$(( $1 - 5 ))+$(( $2 + 6 ))" "$3")
    shift 3
  done
  printf '%s\n' "${args[@]}"
}
annotate() {
  local in="$1" out="$2"
  shift 2
  mapfile -t args < <(marks "$@")
  "$convert" "$in" -font DejaVu-Sans-Bold -pointsize 16 "${args[@]}" "$out"
}

annotate "$work/select-en.png" "$root/docs/howto-select.png" 120 130 1  40 130 2  545 180 3
annotate "$work/battle-en.png" "$root/docs/howto-battle.png" \
  12 300 1  132 262 2  75 180 3  545 180 4  212 22 5  620 262 6
annotate "$work/field-en.png" "$root/docs/howto-field.png" 260 90 1  12 300 2
annotate "$work/box-en.png" "$root/docs/howto-box.png" 118 178 1  243 398 2  145 463 3  125 60 4
annotate "$work/result-en.png" "$root/docs/howto-result.png" 20 90 1  170 110 2
echo "pictures written to $root/docs"
