/*
 * Draws the garden's pictures in code and hands them out as sprites. A sprite function gives Lazy
 * a path and a drawing function; Lazy registers the recipe the first time and afterwards fetches
 * the sprite from the engine's library by its path. The path is therefore the identity of a
 * picture: whatever changes the drawing, such as an emoji's size, has to be part of it.
 */
#include "garden/scenes/garden_art.h"

#include <functional>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/sprite.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;

// When the path is already registered, `make` is dropped unused, so a second drawing under the
// same path would never appear.
engine::SpritePtr Lazy(engine::Engine& engine, const std::string& path,
                       std::function<engine::Picture()> make) {
    engine::SpriteLibrary& library = GardenSprites(engine);
    if (!library.Has(path)) {
        library.Register(path, engine::PictureRecipe(std::move(make)));
    }
    return library.Get(path);
}

engine::ShapeStyle Outlined(engine::Color fill, engine::Color bottom) {
    engine::ShapeStyle style;
    style.fill = fill;
    style.fillBottom = bottom;
    style.outlineWidth = 8.0f;
    style.outline = engine::Color::White();
    style.shadow = engine::ShadowStyle{};
    return style;
}

}  // namespace

engine::SpriteLibrary& GardenSprites(engine::Engine& engine) {
    return engine::SpriteLibrary::Of(engine);
}

engine::SpritePtr StoneSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Stone", [] {
        return engine::Blob(240, 200, 7, Outlined(palette::kSilver, palette::kDust), 0.08f);
    });
}

engine::SpritePtr PebbleSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Pebble", [] {
        engine::ShapeStyle style;
        style.fill = palette::kSand;
        style.fillBottom = palette::kWoodLight;
        return engine::Ellipse(70, 48, style);
    });
}

engine::SpritePtr GrassPatchSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/GrassPatch", [] {
        engine::ShapeStyle style;
        style.fill = palette::kLeaf;
        style.fillBottom = palette::kGrassDark;
        return engine::Blob(300, 260, 11, style, 0.12f);
    });
}

engine::SpritePtr LockSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Lock", [] { return engine::Lock(160); });
}

engine::SpritePtr LotSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Lot", [] {
        return engine::Blob(220, 150, 5, Outlined(palette::kSoil, palette::kMud), 0.1f);
    });
}

engine::SpritePtr GardenEmoji(engine::Engine& engine, const std::string& utf8, int size) {
    // Captured by value, because the library keeps the recipe after this call and a reference to
    // the caller's string could dangle.
    return Lazy(engine, "Garden/Emoji_" + utf8 + "_" + std::to_string(size), [utf8, size] {
        engine::EmojiStyle style;
        // The outline grows with the sticker: about 9 pixels at size 256, 4.6 at 128.
        style.outline = static_cast<float>(size) / 28.0f;
        return engine::EmojiPicture(utf8, size, style);
    });
}

}  // namespace CleaningGarden
