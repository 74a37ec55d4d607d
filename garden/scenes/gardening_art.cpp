/*
 * Paints the garden's plants, tools, shop goods and scenery in code, and builds the customers and
 * animator controllers that go with them. A sprite function typically brings its variant into
 * range, puts it into a library path and gives Lazy a recipe, so repeated requests share one
 * library entry. BuildCustomer and BuildWorldCustomer create the same object tree for canvas and
 * world; CustomerController animates that tree by child name, so the names "Mood" and "Basket"
 * must agree in all three. The sparkle and tutorial pointer controllers stand apart and are driven
 * by triggers.
 */
#include "garden/scenes/gardening_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "garden/scenes/garden_art.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::Picture;
using engine::Rgba8;

constexpr const char* kBasket = "\xF0\x9F\xA7\xBA";  // 🧺
constexpr const char* kBucket = "\xF0\x9F\xAA\xA3";  // 🪣
constexpr const char* kBow = "\xF0\x9F\x8E\x80";     // 🎀
// The shop's own order, which starts with the rose; kFlowerEmoji below starts with the sunflower.
// Index 0 therefore means a different flower in each table, and an index for one must not be used
// with the other.
constexpr const char* kFlowerKinds[kShopFlowers] = {
    "\xF0\x9F\x8C\xB9", "\xF0\x9F\x8C\xB7", "\xF0\x9F\x8C\xBB", "\xF0\x9F\x8C\xBC"};  // 🌹🌷🌻🌼
constexpr const char* kCardPictures[kShopCards] = {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\xAD\x90",
                                                   "\xF0\x9F\x98\x8A"};  // ❤️⭐😊
constexpr engine::Color kCardColours[kShopCards] = {palette::kPink, palette::kLemon,
                                                    palette::kWaterLight};
constexpr engine::Color kPaperColours[kShopCanvases] = {palette::kPink, palette::kWaterLight,
                                                        palette::kLemon};
constexpr engine::Color kBowColours[kShopRibbons] = {palette::kButtonRed, palette::kButtonBlue,
                                                     palette::kGold};
constexpr const char* kSmile = "\xF0\x9F\x99\x82";  // 🙂
constexpr const char* kWait = "\xF0\x9F\x98\x90";   // 😐
constexpr const char* kHappy = "\xF0\x9F\x98\x84";  // 😄
constexpr const char* kCross = "\xF0\x9F\x98\xA0";  // 😠
constexpr float kCanvasWalkOff = -1100.0f;          // canvas units to the left, off the scene
// PlantSprite indexes this table and kVegetableEmoji with the same wrapped kind, and BudSprite
// uses that kind for kBudColours. Reordering the flowers means reordering the bud colours too, or
// a tulip would open from a bud of another colour.
constexpr const char* kFlowerEmoji[kPlantKinds] = {"\xF0\x9F\x8C\xBB", "\xF0\x9F\x8C\xB7",
                                                   "\xF0\x9F\x8C\xB9", "\xF0\x9F\x8C\xBC"};  // 🌻🌷🌹🌼
// Vegetables a child knows from the kitchen (no jack-o'-lantern, no fruit).
constexpr const char* kVegetableEmoji[kPlantKinds] = {"\xF0\x9F\xA5\x95", "\xF0\x9F\x8D\x85",
                                                      "\xF0\x9F\x8C\xBD",
                                                      "\xF0\x9F\xA5\xA6"};  // 🥕🍅🌽🥦
// The colour of each flower's closed bud: sunflower, tulip, rose, blossom.
constexpr engine::Color kBudColours[kPlantKinds] = {palette::kGold, palette::kPink,
                                                    palette::kButtonRed, palette::kLemon};
constexpr const char* kSprout = "\xF0\x9F\x8C\xB1";       // 🌱
constexpr const char* kHerb = "\xF0\x9F\x8C\xBF";         // 🌿
constexpr const char* kSun = "\xE2\x98\x80\xEF\xB8\x8F";  // ☀️

// The path is the picture's whole identity: once it is registered, a later `make` for it is
// dropped unused. Everything that changes the drawing, such as a variant number, must therefore be
// part of the path. The recipe is handed over to the library, so the lambdas passed in capture
// their numbers by value and not by reference.
engine::SpritePtr Lazy(engine::Engine& engine, const std::string& path,
                       std::function<Picture()> make) {
    engine::SpriteLibrary& library = GardenSprites(engine);
    if (!library.Has(path)) {
        library.Register(path, engine::PictureRecipe(std::move(make)));
    }
    return library.Get(path);
}

// Maps any integer into 0 to count - 1, negatives included. With a count of 4, 5 gives 1, and -1
// gives -1 % 4 = -1, then 3 after adding 4, where a plain remainder would leave a negative table
// index. The count must be above zero.
int Wrap(int variant, int count) {
    return ((variant % count) + count) % count;
}

