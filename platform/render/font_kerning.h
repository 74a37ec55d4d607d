// FontKerning: the glyph indices and pair adjustments of an OpenType font, read from its file.
//
// The text shaper behind SDL_ttf moves the pen between two glyphs by the font's pair adjustments
// (the "kern" feature of its positioning table). Laying text out from cached glyphs needs the
// same adjustments, so this reads them where the shaper does: the character map, the positioning
// table's pair lookups for the default script, and the glyph classes that mark combining marks.
// Every read is bounds-checked: a damaged or unknown table reads as "no adjustment", and what the
// reader cannot model (placement changes, adjustments of the second glyph) is reported by
// Complete(), so that callers keep the shaper for such fonts. Immutable once loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontKerning {
  public:
    // Reads the font file at `path`; a file that cannot be read gives a table that finds no glyph.
    static FontKerning Load(const std::string& path);

    // The font's glyph for `codePoint`; 0 (the missing-glyph box) when it has none.
    std::uint16_t GlyphIndex(char32_t codePoint) const;
    // True if the font classes `glyph` as a combining mark (pair adjustments skip those).
    bool IsMark(std::uint16_t glyph) const;
    // How much further than its advance the pen moves after `left` when `right` follows, in
    // 1/64 pixel at `pointSize`, rounded as the shaper rounds it.
    int Adjustment(std::uint16_t left, std::uint16_t right, int pointSize) const;
    // False when the font positions pairs in a way Adjustment does not capture.
    bool Complete() const { return complete_; }

  private:
    // A pair-adjustment lookup: the file offsets of its subtables, of which the first that
    // applies to a pair adjusts it.
    struct PairLookup {
        std::vector<std::uint32_t> subtables;
    };
    int UnitsAdjustment(std::uint16_t left, std::uint16_t right) const;
    void ReadCharacterMap();
    void ReadPositioning();
    void ReadGlyphClasses();

    std::vector<std::uint8_t> file_;
    std::uint32_t cmap_ = 0;  // offset of the chosen character-map subtable, 0 for none
    std::uint32_t gpos_ = 0;  // offsets of the tables in the file, 0 for none
    std::uint32_t gposEnd_ = 0;
    std::uint32_t glyphClasses_ = 0;
    int unitsPerEm_ = 1000;
    bool complete_ = true;
    std::vector<PairLookup> pairs_;
};

}  // namespace engine
