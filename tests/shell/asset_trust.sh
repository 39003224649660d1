#!/usr/bin/env bash
# Sounds brought from outside: 8 KB whose header claims one or two samples a second (the mixer would
# stretch them to the sound card's rate, hundreds of megabytes and half a minute) are refused by
# --check-assets at once, and the game starts with them in its folder as fast and in as little
# memory as with its own sounds, naming each once on stderr and playing on without it.
set -u
zalmoa="$1"
work="$2"
own="$(cd "$(dirname "$zalmoa")" && pwd)/assets"
rm -rf "$work" && mkdir -p "$work/assets" "$work/save"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home/data"

le32() { printf '%b' "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }
# wav FILE RATE: 8192 bytes of 16-bit mono PCM, well formed but for its rate.
wav() {
  local samples=8148
  { printf 'RIFF'; le32 $((36 + samples)); printf 'WAVEfmt '; le32 16; printf '\001\000\001\000'
    le32 "$2"; le32 $((2 * $2)); printf '\002\000\020\000data'; le32 "$samples"; head -c "$samples" /dev/zero; } >"$1"
}
for f in "$own"/*; do ln -s "$f" "$work/assets/"; done
rm "$work/assets/hit06.wav" "$work/assets/smoke00.wav"
wav "$work/assets/hit06.wav" 1
wav "$work/assets/smoke00.wav" 2
[ "$(stat -c %s "$work/assets/hit06.wav")" -eq 8192 ] || fail "the test's WAV is not 8 KB"

timeout 10 "$zalmoa" --check-assets "$work/assets" >"$work/check.out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "--check-assets ended with $status for sounds at 1 and 2 samples a second: $(cat "$work/check.out")"
grep -q '^hit06.wav: has 1 sample a second' "$work/check.out" && grep -q '^smoke00.wav: has 2 samples a second' "$work/check.out" ||
  fail "--check-assets does not say why: $(cat "$work/check.out")"

# peak ASSETS: plays a short replay in the window and sets peakKb to the game's peak resident memory;
# fails when the replay has not ended by itself within 20 seconds.
printf 'seed 3\nrun 30\n' >"$work/session.txt"
peak() {
  "$zalmoa" --assets "$1" --save-dir "$work/save" --replay "$work/session.txt" 2>"$work/game.err" &
  local game=$! kb
  peakKb=0
  for _ in $(seq 400); do
    kb=$(awk '/^VmHWM:/{print $2}' "/proc/$game/status" 2>/dev/null)
    [ -n "$kb" ] && [ "$kb" -gt "$peakKb" ] && peakKb=$kb
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$game" 2>/dev/null; then
    kill -KILL "$game"
    wait "$game" 2>/dev/null
    fail "the game with $1 was still starting after 20 s (${peakKb} kB resident)"
  fi
  wait "$game" || fail "the game with $1 ended with $?: $(cat "$work/game.err")"
}
peak "$own"
ownPeak=$peakKb
peak "$work/assets"
[ "$peakKb" -le $((ownPeak + 65536)) ] ||
  fail "the refused sounds cost $(((peakKb - ownPeak) / 1024)) MB more than the game's own (${peakKb} kB against ${ownPeak} kB)"
[ "$(grep -c 'stays silent' "$work/game.err")" -eq 2 ] && grep -q '^zalmoa: hit06.wav: has 1 sample a second' "$work/game.err" ||
  fail "the window does not name each refused sound once: $(cat "$work/game.err")"

# The headless game says the same.
printf 'run 5\n' >"$work/script.txt"
timeout 20 "$zalmoa" --headless --assets "$work/assets" --save-dir "$work/save" "$work/script.txt" 2>"$work/headless.err" ||
  fail "the headless game ended with $?: $(cat "$work/headless.err")"
grep -q '^zalmoa: smoke00.wav: has 2 samples a second' "$work/headless.err" ||
  fail "the headless game does not name the refused sound: $(cat "$work/headless.err")"
echo ok
