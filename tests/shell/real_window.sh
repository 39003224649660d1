#!/usr/bin/env bash
# The real game in a real X window (Xvfb): its title and size, a player's clicks through stage 1 and
# a command on the opponent, the sound keys remembered, Escape's exit status, a refused second copy,
# and a recording of it all that the headless runner replays to the same state, frame for frame.
set -u
zalmoa="$1"
work="$2"
build="$(dirname "$zalmoa")"
rm -rf "$work" && mkdir -p "$work/save"
# The player's own save: progress 15.
printf '%s' '01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})" > "$work/save/hako.txt"
fail() { echo "FAIL: $*"; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null ||
  fail "Xvfb, xdotool and xwininfo are needed (scripts/test installs them)"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy
# Under a real X server SDL brings in D-Bus, whose allocations outlive the game; our own leaks are
# caught by every other test, so the sanitizer's leak check is left out for this one process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$zalmoa" --scale 1 --seed 7 --assets "$build/assets" --save-dir "$work/save" --record "$work/session.txt" \
  2>"$work/game.err" &
game=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | grep 'ザルモア回廊 1.2' | awk '{print $1}' | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled ザルモア回廊 1.2 appeared: $(cat "$work/game.err")"
geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/{print $2}' <<<"$geometry")
height=$(awk '/Height:/{print $2}' <<<"$geometry")
[ "$width" = 640 ] && [ "$height" = 480 ] || fail "the window is ${width} x ${height}, not 640 x 480"
left=$(awk '/Absolute upper-left X:/{print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/{print $4}' <<<"$geometry")
click() { xdotool mousemove $((left + $1)) $((top + $2)); sleep 0.15; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.15; }

"$zalmoa" --assets "$build/assets" --save-dir "$work/save" 2>"$work/second.err"
[ $? -eq 255 ] || fail "a second copy was not refused"

sleep 1.5          # the loading bar and the first frames of stage select
click 50 150       # the skill box
sleep 0.5
click 60 460       # and back: a save
sleep 0.5
click 120 150      # stage 1
sleep 3            # the stage intro and the coin toss
click 60 280       # the first row of the command column
click 545 215      # on the opponent's portrait
sleep 4            # the attack flies and lands
# Without a window manager the keyboard follows the pointer; focus the window to be sure.
xdotool mousemove $((left + 320)) $((top + 240))
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null
# The sound keys: the effects two steps down and the sound off, remembered beside the saves.
for key in minus minus m; do xdotool keydown "$key"; sleep 0.05; xdotool keyup "$key"; sleep 0.1; done
ended=""
for attempt in 1 2 3; do
  if [ "$attempt" -eq 3 ]; then xdotool key --window "$window" Escape; else xdotool keydown Escape; sleep 0.1; xdotool keyup Escape; fi
  for _ in $(seq 30); do kill -0 "$game" 2>/dev/null || { ended=1; break; }; sleep 0.1; done
  [ -n "$ended" ] && break
done
[ -n "$ended" ] || fail "Escape did not end the game"
wait "$game"
status=$?
game=""
kill "$xvfb" 2>/dev/null
[ "$status" -eq 0 ] || fail "Escape ended the game with $status: $(cat "$work/game.err")"

settings="$work/save/settings.ini"
grep -qx 'effects=8' "$settings" && grep -qx 'mute=1' "$settings" && grep -qx 'scale=1' "$settings" ||
  fail "the sound keys and the scale were not remembered: $(cat "$settings" 2>&1)"
grep -q '^press' "$work/session.txt" || fail "the recording holds no press"
grep -q '^escape' "$work/session.txt" || fail "the recording does not end with Escape"
grep -q '^set progress 15$' "$work/session.txt" || fail "the recording does not start from the saved progress 15"
# The recording, replayed headless and in the window beside a viewer's own save holding progress
# 15, leaves that save byte for byte as it was, though the session saved on leaving the box.
progress15='01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})"
mkdir -p "$work/replay" "$work/viewer"
printf '%s' "$progress15" > "$work/replay/hako.txt"
printf '%s' "$progress15" > "$work/viewer/hako.txt"
"$zalmoa" --headless --assets "$build/assets" --save-dir "$work/replay" "$work/session.txt" ||
  fail "the headless replay of the window's session did not reach the same states"
printf '%s' "$progress15" | cmp -s - "$work/replay/hako.txt" || fail "the headless replay wrote the viewer's save"
SDL_VIDEODRIVER=dummy timeout 120 "$zalmoa" --assets "$build/assets" --save-dir "$work/viewer" --replay "$work/session.txt" \
  2>"$work/replay.err" || fail "the window's replay did not end by itself: $(cat "$work/replay.err")"
printf '%s' "$progress15" | cmp -s - "$work/viewer/hako.txt" || fail "the window's replay wrote the viewer's save"
echo ok
