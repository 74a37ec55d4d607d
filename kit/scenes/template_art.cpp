/*
 * Pairs a path with a recipe for drawing a picture and gives both to the engine's sprite library,
 * which hands back the sprite shared under that path. Whatever varies between calls, such as
 * colour, size or lit state, has to be part of the path, or two different pictures would share one
 * sprite. Styles are filled in here, while the drawing itself belongs to the art kit and the emoji
 * renderer.
 */
#include "kit/scenes/template_art.h"

#include <cstdio>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"

namespace {

engine::SpritePtr Lazy(engine::Engine& engine, const std::string& path,
                       engine::SpriteRecipe recipe) {
    return engine::SpriteLibrary::Of(engine).Obtain(path, std::move(recipe));
}

int Channel(float value) {
    // The clamp keeps the result within 0 to 255, so HexOf gets two digits per channel.
    const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    // The half rounds to the nearest step: 0.5 becomes 128, and 1.0 becomes 255.5, cut to 255.
    return static_cast<int>(clamped * 255.0f + 0.5f);
}

engine::EmojiStyle EmojiSpriteStyle(int size) {
    engine::EmojiStyle style;
    // A float divisor keeps fractions: size 300 gives an outline of 7.5, where whole-number
    // division would give 7.
    style.outline = size / 40.0f;
    style.shadow =
        engine::ShadowStyle{{0.0f, size / 50.0f}, size / 60.0f, engine::palette::kShadow};
    return style;
}

}  // namespace

std::string HexOf(engine::Color color) {
    // Six digits and the closing zero need seven bytes. Alpha is left out, so colours differing
    // only in alpha give the same text.
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", Channel(color.r), Channel(color.g),
                  Channel(color.b));
    return text;
}

engine::SpritePtr PanelSprite(engine::Engine& engine) {
    engine::PanelStyle style;
    style.width = 220;
    style.height = 220;
    style.radius = 60.0f;
    style.borderWidth = 10.0f;
    style.fill = engine::Color::White();
    style.border = engine::Color::White();
    return Lazy(engine, "UI/Panel", engine::PanelRecipe(style));
}

engine::SpritePtr ButtonSprite(engine::Engine& engine, engine::Color face) {
    engine::ButtonStyle style;
    style.width = 200;
    style.height = 170;
    style.radius = 56.0f;
    style.face = face;
    style.depth = 12.0f;
    style.outlineWidth = 7.0f;
    return Lazy(engine, "UI/Button_" + HexOf(face), engine::ButtonRecipe(style));
}

engine::SpritePtr RoundSprite(engine::Engine& engine, engine::Color fill) {
    // The recipe runs after this function has returned, so the colour is captured by value.
    return Lazy(engine, "UI/Round_" + HexOf(fill), engine::PictureRecipe([fill] {
                    engine::ShapeStyle style;
                    style.fill = fill;
                    style.outlineWidth = 10.0f;
                    style.outline = engine::Color::White();
                    style.shadow = engine::ShadowStyle{};
                    return engine::Circle(240, style);
                }));
}

engine::SpritePtr EmojiSprite(engine::Engine& engine, const std::string& utf8, int size) {
    return Lazy(engine, "Emoji/" + utf8 + "_" + std::to_string(size),
                engine::EmojiRecipe(utf8, size, EmojiSpriteStyle(size)));
}

void PaintEmojiSpriteAhead(const std::string& utf8, int size) {
    // Text, size and style must match those in EmojiSprite, or the picture painted ahead would not
    // be the one asked for later.
    engine::PaintEmojiAhead(utf8, size, EmojiSpriteStyle(size));
}

engine::SpritePtr StarSprite(engine::Engine& engine, bool lit) {
    const engine::Color fill = lit ? engine::palette::kGold : engine::Color::Hex(0xE9DDF5);
    const engine::Color rim = lit ? engine::palette::kOrange : engine::Color::Hex(0xC9B8DD);
    return Lazy(engine, lit ? "UI/StarLit" : "UI/StarSlot", engine::PictureRecipe([fill, rim] {
                    engine::ShapeStyle style;
                    style.fill = fill;
                    style.outlineWidth = 9.0f;
                    style.outline = rim;
                    style.shadow = engine::ShadowStyle{};
                    return engine::Star(220, style);
                }));
}

engine::SpritePtr GradientSprite(engine::Engine& engine, engine::Color top, engine::Color bottom) {
    return Lazy(engine, "UI/Sky_" + HexOf(top) + "_" + HexOf(bottom),
                engine::PictureRecipe(
                    [top, bottom] { return engine::LinearGradient(64, 256, top, bottom); }));
}

engine::SpritePtr ProgressFrameSprite(engine::Engine& engine) {
    return Lazy(engine, "UI/ProgressFrame",
                engine::PictureRecipe([] { return engine::ProgressBarFrame(1000, 110); }));
}

engine::SpritePtr ProgressFillSprite(engine::Engine& engine) {
    // The fill is 32 smaller than the 1000 by 110 frame in both directions, leaving a rim of 16
    // all round when centred.
    return Lazy(engine, "UI/ProgressFill", engine::PictureRecipe([] {
                    return engine::ProgressBarFill(968, 78, engine::palette::kButtonGreen);
                }));
}
