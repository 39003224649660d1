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
play help_pages.txt \
  "遊び方" "How to play" \
  "目的：17人の対戦相手を1ステージずつ倒す。勝つと次のステージが開く" \
  "Goal: beat the 17 opponents, 1 stage at a time. A win opens the next stage." \
  "勝つとスロットが回り、止まったスキルがスキルボックスに入る" \
  "After a win the slots spin and stop on the skills you win; they go into your skill box." \
  "ライフライン：倒される一撃を受けても一度だけライフ1で残る。" \
  "Lifeline: a blow that would knock you out leaves you at 1 life instead, once;" \
  "先手／後手：この戦闘で先に動く側。コインで決まる" \
  "1st / 2nd: who moves first in this battle; a coin toss decides."
play lab_opens.txt \
  "デッキラボ：今のコラムで全ステージを試す" "Deck lab: your column against every open stage" \
  "ステージ3向けに提案" "Suggest for stage 3"
echo "ok"
