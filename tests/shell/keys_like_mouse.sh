#!/usr/bin/env bash
# Keys and the pad play as the mouse does: a game played with keys alone, its twin played with the
# pad and its twin played with the mouse reach the same rule fingerprint at each "# same:" line.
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
  mouse=$(fingerprints "${pair}_by_mouse")
  count=$(grep -c '^# same:' "$scenarios/${pair}_by_mouse.txt")
  [ "$(echo "$mouse" | grep -c .)" -eq "$count" ] || fail "$pair: $count checks, the mouse gave: $mouse"
  for device in keys pad; do
    played=$(fingerprints "${pair}_by_$device")
    [ "$(grep -c '^# same:' "$scenarios/${pair}_by_$device.txt")" -eq "$count" ] ||
      fail "$pair: the $device twin checks at other places"
    [ "$played" = "$mouse" ] || fail "$pair: $device and mouse differ:"$'\n'"$(paste <(echo "$played") <(echo "$mouse"))"
  done
done
echo "ok"
