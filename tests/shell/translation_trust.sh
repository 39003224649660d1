#!/usr/bin/env bash
# A translator's file against the build's generator (tools/po/po_table.py): a file it cannot use
# (made for an older template, a place missing, twice or unknown, a plural, a broken escape, not
# UTF-8, no header) stops the build with one line naming the file, the line where it can, and the
# reason, and leaves no table behind; a fuzzy or untranslated entry shows the English, as gettext
# would. The pseudo-language script makes a file the generator accepts.
set -u
work="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="$root/tools/po/po_table.py"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null || fail "python3 is needed (scripts/setup.sh installs it)"

# generate FILE: the generator on the template, Japanese and FILE as English; its message in $work/err.
generate() {
  rm -f "$work/table.cpp"
  python3 "$tool" "$root/po/zalmoa.pot" "$work/table.cpp" ja="$root/po/ja.po" en="$1" 2>"$work/err"
}

# refused NAME PATTERN SED-SCRIPT: en.po changed by the script must be refused with one line matching PATTERN.
refused() {
  local name="$1" pattern="$2"
  sed -e "$3" "$root/po/en.po" > "$work/$name.po"
  cmp -s "$work/$name.po" "$root/po/en.po" && fail "$name: the change did not apply"
  generate "$work/$name.po"
  local status=$?
  [ "$status" -eq 1 ] || fail "$name: the generator ended with $status"
  [ ! -e "$work/table.cpp" ] || fail "$name: a table was written"
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
  grep -qE "$pattern" "$work/err" || fail "$name: $(cat "$work/err")"
}

generate "$root/po/en.po" || fail "the English file itself was refused: $(cat "$work/err")"
grep -q '{"skill 1 name", "Shock Wave"}' "$work/table.cpp" || fail "the table lacks the English skill 1"

refused older-template '\.po:[0-9]+: "skill 1 name" translates an older English text \(msgmerge' \
  's/^msgid "Shock Wave"$/msgid "Shockwave"/'
refused unknown-place '\.po:[0-9]+: the template has no place "skill 1 nickname"' \
  's/^msgctxt "skill 1 name"$/msgctxt "skill 1 nickname"/'
refused missing-place 'the template.s "phrase Turn" is missing' \
  '/^msgctxt "phrase Turn"$/,/^$/d'
refused twice '\.po:[0-9]+: the place "phrase Turn" comes twice' \
  's/^msgctxt "phrase MovesFirst"$/msgctxt "phrase Turn"/'
refused no-context '\.po:[0-9]+: every text needs a msgctxt' \
  '/^msgctxt "phrase Turn"$/d'
refused plural '\.po:[0-9]+: the game has no plural texts' \
  's/^msgstr "Turn"$/msgid_plural "Turns"\nmsgstr[0] "Turn"/'
refused escape '\.po:[0-9]+: unknown escape \\q' \
  's/^msgstr "Turn"$/msgstr "Tu\\qrn"/'
refused lone-quote '\.po:[0-9]+: a quote inside a string' \
  's/^msgstr "Turn"$/msgstr "Tu"rn"/'
refused no-header 'the header entry .* is missing' \
  '1,/^$/{/^msgid ""$/,/^$/d}'
refused other-charset 'the header must say charset=UTF-8' \
  's/charset=UTF-8/charset=ISO-8859-1/'
sed 's/^msgstr "Turn"$/msgstr "T\xfcrn"/' "$root/po/en.po" > "$work/latin.po"
generate "$work/latin.po"
[ $? -eq 1 ] && grep -q "cannot be read as UTF-8" "$work/err" && [ ! -e "$work/table.cpp" ] ||
  fail "a file that is not UTF-8: $(cat "$work/err")"

# A fuzzy or empty translation shows the English msgid.
sed -e 's/^msgstr "Turn"$/msgstr "Zug"/' -e 's/^msgctxt "phrase Turn"$/#, fuzzy\nmsgctxt "phrase Turn"/' \
  -e 's/^msgstr "Trigger here"$/msgstr ""/' "$root/po/en.po" > "$work/fuzzy.po"
generate "$work/fuzzy.po" || fail "a fuzzy entry was refused: $(cat "$work/err")"
grep -q '{"phrase Turn", "Turn"}' "$work/table.cpp" || fail "a fuzzy translation was used"
grep -q '{"phrase Trigger", "Trigger here"}' "$work/table.cpp" || fail "an empty translation did not show the English"

# The pseudo-language is a file the generator takes.
python3 "$root/tools/po/pseudo_po.py" "$root/po/en.po" "$work/pseudo.po" || fail "pseudo_po.py failed"
python3 "$tool" --symbol kPseudoTexts "$root/po/zalmoa.pot" "$work/pseudo.cpp" pseudo="$work/pseudo.po" 2>"$work/err" ||
  fail "the pseudo-language was refused: $(cat "$work/err")"
grep -q '{"phrase Turn", "\[Ťúřñ\]"}' "$work/pseudo.cpp" || fail "the pseudo-language's Turn is not [Ťúřñ]"
echo "translation files: all refusals hold"
