/*
 * Paints the feeding minigames' pictures in code from shapes and emoji and hands them out as
 * sprites. Each builder returns a finished Picture, and parts drawn later cover earlier ones, so
 * the order of the DrawOver calls matters. FeedingSprite finds a picture's name and builder in a
 * table and passes both to SceneSprite; the chopped fruit and the spoon go to SceneSprite
 * directly. Coordinates are pixels inside the picture being drawn, with y growing downwards.
 * Sizes, offsets and seeds are tuned to each other, so changing one often means changing its
 * neighbours.
 */
#include "babysitter/feeding/scenes/feeding_art.h"

#include <array>
#include <functional>
#include <map>

#include "babysitter/scenes/minigame_scene_kit.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::Picture;
namespace palette = engine::palette;

// One colour per food, shared by its pictures: the mash looks alike in the jug, the stream, the
// dish, on the spoon and on the face.
constexpr Color kMashColour = Color::Hex(0xFF9F7A);
constexpr Color kMilkColour = Color::Hex(0xFFFDF5);
constexpr Color kCerealColour = Color::Hex(0xE0A040);
constexpr Color kPorridgeColour = Color::Hex(0xF2D39C);
constexpr Color kDishColour = Color::Hex(0x7CC6FF);
constexpr Color kDishInside = Color::Hex(0xD8F0FF);

// With the default width of 0 there is no outline, and the outline colour does not matter.
engine::ShapeStyle Filled(Color fill, float outlineWidth = 0.0f, Color outline = Color::White()) {
    engine::ShapeStyle style;
    style.fill = fill;
    style.outlineWidth = outlineWidth;
    style.outline = outline;
    return style;
}

// The two fills shade the shape from top to bottom; passing the same colour twice gives a flat
// one, as the blades and the smooth stream do.
Picture Rounded(int width, int height, float radius, Color fill, Color fillBottom,
                float outlineWidth = 0.0f, Color outline = Color::White()) {
    engine::RoundedRectStyle style;
    style.width = width;
    style.height = height;
    style.radius = radius;
    style.fill = fill;
    style.fillBottom = fillBottom;
    style.outlineWidth = outlineWidth;
    style.outline = outline;
    return engine::RoundedRect(style);
}

void DrawEmoji(Picture& target, const char* emoji, int size, int x, int y, float rotation = 0.0f) {
    engine::EmojiStyle style;
    style.rotation = rotation;
    engine::DrawOver(target, engine::EmojiPicture(emoji, size, style), x, y);
}

Picture Kitchen() {
    Picture room = engine::Wallpaper(1920, 1080,
                                     {.pattern = engine::WallpaperPattern::kChecks,
                                      .base = palette::kWallYellow,
                                      .accent = Color::Hex(0xFFE9A8),
                                      .spacing = 120});
    // The floor is 200 high and starts at 880, so it ends exactly at the bottom edge, 1080.
    engine::DrawOver(room, engine::FloorTiles(1920, 200, 100), 0, 880);
    engine::DrawOver(room, engine::Window(380, 300), 760, 150);
    // The counter along the right, with its cupboard doors.
    engine::DrawOver(room, Rounded(1330, 300, 20, palette::kMint, Color::Hex(0x5CC2A4)), 630, 800);
    // Doors are 290 wide and 320 apart, which leaves gaps of 30. They start at 670, 990, 1310 and
    // 1630, and the last one ends at 1920, the right edge.
    for (int door = 0; door < 4; ++door) {
        engine::DrawOver(
            room, Rounded(290, 200, 18, Color::Hex(0x9DEBD2), palette::kMint, 5.0f, Color::White()),
            670 + door * 320, 850);
    }
    // Drawn last so that it covers the counter's top edge: it spans y 770 to 820 and the counter
    // begins at 800. It starts 30 pixels further left, as an overhang.
    engine::DrawOver(room, engine::Wood(1360, 50, 7, {.color = palette::kWoodLight, .planks = 1}),
                     600, 770);
    return room;
}

Picture HighChair() {
    Picture chair(460, 760);
    // Legs come first so that the backrest, which reaches down to 470, hides their upper ends at
    // 340. Each stands 60 pixels in from its side: 370 + 30 = 400 of 460.
    for (int leg : {60, 370}) {
        engine::DrawOver(chair, Rounded(30, 420, 12, palette::kWood, palette::kWoodDark), leg, 340);
    }
    engine::DrawOver(
        chair, Rounded(380, 470, 80, palette::kPink, Color::Hex(0xF57FAF), 8.0f, Color::White()),
        40, 0);
    // The seat bar lies over the backrest's lower edge, covering y 440 to 500.
    engine::DrawOver(chair, Rounded(460, 60, 26, palette::kWood, palette::kWoodDark), 0, 440);
    return chair;
}

