#!/usr/bin/env bash
# The scenario runner's own verdicts: a failing expectation exits 1 naming its line, expected and
# actual value; a script error exits 2; every expectation holding exits 0.
set -u
zalmoa="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

run() {  # run SCRIPT-TEXT → sets status and output
  printf '%s\n' "$1" > "$work/script.txt"
  output=$("$zalmoa" --headless --save-dir "$work" "$work/script.txt" 2>&1)
  status=$?
}

run $'run 1\nexpect scene 2'
[ "$status" -eq 0 ] || fail "a holding expectation exited $status: $output"

run $'run 1\n# comment\nexpect scene = 3\nexpect anim.step4 >= 0'
[ "$status" -eq 1 ] || fail "a failing expectation exited $status"
grep -q 'script.txt:3: expected scene = 3, got 2' <<<"$output" || fail "the failure does not say where: $output"

run $'expect-image c 19 20 120'
[ "$status" -eq 1 ] || fail "a missing draw exited $status"

run $'run 1\nexpect no.such.path 1'
[ "$status" -eq 2 ] || fail "an unknown path exited $status"
grep -q 'script.txt:2' <<<"$output" || fail "the script error does not say where: $output"

run $'jump 3'
[ "$status" -eq 2 ] || fail "an unknown command exited $status"

run $'run many'
[ "$status" -eq 2 ] || fail "a bad number exited $status"

"$zalmoa" --headless --save-dir "$work" "$work/missing.txt" >/dev/null 2>&1
[ "$?" -eq 2 ] || fail "a missing script should exit 2"

"$zalmoa" --headless --list-paths | grep -qx 'battle.phase' || fail "--list-paths lacks battle.phase"
"$zalmoa" --version | grep -q '^zalmoa ' || fail "--version"
"$zalmoa" --help | grep -q -- '--save-dir' || fail "--help"
"$zalmoa" --frobnicate >/dev/null 2>&1
[ "$?" -eq 2 ] || fail "an unknown option should exit 2"
echo ok
