#!/usr/bin/env bash
# scripts/install --user as a player runs it from a checkout: the game lands in ~/.local and `zalmoa`
# runs from any folder, the README's `zalmoa lab` included; the script says how to put ~/.local/bin
# on the PATH when it is not there; scripts/uninstall takes the install away and leaves the saves.
set -u
zalmoa="$1"
work="$2"
build="$(dirname "$zalmoa")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$work" && mkdir -p "$work/home" "$work/elsewhere"
fail() { echo "FAIL: $*"; exit 1; }
home="$work/home"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME

HOME="$home" PATH="/usr/sbin:/usr/bin:/sbin:/bin" "$root/scripts/install" --user "$build" >"$work/out" 2>"$work/err" ||
  fail "scripts/install --user failed: $(cat "$work/err")"
grep -q "^installed into $home/.local" "$work/out" || fail "it did not say where it installed: $(cat "$work/out")"
grep -q "$home/.local/bin is not on your PATH" "$work/out" || fail "it did not say the PATH lacks ~/.local/bin: $(cat "$work/out")"
[ -x "$home/.local/bin/zalmoa" ] && [ -f "$home/.local/share/zalmoa/a2.bmp" ] && [ -f "$home/.local/share/man/man6/zalmoa.6" ] ||
  fail "the game is not in ~/.local: $(find "$home" | head -20)"

# From another folder, by name, as the README writes it.
progress15='01020304050607080910''15'':''11111111111'"$(printf '0%.0s' {1..54})"
mkdir -p "$home/.local/share/zalmoa"
printf '%s' "$progress15" > "$home/.local/share/zalmoa/hako.txt"
printf 'run 3\n' > "$work/idle.txt"
cd "$work/elsewhere"
as_player() { HOME="$home" PATH="$home/.local/bin:/usr/bin:/bin" "$@"; }
[ "$(as_player zalmoa --version)" = "$("$zalmoa" --version)" ] || fail "zalmoa is not found on the PATH by name"
as_player zalmoa lab --battles 20 --threads 1 --stage 1 >"$work/lab.out" 2>"$work/lab.err" ||
  fail "zalmoa lab failed: $(cat "$work/lab.err")"
grep -qE '^ +1 +20 +[0-9]+ ' "$work/lab.out" || fail "zalmoa lab printed no row for stage 1: $(cat "$work/lab.out")"
as_player timeout 60 zalmoa --replay "$work/idle.txt" 2>"$work/err" || fail "the installed game did not play: $(cat "$work/err")"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the installed game wrote where it was started: $(ls -A "$work/elsewhere")"

# Uninstalled with the command it named: the game goes, the saves stay.
uninstall=$(sed -n 's/.*; \(scripts\/uninstall .*\) removes it$/\1/p' "$work/out")
[ -n "$uninstall" ] || fail "it did not name the uninstall: $(cat "$work/out")"
(cd "$root" && $uninstall) >/dev/null || fail "$uninstall failed"
[ ! -e "$home/.local/bin/zalmoa" ] && [ ! -e "$home/.local/share/zalmoa/a2.bmp" ] && [ ! -e "$home/.local/share/man" ] ||
  fail "the uninstall left: $(find "$home/.local" | head -20)"
printf '%s' "$progress15" | cmp -s - "$home/.local/share/zalmoa/hako.txt" || fail "the uninstall took the save"
echo ok
