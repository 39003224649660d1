#!/usr/bin/env bash
# Leaving the skill box writes hako.txt from the column as the box left it. A new game that opens
# the box, empties a row, puts its skill back and leaves must produce exactly the 88 bytes of an
# unchanged new game; a change made in the box must reach the file.
set -u
zalmoa="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

play() {  # play NAME SCRIPT-TEXT: runs the script against a fresh save directory $work/NAME
  mkdir -p "$work/$1"
  printf '%s\n' "$2" > "$work/$1.txt"
  "$zalmoa" --headless --save-dir "$work/$1" "$work/$1.txt" || fail "$1: the script failed"
}

new_game='01020304050607080910''01'':''11111111111'"$(printf '0%.0s' {1..54})"

# Row 10 (ThunderDragon), then GoronGoron, which is not owned: refused, row 10 empties. Then
# ThunderDragon itself, free again, goes back. Then the return button.
play unchanged $'click 50 150\nclick 50 320\nclick 197 140\nexpect player.row.10.skill 0\nclick 321 280\nexpect player.row.10.skill 10\nclick 60 460\nexpect scene 2'
[ -f "$work/unchanged/hako.txt" ] || fail "leaving the box wrote no hako.txt"
printf '%s' "$new_game" | cmp -s - "$work/unchanged/hako.txt" ||
  fail "hako.txt is not the new game's: $(od -c "$work/unchanged/hako.txt" | head -8)"
[ -f "$work/unchanged/hako.dat" ] && [ ! -s "$work/unchanged/hako.dat" ] || fail "hako.dat is not there and empty"

# Twelve GoronGoron owned (written ':'), one into row 10; row 3 asks for Thunder, has none free and
# takes the last placed GoronGoron instead.
play changed $'set owned.13 12\nclick 50 150\nclick 50 320\nclick 197 140\nclick 50 180\nclick 321 260\nclick 60 460'
expected='01021304050607080913''01'':''11111111111''00'':'"$(printf '0%.0s' {1..51})"
printf '%s' "$expected" | cmp -s - "$work/changed/hako.txt" ||
  fail "hako.txt does not hold the box's column: $(cat "$work/changed/hako.txt")"

# Nothing is written while the box stays open.
play open_only $'click 50 150\nclick 50 320\nrun 30\nexpect scene 3'
[ ! -e "$work/open_only/hako.txt" ] || fail "hako.txt was written before the box was left"
echo ok
