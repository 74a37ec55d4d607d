/*
 * Reads pair kerning straight from an OpenType font file and scales it to a point size. Load keeps
 * the whole file in file_ and finds the tables; the three Read methods then narrow those places
 * down to the character map, the kerning subtables and the glyph classes. Afterwards GlyphIndex
 * turns a code point into a glyph, and Adjustment turns two glyphs into an advance change in 1/64
 * pixel. Positions are kept as offsets into file_, not pointers, and each read goes through Bytes.
 * Where the font asks for more than a change to the first glyph's advance, complete_ is cleared.
 */
#include "platform/render/font_kerning.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Packs four letters the way a big-endian 32-bit read sees them: "kern" becomes 0x6B65726E.
constexpr std::uint32_t Tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
           static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

// Lookup types, a value-format bit, a lookup flag and a glyph class, numbered as in the OpenType
// format.
constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x0004;
constexpr std::uint16_t kIgnoreBaseGlyphs = 0x0002;
constexpr std::uint16_t kMarkGlyph = 3;

// Big-endian reads that give 0 past the end, so a damaged table reads as an empty one.
class Bytes {
  public:
    // Holds a reference only, so the data has to outlive the reader; the methods below make a new
    // one for each call.
    explicit Bytes(const std::vector<std::uint8_t>& data) : data_(data) {}
    std::uint16_t U16(std::uint32_t at) const {
        // The first test keeps the unsigned subtraction from wrapping. With 10 bytes, offset 9
        // leaves 1, too few for a 16-bit value, and reads as 0.
        if (at > data_.size() || data_.size() - at < 2) {
            return 0;
        }
        return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]);
    }
    std::int16_t S16(std::uint32_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint32_t at) const {
        return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
    }

  private:
    const std::vector<std::uint8_t>& data_;
};

// Where `glyph` sits in the coverage table at `at`; -1 if it is not covered.
int CoverageIndex(const Bytes& bytes, std::uint32_t at, std::uint16_t glyph) {
    const std::uint16_t format = bytes.U16(at);
    const std::uint16_t count = bytes.U16(at + 2);
    if (format == 1) {
        int low = 0, high = count - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const std::uint16_t found = bytes.U16(at + 4 + 2u * mid);
            if (found == glyph) {
                return mid;
            }
            if (found < glyph) {
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        return -1;
    }
    if (format == 2) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t range = at + 4 + 6 * i;
            if (glyph >= bytes.U16(range) && glyph <= bytes.U16(range + 2)) {
                // A range 40 to 45 whose first index is 7 puts glyph 42 at 7 + 2 = 9.
                return bytes.U16(range + 4) + (glyph - bytes.U16(range));
            }
        }
    }
    return -1;
}

// The class of `glyph` in the class table at `at` (0 for glyphs it does not list).
std::uint16_t GlyphClass(const Bytes& bytes, std::uint32_t at, std::uint16_t glyph) {
    const std::uint16_t format = bytes.U16(at);
    if (format == 1) {
        const std::uint16_t start = bytes.U16(at + 2);
        const std::uint16_t count = bytes.U16(at + 4);
        return glyph >= start && glyph - start < count ? bytes.U16(at + 6 + 2u * (glyph - start))
                                                       : 0;
    }
    if (format == 2) {
        const std::uint16_t count = bytes.U16(at + 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t range = at + 4 + 6 * i;
            if (glyph >= bytes.U16(range) && glyph <= bytes.U16(range + 2)) {
                return bytes.U16(range + 4);
            }
        }
    }
    return 0;
}

// Each set bit in the low byte adds one 16-bit field to a value record, so 0x0004 takes 2 bytes
// and 0x0005 takes 4.
int ValueSize(std::uint16_t format) {
    return 2 * std::popcount(static_cast<unsigned>(format & 0xFF));
}