Picture Tray() {
    return Rounded(520, 70, 30, Color::White(), Color::Hex(0xE3E9F0), 6.0f, palette::kPink);
}

Picture DishBack() {
    Picture dish = engine::Ellipse(400, 130, Filled(kDishColour, 8.0f, Color::White()));
    // The offsets centre the inside in the rim: (400 - 350) / 2 = 25 and (130 - 100) / 2 = 15.
    engine::DrawOver(dish, engine::Ellipse(350, 100, Filled(kDishInside)), 25, 15);
    return dish;
}

// The bowl's side in front of the food: the lower part of an ellipse under the rim.
Picture DishFront() {
    Picture bowl = engine::Ellipse(400, 300, Filled(kDishColour, 8.0f, Color::White()));
    // Cutting at half the height puts the ellipse's widest row on top, so the front is 400 wide
    // there, like the rim of DishBack. A change to one dish width has to be made in both.
    Picture front = engine::Crop(bowl, 0, 150, 400, 150);
    engine::DrawOver(front, engine::Ellipse(120, 40, Filled(Color::White().WithAlpha(0.45f))), 60,
                     30);
    return front;
}

// The seed sets the blob's outline. Milk and the cereal pictures all use seed 3, so a layer fading
// in over the one before keeps the same edge.
Picture FoodLayer(Color colour, std::uint32_t seed) {
    return engine::Blob(330, 100, seed, Filled(colour, 5.0f, Color::White().WithAlpha(0.6f)),
                        0.08f);
}

// Scatters pieces with a small number generator of its own, so the same seed gives the same places
// every time. The size must stay below 120, or the range for y falls to zero and the remainder
// below has no valid divisor. With size 26, x runs from 40 to 263 and y from 20 to 66, which keeps
// the pieces inside the 330 by 100 food picture.
void Sprinkle(Picture& food, Color colour, int count, std::uint32_t seed, int size) {
    std::uint32_t state = seed;
    const auto next = [&state](int range) {
        // Unsigned arithmetic wraps around here, which is well defined and part of the generator.
        state = state * 1664525u + 1013904223u;
        // The lowest eight bits are dropped because in this kind of generator they repeat after
        // short cycles.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < count; ++i) {
        // x and y are drawn in separate statements to fix their order; as arguments of one call,
        // the order would be up to the compiler.
        const int x = 40 + next(250 - size);
        const int y = 20 + next(60 - size / 2);
        engine::DrawOver(food, engine::Circle(size, Filled(colour, 3.0f, Color::Hex(0xB87A20))), x,
                         y);
    }
}

Picture Cereal(int count) {
    Picture food = FoodLayer(kMilkColour, 3);
    // Seed and size are the same for each count, so Cereal(16) repeats the seven pieces of
    // Cereal(7) in place and adds nine. The dish seems to fill up instead of being reshuffled.
    Sprinkle(food, kCerealColour, count, 11, 26);
    return food;
}

// Fruit on one side only, so the food turning over while stirred shows.
Picture CerealWithFruit() {
    // Starts from the same picture as the second cereal layer, so only the fruit appears to be new
    // when it fades in.
    Picture food = Cereal(16);
    DrawEmoji(food, "\xF0\x9F\x8D\x93", 60, 60, 15, 20.0f);    // 🍓
    DrawEmoji(food, "\xF0\x9F\xAB\x90", 50, 120, 35);          // 🫐
    DrawEmoji(food, "\xF0\x9F\x8D\x93", 54, 170, 20, -15.0f);  // 🍓
    return food;
}

Picture Stirred() {
    // A different colour and seed from the milk layers: stirring changes the food's outline as
    // well.
    Picture food = FoodLayer(kPorridgeColour, 5);
    Sprinkle(food, palette::kPink, 10, 29, 20);
    return food;
}

Picture Smear(Color colour) {
    Picture smear(220, 130);
    // Each row holds x, y and height; the width is the height plus 10. x also serves as the seed,
    // so the four spots, having different x values, get different seeds.
    const int spots[][3] = {{20, 40, 50}, {150, 30, 46}, {60, 80, 40}, {130, 85, 36}};
    for (const auto& spot : spots) {
        engine::DrawOver(smear,
                         engine::Blob(spot[2] + 10, spot[2], static_cast<std::uint32_t>(spot[0]),
                                      Filled(colour), 0.25f),
                         spot[0], spot[1]);
    }
    return smear;
}

