#!/usr/bin/env bash
# The window's game where a person would otherwise be left guessing: no pictures found, no display,
# a recording that cannot be written, and a replay beside the player's own save.
set -u
zalmoa="$1"
work="$2"
assets="$(dirname "$zalmoa")/assets"
rm -rf "$work" && mkdir -p "$work/empty" "$work/home" "$work/save"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home/data"
progress15='01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})"

# Started where no pictures are, the game says where it looked and how to fix it, before any window.
( cd "$work/empty" && timeout 20 "$zalmoa" --save-dir "$work/save" ) 2>"$work/noassets.err"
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
echo ok
