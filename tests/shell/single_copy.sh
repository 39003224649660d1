#!/usr/bin/env bash
# The real game under SDL's dummy video driver: a second copy with the same save directory is
# refused with -1 and one line on stderr; a copy elsewhere starts; the first ends normally with 0.
set -u
zalmoa="$1"
work="$2"
assets="$(dirname "$zalmoa")/assets"  # the game refuses to open a window without its pictures
rm -rf "$work" && mkdir -p "$work/one" "$work/two"
fail() { echo "FAIL: $*"; kill "$first" 2>/dev/null; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$zalmoa" --save-dir "$work/one" --assets "$assets" 2>"$work/first.err" &
first=$!
# SIGTERM ends the game normally only once SDL is up; give a slow (sanitized) start time.
wait_started() { for _ in $(seq 100); do [ -e "$1/zalmoa.lock" ] && break; sleep 0.1; done; sleep 2; }
wait_started "$work/one"
kill -0 "$first" 2>/dev/null || fail "the first copy did not keep running: $(cat "$work/first.err")"

"$zalmoa" --save-dir "$work/one" --assets "$assets" 2>"$work/second.err"
status=$?
[ "$status" -eq 255 ] || fail "the second copy exited $status, not -1"
[ "$(wc -l <"$work/second.err")" -eq 1 ] || fail "the second copy should print one line: $(cat "$work/second.err")"
grep -q 'already running' "$work/second.err" || fail "unclear refusal: $(cat "$work/second.err")"

"$zalmoa" --save-dir "$work/two" --assets "$assets" 2>/dev/null &
other=$!
wait_started "$work/two"
kill -TERM "$other"
wait "$other"
[ "$?" -eq 0 ] || fail "a copy with another save directory did not run and end with 0"

# SIGTERM arrives as a window close: the loop ends and the game exits 0.
kill -TERM "$first"
wait "$first"
status=$?
[ "$status" -eq 0 ] || fail "the first copy ended with $status"

SDL_VIDEODRIVER=no-such-driver "$zalmoa" --save-dir "$work/one" --assets "$assets" 2>/dev/null
status=$?
[ "$status" -eq 255 ] || fail "a platform that cannot start should give -1, got $status"
echo ok