// The outline grows with the size, about 9 pixels at 256 and about 5 at 150, so emoji drawn at
// different sizes keep the same look. Without a tint the emoji keeps its own colours.
Picture Emoji(const std::string& utf8, int size, std::optional<engine::Color> tint = {}) {
    engine::EmojiStyle style;
    style.outline = static_cast<float>(size) / 28.0f;
    if (tint) {
        style.tint = *tint;
        style.tintMode = engine::TintMode::kRecolour;
    }
    return engine::EmojiPicture(utf8, size, style);
}

// A cone of paper, wide at the top, with soft diagonal stripes and a white rim.
Picture PaperCone(engine::Color colour) {
    constexpr int kSize = 256;
    Picture cone(kSize, kSize);
    const Rgba8 light = Rgba8::From(colour);
    const Rgba8 stripe = Rgba8::From(engine::Color::Lerp(colour, engine::Color::White(), 0.45f));
    const Rgba8 rim = Rgba8::From(engine::Color::White());
    for (int y = 0; y < kSize; ++y) {
        const float v = static_cast<float>(y) / kSize;  // 0 at the top
        // Half the cone's width in this row: 130 at the top, which covers the full 256 pixels, 68
        // at the middle row and about 6.5 at the bottom, so the tip is blunt and never shrinks to
        // nothing.
        const float half = 124.0f * (1.0f - v) + 6.0f;
        for (int x = 0; x < kSize; ++x) {
            const float dx = std::fabs(static_cast<float>(x) - kSize / 2.0f);
            if (dx > half) {
                continue;
            }
            // The rim is the outer 7 pixels of each side plus the top 7 rows. It wins over the
            // stripes, so the white border stays unbroken.
            const bool edge = half - dx < 7.0f || y < 7;
            // Pixels with an equal x + y lie on one diagonal, and integer division groups them in
            // bands of 22: sums 0 to 21 take the stripe colour, 22 to 43 the plain one, and so on.
            const bool striped = ((x + y) / 22) % 2 == 0;
            cone.Set(x, y, edge ? rim : (striped ? stripe : light));
        }
    }
    return cone;
}

// Renders the flower once and stamps it three times. The middle one is larger, sits higher and
// comes last, so it overlaps the two at the sides and the bunch reads as one bouquet.
Picture Bunch(const std::string& flower, std::optional<engine::Color> tint = {}) {
    Picture bunch(256, 256);
    const Picture one = Emoji(flower, 150, tint);
    engine::DrawFitted(bunch, one, 70.0f, 110.0f, 130);
    engine::DrawFitted(bunch, one, 186.0f, 110.0f, 130);
    engine::DrawFitted(bunch, one, 128.0f, 80.0f, 150);
    return bunch;
}

// The face fades from white at the top to the card's colour at the bottom. The picture is centred
// at (100, 75), half of the 200 by 150 card, so a change of the card's size must move it as well.
Picture Card(engine::Color colour, const std::string& picture) {
    engine::RoundedRectStyle style;
    style.width = 200;
    style.height = 150;
    style.radius = 22.0f;
    style.fill = engine::Color::White();
    style.fillBottom = colour;
    style.outlineWidth = 6.0f;
    style.outline = palette::kPanelBorder;
    Picture card = engine::RoundedRect(style);
    engine::DrawFitted(card, Emoji(picture, 110), 100.0f, 75.0f, 100);
    return card;
}

}  // namespace

// Both the basket type and the wrapped variant go into the path, since each changes the picture.
// Variant 0 keeps the emoji's own colours; any other variant is recoloured, lilac for the wicker
// basket and red for the bucket.
engine::SpritePtr ShopBasketSprite(engine::Engine& engine, BasketType type, int variant) {
    const int v = Wrap(variant, kShopBasketsPerKind);
    const bool wicker = type == BasketType::Type1;
    return Lazy(
        engine,
        "Garden/ShopBasket" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(v),
        [wicker, v] {
            if (v == 0) {
                return Emoji(wicker ? kBasket : kBucket, 256);
            }
            return Emoji(wicker ? kBasket : kBucket, 256,
                         wicker ? palette::kLilac : palette::kButtonRed);
        });
}

engine::SpritePtr ShopCanvasSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopCanvases);
    return Lazy(engine, "Garden/ShopPaper" + std::to_string(v),
                [v] { return PaperCone(kPaperColours[v]); });
}

engine::SpritePtr ShopFlowersSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopFlowers);
    return Lazy(engine, "Garden/ShopFlowers" + std::to_string(v), [v] {
        // The daisies are purple, so no two bunches share a colour.
        return v == 3 ? Bunch(kFlowerKinds[v], palette::kLilac) : Bunch(kFlowerKinds[v]);
    });
}

