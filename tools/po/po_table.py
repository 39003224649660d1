#!/usr/bin/env python3
"""Compiles translation files into the game's table of texts.

    po_table.py TEMPLATE.pot OUT.cpp CODE=FILE.po [CODE=FILE.po ...]    the game's languages, in order
    po_table.py --symbol NAME TEMPLATE.pot OUT.cpp CODE=FILE.po [...]   other tables (a pseudo-language)

Each entry becomes a PoText row {msgctxt, text} of its language; the text is the msgstr, or the
msgid where the entry is untranslated or fuzzy, as gettext itself would show it. A file must hold
exactly the template's places with the template's msgids: one made for an older template is
refused with the command that brings it up to date. The catalogue's
BuildTextTable (src/catalogue/text_table.h) turns the rows into a table at compile time and refuses
an unknown place, a missing one or a description with too many lines, so this script only reads
the files: the game needs no gettext at run time. A file this script cannot read is named with its
line and the reason, and nothing is written.
"""

import os
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "a": "\a", "b": "\b", "f": "\f", "r": "\r", "v": "\v"}


class PoError(Exception):
    pass


def unquote(token, where):
    """The text of one quoted PO string, its C escapes undone."""
    if len(token) < 2 or token[0] != '"' or token[-1] != '"':
        raise PoError(f"{where}: expected a quoted string")
    body, out, i = token[1:-1], [], 0
    while i < len(body):
        c = body[i]
        if c == '"':
            raise PoError(f"{where}: a quote inside a string must be written \\\"")
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(body):
            raise PoError(f"{where}: a string ends in a lone backslash")
        e = body[i + 1]
        if e in ESCAPES:
            out.append(ESCAPES[e])
            i += 2
        elif e in "01234567":
            digits = re.match(r"[0-7]{1,3}", body[i + 1 :]).group(0)
            out.append(chr(int(digits, 8)))
            i += 1 + len(digits)
        else:
            raise PoError(f"{where}: unknown escape \\{e}")
    return "".join(out)


def read_po(path):
    """The entries of a PO file as dicts with context, id, text and fuzzy; obsolete ones left out."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except (OSError, UnicodeDecodeError) as error:
        raise PoError(f"{path}: cannot be read as UTF-8 text: {error}")
    entries, entry, field = [], None, None

    def finish():
        nonlocal entry, field
        if entry is not None:
            if "msgid" not in entry or "msgstr" not in entry:
                raise PoError(f"{path}:{entry['line']}: an entry needs a msgid and a msgstr")
            entries.append(entry)
        entry, field = None, None

    for number, raw in enumerate(lines, 1):
        where = f"{path}:{number}"
        line = raw.strip()
        if not line:
            finish()
            continue
        if line.startswith("#~"):
            continue
        if line.startswith("#"):
            if entry is not None and field is not None:
                finish()
            if line.startswith("#,") and "fuzzy" in [flag.strip() for flag in line[2:].split(",")]:
                entry = entry or {"line": number}
                entry["fuzzy"] = True
            continue
        keyword = line.split(None, 1)[0]
        if keyword.startswith('"'):
            if field is None:
                raise PoError(f"{where}: a string that continues nothing")
            entry[field] += unquote(line, where)
            continue
        if keyword in ("msgid_plural",) or keyword.startswith("msgstr["):
            raise PoError(f"{where}: the game has no plural texts")
        if keyword not in ("msgctxt", "msgid", "msgstr"):
            raise PoError(f"{where}: unknown keyword {keyword}")
        if entry is not None and (keyword in entry or (keyword != "msgstr" and "msgid" in entry)):
            finish()
        entry = entry or {"line": number}
        field = keyword
        entry[field] = unquote(line[len(keyword) :].strip(), where)
    finish()
    return entries


def texts_of(path):
    """(context, msgid, text) of every entry but the header, in the file's order."""
    rows, seen, header = [], set(), None
    for entry in read_po(path):
        where = f"{path}:{entry['line']}"
        if entry["msgid"] == "" and "msgctxt" not in entry:
            header = entry["msgstr"]
            continue
        if "msgctxt" not in entry:
            raise PoError(f"{where}: every text needs a msgctxt naming where the game shows it")
        context = entry["msgctxt"]
        if context in seen:
            raise PoError(f"{where}: the place \"{context}\" comes twice")
        seen.add(context)
        translated = entry["msgstr"] != "" and not entry.get("fuzzy", False)
        rows.append((context, entry["msgid"], entry["msgstr"] if translated else entry["msgid"], where))
    if header is None:
        raise PoError(f"{path}: the header entry (msgid \"\") is missing")
    charset = re.search(r"charset=([^\s;]+)", header)
    if not charset or charset.group(1).lower() != "utf-8":
        raise PoError(f"{path}: the header must say charset=UTF-8")
    return rows


