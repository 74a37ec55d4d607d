"""Writes the emoji font cut down to the emoji the games draw.

Every picture the games show is a glyph named in their sources as a UTF-8 literal, so the
characters of those sources that the font maps (and the joiners and modifiers that build emoji
sequences) are the ones the page needs; the rest of the 10 MB font stays out of the download.

    emoji_subset.py SOURCE_ROOT FONT OUTPUT
"""

import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FOLDERS = ["platform", "kit", "hub", "house", "garden", "babysitter", "aquarium", "crossad",
           "launcher"]
# Joiner, variation selectors, keycap, skin tones and tag characters build sequences.
SEQUENCE_PARTS = {0x200D, 0xFE0E, 0xFE0F, 0x20E3, *range(0x1F3FB, 0x1F400), *range(0xE0020, 0xE0080)}


# Runs of byte escapes ("\xF0\x9F\x91\xA6") spell UTF-8 too, as do universal names.
BYTE_ESCAPES = re.compile(r"(?:\\x[0-9A-Fa-f]{2})+")
UNIVERSAL_NAMES = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")


def characters_in_text(text):
    found = {ord(c) for c in text if ord(c) > 0x7F}
    for run in BYTE_ESCAPES.findall(text):
        spelled = bytes(int(run[i + 2:i + 4], 16) for i in range(0, len(run), 4))
        found.update(ord(c) for c in spelled.decode("utf-8", errors="ignore") if ord(c) > 0x7F)
    for long_name, short_name in UNIVERSAL_NAMES.findall(text):
        found.add(int(long_name or short_name, 16))
    return found


def characters_in_sources(root):
    found = set()
    for folder in FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix not in (".cpp", ".h") or "/tests/" in str(path):
                continue
            found |= characters_in_text(path.read_text(encoding="utf-8", errors="ignore"))
    return found


def main():
    root, font_path, output = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    font = TTFont(font_path)
    mapped = set(font.getBestCmap())
    wanted = (characters_in_sources(root) & mapped) | (SEQUENCE_PARTS & mapped)
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    font.save(output)
    print(f"Emoji font: {len(wanted)} characters, {pathlib.Path(output).stat().st_size} bytes")


if __name__ == "__main__":
    main()