// Variant 0 is the bow in its own colours, and the later ones are recoloured from kBowColours at
// the same index.
engine::SpritePtr ShopRibbonSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopRibbons);
    return Lazy(engine, "Garden/ShopBow" + std::to_string(v),
                [v] { return v == 0 ? Emoji(kBow, 256) : Emoji(kBow, 256, kBowColours[v]); });
}

engine::SpritePtr ShopCardSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopCards);
    return Lazy(engine, "Garden/ShopCard" + std::to_string(v),
                [v] { return Card(kCardColours[v], kCardPictures[v]); });
}

engine::SpritePtr ShopShelfSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/ShopShelf", [] {
        engine::RoundedRectStyle style;
        style.width = 512;
        style.height = 64;
        style.radius = 16.0f;
        style.fill = palette::kWoodLight;
        style.fillBottom = palette::kWoodDark;
        style.outlineWidth = 4.0f;
        style.outline = palette::kWoodDark;
        return engine::RoundedRect(style);
    });
}

engine::SpritePtr BubbleSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Bubble", [] {
        engine::ShapeStyle style;
        style.fill = engine::Color::White();
        style.fillBottom = palette::kCream;
        style.outlineWidth = 8.0f;
        style.outline = palette::kPanelBorder;
        Picture bubble = engine::Ellipse(420, 360, style);
        // The tail points down-left, at the customer.
        for (int y = 300; y < 360; ++y) {
            const int width = (360 - y) / 2;
            for (int x = 60; x < 60 + width; ++x) {
                bubble.Set(x + (y - 300), y, Rgba8::From(palette::kCream));
            }
        }
        return bubble;
    });
}

// Has the bubble's 420 by 360 size but no outline and no tail, so at the same position and scale
// it covers the bubble's oval exactly.
engine::SpritePtr RedCoverSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/RedCover", [] {
        engine::ShapeStyle style;
        style.fill = palette::kButtonRed;
        return engine::Ellipse(420, 360, style);
    });
}

namespace {

// Fills from (x0, y0) up to but not including (x1, y1), overwriting what is there. The rectangle
// is clipped to the picture, so coordinates beyond its edges are allowed, and a reversed or empty
// range draws nothing.
void FillRect(Picture& picture, int x0, int y0, int x1, int y1, engine::Color colour) {
    const Rgba8 pixel = Rgba8::From(colour);
    for (int y = std::max(0, y0); y < std::min(picture.Height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(picture.Width(), x1); ++x) {
            picture.Set(x, y, pixel);
        }
    }
}

Picture Rounded(int width, int height, float radius, engine::Color top, engine::Color bottom,
                engine::Color outline, float outlineWidth = 6.0f) {
    engine::RoundedRectStyle style;
    style.width = width;
    style.height = height;
    style.radius = radius;
    style.fill = top;
    style.fillBottom = bottom;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::RoundedRect(style);
}

// Draws a wooden bar 34 pixels wide; subtracting 17 centres it on `x`. The tool is taken by value
// and returned, so the caller has to use the result. `bottom` must be greater than `top`, as their
// difference is the bar's height.
Picture Handle(Picture tool, int x, int top, int bottom) {
    engine::DrawOver(tool,
                     Rounded(34, bottom - top, 16.0f, palette::kWoodLight, palette::kWood,
                             palette::kWoodDark, 4.0f),
                     x - 17, top);
    return tool;
}

// A soil patch with a soft rim; `rows` lighter furrows, `clods` darker lumps.
Picture Soil(int rows, int clods) {
    engine::ShapeStyle style;
    style.fill = palette::kDirt;
    style.fillBottom = palette::kMud;
    style.outlineWidth = 8.0f;
    style.outline = palette::kWoodDark;
    Picture soil = engine::Blob(300, 200, 5, style, 0.08f);
    // Furrows start at row 50 and repeat every 34 rows. The four that GroundSprite asks for begin
    // at 50, 84, 118 and 152, and the last ends at 166, inside the 200-row patch; a sixth would
    // run past its lower edge.
    for (int r = 0; r < rows; ++r) {
        const int y = 50 + r * 34;
        Picture furrow = Rounded(220, 14, 7.0f, palette::kMud, palette::kMud, palette::kMud, 0.0f);
        engine::DrawOver(soil, furrow, 40, y, 0.9f);
    }
    for (int c = 0; c < clods; ++c) {
        engine::ShapeStyle lump;
        lump.fill = palette::kWoodDark;
        const Picture clod = engine::Ellipse(40, 26, lump);
        // The remainders scatter the lumps without random numbers, so the patch looks the same
        // each time it is drawn. Lump 3 lands at x = 50 + 201 % 190 = 61 and y = 40 + 123 % 110 =
        // 53. The largest possible offsets still leave a 40 by 26 lump within the 300 by 200
        // picture.
        engine::DrawOver(soil, clod, 50 + (c * 67) % 190, 40 + (c * 41) % 110, 0.8f);
    }
    return soil;
}

}  // namespace

