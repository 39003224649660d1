#!/usr/bin/env bash
# Scripts and recordings are untrusted input: each bad one ends with status 2 and a line saying
# why, at once, instead of passing, hanging, allocating without bound, writing half a picture or
# writing where it was not asked to; and a run stopped from outside cleans up after itself.
set -u
zalmoa="$1"
work="$2"
assets="$(dirname "$zalmoa")/assets"
rm -rf "$work" && mkdir -p "$work/save" "$work/dir"
fail() { echo "FAIL: $*"; exit 1; }

refused() {  # refused NAME WORD SCRIPT-TEXT: the script must end with 2 within 20 s, its error holding WORD
  printf '%s' "$3" > "$work/$1.txt"
  timeout 20 "$zalmoa" --headless --save-dir "$work/save" "$work/$1.txt" >/dev/null 2>"$work/$1.err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$1: ended with $status, not 2: $(cat "$work/$1.err")"
  grep -q -- "$2" "$work/$1.err" || fail "$1: the error does not say \"$2\": $(cat "$work/$1.err")"
}

refused empty 'no command' ''
refused comments 'no command' $'# nothing but a comment\n\n'
refused huge_run 'run needs a count' $'run 2000000000\n'
refused skill_100 'player.row.1.skill takes 0 to 65' $'set player.row.1.skill 100\nrun 1\n'
refused counter_max 'battle.turn takes' $'set battle.turn 2147483647\nrun 1\n'
refused bad_name 'bad_name.txt:2: script error: battle.phase has no value named PlayerComand' $'run 1\nset battle.phase PlayerComand\n'
timeout 20 "$zalmoa" --headless --save-dir "$work/save" "$work/dir" 2>"$work/dir.err"
[ $? -eq 2 ] && grep -q 'directory' "$work/dir.err" || fail "a directory passed as a script: $(cat "$work/dir.err")"

# A recording made with a seed beyond 2^31 replays: seed takes what --seed takes.
printf 'seed 3000000000\nrun 2\n' > "$work/big_seed.txt"
"$zalmoa" --headless --save-dir "$work/save" "$work/big_seed.txt" 2>"$work/big_seed.err" ||
  fail "seed 3000000000 was refused: $(cat "$work/big_seed.err")"

# --record writes a session played in the window; a headless run is a script already.
printf 'run 2\n' > "$work/plain.txt"
"$zalmoa" --headless --record "$work/r.txt" "$work/plain.txt" 2>"$work/record.err"
[ $? -eq 2 ] && grep -q -- '--record' "$work/record.err" ||
  fail "--record with --headless was not refused: $(cat "$work/record.err")"
# A FIFO named as the font face is not waited on.
mkfifo "$work/face.otf"
printf 'click 50 150\nrun 2\nshot text.png\n' > "$work/text.txt"
timeout 20 "$zalmoa" --headless --save-dir "$work/save" --shots "$work" --font "$work/face.otf" "$work/text.txt" \
  2>"$work/font.err"
status=$?
[ "$status" -eq 0 ] && grep -q 'not a font file' "$work/font.err" ||
  fail "a FIFO named as the font: status $status, $(cat "$work/font.err")"

# A picture that cannot be written whole (a file-size limit, as a full disk would) is a script
# error of one line, and nothing of it is left behind.
printf 'run 30\nshot cut.png\n' > "$work/cut.txt"
( trap '' XFSZ; ulimit -f 8; exec "$zalmoa" --headless --assets "$assets" --save-dir "$work/save" --shots "$work" \
  "$work/cut.txt" ) 2>"$work/cut.err"
status=$?
[ "$status" -eq 2 ] && [ "$(cat "$work/cut.err")" = "$work/cut.txt:2: script error: cannot write cut.png: File too large" ] ||
  fail "a picture cut short: status $status, $(cat "$work/cut.err")"
[ ! -e "$work/cut.png" ] || fail "a picture cut short was left behind"

# Someone else's script or recording adds only new pictures, into the working directory or the
# folder --shots names: it never replaces a file, follows a link or climbs out, and a recording
# (the game never writes a shot into one) takes none unless the command line asks. The bug report
# is a real recording, run as its reader would: from the Downloads folder of a home whose save
# lies a few folders away.
home="$work/home"
HOME="$home" XDG_DATA_HOME="$home/.local/share" "$zalmoa" lab --column ShockWave,FireBullet,BubbleAttack,Thunder,-,-,-,-,-,- \
  --stage 1 --battles 1 --export-battle 1 "$work/battle.rec" >/dev/null 2>&1 || fail "the lab exported no battle"
head -n1 "$work/battle.rec" | grep -q '^# A session of' || fail "the lab's battle is no recording"
first_hash=$(grep -n -m1 '^expect-state-hash' "$work/battle.rec" | cut -d: -f1)
[ -n "$first_hash" ] || fail "the lab's battle holds no fingerprint"