def cpp_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def checked_texts(path, template, template_path):
    """The (context, text) rows of a file, once it is known to match the template."""
    rows = texts_of(path)
    wanted = {context: msgid for context, msgid, _, _ in template}
    update = f"msgmerge --update {path} {template_path}"
    for context, msgid, _, where in rows:
        if context not in wanted:
            raise PoError(f"{where}: the template has no place \"{context}\" ({update})")
        if msgid != wanted[context]:
            raise PoError(f"{where}: \"{context}\" translates an older English text ({update}, then check it)")
    missing = wanted.keys() - {context for context, _, _, _ in rows}
    if missing:
        raise PoError(f"{path}: the template's \"{sorted(missing)[0]}\" is missing ({update})")
    return [(context, text) for context, _, text, _ in rows]


def generate(symbol, template_path, languages):
    sources = ", ".join(path for _, path in languages)
    out = [
        f"// Written by tools/po/po_table.py from {sources}: edit those, not this.",
        '#include "catalogue/text_table.h"',
        "",
        "namespace zalmoa {",
        "namespace {",
        "",
    ]
    template = texts_of(template_path)
    for index, (code, path) in enumerate(languages):
        out.append(f"// {code}: {path}")
        out.append(f"constexpr PoText kTexts{index}[] = {{")
        for context, text in checked_texts(path, template, template_path):
            out.append(f"    {{{cpp_string(context)}, {cpp_string(text)}}},")
        out.append("};")
        out.append("")
    out.append("constexpr TextTable kTables[] = {")
    for index, (code, _) in enumerate(languages):
        out.append(f"    BuildTextTable({cpp_string(code)}, kTexts{index}),")
    out.append("};")
    if symbol is None:
        out.append("static_assert(NamedLanguagesLead(kTables), \"the build's languages begin with ja and en, each once\");")
        out.append("constexpr Language kLanguageList[] = {")
        out.extend(f"    Language{{{index}}}," for index in range(len(languages)))
        out.append("};")
    out += ["", "}  // namespace", ""]
    if symbol is not None:
        out.append(f"extern const std::span<const TextTable> {symbol};  // declared where it is used")
    out.append(f"const std::span<const TextTable> {symbol or 'kTextTables'} = kTables;")
    if symbol is None:
        out.append("const std::span<const Language> kLanguages = kLanguageList;")
    out += ["", "}  // namespace zalmoa", ""]
    return "\n".join(out)


def main(argv):
    symbol = None
    if len(argv) >= 2 and argv[0] == "--symbol":
        symbol, argv = argv[1], argv[2:]
        if not re.fullmatch(r"k[A-Za-z0-9]+", symbol):
            raise PoError(f"--symbol {symbol}: a name like kPseudoTexts")
    if len(argv) < 3:
        raise PoError("usage: po_table.py [--symbol NAME] TEMPLATE.pot OUT.cpp CODE=FILE.po [CODE=FILE.po ...]")
    languages = []
    for pair in argv[2:]:
        code, _, path = pair.partition("=")
        if not re.fullmatch(r"[a-z]+(_[A-Z]{2})?", code) or not path:
            raise PoError(f"{pair}: expected CODE=FILE.po")
        languages.append((code, path))
    text = generate(symbol, argv[0], languages)
    # Written whole under another name first: two builds asking for the table at once (the fuzzers)
    # never compile half of one.
    partial = f"{argv[1]}.{os.getpid()}.part"
    with open(partial, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(partial, argv[1])


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except PoError as error:
        print(f"po_table.py: {error}", file=sys.stderr)
        sys.exit(1)
