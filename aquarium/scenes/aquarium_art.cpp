/*
 * Paints the aquarium's pictures in code and files them in the sprite library under "Aquarium/"
 * paths. RegisterAquariumSprites hands the library a maker function for each path through Add or
 * AddEmoji, and AquariumSprite later fetches a picture by the same path, so registration has to
 * come first. The painters build a picture from the back forwards, each shape drawn over those
 * before it, with positions counted in pixels from the top left corner. Seeds and sizes are fixed
 * numbers, so a path gives the same picture each time.
 */
#include "aquarium/scenes/aquarium_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

namespace Aquarium {

namespace {

using engine::Color;
using engine::Picture;
namespace palette = engine::palette;

// Shared by every picture registered here, so pixel sizes set world sizes: the 1040 by 700 tank is
// about 9.6 by 6.5 units before scaling.
constexpr float kPixelsPerUnit = 108.0f;

// The one place the aquarium reaches its sprite library.
engine::SpriteLibrary& AquariumSprites(engine::Engine& engine) {
    return engine::SpriteLibrary::Of(engine);
}

void Add(engine::SpriteLibrary& library, const std::string& path, std::function<Picture()> make,
         engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::SpriteOptions options;
    options.pixelsPerUnit = kPixelsPerUnit;
    options.pivot = pivot;
    engine::RegisterPicture(library, path, std::move(make), options);
}

// The maker keeps the emoji pointer, not a copy of the text, so the string must live as long as
// the maker does; callers pass glyph constants. Size and style are copied.
void AddEmoji(engine::SpriteLibrary& library, const std::string& path, const char* emoji, int size,
              engine::EmojiStyle style = {}) {
    Add(library, path, [emoji, size, style] { return engine::EmojiPicture(emoji, size, style); });
}

engine::EmojiStyle Tinted(Color tint) {
    engine::EmojiStyle style;
    style.tint = tint;
    return style;
}

engine::EmojiStyle Mirrored() {
    engine::EmojiStyle style;
    style.flipX = true;
    return style;
}

// A glass tank: a faint pane with a bright frame (bars drawn over it, as a shape's fill would
// paint over its own outline).
Picture Glass(int width, int height) {
    engine::RoundedRectStyle pane;
    pane.width = width;
    pane.height = height;
    pane.radius = 36.0f;
    pane.fill = Color::Hex(0xE8FBFF, 0.12f);
    Picture glass = engine::RoundedRect(pane);
    constexpr int kBar = 16;
    engine::RoundedRectStyle bar;
    bar.radius = 8.0f;
    bar.fill = Color::Hex(0x7FCBEA);
    bar.width = width;
    bar.height = kBar;
    // The bar style is reused for both directions, so the horizontal bar is drawn before width and
    // height change. On a 700-pixel tank the lower bar starts at row 684, flush with the edge.
    const Picture across = engine::RoundedRect(bar);
    engine::DrawOver(glass, across, 0, 0);
    engine::DrawOver(glass, across, 0, height - kBar);
    bar.width = kBar;
    bar.height = height;
    const Picture down = engine::RoundedRect(bar);
    engine::DrawOver(glass, down, 0, 0);
    engine::DrawOver(glass, down, width - kBar, 0);
    return glass;
}

Picture MurkyWater(int width, int height) {
    engine::WaterStyle style;
    style.top = Color::Hex(0x8FB36A);
    style.bottom = Color::Hex(0x4F6B3A);
    return engine::Water(width, height, 7, style);
}

Picture ClearWater(int width, int height) {
    return engine::Water(width, height, 9, {});
}

// Small dark and light grains scattered over the band of `picture` from `top`, `height` pixels
// tall; the same every time for a seed.
void SprinkleGrains(Picture& picture, int top, int height, std::uint32_t seed) {
    // Also guards the modulo below: at width 12 or height 8 the divisor would be zero, and under
    // that the unsigned cast would turn a negative number into a huge one.
    if (picture.Width() <= 12 || height <= 8) {
        return;  // no room for a grain
    }
    const Color grains[] = {Color::Hex(0xC99A52), Color::Hex(0xFFF1CF), Color::Hex(0xB7843F)};
    std::uint32_t state = seed;
    const auto next = [&state] {
        // A linear congruential step that wraps at 32 bits. The low bits of such a generator
        // repeat quickly, so only the top 24 are used.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // The number of grains follows the area: a 1000 by 34 sand layer passes a band 26 tall, giving
    // 1000 × 26 / 260 = 100 grains.
    const int count = picture.Width() * height / 260;
    for (int i = 0; i < count; ++i) {
        // Each grain takes four numbers in a fixed order, column, row, tone and size; adding or
        // moving a draw changes every grain after it.
        const int x = static_cast<int>(next() % static_cast<std::uint32_t>(picture.Width() - 12));
        const int y = top + static_cast<int>(next() % static_cast<std::uint32_t>(height - 8));
        engine::ShapeStyle grain;
        grain.fill = grains[next() % 3];
        const int size = 5 + static_cast<int>(next() % 4);
        engine::DrawOver(picture, engine::Circle(size, grain), x + 6, y + 2, 0.85f);
    }
}

// One layer of the tank's sand: lit on top, darker below, with grains.
Picture SandLayer(int width, int height, int layer) {
    engine::RoundedRectStyle style;
    style.width = width;
    style.height = height;
    style.radius = 18.0f;
    const Color tones[] = {Color::Hex(0xD9B26F), Color::Hex(0xE2BE7E), Color::Hex(0xEAC98C),
                           Color::Hex(0xF0D49B), Color::Hex(0xF6DFAE)};
    // The remainder keeps the index inside the five tones, which grow lighter with the layer
    // number; layer 5 would start again at the darkest.
    style.fill = tones[layer % 5];
    style.fillBottom = Color::Hex(0xC9995A);
    Picture picture = engine::RoundedRect(style);
    SprinkleGrains(picture, 4, height - 8, 91u + static_cast<std::uint32_t>(layer));
    return picture;
}

Picture GreenStain(int size, std::uint32_t seed) {
    return engine::Stain(size, size, seed, Color::Hex(0x2F5A12));
}

Picture Foam(int size, std::uint32_t seed) {
    engine::ShapeStyle style;
    style.fill = palette::kFoam;
    style.outline = Color::Hex(0xBFEFFF);
    style.outlineWidth = 4.0f;
    Picture foam = engine::Blob(size, size, seed, style, 0.25f);
    engine::DrawFitted(foam, engine::EmojiPicture(glyph::kBubbles, size / 2), size * 0.5f,
                       size * 0.5f, size / 2);
    return foam;
}

// The load in the bucket, picture `index` of kBucketFillPictures: `water` fills bottom up, sand
// empties top down (index 0 = full of sand). Sand is a heaped, grainy mound with a lit top;
// water a shaded body with a bright surface and a glint.
Picture BucketFill(int index, bool water) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 150;
    constexpr int kSurface = 36;
    Picture picture(kWidth, kHeight);
    const int steps = kBucketFillPictures - 1;
    // Both loads share one level that runs from 0, empty, to steps, full. With steps of 4, index 1
    // is level 1 for water and level 3 for sand.
    const int level = water ? index : steps - index;
    // Level 0 returns the untouched canvas, the same size as the others, so swapping pictures
    // keeps the load in place.
    if (level == 0) {
        return picture;
    }
    // A full load is 132 pixels tall, leaving 18 free above. The minimum of 36 keeps room for the
    // whole surface: at level 1 of 4 the share is 33 and is raised to 36.
    const int height = std::max(kSurface, (kHeight - kSurface / 2) * level / steps);
    const int top = kHeight - height;
    engine::RoundedRectStyle body;
    body.width = kWidth;
    // Half a surface is taken off because the body starts 18 pixels below top. It still ends at
    // the picture's bottom, and the water ellipse drawn later is centred on its upper edge.
    body.height = height - kSurface / 2;
    body.radius = 26.0f;
    body.fill = water ? palette::kWaterLight : Color::Hex(0xEBC47F);
    body.fillBottom = water ? palette::kWaterDeep : Color::Hex(0xC48A45);
    engine::DrawOver(picture, engine::RoundedRect(body), 0, top + kSurface / 2);
    engine::ShapeStyle surface;
    surface.fill = water ? Color::Hex(0xBFEFFF) : Color::Hex(0xFBE3AE);
    surface.fillBottom = water ? palette::kWaterLight : Color::Hex(0xEBC47F);
    if (water) {
        engine::DrawOver(picture, engine::Ellipse(kWidth, kSurface, surface), 0, top);
        engine::ShapeStyle glint;
        glint.fill = Color::Hex(0xFFFFFF, 0.7f);
        engine::DrawOver(picture, engine::Ellipse(60, 12, glint), 34, top + 8);
        return picture;
    }
    // A heap rises above the rim line in the middle.
    engine::DrawOver(picture,
                     engine::Blob(kWidth - 10, kSurface + 10,
                                  5u + static_cast<std::uint32_t>(level), surface, 0.12f),
                     5, std::max(0, top - 8));
    // Drawn last so that grains lie over both heap and body; the level shifts the seed, so each
    // picture has its own scatter.
    SprinkleGrains(picture, top + 4, height - 6, 71u + static_cast<std::uint32_t>(level));
    return picture;
}

Picture Highlight(int size) {
    engine::ShapeStyle style;
    // A soft glow (a shape's fill paints over its own outline, so no rim).
    style.fill = Color::Hex(0xFFF07A, 0.35f);
    return engine::Circle(size, style);
}

Picture WaterJet() {
    Picture jet(120, 260);
    for (int i = 0; i < 7; ++i) {
        const Picture drop = engine::Bubble(46, palette::kWaterLight);
        // The remainder scatters the drops sideways: columns 0, 37, 74, 31, 68, 25 and 62. The
        // rightmost, 74 plus 46, just fits the 120-pixel width.
        engine::DrawOver(jet, drop, (i * 37) % 80, i * 34);
    }
    return jet;
}

Picture Shovel() {
    Picture picture(150, 260);
    engine::RoundedRectStyle handle;
    handle.width = 26;
    handle.height = 170;
    handle.radius = 12.0f;
    handle.fill = palette::kWood;
    // The handle is painted first and reaches row 170, so the blade, starting at row 140, covers
    // its lower end and the two look joined. Both are centred on column 75.
    engine::DrawOver(picture, engine::RoundedRect(handle), 62, 0);
    engine::ShapeStyle blade;
    blade.fill = palette::kSilver;
    blade.fillBottom = Color::Hex(0x8C99A8);
    blade.outline = Color::Hex(0x6B7785);
    blade.outlineWidth = 5.0f;
    engine::DrawOver(picture, engine::Ellipse(130, 120, blade), 10, 140);
    return picture;
}

Picture Net() {
    Picture picture(220, 300);
    engine::RoundedRectStyle handle;
    handle.width = 24;
    handle.height = 150;
    handle.radius = 10.0f;
    handle.fill = palette::kWood;
    engine::DrawOver(picture, engine::RoundedRect(handle), 98, 150);
    engine::ShapeStyle rim;
    rim.fill = palette::kButtonBlue;
    // The rim is a full ellipse with a smaller mesh laid on it; the 12-pixel inset on each side is
    // what stays visible as the ring. It also overlaps the top of the handle.
    engine::DrawOver(picture, engine::Ellipse(210, 160, rim), 5, 0);
    engine::ShapeStyle mesh;
    mesh.fill = Color::Hex(0xE8FBFF);
    engine::DrawOver(picture, engine::Ellipse(186, 136, mesh), 17, 12);
    return picture;
}

// A wooden treasure chest with a gold band and lock, gems peeking out of the open lid.
Picture TreasureChest() {
    Picture picture(300, 260);
    const Picture gems = engine::EmojiPicture("\xF0\x9F\x92\x8E", 110);
    // Painted before the lid, which starts at row 90 and hides the lower part of both emoji, so
    // they seem to rise out of the chest.
    engine::DrawOver(picture, gems, 40, 10);
    engine::DrawOver(picture, engine::EmojiPicture("\xF0\x9F\xAA\x99", 100), 150, 20);
    engine::RoundedRectStyle lid;
    lid.width = 280;
    lid.height = 70;
    lid.radius = 30.0f;
    lid.fill = palette::kWoodDark;
    lid.outlineWidth = 5.0f;
    lid.outline = Color::Hex(0x5A3A1C);
    engine::DrawOver(picture, engine::RoundedRect(lid), 10, 90);
    // Copied from the lid to keep its width and outline. From row 145 the box overlaps the lid's
    // last 15 rows, leaving no gap.
    engine::RoundedRectStyle box = lid;
    box.height = 110;
    box.radius = 16.0f;
    box.fill = palette::kWood;
    engine::DrawOver(picture, engine::RoundedRect(box), 10, 145);
    engine::RoundedRectStyle band;
    band.width = 40;
    band.height = 170;
    band.radius = 8.0f;
    band.fill = palette::kGold;
    engine::DrawOver(picture, engine::RoundedRect(band), 130, 85);
    engine::DrawOver(picture, engine::Lock(70), 115, 150);
    return picture;
}

// A faint ring of sand where a decoration can go.
Picture EmptyPlace() {
    engine::ShapeStyle ring;
    ring.fill = Color::Hex(0xFFFFFF, 0.18f);
    ring.outlineWidth = 6.0f;
    ring.outline = Color::Hex(0xFFFFFF, 0.45f);
    Picture picture(220, 220);
    engine::DrawOver(picture, engine::Ellipse(200, 90, ring), 10, 120);
    return picture;
}

Picture Blot(int width, int height, Color fill, std::uint32_t seed, float wobble = 0.2f) {
    engine::ShapeStyle style;
    style.fill = fill;
    return engine::Blob(width, height, seed, style, wobble);
}

// A cut on a fish's side: a sore pink graze with a jagged red scratch across it and a few drops
// of red beside it, so it reads as a hurt and not as a stick.
Picture Cut() {
    Picture picture(190, 100);
    engine::ShapeStyle graze;
    graze.fill = Color::Hex(0xFFC7D0, 0.95f);
    graze.fillBottom = Color::Hex(0xFF93A8, 0.95f);
    engine::DrawOver(picture, engine::Blob(184, 94, 23u, graze, 0.16f), 3, 3);
    engine::RoundedRectStyle scratch;
    scratch.width = 40;
    scratch.height = 13;
    scratch.radius = 7.0f;
    scratch.fill = Color::Hex(0xD8243F);
    scratch.fillBottom = Color::Hex(0x8E1026);
    // One bar serves for the whole scratch. Tilted by 25 degrees, its 40 pixels span about 36
    // across, more than the 30-pixel spacing, so the alternating pieces join into a zigzag.
    const Picture piece = engine::RoundedRect(scratch);
    const struct {
        int x, y;
        float turn;
    } zigzag[] = {{36, 42, 25.0f}, {66, 44, -25.0f}, {96, 42, 25.0f}, {126, 44, -25.0f}};
    for (const auto& part : zigzag) {
        engine::DrawOver(picture, engine::Rotate(piece, part.turn), part.x - 6, part.y - 12);
    }
    engine::ShapeStyle drop;
    drop.fill = Color::Hex(0xC81E3A);
    // The named std::tuple gives the list its element type; from bare braces alone it could not be
    // deduced.
    for (const auto& [x, y, size] : {std::tuple{62, 70, 12}, {112, 72, 10}, {136, 26, 9}}) {
        engine::DrawOver(picture, engine::Circle(size, drop), x, y);
    }
    return picture;
}

// A sticking plaster in one of the bright designs: a rounded strip with a soft pad in the
// middle, a darker rim, a glossy band, and the design's pattern on the wings.
struct PlasterLook {
    Color strip;
    Color rim;
    Color pattern;
    int kind;  // 0 dots, 1 stars, 2 hearts, 3 stripes
};

Picture Plaster(const PlasterLook& look) {
    constexpr int kSize = 200;
    constexpr int kStripWidth = 196;
    constexpr int kStripHeight = 84;
    Picture strip(kStripWidth, kStripHeight);
    engine::RoundedRectStyle band;
    band.width = kStripWidth;
    band.height = kStripHeight;
    band.radius = 40.0f;
    band.fill = look.strip;
    band.fillBottom = look.rim;
    band.outlineWidth = 4.0f;
    band.outline = look.rim;
    engine::DrawOver(strip, engine::RoundedRect(band), 0, 0);
    engine::ShapeStyle mark;
    mark.fill = look.pattern;
    for (const int x : {22, 46, 134, 158}) {
        for (const int y : {22, 46}) {
            Picture motif = look.kind == 1   ? engine::Star(20, mark)
                            : look.kind == 2 ? engine::Heart(20, mark)
                                             : engine::Circle(look.kind == 3 ? 8 : 14, mark);
            // The shift of 8 centres the pattern: motif middles fall at columns 30, 54, 142 and
            // 166 of 196 and at rows 30 and 54 of 84, equal distances from opposite edges whatever
            // the motif's size.
            engine::DrawOver(strip, motif, x - motif.Width() / 2 + 8, y - motif.Height() / 2 + 8);
        }
    }
    engine::RoundedRectStyle pad;
    pad.width = 72;
    pad.height = 58;
    pad.radius = 16.0f;
    pad.fill = Color::Hex(0xFFF6EA);
    pad.fillBottom = Color::Hex(0xF1DCC4);
    pad.outlineWidth = 3.0f;
    pad.outline = Color::Hex(0xE2C3A2);
    // Drawn after the motifs, since the pad spans columns 62 to 134 and covers the inner edge of
    // the 20-pixel ones.
    engine::DrawOver(strip, engine::RoundedRect(pad), (kStripWidth - 72) / 2,
                     (kStripHeight - 58) / 2);
    engine::RoundedRectStyle gloss;
    gloss.width = kStripWidth - 40;
    gloss.height = 12;
    gloss.radius = 6.0f;
    gloss.fill = Color::Hex(0xFFFFFF, 0.45f);
    engine::DrawOver(strip, engine::RoundedRect(gloss), 20, 8);
    Picture picture(kSize, kSize);
    // Laid across the spot at a slant, as a plaster is stuck on.
    const Picture slanted = engine::Rotate(strip, 30.0f);
    // Turned by 30 degrees the strip needs about 212 by 171 pixels, wider than the canvas, so it
    // is fitted to 200 rather than drawn at full size.
    engine::DrawFitted(picture, slanted, kSize / 2.0f, kSize / 2.0f, kSize);
    return picture;
}

// The position in this table is the number in "Aquarium/Plaster0" to "Aquarium/Plaster3".
// Reordering changes which design a path shows, and a new row needs the count in the registering
// loop raised.
const PlasterLook kPlasters[] = {
    {Color::Hex(0xFF7EB6), Color::Hex(0xD94E8F), Color::Hex(0xFFFFFF), 0},
    {Color::Hex(0x5CC8FF), Color::Hex(0x2A8FD6), Color::Hex(0xFFE066), 1},
    {Color::Hex(0x7EDC5A), Color::Hex(0x3FA62E), Color::Hex(0xFF5C8A), 2},
    {Color::Hex(0xFFD23F), Color::Hex(0xE0A000), Color::Hex(0xFF8A3C), 3},
};

// A thin rounded bar (a splinter, a tweezer arm).
Picture Bar(int width, int height, Color fill, Color outline) {
    engine::RoundedRectStyle bar;
    bar.width = width;
    bar.height = height;
    // Half the shorter side gives fully round ends in either orientation: 15 for a 30 by 220 arm.
    bar.radius = static_cast<float>(std::min(width, height)) / 2.0f;
    bar.fill = fill;
    bar.outlineWidth = 4.0f;
    bar.outline = outline;
    return engine::RoundedRect(bar);
}

Picture Tweezers() {
    Picture picture(120, 240);
    const Picture arm = Bar(30, 220, palette::kSilver, Color::Hex(0x6B7785));
    engine::DrawOver(picture, arm, 18, 10);
    engine::DrawOver(picture, arm, 72, 10);
    // The crosspiece runs from column 18 to 102, exactly the outer edges of the two arms, and
    // covers their tops so that they read as one tool.
    engine::DrawOver(picture, Bar(84, 34, palette::kSilver, Color::Hex(0x6B7785)), 18, 0);
    return picture;
}

// A clinic table with a soft blue towel.
Picture TreatmentTable() {
    Picture picture(900, 200);
    engine::RoundedRectStyle top;
    top.width = 900;
    top.height = 90;
    top.radius = 40.0f;
    top.fill = Color::Hex(0xFFFFFF);
    top.outlineWidth = 6.0f;
    top.outline = Color::Hex(0x9FB4C7);
    engine::DrawOver(picture, engine::RoundedRect(top), 0, 0);
    engine::RoundedRectStyle towel = top;
    towel.width = 600;
    towel.height = 60;
    towel.fill = Color::Hex(0x7FDBFF);
    towel.outline = Color::Hex(0x4AA8FF);
    engine::DrawOver(picture, engine::RoundedRect(towel), 150, 12);
    const Picture leg = Bar(40, 110, Color::Hex(0x9FB4C7), Color::Hex(0x7B8FA3));
    // The legs begin at row 90, where the table top ends, and stand 120 pixels from either edge:
    // 740 plus 40 leaves 120 of 900.
    engine::DrawOver(picture, leg, 120, 90);
    engine::DrawOver(picture, leg, 740, 90);
    return picture;
}

Picture Tray() {
    engine::RoundedRectStyle tray;
    tray.width = 300;
    tray.height = 820;
    tray.radius = 50.0f;
    tray.fill = Color::Hex(0xFFFFFF, 0.85f);
    tray.outlineWidth = 8.0f;
    tray.outline = Color::Hex(0x7FE0C1);
    return engine::RoundedRect(tray);
}

struct HammerLook {
    Color head;
    Color headOutline;
    Color caps;  // the two ends of the head
    Color handle;
    int headWidth;
    int headHeight;
    bool stars;  // the toy's painted stars
};

// A hammer standing on its handle; each design differs in shape and colour as well as tint.
Picture Hammer(const HammerLook& look) {
    Picture picture(240, 260);
    // The handle starts at row 86 so that the slimmest head, 80 tall from row 10, still covers its
    // top by 4 rows; a head under 76 would leave a gap.
    engine::DrawOver(picture, Bar(40, 170, look.handle, Color::Hex(0x5A3A1C, 0.8f)), 100, 86);
    engine::RoundedRectStyle head;
    head.width = look.headWidth;
    head.height = look.headHeight;
    head.radius = static_cast<float>(look.headHeight) * 0.35f;
    head.fill = look.head;
    head.outlineWidth = 6.0f;
    head.outline = look.headOutline;
    const int left = (240 - look.headWidth) / 2;
    engine::DrawOver(picture, engine::RoundedRect(head), left, 10);
    engine::RoundedRectStyle cap = head;
    // The caps keep the head's height, rounding and outline and lie inside its width. For a
    // 170-wide head, left is 35 and the right cap starts at 169, ending with the head at 205.
    cap.width = 36;
    cap.fill = look.caps;
    engine::DrawOver(picture, engine::RoundedRect(cap), left, 10);
    engine::DrawOver(picture, engine::RoundedRect(cap), left + look.headWidth - 36, 10);
    if (look.stars) {
        engine::ShapeStyle star;
        star.fill = palette::kLemon;
        star.outlineWidth = 3.0f;
        star.outline = Color::Hex(0xE0A000);
        const Picture small = engine::Star(46, star);
        // The 46-pixel stars are centred 34 to each side of column 120 and halfway down the head:
        // a 140-tall head puts their middle at row 80.
        engine::DrawOver(picture, small, 120 - 23 - 34, 10 + look.headHeight / 2 - 23);
        engine::DrawOver(picture, small, 120 - 23 + 34, 10 + look.headHeight / 2 - 23);
    }
    return picture;
}

// Sized by kHammerDesigns, which also drives the registering loop. Raising the constant without
// adding a row compiles but leaves a look with zero width and height.
const HammerLook kHammers[kHammerDesigns] = {
    // A wooden mallet: a big barrel of wood.
    {palette::kWoodLight, palette::kWoodDark, palette::kWood, palette::kWood, 200, 120, false},
    // A rubber hammer: a slim red head with black rubber ends on a grey handle.
    {Color::Hex(0xFF5C5C), Color::Hex(0xA12A2A), Color::Hex(0x3A3A46), palette::kSilver, 170, 80,
     false},
    // A squeaky toy hammer: a fat blue head with yellow ends and stars, on a yellow handle.
    {palette::kButtonBlue, Color::Hex(0x1F5FA8), palette::kLemon, palette::kLemon, 220, 140, true},
};

// An open fish mouth seen from the front: lips, a dark throat and a tongue.
Picture Throat() {
    Picture picture(900, 560);
    engine::ShapeStyle lips;
    lips.fill = Color::Hex(0xFF9A3C);
    lips.outlineWidth = 8.0f;
    lips.outline = Color::Hex(0xC8641E);
    engine::DrawOver(picture, engine::Ellipse(900, 560, lips), 0, 0);
    engine::ShapeStyle inside;
    inside.fill = Color::Hex(0x9E2440);
    inside.fillBottom = Color::Hex(0x5E0F22);
    // Centred in the lips, 60 pixels in from the sides and 55 from top and bottom, so the lips
    // stay visible as a ring.
    engine::DrawOver(picture, engine::Ellipse(780, 450, inside), 60, 55);
    engine::ShapeStyle tongue;
    tongue.fill = Color::Hex(0xFF7F9E);
    tongue.outlineWidth = 5.0f;
    tongue.outline = Color::Hex(0xD9547A);
    engine::DrawOver(picture, engine::Ellipse(460, 190, tongue), 220, 330);
    return picture;
}

// The dark of a closed-in throat with a soft round hole of light in the middle: moved with the
// torch, only what is under the hole is seen. Drawn small and shown four times bigger.
Picture DarkVeil(int width, int height, float hole) {
    Picture picture(width, height);
    const float cx = static_cast<float>(width) / 2.0f;
    const float cy = static_cast<float>(height) / 2.0f;
    const float soft = hole * 0.35f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Clear up to hole minus soft, fully dark from hole on. With hole 44 the fade spans
            // 28.6 to 44 pixels from the middle; at 36.3 dark is 0.5 and alpha 0.485. Even at its
            // darkest the veil stays slightly see-through at 0.97.
            const float dark = std::clamp((d - hole + soft) / soft, 0.0f, 1.0f);
            picture.Set(x, y, engine::Rgba8::From(Color::Hex(0x0B1330, 0.97f * dark)));
        }
    }
    return picture;
}

}  // namespace

void RegisterAquariumSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = AquariumSprites(engine);
    // The tank is the first path added and stands for the whole set, so repeated calls return
    // here. Registering that path anywhere else first would leave the rest out.
    if (library.Has("Aquarium/Tank")) {
        return;
    }
    Add(library, "Aquarium/Tank", [] { return Glass(1040, 700); });
    Add(library, "Aquarium/HelpTank", [] { return Glass(470, 330); });
    // Both tank waters have their pivot at zero height instead of the centre, so scaling them
    // vertically keeps that edge in place and moves only the opposite one.
    Add(library, "Aquarium/MurkyWater", [] { return MurkyWater(1000, 600); }, {0.5f, 0.0f});
    Add(library, "Aquarium/ClearWater", [] { return ClearWater(1000, 600); }, {0.5f, 0.0f});
    Add(library, "Aquarium/HelpWater", [] { return ClearWater(440, 260); });
    for (int layer = 0; layer < 5; ++layer) {
        // Captured by value because the maker may run after the loop variable is gone.
        Add(library, "Aquarium/Sand" + std::to_string(layer),
            [layer] { return SandLayer(1000, 34, layer); });
    }
    for (int i = 0; i < 4; ++i) {
        Add(library, "Aquarium/Stain" + std::to_string(i),
            [i] { return GreenStain(170, static_cast<std::uint32_t>(31 + i)); });
        Add(library, "Aquarium/Foam" + std::to_string(i),
            [i] { return Foam(170, static_cast<std::uint32_t>(41 + i)); });
    }
    // The two loads count in opposite directions: BucketWater0 is empty while BucketSand0 is full.
    for (int i = 0; i < kBucketFillPictures; ++i) {
        Add(library, "Aquarium/BucketWater" + std::to_string(i),
            [i] { return BucketFill(i, true); });
        Add(library, "Aquarium/BucketSand" + std::to_string(i),
            [i] { return BucketFill(i, false); });
    }
    AddEmoji(library, "Aquarium/Bucket", glyph::kBucket, 300);
    AddEmoji(library, "Aquarium/WaterBucket", glyph::kBucket, 200, Tinted(Color::Hex(0x7FDBFF)));
    Add(library, "Aquarium/Net", Net);
    Add(library, "Aquarium/Shovel", Shovel);
    AddEmoji(library, "Aquarium/Sponge", glyph::kSponge, 190);
    AddEmoji(library, "Aquarium/Shower", glyph::kShower, 210, Mirrored());
    Add(library, "Aquarium/WaterJet", WaterJet);
    Add(library, "Aquarium/Highlight", [] { return Highlight(260); });
    AddEmoji(library, "Aquarium/Hand", glyph::kHand, 150);
    AddEmoji(library, "Aquarium/Sparkles", glyph::kSparkles, 120);
    AddEmoji(library, "Aquarium/Bubbles", glyph::kBubbles, 90);
    Add(library, "Aquarium/TreasureChest", TreasureChest);
    Add(library, "Aquarium/EmptyPlace", EmptyPlace);
    Add(library, "Aquarium/Bump", [] { return Blot(130, 110, Color::Hex(0xFF6F7D), 7); });
    Add(library, "Aquarium/Bruise", [] { return Blot(140, 120, Color::Hex(0x8E5BD6, 0.9f), 11); });
    Add(library, "Aquarium/Cut", Cut);
    Add(library, "Aquarium/Splinter",
        [] { return Bar(160, 26, palette::kWoodDark, Color::Hex(0x5A3A1C)); });
    Add(library, "Aquarium/Fever",
        [] { return Blot(200, 170, Color::Hex(0xFF4D4D, 0.55f), 5, 0.1f); });
    Add(library, "Aquarium/SoreThroat",
        [] { return Blot(120, 120, Color::Hex(0xFF5C8A, 0.8f), 9, 0.1f); });
    Add(library, "Aquarium/TornFin", [] { return Blot(190, 110, Color::Hex(0xB0203A), 3, 0.55f); });
    Add(library, "Aquarium/Tweezers", Tweezers);
    Add(library, "Aquarium/ArrowDown", [] {
        engine::ShapeStyle arrow;
        arrow.fill = Color::Hex(0xFFFFFF, 0.9f);
        arrow.outlineWidth = 6.0f;
        arrow.outline = palette::kButtonGreen;
        return engine::Arrow(140, arrow, -90.0f);
    });
    Add(library, "Aquarium/TreatmentTable", TreatmentTable);
    Add(library, "Aquarium/Tray", Tray);
    for (int i = 0; i < 4; ++i) {
        Add(library, "Aquarium/Plaster" + std::to_string(i), [i] { return Plaster(kPlasters[i]); });
    }
    // A local table is enough here, as Tinted copies each colour into the style. The plaster and
    // hammer makers read their tables when they run, so those tables live at namespace scope.
    const Color thermometers[] = {Color::Hex(0xFFFFFF), Color::Hex(0x7FDBFF), Color::Hex(0xFF9EC7)};
    for (int i = 0; i < 3; ++i) {
        AddEmoji(library, "Aquarium/Thermometer" + std::to_string(i), glyph::kThermometer, 200,
                 Tinted(thermometers[i]));
    }
    for (int i = 0; i < kHammerDesigns; ++i) {
        Add(library, "Aquarium/Hammer" + std::to_string(i), [i] { return Hammer(kHammers[i]); });
    }
    Add(library, "Aquarium/Throat", Throat);
    // Shown four times bigger, the veil covers 1600 by 1120 pixels with a hole of radius 176.
    Add(library, "Aquarium/DarkVeil", [] { return DarkVeil(400, 280, 44.0f); });
    AddEmoji(library, "Aquarium/Torch", glyph::kTorch, 220);
    AddEmoji(library, "Aquarium/Germ", glyph::kGerm, 160);
    // One row for each emoji picture; the name becomes the path after "Aquarium/". Clownfish and
    // PatientClownfish share glyph and tint but are drawn at 160 and 520 pixels, so the big one is
    // not stretched from the small.
    const struct {
        const char* name;
        const char* emoji;
        int size;
        engine::EmojiStyle style;
    } creatures[] = {
        {"Fish0", glyph::kTropicalFish, 150, {}},
        {"Fish1", glyph::kFish, 140, {}},
        {"Fish2", glyph::kBlowfish, 140, {}},
        {"Fish3", glyph::kFish, 130, Tinted(Color::Hex(0xFF9EC7))},
        {"Castle", glyph::kCastle, 220, {}},
        {"Shell", glyph::kShell, 130, {}},
        {"Plant", glyph::kPlant, 200, {}},
        {"Diver", glyph::kDiver, 150, {}},
        {"Chest", glyph::kTreasure, 150, {}},
        {"Clownfish", glyph::kTropicalFish, 160, Tinted(Color::Hex(0xFF9A3C))},
        {"PatientClownfish", glyph::kTropicalFish, 520, Tinted(Color::Hex(0xFF9A3C))},
        {"Starfish", glyph::kStar, 300, Tinted(Color::Hex(0xFF8A50))},
    };
    for (const auto& creature : creatures) {
        AddEmoji(library, std::string("Aquarium/") + creature.name, creature.emoji, creature.size,
                 creature.style);
    }
}

// Only looks up and registers nothing, so RegisterAquariumSprites must have run for this engine
// before.
engine::SpritePtr AquariumSprite(engine::Engine& engine, const std::string& path) {
    return AquariumSprites(engine).Get(path);
}

}  // namespace Aquarium