// Any type other than Flowers takes the vegetable table. The kind wraps, so -1 gives the last
// plant of the row, the blossom or the broccoli. The picture is stored through GardenEmoji under
// its emoji and size, so other users of the same emoji at 256 share it.
engine::SpritePtr PlantSprite(engine::Engine& engine, TypeOfPlants type, int kind) {
    const int k = Wrap(kind, kPlantKinds);
    const char* emoji = type == TypeOfPlants::Flowers ? kFlowerEmoji[k] : kVegetableEmoji[k];
    return GardenEmoji(engine, emoji, 256);
}

// Out-of-range steps are clamped rather than wrapped: 5 stays at the last stage, 2, instead of
// turning tilled soil back into weeds. Step 0 is weedy grass, 1 is soil with lumps and 2 is soil
// with furrows.
engine::SpritePtr GroundSprite(engine::Engine& engine, int step) {
    const int s = std::clamp(step, 0, 2);
    return Lazy(engine, "Garden/Ground" + std::to_string(s), [s] {
        if (s == 1) {
            return Soil(0, 7);
        }
        if (s == 2) {
            return Soil(4, 0);
        }
        engine::ShapeStyle style;
        style.fill = palette::kLeaf;
        style.fillBottom = palette::kGrassDark;
        style.outlineWidth = 8.0f;
        style.outline = palette::kGrassDark;
        // Size and shape arguments match those of the blob in Soil, so the patch keeps its place
        // and extent when one step's picture replaces another's. Change them together.
        Picture grass = engine::Blob(300, 200, 5, style, 0.08f);
        const Picture weed = Emoji(kHerb, 90);
        engine::DrawFitted(grass, weed, 80.0f, 90.0f, 80);
        engine::DrawFitted(grass, weed, 200.0f, 120.0f, 70);
        engine::DrawFitted(grass, weed, 150.0f, 60.0f, 60);
        return grass;
    });
}

// Returns the three stages in growing order: seeds, sprout, then a bud for flowers or leaves for
// vegetables. The type affects only the last one. That bud is the one of kind 0, whichever flower
// is growing; a caller that knows the kind can get the matching bud from BudSprite.
std::vector<engine::SpritePtr> GrowthSprites(engine::Engine& engine, TypeOfPlants type) {
    engine::SpritePtr seeded = Lazy(engine, "Garden/Seeded", [] {
        Picture seeds(256, 256);
        engine::ShapeStyle style;
        style.fill = palette::kSand;
        style.outlineWidth = 4.0f;
        style.outline = palette::kWoodDark;
        const Picture seed = engine::Ellipse(34, 24, style);
        for (int i = 0; i < 5; ++i) {
            // The step of 34 equals the seed's width, so the five seeds sit side by side from x =
            // 50 to 220, and i % 2 drops every second one by 22 rows to break up the line.
            engine::DrawOver(seeds, seed, 50 + i * 34, 170 + (i % 2) * 22);
        }
        return seeds;
    });
    engine::SpritePtr sprout = GardenEmoji(engine, kSprout, 256);
    engine::SpritePtr last =
        type == TypeOfPlants::Flowers ? BudSprite(engine, 0) : GardenEmoji(engine, kHerb, 256);
    return {seeded, sprout, last};
}

// Sets a closed bud on top of the herb emoji, which serves as stem and leaves. The lower fill is a
// quarter of the way from the bud's colour to dark wood, so each kind gets its own shading without
// a second colour table.
engine::SpritePtr BudSprite(engine::Engine& engine, int kind) {
    const int k = Wrap(kind, kPlantKinds);
    return Lazy(engine, "Garden/Bud" + std::to_string(k), [k] {
        Picture bud = Emoji(kHerb, 256);
        engine::ShapeStyle style;
        style.fill = kBudColours[k];
        style.fillBottom = engine::Color::Lerp(kBudColours[k], palette::kWoodDark, 0.25f);
        style.outlineWidth = 6.0f;
        style.outline = engine::Color::White();
        engine::DrawOver(bud, engine::Ellipse(70, 90, style), 120, 10);
        return bud;
    });
}

