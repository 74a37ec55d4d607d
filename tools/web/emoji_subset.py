"""Writes the emoji font cut down to the emoji the games draw.

Every picture the games show is a glyph named in their sources as a UTF-8 literal, so the
characters of those sources that the font maps (and the joiners and modifiers that build emoji
sequences) are the ones the page needs; the rest of the 10 MB font stays out of the download.

    emoji_subset.py SOURCE_ROOT FONT OUTPUT
"""

import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FOLDERS = ["platform", "kit", "hub", "house", "garden", "babysitter", "aquarium", "crossad",
           "launcher"]
# Joiner, variation selectors, keycap, skin tones and tag characters build sequences.
SEQUENCE_PARTS = {0x200D, 0xFE0E, 0xFE0F, 0x20E3, *range(0x1F3FB, 0x1F400), *range(0xE0020, 0xE0080)}


def characters_in_sources(root):
    found = set()
    for folder in FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix not in (".cpp", ".h") or "/tests/" in str(path):
                continue
            found.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore")
                         if ord(c) > 0x7F)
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