Picture BlenderButton() {
    Picture button = engine::Circle(150, Filled(palette::kButtonRed, 12.0f, Color::White()));
    // Centred: (150 - 60) / 2 = 45.
    engine::DrawOver(button, engine::Circle(60, Filled(Color::White().WithAlpha(0.85f))), 45, 45);
    return button;
}

Picture Blades() {
    Picture blades(120, 120);
    // Two bars crossing in the middle, since (120 - 22) / 2 = 49. Keep the cross centred if the
    // sizes change, or it will wobble when turned about the picture's centre.
    engine::DrawOver(blades, Rounded(120, 22, 10, palette::kSilver, palette::kSilver), 0, 49);
    engine::DrawOver(blades, Rounded(22, 120, 10, palette::kSilver, palette::kSilver), 49, 0);
    return blades;
}

Picture Stream(Color colour, bool pieces) {
    Picture stream(60, 260);
    if (!pieces) {
        // The radius is half the width, which rounds the ends fully, and the offset of 13 centres
        // the 34-wide stream in 60.
        engine::DrawOver(stream, Rounded(34, 260, 17, colour, colour), 13, 0);
        return stream;
    }
    // Six pieces, at y 0 to 200, zigzag between x 6 and x 28: y 80 gives 80 / 40 = 2, even, so x
    // is 6. Their size and outline match the pieces sprinkled in the dish.
    for (int y = 0; y < 240; y += 40) {
        engine::DrawOver(stream, engine::Circle(26, Filled(colour, 3.0f, Color::Hex(0xB87A20))),
                         (y / 40) % 2 == 0 ? 6 : 28, y);
    }
    return stream;
}

Picture FruitStream() {
    Picture stream(90, 260);
    DrawEmoji(stream, "\xF0\x9F\x8D\x93", 60, 10, 10, 30.0f);   // 🍓
    DrawEmoji(stream, "\xF0\x9F\xAB\x90", 50, 30, 100);         // 🫐
    DrawEmoji(stream, "\xF0\x9F\x8D\x93", 56, 5, 180, -20.0f);  // 🍓
    return stream;
}

Picture CerealBox() {
    Picture box =
        Rounded(190, 260, 22, palette::kOrange, Color::Hex(0xF27B2A), 8.0f, Color::White());
    // The white label and the emoji share one centre, (95, 135): 30 + 130 / 2 and 40 + 110 / 2
    // both give 95.
    engine::DrawOver(box, engine::Circle(130, Filled(Color::White())), 30, 70);
    DrawEmoji(box, "\xF0\x9F\xA5\xA3", 110, 40, 80);  // 🥣
    return box;
}

Picture FruitBowl() {
    Picture bowl(220, 180);
    DrawEmoji(bowl, "\xF0\x9F\x8D\x93", 80, 20, 10, 15.0f);    // 🍓
    DrawEmoji(bowl, "\xF0\x9F\xAB\x90", 70, 80, 0);            // 🫐
    DrawEmoji(bowl, "\xF0\x9F\x8D\x93", 80, 120, 15, -20.0f);  // 🍓
    Picture dish = engine::Ellipse(220, 180, Filled(palette::kLemon, 7.0f, Color::White()));
    // The lower half of the ellipse goes on after the fruit, so the bowl's front hides the bottoms
    // of the two strawberries, which reach below its edge at y 80.
    engine::DrawOver(bowl, engine::Crop(dish, 0, 90, 220, 90), 0, 80);
    return bowl;
}

// Keeps the builder as a function, so filling the table draws nothing; a picture is painted only
// when its builder is called.
struct PictureRow {
    const char* path;
    std::function<Picture()> make;
};