engine::SpritePtr ShovelSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Shovel", [] {
        Picture tool = Handle(Picture(256, 256), 128, 10, 150);
        // The crossbar forms the grip. At 90 wide and starting at 83 it is centred on 128, the
        // same axis as the shaft and the blade.
        engine::DrawOver(
            tool,
            Rounded(90, 28, 12.0f, palette::kWoodLight, palette::kWood, palette::kWoodDark, 4.0f),
            83, 8);
        engine::ShapeStyle blade;
        blade.fill = palette::kSilver;
        blade.fillBottom = palette::kDust;
        blade.outlineWidth = 6.0f;
        blade.outline = palette::kTextDark;
        // The blade starts at row 130 while the shaft runs to 150; drawn last, it hides the
        // shaft's end.
        engine::DrawOver(tool, engine::Ellipse(120, 120, blade), 68, 130);
        return tool;
    });
}

engine::SpritePtr RakeSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Rake", [] {
        Picture tool = Handle(Picture(256, 256), 128, 6, 190);
        engine::DrawOver(
            tool,
            Rounded(200, 30, 12.0f, palette::kSilver, palette::kDust, palette::kTextDark, 4.0f), 28,
            180);
        // Tines start at x = 38 and step by 34, so the sixth spans 208 to 226, still under the
        // head, which ends at 228. They begin at row 200, ten rows above the head's lower edge, so
        // no gap shows between them.
        for (int t = 0; t < 6; ++t) {
            engine::DrawOver(
                tool,
                Rounded(18, 48, 8.0f, palette::kSilver, palette::kDust, palette::kTextDark, 3.0f),
                38 + t * 34, 200);
        }
        return tool;
    });
}

engine::SpritePtr WateringCanSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/WateringCan", [] {
        Picture can(256, 256);
        // The spout first, so the body covers its root; the handle is a bar over the top.
        Picture spout = Rounded(130, 30, 14.0f, palette::kButtonGreen, palette::kLeaf,
                                palette::kGrassDark, 5.0f);
        engine::DrawOver(can, engine::Rotate(spout, 35.0f), 120, 50);
        engine::DrawOver(can,
                         Rounded(110, 30, 14.0f, palette::kGrassDark, palette::kGrassDark,
                                 palette::kGrassDark, 0.0f),
                         40, 62);
        engine::DrawOver(can,
                         Rounded(30, 60, 14.0f, palette::kGrassDark, palette::kGrassDark,
                                 palette::kGrassDark, 0.0f),
                         36, 70);
        engine::DrawOver(can,
                         Rounded(160, 140, 30.0f, palette::kButtonGreen, palette::kLeaf,
                                 palette::kGrassDark, 6.0f),
                         20, 100);
        // Centred on the body: 20 + 160 / 2 = 100 across and 100 + 140 / 2 = 170 down. Moving or
        // resizing the body means moving the drop too.
        engine::DrawFitted(can, Emoji("\xF0\x9F\x92\xA7", 100), 100.0f, 170.0f, 80);  // 💧
        return can;
    });
}

engine::SpritePtr FertiliserSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Fertiliser", [] {
        Picture sack(256, 256);
        engine::ShapeStyle style;
        style.fill = palette::kWoodLight;
        style.fillBottom = palette::kWood;
        style.outlineWidth = 8.0f;
        style.outline = palette::kWoodDark;
        engine::DrawOver(sack, engine::Blob(190, 210, 11, style, 0.1f), 33, 40);
        // The dark band is the tie at the sack's neck. It overlaps the top of the blob, and the
        // sprout and sparkle are drawn after both so that they stay in front.
        FillRect(sack, 90, 30, 166, 52, palette::kWoodDark);
        engine::DrawFitted(sack, Emoji(kSprout, 120), 128.0f, 150.0f, 100);
        engine::DrawFitted(sack, Emoji("\xE2\x9C\xA8", 80), 190.0f, 90.0f, 60);  // ✨
        return sack;
    });
}

engine::SpritePtr SickleSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Sickle", [] {
        Picture tool(256, 256);
        // A crescent blade: a disc with a disc cut out of it, above a short handle.
        const Rgba8 steel = Rgba8::From(palette::kSilver);
        const Rgba8 edge = Rgba8::From(palette::kTextDark);
        for (int y = 0; y < 170; ++y) {
            for (int x = 0; x < 256; ++x) {
                // Distances are taken from two centres: the outer disc's at (128, 95) and the
                // cut-out's at (146, 69), 18 to the right and 26 up. That shift makes the blade
                // thickest at the lower left and leaves it open at the upper right.
                const float ox = static_cast<float>(x) - 128.0f;
                const float oy = static_cast<float>(y) - 95.0f;
                const float outer = std::sqrt(ox * ox + oy * oy);
                const float ix = ox - 18.0f;
                const float iy = oy + 26.0f;
                const float inner = std::sqrt(ix * ix + iy * iy);
                // A pixel belongs to the blade when it is within 88 of the outer centre and more
                // than 74 from the cut-out's; the limit on oy trims the upper end. Pixels within 6
                // of either curve become the dark edge. At (60, 95) the distances are 68 and about
                // 90, so it is plain steel.
                if (outer < 88.0f && inner > 74.0f && oy > -60.0f) {
                    tool.Set(x, y, outer > 82.0f || inner < 80.0f ? edge : steel);
                }
            }
        }
        // The handle's top centre, (66, 150), is about 83 from the outer centre and so lies on the
        // blade. That overlap joins the two parts; moving either one alone can separate them.
        return Handle(std::move(tool), 66, 150, 250);
    });
}

