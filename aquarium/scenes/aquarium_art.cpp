#include "aquarium/scenes/aquarium_art.h"

#include <functional>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

namespace Aquarium {

namespace {

using engine::Color;
using engine::Picture;
namespace palette = engine::palette;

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

Picture SandLayer(int width, int height, int layer) {
    engine::RoundedRectStyle style;
    style.width = width;
    style.height = height;
    style.radius = 18.0f;
    const Color tones[] = {Color::Hex(0xD9B26F), Color::Hex(0xE2BE7E), Color::Hex(0xEAC98C),
                           Color::Hex(0xF0D49B), Color::Hex(0xF6DFAE)};
    style.fill = tones[layer % 5];
    return engine::RoundedRect(style);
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

// The bucket's fill picture `index` of kBucketFillPictures: `water` fills bottom up, sand
// empties top down (index 0 = full of sand).
Picture BucketFill(int index, bool water) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 150;
    Picture picture(kWidth, kHeight);
    const int steps = kBucketFillPictures - 1;
    const int level = water ? index : steps - index;
    if (level == 0) {
        return picture;
    }
    const int height = kHeight * level / steps;
    engine::RoundedRectStyle style;
    style.width = kWidth;
    style.height = height;
    style.radius = 20.0f;
    style.fill = water ? palette::kWater : palette::kSand;
    engine::DrawOver(picture, engine::RoundedRect(style), 0, kHeight - height);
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
    engine::DrawOver(picture, engine::Ellipse(210, 160, rim), 5, 0);
    engine::ShapeStyle mesh;
    mesh.fill = Color::Hex(0xE8FBFF);
    engine::DrawOver(picture, engine::Ellipse(186, 136, mesh), 17, 12);
    return picture;
}

}  // namespace

void RegisterAquariumSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = AquariumSprites(engine);
    if (library.Has("Aquarium/Tank")) {
        return;
    }
    Add(library, "Aquarium/Tank", [] { return Glass(1040, 700); });
    Add(library, "Aquarium/HelpTank", [] { return Glass(470, 330); });
    Add(library, "Aquarium/MurkyWater", [] { return MurkyWater(1000, 600); }, {0.5f, 0.0f});
    Add(library, "Aquarium/ClearWater", [] { return ClearWater(1000, 600); }, {0.5f, 0.0f});
    Add(library, "Aquarium/HelpWater", [] { return ClearWater(440, 260); });
    for (int layer = 0; layer < 5; ++layer) {
        Add(library, "Aquarium/Sand" + std::to_string(layer),
            [layer] { return SandLayer(1000, 34, layer); });
    }
    for (int i = 0; i < 4; ++i) {
        Add(library, "Aquarium/Stain" + std::to_string(i),
            [i] { return GreenStain(170, static_cast<std::uint32_t>(31 + i)); });
        Add(library, "Aquarium/Foam" + std::to_string(i),
            [i] { return Foam(170, static_cast<std::uint32_t>(41 + i)); });
    }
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
    };
    for (const auto& creature : creatures) {
        AddEmoji(library, std::string("Aquarium/") + creature.name, creature.emoji, creature.size,
                 creature.style);
    }
}

engine::SpritePtr AquariumSprite(engine::Engine& engine, const std::string& path) {
    return AquariumSprites(engine).Get(path);
}

}  // namespace Aquarium
