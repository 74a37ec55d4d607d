/*
 * Draws every sprite of a library onto one sheet, saves the sheet as PNG and reads it back.
 * RegisterSamples only fills the library with recipes, so the count of built sprites after
 * ArtSheet shows whether one was passed over. The other tests cover a library without sprites and
 * PNG calls that must fail. An environment variable can send the sheet to a chosen path.
 */
#include "platform/render/art_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/render/emoji.h"
#include "platform/render/png_file.h"
#include "platform/render/scenery.h"
#include "platform/render/text_rasterizer.h"

namespace engine {
namespace {

// A sample of everything the kit makes, registered the way game content registers its art.
void RegisterSamples(SpriteLibrary& lib) {
    ShapeStyle coral{palette::kCoral, Color::Hex(0xE85A4F), 4.0f, Color::White(), ShadowStyle{}};
    ShapeStyle sun{palette::kSun, palette::kOrange, 5.0f, Color::White(), ShadowStyle{}};
    ShapeStyle mint{palette::kMint, Color::Hex(0x3FBF9A), 0.0f, {}, ShadowStyle{}};
    RoundedRectStyle card;
    card.width = 150;
    card.height = 100;
    card.fill = palette::kSkyLight;
    card.fillBottom = palette::kSky;
    card.outlineWidth = 5;
    card.outline = Color::White();
    card.shadow = ShadowStyle{};
    // The painters capture their styles by copy, since they run after this function has returned
    // and its locals are gone.
    RegisterPicture(lib, "Shapes/RoundedRect", [=] { return RoundedRect(card); });
    RegisterPicture(lib, "Shapes/Circle", [=] { return Circle(120, mint); });
    RegisterPicture(lib, "Shapes/Star", [=] { return Star(128, sun); });
    RegisterPicture(lib, "Shapes/Heart", [=] { return Heart(128, coral); });
    RegisterPicture(lib, "Shapes/Blob", [=] { return Blob(140, 110, 3, mint, 0.25f); });
    RegisterPicture(lib, "Shapes/Gradient",
                    [] { return LinearGradient(140, 90, palette::kLilac, palette::kPink, 30); });
    RegisterPicture(lib, "Shapes/Arrow", [=] { return Arrow(128, coral, 90); });
    RegisterPicture(lib, "Shapes/Lock", [] { return Lock(128); });
    RegisterPicture(lib, "Shapes/Check", [] { return CheckMark(128); });
    RegisterPicture(lib, "Shapes/Cross", [] { return CrossMark(128); });
    RegisterPicture(lib, "UI/BarFrame", [] { return ProgressBarFrame(300, 48); });
    RegisterPicture(lib, "UI/BarFill", [] { return ProgressBarFill(200, 34); });
    // These are recipes already and go straight to Register, while RegisterPicture wraps a plain
    // painter. The empty braces ask for the default style.
    lib.Register("UI/Panel", PanelRecipe({}));
    lib.Register("UI/ButtonGreen", ButtonRecipe({}));
    ButtonStyle blue;
    blue.face = palette::kButtonBlue;
    blue.width = 240;
    lib.Register("UI/ButtonBlue", ButtonRecipe(blue));
    // Fixed seeds keep the seeded pictures the same from run to run.
    RegisterPicture(lib, "Mess/Dirt", [] { return Dirt(160, 130, 1); });
    RegisterPicture(lib, "Mess/Dirt2", [] { return Dirt(160, 130, 2, palette::kMud); });
    RegisterPicture(lib, "Mess/Stain", [] { return Stain(160, 120, 1); });
    RegisterPicture(lib, "Mess/StainJuice", [] { return Stain(160, 120, 5, palette::kPink); });
    RegisterPicture(lib, "Mess/Cobweb", [] { return Cobweb(200, 1); });
    RegisterPicture(lib, "Mess/CobwebCorner", [] { return Cobweb(200, 2, WebAnchor::kTopLeft); });
    RegisterPicture(lib, "Mess/Dust", [] { return Dust(160, 120, 1); });
    RegisterPicture(lib, "Surfaces/Water", [] { return Water(240, 160, 1); });
    RegisterPicture(lib, "Surfaces/Wood", [] { return Wood(240, 160, 1); });
    RegisterPicture(lib, "Surfaces/WoodUp", [] {
        return Wood(160, 160, 2, {palette::kWoodLight, 5, true});
    });
    RegisterPicture(lib, "Surfaces/Tiles", [] { return FloorTiles(200, 160, 40); });
    RegisterPicture(lib, "Surfaces/Stripes", [] { return Wallpaper(200, 160); });
    RegisterPicture(lib, "Surfaces/Dots", [] {
        return Wallpaper(200, 160,
                         {WallpaperPattern::kDots, palette::kWallBlue, Color::Hex(0xA9D4FF), 40});
    });
    RegisterPicture(lib, "Surfaces/Hearts", [] {
        return Wallpaper(200, 160,
                         {WallpaperPattern::kHearts, palette::kWallPink, Color::Hex(0xFFB3CF), 44});
    });
    RegisterPicture(lib, "Surfaces/Checks", [] {
        return Wallpaper(
            200, 160, {WallpaperPattern::kChecks, palette::kWallGreen, Color::Hex(0xB6E3A0), 40});
    });
    RegisterPicture(lib, "Room/Window", [] { return Window(180, 200); });
    RegisterPicture(lib, "Room/Rug", [] { return Rug(240, 140); });
    RegisterPicture(lib, "Room/Shelf", [] { return ShelfPlank(240, 36); });
    RegisterPicture(lib, "Garden/Grass", [] { return Grass(240, 90, 1); });
    RegisterPicture(lib, "Garden/Soil", [] { return Soil(200, 110, 1); });
    RegisterPicture(lib, "Aquarium/Bubble", [] { return Bubble(100); });
    // The emoji samples each turn on a different part of EmojiStyle: nothing at first, then
    // outline with shadow, tint, rotation with flip, and greyscale.
    lib.Register("Emoji/Apple", EmojiRecipe("🍎", 128));
    EmojiStyle sticker;
    sticker.outline = 6;
    sticker.shadow = ShadowStyle{};
    lib.Register("Emoji/FishSticker", EmojiRecipe("🐠", 128, sticker));
    EmojiStyle blueTeddy;
    blueTeddy.tint = palette::kButtonBlue;
    blueTeddy.tintMode = TintMode::kRecolour;
    lib.Register("Emoji/TeddyBlue", EmojiRecipe("🧸", 128, blueTeddy));
    EmojiStyle turned;
    turned.rotation = 30;
    turned.flipX = true;
    lib.Register("Emoji/BroomTurned", EmojiRecipe("🧹", 128, turned));
    EmojiStyle locked;
    locked.greyscale = true;
    lib.Register("Emoji/DuckLocked", EmojiRecipe("🦆", 128, locked));
    // A plain letter in place of an emoji, so the sheet also has a sprite for text that is not
    // one.
    lib.Register("Emoji/Missing", EmojiRecipe("q", 128));
    TextStyle title;
    title.outlineWidth = 4;
    title.shadow = ShadowStyle{};
    // Breaks its line at the newline in the text; the sample below has no newline and relies on
    // wrapWidth 220 instead.
    lib.Register("Text/Title", TextRecipe("Well done!\nLevel 2", 44, Color::White(), title));
    TextStyle body;
    body.wrapWidth = 220;
    body.align = TextAlign::kLeft;
    body.bold = false;
    lib.Register("Text/Wrapped", TextRecipe("Tap the dirty spots to make the room shine", 28,
                                            palette::kTextDark, body));
}

TEST(ArtSheet, ShowsEverySpriteAndSavesAsPng) {
    SpriteLibrary lib;
    RegisterSamples(lib);
    const ArtSheetStyle style;
    const Picture sheet = ArtSheet(lib, style);
    // Holds only if ArtSheet built each registered path, since RegisterSamples fetches nothing.
    EXPECT_EQ(lib.BuiltCount(), lib.Paths().size());
    // Rounds up, so a part-filled last row counts: 10 sprites in 4 columns give (10 + 3) / 4 = 3
    // rows, where plain division gives 2.
    const int rows = (static_cast<int>(lib.Paths().size()) + style.columns - 1) / style.columns;
    EXPECT_EQ(sheet.Width(), style.columns * style.cell);
    // Only a lower bound, leaving the sheet free to add height beyond the cells.
    EXPECT_GE(sheet.Height(), rows * style.cell);
    // The first cell holds the first sprite (sorted by path), drawn over the checker.
    const Rgba8 centre = sheet.At(style.cell / 2, style.cell / 2);
    // Aquarium/Bubble sorts first. The checker beneath must make the cell opaque even where the
    // sprite lets it show through.
    EXPECT_EQ(centre.a, 255);

    // If this variable is set, the sheet is written there and can be looked at afterwards;
    // otherwise it goes to the test's temporary folder.
    const char* out = std::getenv("LH_ART_SHEET_PNG");
    const std::string path =
        out ? out : (std::filesystem::path(::testing::TempDir()) / "art_sheet.png").string();
    ASSERT_TRUE(SavePng(sheet, path));
    const Picture loaded = LoadPng(path);
    ASSERT_EQ(loaded.Width(), sheet.Width());
    // PNG is lossless, so pixels near the corner and in the middle must match exactly.
    EXPECT_EQ(loaded.At(7, 7), sheet.At(7, 7));
    EXPECT_EQ(loaded.At(sheet.Width() / 2, sheet.Height() / 2),
              sheet.At(sheet.Width() / 2, sheet.Height() / 2));
}

TEST(ArtSheet, EmptyLibraryGivesOneEmptyCell) {
    SpriteLibrary lib;
    const Picture sheet = ArtSheet(lib);
    // One cell wide, not the full number of columns.
    EXPECT_EQ(sheet.Width(), ArtSheetStyle{}.cell);
}

TEST(PngFile, FailuresAreLoggedNotFatal) {
    // Has to exist before the calls, or their log messages would not be caught for the checks at
    // the end.
    Log::Capture capture;
    // The empty picture fails by itself; the next call has pixels but no folder to write into.
    EXPECT_FALSE(SavePng(Picture{}, "/tmp/never.png"));
    EXPECT_FALSE(SavePng(Picture(4, 4), "/nonexistent-dir/x.png"));
    EXPECT_TRUE(LoadPng("/nonexistent-dir/x.png").Empty());
    EXPECT_TRUE(capture.Contains("PNG not saved"));
    EXPECT_TRUE(capture.Contains("Image not loaded: /nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace engine