engine::SpritePtr SeedPacketSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/SeedPacket", [] {
        // The packet itself is the canvas, so this sprite is 190 by 240, unlike the 256-square
        // tools. The face under the green band is left plain.
        Picture packet = Rounded(190, 240, 20.0f, palette::kCream, palette::kWallPeach,
                                 palette::kPanelBorder, 8.0f);
        FillRect(packet, 14, 14, 176, 44, palette::kLeaf);
        return packet;
    });
}

engine::SpritePtr SeedBagSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/SeedBag", [] {
        Picture bag(256, 256);
        engine::DrawOver(bag,
                         Rounded(150, 190, 20.0f, palette::kCream, palette::kWallPeach,
                                 palette::kPanelBorder, 8.0f),
                         20, 50);
        // The front packet covers part of the one behind it, so its position in the drawing order
        // matters. The flower is centred on it at (86 + 75, 30 + 95) = (161, 125). The carrot
        // comes after both packets because it reaches across the front one's left edge at 86.
        engine::DrawOver(
            bag,
            Rounded(150, 190, 20.0f, palette::kLemon, palette::kGold, palette::kPanelBorder, 8.0f),
            86, 30);
        engine::DrawFitted(bag, Emoji(kFlowerEmoji[0], 120), 161.0f, 125.0f, 100);
        engine::DrawFitted(bag, Emoji(kVegetableEmoji[0], 100), 90.0f, 180.0f, 80);
        return bag;
    });
}

engine::SpritePtr AllotmentSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Allotment", [] {
        Picture field = engine::LinearGradient(960, 540, palette::kSky, palette::kSkyLight);
        // Grass, fence and rail are all placed relative to this row, so the horizon can move
        // without taking the scene apart. The sun has a fixed position in the sky.
        const int horizon = 240;
        Picture grass =
            engine::LinearGradient(960, 540 - horizon, palette::kGrass, palette::kGrassDark);
        engine::DrawOver(field, grass, 0, horizon);
        // A white picket fence along the horizon.
        for (int x = 10; x < 960; x += 48) {
            engine::DrawOver(field,
                             Rounded(26, 70, 10.0f, engine::Color::White(), palette::kTileWhite,
                                     palette::kGrout, 3.0f),
                             x, horizon - 56);
        }
        // The rail comes after the pickets, so it crosses them as one unbroken line, from row 200
        // to 209.
        FillRect(field, 0, horizon - 40, 960, horizon - 30, engine::Color::White());
        engine::DrawFitted(field, Emoji(kSun, 160), 640.0f, 70.0f, 120);
        return field;
    });
}

engine::SpritePtr HintBubbleSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/HintBubble", [] {
        engine::ShapeStyle style;
        style.fill = engine::Color::White();
        style.outlineWidth = 8.0f;
        style.outline = palette::kPanelBorder;
        return engine::Circle(200, style);
    });
}

