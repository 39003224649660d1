#!/usr/bin/env bash
# An installed copy: laid out the Linux way, it finds its pictures beside its bin/ wherever it was
# installed, and keeps its saves in the player's data directory.
set -u
zalmoa="$1"
work="$2"
build="$(dirname "$zalmoa")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$work" && mkdir -p "$work/home" "$work/elsewhere"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
prefix="$work/prefix"
for f in bin/zalmoa share/zalmoa/a2.bmp share/zalmoa/n28.mp3 share/applications/zalmoa.desktop \
         share/icons/hicolor/256x256/apps/zalmoa.png share/man/man6/zalmoa.6; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
desktop-file-validate "$prefix/share/applications/zalmoa.desktop" || fail "the desktop entry does not validate"
"$prefix/bin/zalmoa" --check-assets "$prefix/share/zalmoa" >/dev/null || fail "the installed pictures do not fit"

# Started from another directory with a fresh home, it runs and saves under ~/.local/share/zalmoa.
cd "$work/elsewhere"
HOME="$work/home" XDG_DATA_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/zalmoa" 2>"$work/err" &
game=$!
for _ in $(seq 100); do [ -e "$work/home/.local/share/zalmoa/zalmoa.lock" ] && break; sleep 0.1; done
sleep 2
kill -TERM "$game"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with $status: $(cat "$work/err")"
[ -e "$work/home/.local/share/zalmoa/zalmoa.lock" ] || fail "the save directory is not ~/.local/share/zalmoa"
[ -z "$(ls "$work/elsewhere")" ] || fail "the game wrote into the working directory"

# The choices of one run are there in the next: the language given once stays, from
# ~/.config/zalmoa/settings.ini. A damaged file costs one warning and the game still starts.
run_installed() {
  HOME="$work/home" XDG_DATA_HOME= XDG_CONFIG_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$prefix/bin/zalmoa" "$@" 2>"$work/err" &
  local game=$!
  sleep 2
  kill -TERM "$game"
  wait "$game" || fail "the installed game ended with $?: $(cat "$work/err")"
}
settings="$work/home/.config/zalmoa/settings.ini"
[ ! -e "$settings" ] || fail "a run that changed nothing wrote $settings"
run_installed --lang en
grep -qx 'lang=en' "$settings" || fail "--lang en was not remembered: $(cat "$settings" 2>&1)"
printf 'lang=en\nvolume=loud\n\001\002\n' > "$settings"
run_installed
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "a damaged settings file should give one warning, not: $(cat "$work/err")"
grep -q 'settings.ini: skipped line 2 (an unknown setting) and 1 more' "$work/err" || fail "the warning: $(cat "$work/err")"
# The skipped lines are the player's to mend: a run that changed nothing leaves the file as it was.
[ "$(printf 'lang=en\nvolume=loud\n\001\002\n' | md5sum)" = "$(md5sum < "$settings")" ] ||
  fail "a run that changed nothing rewrote the damaged file: $(cat "$settings")"
rm -rf "$work/home/.config"

# Uninstalling as the README says leaves neither a file nor an empty folder under the prefix.
"$root/scripts/uninstall" "$build" >/dev/null || fail "scripts/uninstall"
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "uninstalling left behind: $left"
echo ok
