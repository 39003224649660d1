#!/usr/bin/env bash
# The player's settings.ini and home against what a player's machine holds: a link into a dotfiles
# folder is written through and stays a link; a file the game could not read (too large, a folder,
# no permission, a link that loops) is left exactly as it was, with one line; a skipped line alone
# never rewrites the file, and a change keeps the player's comments and unknown lines; without HOME
# neither the game nor the lab puts anything in the working directory.
#
# Each run is a short session of the window's game under SDL's dummy driver, closed as a window is
# (SIGTERM); --lang en (and --scale 2) make every run one that changes a setting. Every way of
# starting the same game reads and writes one settings file, and a replay none.
set -u
zalmoa="$1"
work="$2"
assets="$(dirname "$zalmoa")/assets"
rm -rf "$work" && mkdir -p "$work/home" "$work/empty"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_DATA_HOME="$work/home/data"
printf 'run 3\n' > "$work/idle.txt"
# Someone else's uid, for what root alone cannot show: mode 000 keeps root out of nothing.
stranger=54321
as_stranger() { setpriv --reuid "$stranger" --regid "$stranger" --clear-groups "$@"; }
[ "$(id -u)" -eq 0 ] && ! getent passwd "$stranger" >/dev/null && command -v setpriv >/dev/null && can_switch=1 || can_switch=""

# session LOCK COMMAND...: the game started by COMMAND in $work/empty, closed once it has taken the
# lock file LOCK and started; its stderr in $work/err.
session() {
  local lock="$1"
  shift
  ( cd "$work/empty" && exec "$@" ) 2>"$work/err" &
  local game=$!
  for _ in $(seq 100); do [ -e "$lock" ] && break; sleep 0.1; done
  sleep 1
  kill -TERM "$game"
  wait "$game"
  local status=$?
  [ "$status" -eq 0 ] || fail "the game ended with $status: $(cat "$work/err")"
}
play() {  # play SAVE-DIR ARGS...
  local dir="$1"
  shift
  session "$dir/zalmoa.lock" "$zalmoa" --assets "$assets" --save-dir "$dir" "$@"
}
# Exactly one line of stderr speaks of settings.ini, and it says `$1`.
one_line() {
  [ "$(grep -c 'settings.ini' "$work/err")" -eq 1 ] && grep 'settings.ini' "$work/err" | grep -q -- "$1" ||
    fail "$2: expected one line saying \"$1\", got: $(cat "$work/err")"
}

# A dotfiles folder: settings.ini is a link to the file the player keeps under version control.
mkdir -p "$work/dot/save" "$work/dot/dotfiles"
printf '# synced from my dotfiles\nscale=1\nmusic=4\n' > "$work/dot/dotfiles/zalmoa.ini"
ln -s ../dotfiles/zalmoa.ini "$work/dot/save/settings.ini"
play "$work/dot/save" --lang en
[ -L "$work/dot/save/settings.ini" ] || fail "the link to the dotfiles was replaced by a file"
[ "$(readlink "$work/dot/save/settings.ini")" = ../dotfiles/zalmoa.ini ] || fail "the link now points elsewhere"
[ "$(cat "$work/dot/dotfiles/zalmoa.ini")" = $'# synced from my dotfiles\nscale=1\nmusic=4\nlang=en' ] ||
  fail "the linked file does not hold the change beside the player's lines: $(cat "$work/dot/dotfiles/zalmoa.ini")"
[ -z "$(ls "$work/dot/save" | grep -v -e '^settings.ini$' -e '^zalmoa.lock$')" ] && [ "$(ls "$work/dot/dotfiles")" = zalmoa.ini ] ||
  fail "a temporary file was left: $(ls "$work/dot/save" "$work/dot/dotfiles")"

# A link to nothing (the dotfiles not checked out yet) is refused with one line and left.
mkdir -p "$work/dangling"
ln -s ../not-checked-out/zalmoa.ini "$work/dangling/settings.ini"
play "$work/dangling" --lang en
[ -L "$work/dangling/settings.ini" ] && [ "$(readlink "$work/dangling/settings.ini")" = ../not-checked-out/zalmoa.ini ] ||
  fail "a link to nothing was replaced"
