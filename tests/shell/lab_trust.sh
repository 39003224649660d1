#!/usr/bin/env bash
# The lab's results reach the player whole, or the run fails saying so: a result file that cannot
# be written in full (a full disk) keeps the earlier results and ends in one line and a failure,
# and so does a table that cannot be written to standard output.
set -u
zalmoa="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work/results" "$work/save"
fail() { echo "FAIL: $*"; exit 1; }
lab=("$zalmoa" lab --column "ShockWave,FireBullet,BubbleAttack,Thunder,-,-,-,-,-,-" --battles 1 --threads 1)
json="$work/results/odds.json"
plot="$work/results/odds.png"
listing() { find "$work/results" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' '; }

# The earlier results of every stage: a JSON of some 4 KB and a plot of some 20 KB.
"${lab[@]}" --stage all --json "$json" --plot "$plot" >/dev/null || fail "the first run failed"
cp "$json" "$work/earlier.json" && cp "$plot" "$work/earlier.png"

# A new run on a full disk. A file size limit of 1 KB stands in for it: every write past the
# limit fails (EFBIG, its signal ignored) as it would with no space left.
for target in "$json" "$plot"; do
  flag="--json" && [ "$target" = "$plot" ] && flag="--plot"
  err=$( (trap '' XFSZ; ulimit -f 1; exec "${lab[@]}" --stage all --seed 9 "$flag" "$target" 2>&1 >/dev/null) ) &&
    fail "$flag on a full disk succeeded"
  cmp -s "$target" "$work/earlier.${target##*.}" || fail "$flag on a full disk left $(wc -c < "$target") bytes of the earlier results"
  [[ "$err" == "zalmoa lab: cannot write $target: "*"; the earlier $target is kept as it was" && "$err" != *$'\n'* ]] ||
    fail "$flag on a full disk said: $err"
done
[ "$(listing)" = "odds.json odds.png " ] || fail "a failed write left: $(listing)"
# With room, the same run replaces both and leaves nothing else beside them.
"${lab[@]}" --stage all --seed 9 --json "$json" --plot "$plot" >/dev/null || fail "the run with room failed"
cmp -s "$json" "$work/earlier.json" && fail "the JSON was not replaced"
cmp -s "$plot" "$work/earlier.png" && fail "the plot was not replaced"
[ "$(listing)" = "odds.json odds.png " ] || fail "a write left: $(listing)"
# A pipe is written straight through, after the table.
out=$("${lab[@]}" --stage 1 --json /dev/stdout) || fail "--json /dev/stdout failed"
[[ "$out" == *" battles per second "*'"stage": 1, "battles": 1,'* ]] || fail "--json /dev/stdout wrote: $out"
[ -L /dev/stdout ] || fail "/dev/stdout is no longer a link"

# The table on a full disk, for a run and for suggest.
progress15='01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})"
printf '%s' "$progress15" > "$work/save/hako.txt"
table_on_full_disk() {
  local err
  err=$("$@" 2>&1 >/dev/full) && fail "$* > /dev/full succeeded"
  [ "$err" = "zalmoa lab: cannot write the results to standard output: No space left on device" ] ||
    fail "$* > /dev/full said: $err"
}
table_on_full_disk "${lab[@]}" --stage 1
table_on_full_disk "$zalmoa" lab suggest --save-dir "$work/save" --stage 1 --battles 1 --evaluations 2 --threads 1
echo ok