// Idle and waiting alternate by exit time until something interferes. The "Basket" trigger leads
// to the happy CharacterGotPlant state, but only from those two, so firing it during a departure
// or an arrival starts no such reaction. No transition leads into either departing state: the code
// that uses the controller must enter them by name. A happy customer comes back through
// CharacterArriving in both forms; an angry one does so only with madComesBack, and otherwise ends
// in CharacterGone, which has no way out.
engine::AnimatorControllerPtr CustomerController(engine::Engine& engine, float walkOff,
                                                 bool madComesBack) {
    // The size of 128 matches the one used when the customer is built, so the smile is the same
    // library picture in both places. The lambda is used only while the controller is being built,
    // which is why it can hold the engine by reference.
    const auto mood = [&engine](const char* face) { return GardenEmoji(engine, face, 128); };
    // Each state sets both the face and the basket's visibility at time 0, so nothing is left over
    // from the state before; a new state must do the same. In the angry departure, the second zero
    // position at 0.7 holds the customer in place until the shaking, which ends at 0.6, is over.
    // CharacterGone holds walkOff at both ends, so the customer stays out of sight.
    return engine::AnimatorController::Builder(madComesBack ? "GardenCustomer"
                                                            : "GardenCustomerLeaving")
        .State("CharacterIdle", 6.0f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kSmile))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Scale(0.0f, 1.0f)
        .Scale(1.5f, 1.04f)
        .Scale(3.0f, 1.0f)
        .Scale(4.5f, 1.04f)
        .Scale(6.0f, 1.0f)
        .State("CharacterWaiting", 3.0f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kWait))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(0.75f, -4.0f)
        .Rotation(2.25f, 4.0f)
        .Rotation(3.0f, 0.0f)
        .State("CharacterHappyDeparting", 1.8f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kHappy))
        .Child("Basket")
        .Active(0.0f, true)
        .Self()
        .Relative()
        .Position(0.0f, {0.0f, 0.0f})
        .Position(0.3f, {0.0f, 40.0f}, engine::Ease::OutQuad)
        .Position(0.5f, {0.0f, 0.0f})
        .Position(1.8f, {walkOff, 0.0f}, engine::Ease::InQuad)
        .State("CharacterMadDeparting", 1.8f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kCross))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(0.15f, -10.0f)
        .Rotation(0.3f, 10.0f)
        .Rotation(0.45f, -10.0f)
        .Rotation(0.6f, 0.0f)
        .Position(0.0f, {0.0f, 0.0f})
        .Position(0.7f, {0.0f, 0.0f})
        .Position(1.8f, {walkOff, 0.0f}, engine::Ease::InQuad)
        .State("CharacterGone", 1.0f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kCross))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Position(0.0f, {walkOff, 0.0f})
        .Position(1.0f, {walkOff, 0.0f})
        .State("CharacterArriving", 1.4f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kSmile))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Position(0.0f, {walkOff, 0.0f})
        .Position(1.4f, {0.0f, 0.0f}, engine::Ease::OutQuad)
        .State("CharacterGotPlant", 0.8f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kHappy))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Scale(0.0f, 1.0f)
        .Scale(0.2f, 1.12f, engine::Ease::OutQuad)
        .Scale(0.4f, 1.0f)
        .Scale(0.6f, 1.12f, engine::Ease::OutQuad)
        .Scale(0.8f, 1.0f)
        .Trigger("Basket")
        .Transition("CharacterIdle", "CharacterGotPlant")
        .If("Basket")
        .Transition("CharacterWaiting", "CharacterGotPlant")
        .If("Basket")
        .Transition("CharacterGotPlant", "CharacterIdle")
        .ExitTime(1.0f)
        .Transition("CharacterIdle", "CharacterWaiting")
        .ExitTime(1.0f)
        .Transition("CharacterWaiting", "CharacterIdle")
        .ExitTime(1.0f)
        .Transition("CharacterHappyDeparting", "CharacterArriving")
        .ExitTime(1.0f)
        .Transition("CharacterMadDeparting", madComesBack ? "CharacterArriving" : "CharacterGone")
        .ExitTime(1.0f)
        .Transition("CharacterArriving", "CharacterIdle")
        .ExitTime(1.0f)
        .Default("CharacterIdle")
        .Build();
}

// The holder carries the customer's place in the scene and the inner object carries the animation,
// so the walk is relative to (x, y) and the holder never moves. The inner object is what is
// returned, since it has the Animator. To move the customer for good, move its parent.
engine::GameObject& BuildCustomer(engine::GameObject& parent, const std::string& person, float x,
                                  float y) {
    engine::Engine& engine = parent.engine();
    auto place = [&engine](engine::GameObject& under, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size) -> engine::GameObject& {
        engine::GameObject& object = engine::CreateUIObject(engine, name, &under.transform());
        object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return object;
    };
    auto picture = [](engine::GameObject& object, engine::SpritePtr sprite) {
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = std::move(sprite);
        // Customers take no taps, so they cannot block the controls that lie beneath them.
        image.raycastTarget = false;
        image.preserveAspect = true;
    };
    engine::GameObject& holder = place(parent, "CharacterHolder", {x, y}, {360.0f, 420.0f});
    engine::GameObject& animated = place(holder, "AnimationHolder", {0.0f, 0.0f}, {360.0f, 420.0f});
    picture(place(animated, "Person", {0.0f, 20.0f}, {330.0f, 330.0f}),
            GardenEmoji(engine, person, 256));
    picture(place(animated, "Mood", {130.0f, 170.0f}, {130.0f, 130.0f}),
            GardenEmoji(engine, kSmile, 128));
    // Left without an image: the controller only switches this object on and off, and what it
    // shows has to be put under it or on it elsewhere.
    place(animated, "Basket", {110.0f, -130.0f}, {220.0f, 220.0f});
    animated.AddComponent<engine::Animator>(CustomerController(engine, kCanvasWalkOff));
    return animated;
}