// The first glyph's advance change of the pair-adjustment subtable at `at`; false if the
// subtable does not apply to the pair (the next subtable is then asked).
bool SubtableAdjustment(const Bytes& bytes, std::uint32_t at, std::uint16_t left,
                        std::uint16_t right, int& units) {
    const int covered = CoverageIndex(bytes, at + bytes.U16(at + 2), left);
    if (covered < 0) {
        return false;
    }
    const std::uint16_t format1 = bytes.U16(at + 4);
    const std::uint16_t format2 = bytes.U16(at + 6);
    const int recordSize = ValueSize(format1) + ValueSize(format2);
    // Reads the first field of the record, which is the advance only if no lower format bit is
    // set. ReadPositioning clears complete_ for fonts with such formats.
    const auto readAdvance = [&](std::uint32_t value) {
        units = format1 & kXAdvance ? bytes.S16(value) : 0;
    };
    // Format 1 lists single pairs: the coverage index picks the left glyph's set, whose records
    // are sorted by right glyph.
    if (bytes.U16(at) == 1) {
        if (covered >= bytes.U16(at + 8)) {
            return false;
        }
        const std::uint32_t set = at + bytes.U16(at + 10 + 2u * covered);
        const std::uint16_t count = bytes.U16(set);
        // A record is the right glyph followed by both values: with an advance alone, 2 + 2 = 4
        // bytes.
        const std::uint32_t stride = 2 + recordSize;
        int low = 0, high = count - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const std::uint32_t record = set + 2 + stride * mid;
            const std::uint16_t second = bytes.U16(record);
            if (second == right) {
                readAdvance(record + 2);
                return true;
            }
            if (second < right) {
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        // The left glyph is covered but this pair is not listed, so a later subtable may still
        // supply it.
        return false;
    }
    // Format 2 is a grid with a row for each left class and a column for each right class.
    if (bytes.U16(at) == 2) {
        const std::uint16_t class1 = GlyphClass(bytes, at + bytes.U16(at + 8), left);
        const std::uint16_t class2 = GlyphClass(bytes, at + bytes.U16(at + 10), right);
        const std::uint16_t class1Count = bytes.U16(at + 12);
        const std::uint16_t class2Count = bytes.U16(at + 14);
        if (class1 >= class1Count || class2 >= class2Count) {
            return false;
        }
        // With 10 right classes and 2-byte records, classes 2 and 3 read cell 2 * 10 + 3 = 23,
        // which is 46 bytes into the grid.
        readAdvance(at + 16 +
                    static_cast<std::uint32_t>(recordSize) *
                        (static_cast<std::uint32_t>(class1) * class2Count + class2));
        // A cell holding 0 still answers for the pair, and keeps later subtables of the lookup
        // from being asked.
        return true;
    }
    return false;
}

}  // namespace

// A file that cannot be opened leaves file_ empty; the table count then reads as 0 and no table is
// found.
FontKerning FontKerning::Load(const std::string& path) {
    FontKerning kerning;
    std::ifstream in(path, std::ios::binary);
    kerning.file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const Bytes bytes(kerning.file_);
    const std::uint16_t tables = bytes.U16(4);
    for (std::uint32_t i = 0; i < tables; ++i) {
        // The directory starts at byte 12 with 16 bytes per table: tag, checksum, offset, length.
        const std::uint32_t record = 12 + 16 * i;
        const std::uint32_t tag = bytes.U32(record);
        const std::uint32_t offset = bytes.U32(record + 8);
        if (tag == Tag("head")) {
            // The floor of 16 also keeps Adjustment from dividing by zero when the field reads as
            // 0.
            kerning.unitsPerEm_ = std::max<int>(16, bytes.U16(offset + 18));
        } else if (tag == Tag("cmap")) {
            kerning.cmap_ = offset;
        } else if (tag == Tag("GPOS")) {
            kerning.gpos_ = offset;
            kerning.gposEnd_ = offset + bytes.U32(record + 12);
        } else if (tag == Tag("GDEF")) {
            kerning.glyphClasses_ = offset;
        }
    }
    // These need the offsets found above, and each runs once: cmap_ and glyphClasses_ go in as the
    // place of a table and come out as the place of a subtable, or 0.
    kerning.ReadCharacterMap();
    kerning.ReadPositioning();
    kerning.ReadGlyphClasses();
    return kerning;
}

void FontKerning::ReadCharacterMap() {
    const Bytes bytes(file_);
    const std::uint32_t table = cmap_;
    cmap_ = 0;
    if (table == 0) {
        return;
    }
    // A full-range map (format 12) when there is one, else the basic-plane map (format 4).
    std::uint32_t basic = 0;
    for (std::uint32_t i = 0; i < bytes.U16(table + 2); ++i) {
        const std::uint32_t record = table + 4 + 8 * i;
        const std::uint16_t platform = bytes.U16(record);
        // Platform 0 is Unicode and 3 is Windows; maps for other platforms are passed over.
        if (platform != 0 && platform != 3) {
            continue;
        }
        const std::uint32_t subtable = table + bytes.U32(record + 4);
        if (bytes.U16(subtable) == 12) {
            cmap_ = subtable;
            return;
        }
        // The first format 4 map is remembered while the search for a format 12 map goes on.
        if (bytes.U16(subtable) == 4 && basic == 0) {
            basic = subtable;
        }
    }
    cmap_ = basic;
}

