// Scene kit: the small pieces every game's scenes are built from (camera, backgrounds, big
// picture buttons, pictures, labels, world sprites), in canvas units of 1920x1080.
//
// Builders take a small definition struct whose defaults fit the common case, create their object
// under the given parent (a UI object for the canvas pieces) and return it; they never fail:
//
//     engine::GameObject& pause = BuildPictureButton(canvas, {.name = "BtnPause", .emoji =
//     "⏸️",
//         .position = {110, -90}, .anchor = {0, 1}, .target = &camera,
//         .operation = "btnPauseClick"});
//     BuildLabel(pause, {.name = "Count", .text = "3", .fontSize = 40});
//     BuildWorldSprite(engine, {.name = "Bin", .sprite = bin, .touchSize = {1.3f, 1.4f}});
#pragma once

#include <string>

#include "kit/scenes/template_builders.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/message.h"
#include "platform/render/sprite.h"

// An empty canvas object (a RectTransform only): a holder for other pieces.
struct UiBoxDef {
    std::string name{};
    engine::Vec2 position{};
    engine::Vec2 size{100.0f, 100.0f};
    engine::Vec2 anchor{0.5f, 0.5f};  // in the parent: (0, 1) is the top-left corner
};
engine::GameObject& BuildUiBox(engine::GameObject& parent, const UiBoxDef& def);

// A picture on the canvas (an Image), `size` canvas units at `position` from `anchor`.
struct PictureDef {
    std::string name{};
    engine::SpritePtr sprite{};  // none: a plain `color` rectangle
    engine::Vec2 position{};
    engine::Vec2 size{100.0f, 100.0f};
    engine::Vec2 anchor{0.5f, 0.5f};  // in the parent: (0, 1) is the top-left corner
    engine::Color color = engine::Color::White();
    bool sliced = false;          // nine-sliced panel sprites keep their corners
    bool preserveAspect = false;  // the sprite keeps its proportions inside the rectangle
    bool takesTouches = false;    // a ray target (it then swallows touches)
};
engine::GameObject& BuildPicture(engine::GameObject& parent, const PictureDef& def);

// A line of Comic Neue text on the canvas.
struct LabelDef {
    std::string name{};
    std::string text{};
    engine::Vec2 position{};
    engine::Vec2 size{300.0f, 90.0f};
    engine::Vec2 anchor{0.5f, 0.5f};
    int fontSize = 64;
    engine::Color color = engine::Color::White();
    bool outline = true;
    engine::Color outlineColor = engine::Color::Hex(0x2b2b3a);
    float outlineWidth = 0.0f;  // 0: a fourteenth of the font size
};
engine::GameObject& BuildLabel(engine::GameObject& parent, const LabelDef& def);

// A big rounded picture button (engine::Button) showing `emoji` on its "Icon" child; a tap sends
// `operation` (with `arg`) to `target` when one is given.
struct PictureButtonDef {
    std::string name{};
    std::string emoji{};
    engine::Vec2 position{};
    engine::Vec2 size{170.0f, 150.0f};
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Color color{1.0f, 0.6f, 0.2f, 1.0f};
    engine::GameObject* target = nullptr;
    std::string operation{};
    engine::MessageArg arg{};
};
engine::GameObject& BuildPictureButton(engine::GameObject& parent, const PictureButtonDef& def);

// A world object with a SpriteRenderer (when `sprite` is set) and, when `touchSize` is not zero,
// a box collider of that size in world units so it can be touched.
struct WorldSpriteDef {
    std::string name{};
    engine::GameObject* parent = nullptr;
    engine::Vec2 position{};
    engine::SpritePtr sprite{};
    std::string layer = "Default";
    int order = 0;
    engine::Vec2 touchSize{};
};
engine::GameObject& BuildWorldSprite(engine::Engine& engine, const WorldSpriteDef& def);

// The scene's main camera object "Main Camera" (tagged "MainCamera"), sky-blue background.
engine::GameObject& BuildMainCamera(engine::Engine& engine,
                                    engine::Color background = engine::Color::Hex(0x8fd3ff));

// A full-size vertical gradient "Background" (first child, drawn behind the rest).
engine::GameObject& AddBackground(engine::GameObject& parent, engine::Color top,
                                  engine::Color bottom);

// The pixel size of the picture AddEmoji shows for an emoji `size` canvas units square.
int EmojiPixels(float size);

// A picture of `emoji` called `name`, `size` canvas units square, centred at `position` from
// the anchor (0.5, 0.5 = the parent's centre). It ignores touches.
engine::GameObject& AddEmoji(engine::GameObject& parent, const std::string& name,
                             const std::string& emoji, engine::Vec2 position, float size,
                             engine::Vec2 anchor = {0.5f, 0.5f});

// A big outlined title text.
engine::GameObject& AddTitle(engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vec2 position, int fontSize,
                             engine::Color color, engine::Vec2 anchor = {0.5f, 0.5f});

// A big rounded picture button `name` of `size`, face `color`, showing `emoji` ("Icon" child),
// that sends `operation` (with `arg`) to `target` when tapped.
engine::GameObject& AddPictureButton(engine::GameObject& parent, const std::string& name,
                                     const std::string& emoji, engine::Vec2 position,
                                     engine::Vec2 size, engine::Color color,
                                     engine::GameObject& target, const std::string& operation,
                                     engine::MessageArg arg = {},
                                     engine::Vec2 anchor = {0.5f, 0.5f});

// Makes `object` pulse gently for ever (scale 1 <-> `amount`).
void AddPulse(engine::GameObject& object, float period = 1.4f, float amount = 1.06f);
// Makes `object` bob up and down for ever around its local origin (use it on a centred child).
void AddBounce(engine::GameObject& object, float period = 1.2f, float height = 14.0f);

// A placeholder entry scene of a game: its picture on a bright background and one big home button
// that loads "MainScene" through the canvas manager of the game's template copy (`parts`).
struct PlaceholderLook {
    std::string emoji{};      // the game's big picture
    std::string leftEmoji{};  // smaller friends beside it
    std::string rightEmoji{};
    engine::Color top{};
    engine::Color bottom{};
};
void BuildPlaceholderScene(engine::Engine& engine, const PlaceholderLook& look,
                           const TemplateParts& parts);
