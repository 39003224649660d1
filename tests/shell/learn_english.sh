#!/usr/bin/env bash
# The overlays that help a player learn the game, in English: each scenario of tests/scenarios/learn
# (written for the Japanese edition) played with --lang en, its texts swapped for the English ones.
# Catches an overlay that draws the Japanese words, or none, in the English edition.
set -u
zalmoa="$1"
work="$2"
here="$(cd "$(dirname "$0")/../scenarios/learn" && pwd)"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

play() {  # play SCENARIO [JAPANESE ENGLISH]...
  local name="$1"; shift
  local script="$work/$name" text
  text=$(cat "$here/$name")
  while [ $# -ge 2 ]; do
    text=${text//"$1"/"$2"}
    shift 2
  done
  printf '%s\n' "$text" > "$script"
  mkdir -p "$work/save-$name"
  output=$("$zalmoa" --headless --lang en --save-dir "$work/save-$name" "$script" 2>&1) ||
    fail "$name in English: $output"
}

play log_after_dispel.txt \
  "バトルログ" "Battle log" \
  "マイカの火炎無効がディスペルで破壊された" "Maika's Null Fire was destroyed by Dispel." \
  "対戦相手は　1ポイントのライフ喪失" "The opponent loses 1 life"
echo "ok"
