#!/usr/bin/env bash
# An installed copy: laid out the Linux way, it finds its pictures beside its bin/ wherever it was
# installed, and keeps its saves in the player's data directory. The uninstall removes what the
# install put there and nothing else: not a folder that was there before, not a file it could not
# remove without saying so, not a path its manifest names outside the prefix.
set -u
zalmoa="$1"
work="$2"
build="$(dirname "$zalmoa")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ ! -d "$work" ] || chmod -R u+w "$work"  # a run without root closes folders of its own
rm -rf "$work" && mkdir -p "$work/home" "$work/elsewhere"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
prefix="$work/prefix"
app_id=io.github.zalmoa.Corridor
for f in bin/zalmoa share/zalmoa/a2.bmp share/zalmoa/n28.mp3 share/applications/$app_id.desktop \
         share/metainfo/$app_id.metainfo.xml share/man/man6/zalmoa.6 \
         share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$app_id.png; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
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

# The cases below install into a prefix of their own and uninstall from a copy of what the install
# wrote into the build folder, which they may then spoil.
install_into() {  # PREFIX COPY
  cmake --install "$build" --prefix "$1" >/dev/null || fail "cmake --install --prefix $1"
  mkdir -p "$2"
  for f in "$build"/install_*.txt; do cp "$f" "$2/"; done
}

# Folders that were there before the install stay, even empty: a player's ~/.local/bin, Debian's
# /usr/local/share/man. Installing twice does not make the install's own folders look older.
pre="$work/pre/prefix"
mkdir -p "$pre/bin" "$pre/share/man"
install_into "$pre" "$work/pre/build"
install_into "$pre" "$work/pre/build"
"$root/scripts/uninstall" "$work/pre/build" >/dev/null || fail "scripts/uninstall after installing beside folders"
left=$(cd "$pre" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./bin ./share ./share/man " ] || fail "the folders that were there before are not all that is left: $left"

# Files it may not remove: it still removes the others, names what is left and fails. Root can
# remove anything, so root runs it as nobody, who may write only in the manual's folder.
ro="$work/readonly"
install_into "$ro/prefix" "$ro/build"
as_other=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$ro/prefix/share/man/man6"
  as_other=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  "${as_other[@]}" test -r "$ro/build/install_manifest.txt" || fail "nobody cannot read $ro/build"
else
  find "$ro/prefix" -type d ! -name man6 -exec chmod a-w {} +
fi
"${as_other[@]}" "$root/scripts/uninstall" "$ro/build" >"$work/out" 2>"$work/err" &&
  fail "an uninstall that removed almost nothing succeeded: $(cat "$work/out")"
grep -q "uninstalled" "$work/out" && fail "an uninstall that removed almost nothing says it uninstalled"
[ -e "$ro/prefix/bin/zalmoa" ] || fail "a file nobody may remove is gone"
[ ! -e "$ro/prefix/share/man/man6/zalmoa.6" ] || fail "it stopped at the first file it could not remove"
head -n 1 "$work/err" | grep -q "^uninstall: [0-9]* of the [0-9]* files listed in .* were not removed" ||
  fail "no count of the files left: $(head -n 1 "$work/err")"
grep -qx "  $ro/prefix/bin/zalmoa: Permission denied" "$work/err" || fail "the game is not named as left: $(cat "$work/err")"
[ "$(wc -l < "$work/err")" -le 12 ] || fail "the report of files left is not kept short: $(wc -l < "$work/err") lines"

# A manifest that names more than the install: a file outside the prefix, a path with .. in it, and
# one reached through a linked folder are refused and stay; a link the install owns is removed as a
# link. The prefix stays, and so does everything outside it.
tp="$work/tampered"
install_into "$tp/prefix" "$tp/build"
mkdir -p "$tp/outside"
for f in victim linked behind; do echo keep > "$tp/outside/$f"; done
ln -s "$tp/outside/linked" "$tp/prefix/share/zalmoa/link.bmp"
ln -s "$tp/outside" "$tp/prefix/share/elsewhere"
refused=("$tp/outside/victim" "outside the prefix $tp/prefix"
         "$tp/prefix/share/zalmoa/../../../outside/victim" "not a plain absolute path"
         "$tp/prefix/share/elsewhere/behind" "reached through the link $tp/prefix/share/elsewhere")
for ((i = 0; i < ${#refused[@]}; i += 2)); do printf '\n%s' "${refused[i]}" >> "$tp/build/install_manifest.txt"; done
printf '\n%s\n' "$tp/prefix/share/zalmoa/link.bmp" >> "$tp/build/install_manifest.txt"
"$root/scripts/uninstall" "$tp/build" >"$work/out" 2>"$work/err" && fail "a manifest naming files outside the prefix was taken"
for ((i = 0; i < ${#refused[@]}; i += 2)); do
  grep -qxF "  ${refused[i]}: refused, ${refused[i + 1]}" "$work/err" || fail "${refused[i]} was not refused: $(cat "$work/err")"
done
for f in victim linked behind; do [ "$(cat "$tp/outside/$f")" = keep ] || fail "the uninstall reached $tp/outside/$f"; done
if [ -e "$tp/prefix/share/zalmoa/link.bmp" ] || [ -L "$tp/prefix/share/zalmoa/link.bmp" ]; then fail "the link in the install was kept"; fi
[ ! -e "$tp/prefix/bin/zalmoa" ] || fail "the installed game was kept"
[ -d "$tp/prefix" ] || fail "the prefix folder was removed"
# Without the install's record of its prefix there is nothing to go by.
install_into "$tp/prefix" "$tp/again" && rm "$tp/again/install_prefix.txt"
"$root/scripts/uninstall" "$tp/again" >/dev/null 2>"$work/err" && fail "an uninstall without the recorded prefix guessed one"
[ -e "$tp/prefix/bin/zalmoa" ] || fail "an uninstall without the recorded prefix removed files"
echo ok