[ ! -e "$work/not-checked-out" ] || fail "the link's folder was made"
one_line 'not there' "a link to nothing"

# Settings the game cannot read: the session plays with the command line's, and the file stays as
# it was. A folder, a file too large to be settings, a link that loops; and mode 000, which needs a
# player other than root, who reads it anyway.
unreadable() {  # unreadable NAME SAYS: settings.ini in $work/NAME must come out of a run unchanged
  local dir="$work/$1"
  local before
  before=$(cd "$dir" && find . ! -name zalmoa.lock -printf '%p %y %s %m %l\n' | sort; cat settings.ini 2>/dev/null | md5sum)
  play "$dir" --lang en --scale 2
  one_line "$2" "$1"
  grep 'settings.ini' "$work/err" | grep -q 'left as it is' || fail "$1: the warning does not say the file is kept"
  [ "$(cd "$dir" && find . ! -name zalmoa.lock -printf '%p %y %s %m %l\n' | sort; cat settings.ini 2>/dev/null | md5sum)" = "$before" ] ||
    fail "$1: the settings were written over: $(ls -la "$dir")"
}
mkdir -p "$work/large" "$work/folder/settings.ini" "$work/loop"
{ printf 'scale=3\nlang=en\n'; for i in $(seq 300); do printf '# a long note the player keeps, line %d\n' "$i"; done; } \
  > "$work/large/settings.ini"
printf 'scale=3\n' > "$work/folder/settings.ini/kept"
ln -s settings.ini "$work/loop/settings.ini"
unreadable large 'too large'
unreadable folder 'not a regular file'
unreadable loop 'symbolic links'

mkdir -p "$work/private"
printf 'scale=3\nlang=en\nmusic=2\n' > "$work/private/settings.ini"
chmod 000 "$work/private/settings.ini"
if [ -n "$can_switch" ]; then
  chown "$stranger" "$work/private" && chmod 777 "$work/empty"
  before=$(cat "$work/private/settings.ini" | md5sum)
  session "$work/private/zalmoa.lock" setpriv --reuid "$stranger" --regid "$stranger" --clear-groups "$zalmoa" --assets "$assets" --save-dir "$work/private" --lang en --scale 2
  one_line 'Permission denied' "mode 000"
  [ "$(stat -c %a "$work/private/settings.ini")" = 0 ] && [ "$(cat "$work/private/settings.ini" | md5sum)" = "$before" ] ||
    fail "mode 000: the settings were written over: $(ls -la "$work/private")"
  chmod 755 "$work/empty"
elif [ "$(id -u)" -ne 0 ]; then
  unreadable private 'Permission denied'
else
  echo "note: mode 000 not tried (setpriv is missing, or uid $stranger has a passwd entry)"
fi

# A line the game skips is the player's business: said once, and the file is not rewritten for it.
mkdir -p "$work/skipped"
mine=$'# my own notes\nscale=1\ncolour=blue\n'
printf '%s' "$mine" > "$work/skipped/settings.ini"
play "$work/skipped"
one_line 'line 3 (an unknown setting)' "a skipped line"
[ "$(cat "$work/skipped/settings.ini"; echo .)" = "$mine." ] ||
  fail "a skipped line alone rewrote the file: $(cat "$work/skipped/settings.ini")"
# A change writes its own line; the comment and the unknown line stay.
play "$work/skipped" --lang en
[ "$(cat "$work/skipped/settings.ini"; echo .)" = "${mine}lang=en"$'\n.' ] ||
  fail "a change did not keep the player's lines: $(cat "$work/skipped/settings.ini")"

# One settings file for every way of starting the game: the build's own game found where it was
# built, a run given --assets as scripts/play starts it, and one given --save-dir naming the player's
# data directory all read and write $XDG_CONFIG_HOME/zalmoa/settings.ini.
config="$XDG_CONFIG_HOME/zalmoa/settings.ini"
data="$XDG_DATA_HOME/zalmoa"
session "$data/zalmoa.lock" "$zalmoa" --lang en
[ "$(cat "$config" 2>&1)" = "$(printf '# Zalmoa Corridor: the choices the game remembers. Lines it does not know are skipped.\nscale=0\nfullscreen=0\nmute=0\nmusic=10\neffects=10\nspeed=1\ndeadzone=25\nlang=en')" ] ||
  fail "the build's own game did not keep its settings in $config: $(cat "$config" 2>&1; cat "$work/err")"
