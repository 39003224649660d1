#!/usr/bin/env bash
# Keys play as the mouse does: a game played with keys alone and its twin played with the mouse
# reach the same rule fingerprint at each "# same:" line of the two scripts.
set -u
zalmoa="$1"
work="$2"
scenarios="$(cd "$(dirname "$0")/../scenarios/keys" && pwd)"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

# fingerprints NAME: the script with a check of a fingerprint that can never be right at each "# same:"
# line; each failed check names the real one.
fingerprints() {
  sed 's/^# same:.*/expect-state-hash none/' "$scenarios/$1.txt" > "$work/$1.txt"
  mkdir -p "$work/$1.save"
  "$zalmoa" --headless --save-dir "$work/$1.save" "$work/$1.txt" 2>&1 >/dev/null |
    sed -n 's/.*the state differs from the recording (fingerprint \([0-9a-f]*\), recorded none).*/\1/p'
}

for pair in stage_one_and_box; do
  keys=$(fingerprints "${pair}_by_keys")
  mouse=$(fingerprints "${pair}_by_mouse")
  count=$(grep -c '^# same:' "$scenarios/${pair}_by_keys.txt")
  [ "$(echo "$keys" | grep -c .)" -eq "$count" ] || fail "$pair: $count checks, keys gave: $keys"
  [ "$(grep -c '^# same:' "$scenarios/${pair}_by_mouse.txt")" -eq "$count" ] || fail "$pair: the twins check at different places"
  [ "$keys" = "$mouse" ] || fail "$pair: keys and mouse differ:"$'\n'"$(paste <(echo "$keys") <(echo "$mouse"))"
done
echo "ok"