// The world counterpart of BuildCustomer, with the same child names so the same controller fits.
// Distances are in world units, hence a walk-off of -9 instead of -1100, and an angry customer
// doesn't come back.
engine::GameObject& BuildWorldCustomer(engine::GameObject& parent, const std::string& person,
                                       engine::Vec2 position, int order) {
    engine::Engine& engine = parent.engine();
    auto sprite = [&engine, order](engine::GameObject& under, const std::string& name,
                                   engine::Vec2 at, engine::SpritePtr picture, float size,
                                   int above) -> engine::GameObject& {
        engine::GameObject& object = engine.CreateObject(name, &under.transform());
        object.transform().SetLocalPosition(at);
        // A null picture makes a bare grouping object: no renderer and no scaling, so the size and
        // `above` given with it have no effect.
        if (picture != nullptr) {
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = picture;
            renderer.sortingOrder = order + above;
            // Scales by width to reach the wanted size: a sprite 3.2 units wide asked to be 2.4
            // gets a scale of 0.75 on both axes, which keeps its proportions. The lower bound of
            // 0.01 prevents a division by zero for a picture without width.
            const float native = std::max(picture->WorldSize().x, 0.01f);
            object.transform().SetLocalScale({size / native, size / native});
        }
        return object;
    };
    engine::GameObject& holder = sprite(parent, "CharacterHolder", position, nullptr, 0.0f, 0);
    engine::GameObject& animated =
        sprite(holder, "AnimationHolder", {0.0f, 0.0f}, nullptr, 0.0f, 0);
    sprite(animated, "Person", {0.0f, 0.0f}, GardenEmoji(engine, person, 256), 2.4f, 0);
    // One sorting step above the person, so the face bubble is not hidden where the two overlap.
    sprite(animated, "Mood", {1.0f, 1.1f}, GardenEmoji(engine, kSmile, 128), 1.0f, 1);
    sprite(animated, "Basket", {1.0f, -1.1f}, nullptr, 0.0f, 0);
    animated.AddComponent<engine::Animator>(CustomerController(engine, -9.0f, false));
    return animated;
}

// The trigger's name also names the burst state, so it must differ from "Idle". At rest the scale
// is 0, which hides the sparkles, and the burst ends at 0 as well, so the return to rest doesn't
// show. ToSelf lets a trigger fired during a burst start it again.
engine::AnimatorControllerPtr SparklesController(const std::string& trigger) {
    return engine::AnimatorController::Builder("GardenSparkles")
        .Trigger(trigger)
        .State("Idle", 0.1f)
        .Scale(0.0f, 0.0f)
        .State(trigger, 1.0f)
        .Scale(0.0f, 0.2f)
        .Scale(0.3f, 1.2f, engine::Ease::OutQuad)
        .Scale(0.8f, 1.3f)
        .Scale(1.0f, 0.0f)
        .Rotation(0.0f, 0.0f)
        .Rotation(1.0f, 30.0f)
        .AnyState(trigger)
        .If(trigger)
        .ToSelf()
        .Transition(trigger, "Idle")
        .ExitTime(1.0f)
        .Default("Idle")
        .Build();
}

// Builds one "Point_" state per stop, plus "Hidden", which the trigger "none" brings back from
// anywhere. Triggers must be distinct and none may be called "none", since they name the states
// and choose between them. With no stops the pointer just stays hidden.
engine::AnimatorControllerPtr TutorialPointerController(const std::vector<PointerStop>& stops,
                                                        float unit) {
    engine::AnimatorController::Builder builder("GardenTutorialPointer");
    builder.Trigger("none").State("Hidden", 0.1f).Scale(0.0f, 0.0f);
    for (const PointerStop& stop : stops) {
        builder.Trigger(stop.trigger);
        // `unit` scales the finger's offsets to the space in use, canvas or world. With a unit of
        // 1 and a stop at (100, 200), the finger rests at (140, 140) and presses at (130, 170). It
        // begins and ends at the resting point, so a repeat shows no jump.
        const engine::Vec2 above{stop.point.x + 40.0f * unit, stop.point.y - 60.0f * unit};
        const engine::Vec2 pressed{stop.point.x + 30.0f * unit, stop.point.y - 30.0f * unit};
        builder.State("Point_" + stop.trigger, 1.0f, true)
            .Scale(0.0f, 1.0f)
            .Position(0.0f, above)
            .Position(0.4f, pressed, engine::Ease::InOutQuad)
            .Position(1.0f, above, engine::Ease::InOutQuad);
    }
    // A second pass, so all the states exist before transitions between them are added. Starting
    // from any state lets the tutorial jump to any stop in any order.
    for (const PointerStop& stop : stops) {
        builder.AnyState("Point_" + stop.trigger).If(stop.trigger).ToSelf();
    }
    builder.AnyState("Hidden").If("none").ToSelf();
    return builder.Default("Hidden").Build();
}

}  // namespace CleaningGarden