session "$data/zalmoa.lock" "$zalmoa" --assets "$assets" --scale 1
session "$data/zalmoa.lock" "$zalmoa" --assets "$assets" --save-dir "$data" --mute
grep -qx 'lang=en' "$config" && grep -qx 'scale=1' "$config" && grep -qx 'mute=1' "$config" ||
  fail "the runs did not share $config: $(cat "$config")"
[ ! -e "$data/settings.ini" ] || fail "a run wrote settings beside the saves in $data: $(cat "$data/settings.ini")"
# A replay reads the viewer's settings (a line it skips says which file) and changes none of them,
# whatever flags it is given.
printf 'colour=blue\n' >> "$config"
kept=$(md5sum < "$config")
( cd "$work/empty" && timeout 60 "$zalmoa" --replay "$work/idle.txt" --lang ja --scale 2 ) 2>"$work/err" ||
  fail "the replay failed: $(cat "$work/err")"
one_line "$config: skipped line 10" "a replay's settings"
[ "$(md5sum < "$config")" = "$kept" ] || fail "a replay rewrote the viewer's settings: $(cat "$config")"
rm -rf "$XDG_CONFIG_HOME" && mkdir -p "$work/viewer"
( cd "$work/empty" && timeout 60 "$zalmoa" --save-dir "$work/viewer" --replay "$work/idle.txt" --lang en ) 2>"$work/err" ||
  fail "the replay failed: $(cat "$work/err")"
[ ! -e "$work/viewer/settings.ini" ] && [ ! -e "$XDG_CONFIG_HOME" ] || fail "a replay wrote settings for its flags"
# Settings an earlier scripts/play kept beside the saves hold until the first change is written where
# every run reads them, the player's lines with it.
printf '# mine\nlang=en\nmusic=3\n' > "$data/settings.ini"
session "$data/zalmoa.lock" "$zalmoa" --scale 1
[ "$(cat "$config" 2>&1)" = "$(printf '# mine\nlang=en\nmusic=3\nscale=1')" ] ||
  fail "the settings beside the saves were not carried over: $(cat "$config" 2>&1)"

# No HOME and no XDG variables: the saves and settings never land below the working directory. The
# lab only reads the save: with no save folder it says so in one line and makes nothing.
mkdir -p "$work/labhome"
( cd "$work/empty" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/labhome" timeout 60 "$zalmoa" lab \
    --battles 1 --threads 1 ) >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "no save in $work/labhome/.local/share/zalmoa" "$work/err" ||
  fail "the lab without a save folder ended with $status: $(cat "$work/err" "$work/out")"
[ -z "$(ls -A "$work/labhome")" ] || fail "the lab made the save folder: $(find "$work/labhome")"
[ -z "$(ls -A "$work/empty")" ] || fail "the lab made files where it ran: $(find "$work/empty")"

if [ -n "$can_switch" ]; then
  # A player the user database does not know: no home at all, so both refuse with one line.
  chmod 777 "$work/empty"
  ( cd "$work/empty" && as_stranger env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME timeout 60 "$zalmoa" \
      --assets "$assets" --replay "$work/idle.txt" --lang en ) 2>"$work/err"
  status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'HOME' "$work/err" ||
    fail "the game without a home ended with $status: $(cat "$work/err")"
  [ -z "$(ls -A "$work/empty")" ] || fail "the game without a home made files where it ran: $(find "$work/empty")"
  ( cd "$work/empty" && as_stranger env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME timeout 60 "$zalmoa" lab \
      --battles 1 --threads 1 ) >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'HOME' "$work/err" ||
    fail "the lab without a home ended with $status: $(cat "$work/err" "$work/out")"
  [ -z "$(ls -A "$work/empty")" ] || fail "the lab without a home made files where it ran: $(find "$work/empty")"
else
  echo "note: a player without a home needs root to switch to uid $stranger; not tried"
fi
echo ok
