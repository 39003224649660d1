#!/usr/bin/env bash
# The window's game where a person would otherwise be left guessing: no pictures found, no display,
# a recording that cannot be written, a replay beside the player's own save, and the terminal it
# was started from closed under it.
set -u
zalmoa="$1"
work="$2"
assets="$(dirname "$zalmoa")/assets"
rm -rf "$work" && mkdir -p "$work/empty" "$work/home" "$work/save"
fail() {
  echo "FAIL: $*"
  [ -n "${hup_game:-}" ] && kill "$hup_game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  exit 1
}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home/data"
progress15='01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})"

# Started where no pictures are, the game says where it looked and how to fix it, before any window.
# A copy of the game outside its build folder, which would otherwise find the build's pictures.
mkdir -p "$work/bin" && cp "$zalmoa" "$work/bin/zalmoa"
( cd "$work/empty" && timeout 20 "$work/bin/zalmoa" --save-dir "$work/save" ) 2>"$work/noassets.err"
status=$?
[ "$status" -ne 124 ] || fail "without pictures the game ran on (a black window)"
[ "$status" -ne 0 ] || fail "without pictures the game ended with 0"
grep -q -- '--assets' "$work/noassets.err" && grep -q 'scripts/play' "$work/noassets.err" && grep -q 'working directory' "$work/noassets.err" ||
  fail "unclear message without pictures: $(cat "$work/noassets.err")"

# Neither X nor Wayland: the game ends at once with a message, not invisibly.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$zalmoa" --assets "$assets" --save-dir "$work/save" \
  2>"$work/nodisplay.err"
status=$?
[ "$status" -ne 124 ] || fail "without a display the game ran on unseen"
[ "$status" -ne 0 ] && grep -q 'display' "$work/nodisplay.err" ||
  fail "without a display: status $status, $(cat "$work/nodisplay.err")"
[ ! -e "$work/save/zalmoa.lock" ] || fail "without a display the game still took the save directory's lock"

# A recording that cannot be written fails loudly.
"$zalmoa" --assets "$assets" --save-dir "$work/save" --record /dev/full 2>"$work/full.err" &
game=$!
for _ in $(seq 100); do [ -e "$work/save/zalmoa.lock" ] && break; sleep 0.1; done
sleep 3
kill -TERM "$game"
wait "$game"
status=$?
[ "$status" -ne 0 ] && grep -q 'recording' "$work/full.err" ||
  fail "a recording to a full disk ended with $status and said: $(cat "$work/full.err")"

# A replay of someone's session that opens the skill box and leaves it by the return button (a save
# on any played session) leaves the viewer's hako.txt exactly as it was.
mkdir -p "$work/viewer"
printf '%s' "$progress15" > "$work/viewer/hako.txt"
{ printf '# A session of ザルモア回廊 1.2. Replay it with: zalmoa --headless THIS-FILE\nseed 3\nset progress 1\n'
  printf 'run 5\nclick 50 150\nrun 5\nclick 60 460\nrun 5\n'; } > "$work/session.txt"
timeout 60 "$zalmoa" --assets "$assets" --save-dir "$work/viewer" --replay "$work/session.txt" 2>"$work/replay.err" ||
  fail "the replay did not end by itself: $(cat "$work/replay.err")"
printf '%s' "$progress15" | cmp -s - "$work/viewer/hako.txt" ||
  fail "the replay wrote the viewer's save: $(cat "$work/viewer/hako.txt")"

# Closing the terminal the game was started from (SIGHUP) ends it as closing the window does: what
# the player arranged in the skill box is saved. Played in a real X window (Xvfb) with real clicks:
# into the box, a row, an empty slot (the row is emptied), and the terminal goes while the box is
# still open.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null ||
  fail "Xvfb, xdotool and xwininfo are needed (scripts/test installs them)"
mkdir -p "$work/hup" "$work/hup-headless"
printf '%s' "$progress15" > "$work/hup/hako.txt"
printf '%s' "$progress15" > "$work/hup-headless/hako.txt"
# The same clicks played headless, ended in the box by Escape: the save they should leave.
printf 'run 30\nclick 50 150\nrun 40\nclick 50 150\nrun 40\nclick 50 150\nrun 5\nclick 60 177\nrun 3\nclick 180 140\nrun 3\nexpect scene SkillBox\nescape\nrun 1\n' \
  > "$work/box.txt"
"$zalmoa" --headless --assets "$assets" --save-dir "$work/hup-headless" "$work/box.txt" ||
  fail "the box's clicks did not play headless"
arranged=$(cat "$work/hup-headless/hako.txt")
[ "$arranged" != "$progress15" ] || fail "the box's clicks change nothing, so the save would prove nothing"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
# Under a real X server SDL brings in D-Bus, whose allocations outlive the game (see real_window.sh).
DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER= ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$zalmoa" --scale 1 --assets "$assets" --save-dir "$work/hup" 2>"$work/hup.err" &
hup_game=$!
export DISPLAY=":$(head -n1 "$work/display")"
geometry=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | grep 'ザルモア回廊 1.2' | awk '{print $1}' | head -n1)
  # A window seen while SDL still sets it up may be gone a moment later.
  [ -n "$window" ] && geometry=$(xwininfo -id "$window" 2>/dev/null) && break
  sleep 0.1
done
[ -n "$geometry" ] || fail "no window appeared: $(cat "$work/hup.err")"
left=$(awk '/Absolute upper-left X:/{print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/{print $4}' <<<"$geometry")
click() { xdotool mousemove $((left + $1)) $((top + $2)); sleep 0.15; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3; }
# The chest, pressed again while a slow machine may still show the loading bar; once in the box
# the same place is a row of the column, which a later row press replaces.
sleep 1.5
for _ in 1 2 3; do click 50 150; sleep 0.7; done
click 60 177
click 180 140
kill -HUP "$hup_game"
for _ in $(seq 100); do kill -0 "$hup_game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$hup_game" 2>/dev/null && fail "SIGHUP did not end the game within 10 s"
wait "$hup_game"
status=$?
hup_game=""
kill "$xvfb" 2>/dev/null
xvfb=""
[ "$status" -eq 0 ] || fail "SIGHUP ended the game with $status: $(cat "$work/hup.err")"
[ "$(cat "$work/hup/hako.txt")" = "$arranged" ] ||
  fail "the box's changes were lost with the terminal: $(cat "$work/hup/hako.txt"), not $arranged"
echo ok
