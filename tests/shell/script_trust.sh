#!/usr/bin/env bash
# Scripts and recordings are untrusted input: each bad one ends with status 2 and a line saying
# why, at once, instead of passing, hanging, allocating without bound or writing half a picture.
set -u
zalmoa="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work/save" "$work/dir"
fail() { echo "FAIL: $*"; exit 1; }

refused() {  # refused NAME WORD SCRIPT-TEXT: the script must end with 2 within 20 s, its error holding WORD
  printf '%s' "$3" > "$work/$1.txt"
  timeout 20 "$zalmoa" --headless --save-dir "$work/save" "$work/$1.txt" >/dev/null 2>"$work/$1.err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$1: ended with $status, not 2: $(cat "$work/$1.err")"
  grep -q -- "$2" "$work/$1.err" || fail "$1: the error does not say \"$2\": $(cat "$work/$1.err")"
}

refused empty 'no command' ''
refused comments 'no command' $'# nothing but a comment\n\n'
refused huge_run 'run needs a count' $'run 2000000000\n'
refused skill_100 'player.row.1.skill takes 0 to 65' $'set player.row.1.skill 100\nrun 1\n'
refused counter_max 'battle.turn takes' $'set battle.turn 2147483647\nrun 1\n'
refused bad_name 'bad_name.txt:2: script error: battle.phase has no value named PlayerComand' $'run 1\nset battle.phase PlayerComand\n'
refused full_disk_shot 'cannot write /dev/full' $'run 1\nshot /dev/full\n'
timeout 20 "$zalmoa" --headless --save-dir "$work/save" "$work/dir" 2>"$work/dir.err"
[ $? -eq 2 ] && grep -q 'directory' "$work/dir.err" || fail "a directory passed as a script: $(cat "$work/dir.err")"

# A recording made with a seed beyond 2^31 replays: seed takes what --seed takes.
printf 'seed 3000000000\nrun 2\n' > "$work/big_seed.txt"
"$zalmoa" --headless --save-dir "$work/save" "$work/big_seed.txt" 2>"$work/big_seed.err" ||
  fail "seed 3000000000 was refused: $(cat "$work/big_seed.err")"

# --record writes a session played in the window; a headless run is a script already.
printf 'run 2\n' > "$work/plain.txt"
"$zalmoa" --headless --record "$work/r.txt" "$work/plain.txt" 2>"$work/record.err"
[ $? -eq 2 ] && grep -q -- '--record' "$work/record.err" ||
  fail "--record with --headless was not refused: $(cat "$work/record.err")"
# A FIFO named as the font face is not waited on.
mkfifo "$work/face.otf"
printf 'click 50 150\nrun 2\nshot %s\n' "$work/text.png" > "$work/text.txt"
timeout 20 "$zalmoa" --headless --save-dir "$work/save" --font "$work/face.otf" "$work/text.txt" 2>"$work/font.err"
status=$?
[ "$status" -eq 0 ] && grep -q 'not a font file' "$work/font.err" ||
  fail "a FIFO named as the font: status $status, $(cat "$work/font.err")"
echo ok
