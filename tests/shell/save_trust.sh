#!/usr/bin/env bash
# The player's progress against ordinary and hostile paths: a recorded session and a headless run
# never write the player's save; a save that is there but unreadable (no permission, a FIFO) is
# kept and never played as a new game; a lock file that is no regular file is refused at once; a
# linked hako.txt is written through; --save-dir "" is refused; and leaving the game from the skill
# box keeps the arrangement.
set -u
zalmoa="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

# Progress 15: stages up to 15 open, rows 1..10 as a new game's, owned as a new game's.
progress15='01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})"
put_save() { mkdir -p "$1"; printf '%s' "$progress15" > "$1/hako.txt"; }
same_save() { printf '%s' "$progress15" | cmp -s - "$1/hako.txt" || fail "$2: hako.txt changed to $(cat "$1/hako.txt")"; }

# Open the skill box and leave it by its return button: a save on the old code.
box_and_back=$'click 50 150\nclick 60 460\nexpect scene 2'

# A recorded session names the state it began with; replaying it must not carry that state into
# the viewer's own save, whatever --save-dir says.
{ printf '# A session of ザルモア回廊 1.2. Replay it with: zalmoa --headless THIS-FILE\nseed 3\nset progress 1\n'
  printf '%s\n' "$box_and_back"; } > "$work/recording.txt"
put_save "$work/viewer"
"$zalmoa" --headless --save-dir "$work/viewer" "$work/recording.txt" || fail "the recording did not replay"
same_save "$work/viewer" "a headless replay with --save-dir"
# A headless run without --save-dir plays where it stands no more than it reads the save there.
put_save "$work/here"
( cd "$work/here" && "$zalmoa" --headless "$work/recording.txt" ) || fail "the recording did not replay in place"
same_save "$work/here" "a headless run without --save-dir"
printf 'expect progress 0\n%s\n' "$box_and_back" > "$work/plain.txt"
( cd "$work/here" && "$zalmoa" --headless "$work/plain.txt" ) || fail "a headless run read the save of the working directory"
same_save "$work/here" "a plain headless script without --save-dir"

# A script given --save-dir still saves: that is how the scenarios test saving.
mkdir -p "$work/scenario"
printf 'set progress 9\n%s\n' "$box_and_back" > "$work/save.txt"
"$zalmoa" --headless --save-dir "$work/scenario" "$work/save.txt" || fail "the saving script failed"
grep -q '^0102030405060708091009:' "$work/scenario/hako.txt" || fail "a plain script with --save-dir did not save"

# Escape while the box is open saves the box's column as the return button would: here row 10
# emptied by a click on it and a click on an unowned skill.
mkdir -p "$work/escape"
printf 'click 50 150\nclick 50 320\nclick 197 140\nexpect player.row.10.skill 0\nescape\nrun 1\n' > "$work/escape.txt"
"$zalmoa" --headless --save-dir "$work/escape" "$work/escape.txt" || fail "the escape script failed"
grep -q '^01020304050607080900' "$work/escape/hako.txt" 2>/dev/null ||
  fail "leaving by Escape from the box lost the arrangement: $(cat "$work/escape/hako.txt" 2>&1)"
mkdir -p "$work/close"
printf 'click 50 150\nclick 50 320\nclick 197 140\nclose\nrun 1\n' > "$work/close.txt"
"$zalmoa" --headless --save-dir "$work/close" "$work/close.txt" || fail "the close script failed"
grep -q '^01020304050607080900' "$work/close/hako.txt" 2>/dev/null ||
  fail "closing the window in the box lost the arrangement: $(cat "$work/close/hako.txt" 2>&1)"

# A FIFO in place of hako.txt, or of the lock, is refused at once instead of being waited on.
mkdir -p "$work/fifo" && mkfifo "$work/fifo/hako.txt"
printf 'expect progress 0\n%s\n' "$box_and_back" > "$work/fifo.txt"
timeout 20 "$zalmoa" --headless --save-dir "$work/fifo" "$work/fifo.txt" 2>"$work/fifo.err"
status=$?
[ "$status" -ne 124 ] || fail "the game waited on a FIFO named hako.txt"
[ "$status" -eq 0 ] || fail "a FIFO named hako.txt stopped the game: $(cat "$work/fifo.err")"
[ -p "$work/fifo/hako.txt" ] || fail "the FIFO named hako.txt was replaced"
grep -q 'cannot read' "$work/fifo.err" || fail "no word about the unreadable save: $(cat "$work/fifo.err")"
mkdir -p "$work/fifolock" && mkfifo "$work/fifolock/zalmoa.lock"
timeout 20 "$zalmoa" --headless --save-dir "$work/fifolock" "$work/plain.txt" 2>"$work/fifolock.err"
status=$?
[ "$status" -ne 124 ] || fail "the game waited on a FIFO named zalmoa.lock"
[ "$status" -ne 0 ] && grep -q 'not a regular file' "$work/fifolock.err" ||
  fail "a FIFO named zalmoa.lock was not refused with a message ($status): $(cat "$work/fifolock.err")"

# A linked hako.txt is written through to its target and stays a link.
mkdir -p "$work/linked" "$work/synced"
put_save "$work/synced"
ln -s "$work/synced/hako.txt" "$work/linked/hako.txt"
printf 'expect progress 15\n%s\n' "$box_and_back" > "$work/linked.txt"
"$zalmoa" --headless --save-dir "$work/linked" "$work/linked.txt" || fail "the linked save did not load"
[ -L "$work/linked/hako.txt" ] || fail "the link hako.txt was replaced by a plain file"
same_save "$work/synced" "a save through a link"
[ -f "$work/synced/hako.txt.bak" ] || fail "no backup beside the linked save"

# --save-dir "" is no directory.
"$zalmoa" --headless --save-dir "" "$work/plain.txt" 2>"$work/empty.err"
[ $? -eq 2 ] && grep -q 'save-dir' "$work/empty.err" || fail "--save-dir \"\" was not refused: $(cat "$work/empty.err")"

# A save the player cannot read (here: no permission) is kept, and its backup is played. Root reads
# every file, so this part runs as nobody.
perm="$(mktemp -d /tmp/zalmoa-perm-XXXXXX)"
chmod 755 "$perm"
put_save "$perm/save"
chmod 777 "$perm/save"
sed 's/^0102030405060708091015/0102030405060708091012/' "$perm/save/hako.txt" > "$perm/save/hako.txt.bak"
chmod 000 "$perm/save/hako.txt"
chmod 644 "$perm/save/hako.txt.bak"
printf 'expect progress 12\n%s\n' "$box_and_back" > "$perm/unreadable.txt"
chmod 644 "$perm/unreadable.txt"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    echo "SKIP: the permission case needs setpriv to run as nobody"
  fi
fi
if [ "$(id -u)" -ne 0 ] || [ ${#as_player[@]} -gt 0 ]; then
  cp "$zalmoa" "$perm/zalmoa" && chmod 755 "$perm/zalmoa"
  "${as_player[@]}" "$perm/zalmoa" --headless --save-dir "$perm/save" "$perm/unreadable.txt" 2>"$perm/err" ||
    { cat "$perm/err"; rm -rf "$perm"; fail "an unreadable save with a backup did not play the backup"; }
  grep -q 'backup' "$perm/err" || { rm -rf "$perm"; fail "no word about playing the backup"; }
  chmod 644 "$perm/save/hako.txt"
  printf '%s' "$progress15" | cmp -s - "$perm/save/hako.txt" ||
    { rm -rf "$perm"; fail "the unreadable save was written over"; }
fi
rm -rf "$perm"

echo ok