# shot_case NAME KIND STATUS MADE SAYS FILE [OPTION...]: KIND rec is the recording with `shot FILE`
# put after its first fingerprint, txt a two-line script; MADE is the picture then found under the
# home (- for none), SAYS what the one-line error holds.
shot_case() {
  local name="$1" kind="$2" status="$3" made="$4" says="$5" file="$6"
  shift 6
  rm -rf "$home" && mkdir -p "$home/.local/share/zalmoa" "$home/Downloads/shots" "$home/pics"
  printf 'progress 15\n' > "$home/.local/share/zalmoa/hako.txt"
  printf 'my notes\n' > "$home/Downloads/notes.txt"
  ln -s ../.local/share/zalmoa/hako.txt "$home/Downloads/save-link.png"
  ln -s ../.local/share "$home/Downloads/data-link"
  local line=2
  if [ "$kind" = rec ]; then
    sed "${first_hash}a shot $file" "$work/battle.rec" > "$home/Downloads/bug.rec"
    line=$((first_hash + 1))
  else
    printf 'run 2\nshot %s\n' "$file" > "$home/Downloads/bug.rec"
  fi
  local before after expected got
  before=$(cd "$home" && find . | sort)
  ( cd "$home/Downloads" && HOME="$home" XDG_DATA_HOME= timeout 20 "$zalmoa" --headless "$@" bug.rec ) \
    >/dev/null 2>"$work/$name.err"
  got=$?
  [ "$got" -eq "$status" ] || fail "$name: ended with $got, not $status: $(cat "$work/$name.err")"
  if [ "$status" -ne 0 ]; then
    [ "$(wc -l < "$work/$name.err")" -eq 1 ] && grep -q -- "^bug.rec:$line: script error: .*$says" "$work/$name.err" ||
      fail "$name: the error does not say bug.rec:$line and \"$says\": $(cat "$work/$name.err")"
  fi
  printf 'progress 15\n' | cmp -s - "$home/.local/share/zalmoa/hako.txt" || fail "$name: the save was written"
  printf 'my notes\n' | cmp -s - "$home/Downloads/notes.txt" || fail "$name: notes.txt was written"
  after=$(cd "$home" && find . | sort)
  expected=$(printf '%s\n' "$before" | { cat; [ "$made" = - ] || echo "./$made"; } | sort)
  [ "$after" = "$expected" ] || fail "$name: other files than expected: $(diff <(echo "$expected") <(echo "$after"))"
  [ "$made" = - ] || [ "$(head -c 4 "$home/$made" | tail -c 3)" = PNG ] || fail "$name: $made is no picture"
}

save=../.local/share/zalmoa/hako.txt
shot_case save_by_dotdot   rec 2 - 'recorded session writes no pictures' "$save"
shot_case notes_replaced   rec 2 - 'recorded session writes no pictures' notes.txt
shot_case new_file         rec 2 - 'recorded session writes no pictures' bug.png
shot_case shots_climb      rec 2 - 'climbs out of ../pics'               "$save"  --shots ../pics
shot_case shots_asked      rec 0 pics/bug.png ''                         bug.png  --shots ../pics
shot_case script_dotdot    txt 2 - 'climbs out of the working directory' "$save"
shot_case script_replaces  txt 2 - 'there already; a script never replaces one' notes.txt
shot_case link_to_save     txt 2 - 'there already; a script never replaces one' save-link.png
shot_case link_folder      txt 2 - 'data-link is a link or not a folder' data-link/zalmoa/new.png
shot_case absolute         txt 2 - 'an absolute path'                    "$home/new.png"
shot_case trusted_replaces txt 2 - 'there already'                       "$home/.local/share/zalmoa/hako.txt" --trust-script
shot_case trusted_absolute txt 0 new.png ''                              "$home/new.png" --trust-script
shot_case script_new       txt 0 Downloads/shots/new.png ''              shots/./new.png

# A run stopped by SIGTERM, SIGINT or SIGHUP (a closed terminal) ends as if its window closed: it
# says where it stopped and removes its scratch save folder. The script never checks anything and
# would run for hours.
mkdir -p "$work/tmp"
for _ in $(seq 2000); do echo 'run 1000000'; done > "$work/long.txt"
set -m  # the game in a process group of its own, so that SIGINT reaches it as from a terminal
for signal in TERM INT HUP; do
  TMPDIR="$work/tmp" "$zalmoa" --headless "$work/long.txt" >/dev/null 2>"$work/stop-$signal.err" &
  game=$!
  for _ in $(seq 100); do compgen -G "$work/tmp/zalmoa-headless-*" >/dev/null && break; sleep 0.1; done
  sleep 0.5
  kill -s "$signal" "$game"
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && { kill -KILL "$game"; fail "SIG$signal did not end the run within 10 s"; }
  wait "$game"
  status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: ended with $status"
  grep -q "long.txt:[0-9]*: stopped by SIG$signal" "$work/stop-$signal.err" ||
    fail "SIG$signal: the run did not say where it stopped: $(cat "$work/stop-$signal.err")"
  [ -z "$(ls -A "$work/tmp")" ] || fail "SIG$signal left $(ls -A "$work/tmp") in TMPDIR"
done
set +m
echo ok
