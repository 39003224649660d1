#!/usr/bin/env bash
# The window on desktops of the sizes players have, in a bare X session (Xvfb, no window manager):
# the largest scale the desktop can show, a --scale it can show kept and remembered, one it cannot
# lowered with a line and forgotten; full screen from settings.ini showing the game from its first
# frames, F11 back to the window, and a full screen that never showed not remembered.
set -u
zalmoa="$1"
work="$2"
assets="$(dirname "$zalmoa")/assets"
rm -rf "$work" && mkdir -p "$work"
game="" xvfb=""
fail() {
  echo "FAIL: $*"
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  exit 1
}
for tool in Xvfb xdotool xwininfo xwd; do
  command -v "$tool" >/dev/null || fail "$tool is needed (scripts/test installs it)"
done
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

screen() {  # screen WxH: a fresh X server of that size, DISPLAY set
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f "$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}
start() {  # start NAME ARGS...: the game on a save folder of its own; waits for its window
  mkdir -p "$work/$1"
  local name="$1"
  shift
  "$zalmoa" --assets "$assets" --save-dir "$work/$name" "$@" 2>"$work/$name.err" &
  game=$!
  window=""
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | grep 'ザルモア回廊 1.2' | awk '{print $1}' | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$name: no window appeared: $(cat "$work/$name.err")"
  sleep 2  # the loading bar, then stage select
}
# The window's size and place; looked up afresh, as making the renderer may make the window anew.
size() {
  window=$(xwininfo -root -tree 2>/dev/null | grep 'ザルモア回廊 1.2' | awk '{print $1}' | head -n1)
  xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} /Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print w "x" h "+" x "+" y}'
}
stop() {  # ends the game as closing the window does, which writes the settings
  kill -TERM "$game"
  wait "$game"
  local status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the game ended with $status"
}
# Bytes of the whole screen that are not black: the picture of stage select at 2× has well over
# 50,000; a black screen none.
lit() { xwd -root -silent | tail -c $(($1 * 4)) | tr -d '\000' | wc -c; }

screen 1280x1024
# 1280 × 1024 shows the picture at 2× whole, and a bare session has no frame to leave room for.
start fit
[ "$(size)" = 1280x960+0+32 ] || fail "on 1280 x 1024 the window is $(size), not 1280x960+0+32"
stop
[ ! -e "$work/fit/settings.ini" ] || fail "a run that changed nothing wrote $(cat "$work/fit/settings.ini")"
# A scale the desktop can show is honoured and remembered.
start asked --scale 2
[ "$(size)" = 1280x960+0+32 ] || fail "--scale 2 on 1280 x 1024 gave $(size)"
stop
grep -qx 'scale=2' "$work/asked/settings.ini" || fail "--scale 2 was not remembered: $(cat "$work/asked/settings.ini")"
# One it cannot show is lowered with one line, and not remembered: the next start says nothing.
mkdir -p "$work/large"
printf 'scale=1\n' > "$work/large/settings.ini"
start large --scale 3
[ "$(size)" = 1280x960+0+32 ] || fail "--scale 3 on 1280 x 1024 gave $(size), not the 2 it can show"
stop
[ "$(grep -c 'scale of 3' "$work/large.err")" -eq 1 ] || fail "--scale 3 was lowered without a word: $(cat "$work/large.err")"
[ "$(cat "$work/large/settings.ini")" = scale=1 ] || fail "a scale the desktop refused was remembered: $(cat "$work/large/settings.ini")"
start large
[ "$(size)" = 640x480+320+272 ] && [ ! -s "$work/large.err" ] || fail "after a refused --scale 3: $(size), $(cat "$work/large.err")"
stop

# Full screen remembered from an earlier session, without a window manager to ask: the window covers
# the display and the game is seen from the first frames.
mkdir -p "$work/full"
printf 'fullscreen=1\n' > "$work/full/settings.ini"
start full
[ "$(size)" = 1280x1024+0+0 ] || fail "full screen in a bare X session is $(size), not the whole display"
[ "$(lit $((1280 * 1024)))" -gt 50000 ] || fail "full screen in a bare X session shows a black screen"
# F11 gives the window back, showing the game, and that is remembered.
xdotool mousemove 640 512
xdotool key F11
sleep 1
[ "$(size)" = 1280x960+0+32 ] || fail "F11 from full screen left the window at $(size)"
[ "$(lit $((1280 * 1024)))" -gt 50000 ] || fail "after F11 the screen is black"
stop
grep -qx 'fullscreen=0' "$work/full/settings.ini" || fail "leaving full screen was not remembered: $(cat "$work/full/settings.ini")"
# And F11 into full screen again, remembered once shown.
start full
xdotool mousemove 640 512
xdotool key F11
sleep 1
[ "$(size)" = 1280x1024+0+0 ] || fail "F11 in a bare X session gave $(size)"
[ "$(lit $((1280 * 1024)))" -gt 50000 ] || fail "F11 in a bare X session shows a black screen"
stop
grep -qx 'fullscreen=1' "$work/full/settings.ini" || fail "full screen by F11 was not remembered: $(cat "$work/full/settings.ini")"

# The game's own size: 1× and nothing larger.
screen 640x480
start small
[ "$(size)" = 640x480+0+0 ] || fail "on 640 x 480 the window is $(size)"
stop
start small --scale 2
[ "$(size)" = 640x480+0+0 ] || fail "--scale 2 on 640 x 480 gave $(size)"
stop
grep -q 'scale=2' "$work/small/settings.ini" 2>/dev/null && fail "a scale 640 x 480 cannot show was remembered"
kill "$xvfb" 2>/dev/null
echo ok