void FontKerning::ReadPositioning() {
    const Bytes bytes(file_);
    if (gpos_ == 0) {
        return;
    }
    const std::uint32_t scripts = gpos_ + bytes.U16(gpos_ + 4);
    const std::uint32_t features = gpos_ + bytes.U16(gpos_ + 6);
    const std::uint32_t lookups = gpos_ + bytes.U16(gpos_ + 8);
    // The shaper falls back to the default script for text without one of its own (digits,
    // punctuation) and for scripts the font does not list; the Latin script stands in for it.
    std::uint32_t script = 0;
    for (std::uint32_t i = 0; i < bytes.U16(scripts); ++i) {
        const std::uint32_t record = scripts + 2 + 6 * i;
        const std::uint32_t tag = bytes.U32(record);
        // DFLT wins wherever it stands in the list; latn is taken only while nothing has been
        // found.
        if (tag == Tag("DFLT") || (tag == Tag("latn") && script == 0)) {
            script = scripts + bytes.U16(record + 4);
        }
    }
    // An offset of 0 means that the script has no default language system, so no pairs are
    // collected.
    if (script == 0 || bytes.U16(script) == 0) {
        return;
    }
    const std::uint32_t language = script + bytes.U16(script);
    std::vector<std::uint16_t> featureIndices;
    // 0xFFFF marks a language system without a required feature. A required one is listed apart
    // from the others, so it is added here to be searched for kerning too.
    if (bytes.U16(language + 2) != 0xFFFF) {
        featureIndices.push_back(bytes.U16(language + 2));
    }
    for (std::uint32_t i = 0; i < bytes.U16(language + 4); ++i) {
        featureIndices.push_back(bytes.U16(language + 6 + 2 * i));
    }
    std::vector<std::uint16_t> lookupIndices;
    for (const std::uint16_t index : featureIndices) {
        if (index >= bytes.U16(features)) {
            continue;
        }
        const std::uint32_t record = features + 2 + 6u * index;
        if (bytes.U32(record) != Tag("kern")) {
            continue;
        }
        const std::uint32_t feature = features + bytes.U16(record + 4);
        for (std::uint32_t i = 0; i < bytes.U16(feature + 2); ++i) {
            lookupIndices.push_back(bytes.U16(feature + 4 + 2 * i));
        }
    }
    // The shaper applies lookups in the order the font lists them, each once.
    std::sort(lookupIndices.begin(), lookupIndices.end());
    lookupIndices.erase(std::unique(lookupIndices.begin(), lookupIndices.end()),
                        lookupIndices.end());
    for (const std::uint16_t index : lookupIndices) {
        if (index >= bytes.U16(lookups)) {
            continue;
        }
        const std::uint32_t lookup = lookups + bytes.U16(lookups + 2 + 2u * index);
        const std::uint16_t type = bytes.U16(lookup);
        if (bytes.U16(lookup + 2) & kIgnoreBaseGlyphs) {
            complete_ = false;
        }
        // Subtables stay grouped by lookup because UnitsAdjustment takes one answer from each
        // group and adds up the groups.
        PairLookup pairLookup;
        for (std::uint32_t i = 0; i < bytes.U16(lookup + 4); ++i) {
            std::uint32_t subtable = lookup + bytes.U16(lookup + 6 + 2 * i);
            std::uint16_t subtableType = type;
            // An extension subtable only points to the real one, with a 32-bit offset counted from
            // its own start. The real type is read first, as the next line moves `subtable` away.
            if (type == kExtension) {
                subtableType = bytes.U16(subtable + 2);
                subtable += bytes.U32(subtable + 4);
            }
            // Offsets at or past the end of the GPOS table are dropped along with the other lookup
            // types.
            if (subtableType != kPairAdjustment || subtable >= gposEnd_) {
                continue;
            }
            // Only the first glyph's advance is modelled; any other change keeps the shaper.
            if ((bytes.U16(subtable + 4) & 0xFF & ~kXAdvance) != 0 ||
                bytes.U16(subtable + 6) != 0) {
                complete_ = false;
            }
            pairLookup.subtables.push_back(subtable);
        }
        if (!pairLookup.subtables.empty()) {
            pairs_.push_back(std::move(pairLookup));
        }
    }
}

void FontKerning::ReadGlyphClasses() {
    const Bytes bytes(file_);
    const std::uint32_t table = glyphClasses_;
    glyphClasses_ = 0;
    // An offset of 0 means the font has no glyph classes; glyphClasses_ then stays 0 and IsMark
    // answers false.
    if (table != 0 && bytes.U16(table + 4) != 0) {
        glyphClasses_ = table + bytes.U16(table + 4);
    }
}

