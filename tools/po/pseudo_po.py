#!/usr/bin/env python3
"""Writes a pseudo-language from the English translation file, to try the screens' room.

    pseudo_po.py en.po OUT.po

Every line of every text comes out accented and 40 % longer, as a translation into a longer
language would: "Turn" becomes "[Ťúřñ]", "Choose target" "[Çĥóóšé ťářğéť Çĥó]". Digits, spaces and
punctuation stay, so the numbers are the English ones. The tests compile the result like a language
and measure it on the game's faces: what would not fit is listed, so translators know their room.
It is never one of the game's languages.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_table import PoError, texts_of  # noqa: E402

ACCENTS = str.maketrans(
    "aeiouycnszgrldtkhjwAEIOUYCNSZGRLDTKHJW",
    "áéíóúýçñšžğřłďťķĥĵŵÁÉÍÓÚÝÇÑŠŽĞŘŁĎŤĶĤĴŴ",
)
GROWTH = 1.4


def pseudo_line(line):
    """The line accented, in brackets, padded with its own letters to 140 % of its length."""
    accented = line.translate(ACCENTS)
    target = math.ceil(len(line) * GROWTH)
    letters = [c for c in accented if c.isalpha()] or ["é"]
    out = "[" + accented
    pad = target - len(out) - 1
    if pad > 0:
        filler = "".join(letters[i % len(letters)] for i in range(pad - 1))
        out += " " + filler if pad > 1 else "é"
    return out + "]"


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(argv):
    if len(argv) != 2:
        raise PoError("usage: pseudo_po.py en.po OUT.po")
    out = [
        "# A pseudo-language made from the English by tools/po/pseudo_po.py: never shipped.",
        'msgid ""',
        'msgstr ""',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Language: en@pseudo\\n"',
    ]
    for context, msgid, text, _ in texts_of(argv[0]):
        pseudo = "\n".join(pseudo_line(line) for line in text.split("\n"))
        out += ["", f"msgctxt {quote(context)}", f"msgid {quote(msgid)}", f"msgstr {quote(pseudo)}"]
    with open(argv[1], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except PoError as error:
        print(f"pseudo_po.py: {error}", file=sys.stderr)
        sys.exit(1)
