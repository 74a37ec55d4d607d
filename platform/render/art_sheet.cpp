/*
 * Draws a library's sprites into one picture, row by row in the order Paths gives. ArtSheet sizes
 * the grid from the path count and paints the checker before anything else, since sprites and
 * names are drawn over it. Each cell then gets the sprite's own pixels, cropped from its picture,
 * with the wrapped path below.
 */
#include "platform/render/art_sheet.h"

#include <algorithm>

#include "platform/render/art_kit.h"
#include "platform/render/picture_ops.h"
#include "platform/render/text_rasterizer.h"

namespace engine {

namespace {

void Checker(Picture& sheet, int square) {
    const Rgba8 light = Rgba8::From(Color::Hex(0xF3F3F6));
    const Rgba8 dark = Rgba8::From(Color::Hex(0xE2E3EA));
    Rgba8* px = sheet.Data();
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            px[static_cast<std::size_t>(y) * sheet.Width() + x] =
                ((x / square + y / square) % 2) ? dark : light;
        }
    }
}

// The part of the sprite's picture the sprite uses.
Picture SpritePixels(const Sprite& sprite) {
    if (!sprite.picture) {
        return {};
    }
    // A rect without a positive width and height stands for the whole picture.
    if (sprite.rectW <= 0 || sprite.rectH <= 0) {
        return *sprite.picture;
    }
    return Crop(*sprite.picture, sprite.rectX, sprite.rectY, sprite.rectW, sprite.rectH);
}

}  // namespace

Picture ArtSheet(SpriteLibrary& library, const ArtSheetStyle& style) {
    const std::vector<std::string> paths = library.Paths();
    const int cell = std::max(32, style.cell);
    // No more columns than paths: 3 paths with 8 columns asked for give 3.
    const int columns =
        std::max(1, std::min<int>(style.columns, std::max<std::size_t>(1, paths.size())));
    // Rounds up: 17 paths in 8 columns take (17 + 7) / 8 = 3 rows.
    const int rows = std::max<int>(1, (static_cast<int>(paths.size()) + columns - 1) / columns);
    const int label = std::max(8, style.labelSize) * 2 + 6;
    const int cellH = cell + label;
    Picture sheet(columns * cell, rows * cellH);
    Checker(sheet, 16);
    TextStyle text;
    text.wrapWidth = cell - 8;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int cx = static_cast<int>(i) % columns * cell;
        const int cy = static_cast<int>(i) / columns * cellH;
        // When Get gives null the cell stays bare, but its path is still written.
        if (SpritePtr sprite = library.Get(paths[i])) {
            DrawFitted(sheet, SpritePixels(*sprite), cx + cell * 0.5f, cy + cell * 0.5f, cell - 12);
        }
        const Picture name = TextPicture(paths[i], style.labelSize, palette::kTextDark, text);
        DrawOver(sheet, name, cx + (cell - name.Width()) / 2, cy + cell);
    }
    return sheet;
}

}  // namespace engine