// Gives 0, the missing glyph, for a code point the map does not hold or when no usable map was
// found.
std::uint16_t FontKerning::GlyphIndex(char32_t codePoint) const {
    const Bytes bytes(file_);
    if (cmap_ == 0) {
        return 0;
    }
    if (bytes.U16(cmap_) == 12) {
        const std::uint32_t groups = bytes.U32(cmap_ + 12);
        for (std::uint32_t i = 0; i < groups; ++i) {
            const std::uint32_t group = cmap_ + 16 + 12 * i;
            const std::uint32_t first = bytes.U32(group);
            if (codePoint >= first && codePoint <= bytes.U32(group + 4)) {
                // Glyphs run on with the code points: in a group from 65 that starts at glyph 36,
                // code point 67 is glyph 38.
                return static_cast<std::uint16_t>(bytes.U32(group + 8) + (codePoint - first));
            }
        }
        return 0;
    }
    // A format 4 map has 16-bit code points; without this test, a larger one would run through all
    // the segments for nothing.
    if (codePoint > 0xFFFF) {
        return 0;
    }
    const std::uint32_t segments = bytes.U16(cmap_ + 6) / 2;
    const std::uint32_t ends = cmap_ + 14;
    // The extra 2 bytes skip a padding field between the end codes and the start codes.
    const std::uint32_t starts = ends + 2 * segments + 2;
    const std::uint32_t deltas = starts + 2 * segments;
    const std::uint32_t rangeOffsets = deltas + 2 * segments;
    for (std::uint32_t i = 0; i < segments; ++i) {
        // Segments are sorted by end code, so the first that ends at or after the code point is
        // the only one that can hold it. If it starts later, the code point lies in a gap.
        if (codePoint > bytes.U16(ends + 2 * i)) {
            continue;
        }
        const std::uint16_t start = bytes.U16(starts + 2 * i);
        if (codePoint < start) {
            return 0;
        }
        const std::uint16_t delta = bytes.U16(deltas + 2 * i);
        const std::uint32_t rangeOffsetAt = rangeOffsets + 2 * i;
        const std::uint16_t rangeOffset = bytes.U16(rangeOffsetAt);
        if (rangeOffset == 0) {
            // The sum wraps at 65536, which is how negative deltas work: 65 + 65507 = 65572
            // becomes glyph 36.
            return static_cast<std::uint16_t>(codePoint + delta);
        }
        // The range offset counts bytes from its own place in the array, not from the start of the
        // subtable.
        const std::uint16_t glyph =
            bytes.U16(rangeOffsetAt + rangeOffset + 2 * (codePoint - start));
        // A 0 in the glyph array means missing and must not have the delta added, or it would name
        // a real glyph.
        return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
    }
    return 0;
}

bool FontKerning::IsMark(std::uint16_t glyph) const {
    return glyphClasses_ != 0 && GlyphClass(Bytes(file_), glyphClasses_, glyph) == kMarkGlyph;
}

// Within a lookup the first subtable that applies decides, even with 0; the results of separate
// lookups add up, so -50 and -10 give -60.
int FontKerning::UnitsAdjustment(std::uint16_t left, std::uint16_t right) const {
    const Bytes bytes(file_);
    int total = 0;
    for (const PairLookup& lookup : pairs_) {
        for (const std::uint32_t subtable : lookup.subtables) {
            int units = 0;
            if (SubtableAdjustment(bytes, subtable, left, right, units)) {
                total += units;
                break;
            }
        }
    }
    return total;
}

int FontKerning::Adjustment(std::uint16_t left, std::uint16_t right, int pointSize) const {
    const int units = UnitsAdjustment(left, right);
    if (units == 0) {
        return 0;
    }
    // The font's scale in 1/64 pixel per em as the shaper derives it from the rasteriser's
    // 16.16 scale, then the shaper's own fixed-point multiply with rounding.
    const std::int64_t em = unitsPerEm_;
    // At size 16 with 1000 units per em this is 67109, which makes `scale` 1024 and `multiplier`
    // 67108. An adjustment of -50 units then comes to -51, about 0.8 pixel closer. The divisions
    // drop their remainders, so merging the steps into one could shift a result by a unit away
    // from the shaper's.
    const std::int64_t fixedScale =
        ((static_cast<std::int64_t>(pointSize) * 64 << 16) + em / 2) / em;
    const std::int64_t scale = (fixedScale * em + (1 << 15)) >> 16;
    const std::int64_t multiplier = (scale << 16) / em;
    // Adding half before the shift rounds to the nearest unit, for negative values too, since the
    // shift rounds down.
    return static_cast<int>((units * multiplier + (1 << 15)) >> 16);
}

}  // namespace engine