const std::map<FeedingPicture, PictureRow>& PictureTable() {
    static const std::map<FeedingPicture, PictureRow> table = {
        {FeedingPicture::Kitchen, {"BabySitter/Kitchen", Kitchen}},
        {FeedingPicture::HighChair, {"BabySitter/HighChair", HighChair}},
        {FeedingPicture::HighChairTray, {"BabySitter/HighChairTray", Tray}},
        {FeedingPicture::DishBack, {"BabySitter/DishBack", DishBack}},
        {FeedingPicture::DishFront, {"BabySitter/DishFront", DishFront}},
        {FeedingPicture::Mash, {"BabySitter/Mash", [] { return FoodLayer(kMashColour, 7); }}},
        {FeedingPicture::Milk, {"BabySitter/MilkInDish", [] { return FoodLayer(kMilkColour, 3); }}},
        {FeedingPicture::Cereal1, {"BabySitter/Cereal1", [] { return Cereal(7); }}},
        {FeedingPicture::Cereal2, {"BabySitter/Cereal2", [] { return Cereal(16); }}},
        {FeedingPicture::CerealWithFruit, {"BabySitter/CerealWithFruit", CerealWithFruit}},
        {FeedingPicture::Stirred, {"BabySitter/Stirred", Stirred}},
        {FeedingPicture::MashOnSpoon,
         {"BabySitter/MashOnSpoon", [] { return engine::Blob(80, 50, 3, Filled(kMashColour)); }}},
        {FeedingPicture::PorridgeOnSpoon,
         {"BabySitter/PorridgeOnSpoon",
          [] { return engine::Blob(80, 50, 4, Filled(kPorridgeColour)); }}},
        {FeedingPicture::MashSmear, {"BabySitter/MashSmear", [] { return Smear(kMashColour); }}},
        {FeedingPicture::PorridgeSmear,
         {"BabySitter/PorridgeSmear", [] { return Smear(Color::Hex(0xE8B86A)); }}},
        {FeedingPicture::BlenderBase,
         {"BabySitter/BlenderBase",
          [] {
              return Rounded(300, 190, 40, palette::kButtonPurple, Color::Hex(0x7D52C9), 8.0f,
                             Color::White());
          }}},
        {FeedingPicture::BlenderButton, {"BabySitter/BlenderButton", BlenderButton}},
        {FeedingPicture::BlenderJug,
         {"BabySitter/BlenderJug",
          [] {
              // Partly transparent, 0.55 at the top and 0.65 at the bottom, so that things placed
              // behind the jug show through.
              return Rounded(240, 320, 40, Color::Hex(0xE8FBFF, 0.55f), Color::Hex(0xBFE8FF, 0.65f),
                             10.0f, Color::White());
          }}},
        {FeedingPicture::BlenderLid,
         {"BabySitter/BlenderLid",
          [] {
              return Rounded(270, 60, 26, palette::kButtonPurple, Color::Hex(0x7D52C9), 6.0f,
                             Color::White());
          }}},
        {FeedingPicture::BlenderBlades, {"BabySitter/BlenderBlades", Blades}},
        {FeedingPicture::JugMash,
         {"BabySitter/JugMash", [] { return Rounded(200, 230, 34, kMashColour, kMashColour); }}},
        {FeedingPicture::MashStream,
         {"BabySitter/MashStream", [] { return Stream(kMashColour, false); }}},
        {FeedingPicture::MilkStream,
         {"BabySitter/MilkStream", [] { return Stream(kMilkColour, false); }}},
        {FeedingPicture::CerealStream,
         {"BabySitter/CerealStream", [] { return Stream(kCerealColour, true); }}},
        {FeedingPicture::FruitStream, {"BabySitter/FruitStream", FruitStream}},
        {FeedingPicture::CerealBox, {"BabySitter/CerealBox", CerealBox}},
        {FeedingPicture::FruitBowl, {"BabySitter/FruitBowl", FruitBowl}},
    };
    return table;
}

}  // namespace

engine::SpritePtr FeedingSprite(engine::Engine& engine, FeedingPicture picture) {
    // A picture without a row makes at() throw std::out_of_range, so each new FeedingPicture value
    // needs an entry. The reference stays valid because the table is static and never changed.
    const PictureRow& row = PictureTable().at(picture);
    return SceneSprite(engine, row.path, row.make);
}

engine::SpritePtr ChoppedFruitSprite(engine::Engine& engine, const std::string& fruitEmoji) {
    // The emoji is part of the name, which keeps the fruits' sprites apart. The lambda captures
    // its own copy of the string, so it does not depend on the caller's string staying alive.
    return SceneSprite(engine, "BabySitter/Chopped/" + fruitEmoji, [fruitEmoji] {
        Picture pieces(200, 90);
        // Each row holds x, y and rotation. The same emoji, drawn three times at 30, -40 and 75
        // degrees, passes for a heap of pieces.
        const std::array<std::array<int, 3>, 3> at = {{{0, 20, 30}, {70, 0, -40}, {130, 25, 75}}};
        for (const auto& piece : at) {
            engine::EmojiStyle style;
            style.rotation = static_cast<float>(piece[2]);
            engine::DrawOver(pieces, engine::EmojiPicture(fruitEmoji, 66, style), piece[0],
                             piece[1]);
        }
        return pieces;
    });
}

engine::SpritePtr SpoonSprite(engine::Engine& engine) {
    // A single emoji needs no builder of its own, so name and drawing are given here and not in
    // the table.
    return SceneSprite(engine, "BabySitter/Spoon",
                       [] { return engine::EmojiPicture("\xF0\x9F\xA5\x84", 240); });  // 🥄
}

}  // namespace BabySitter
