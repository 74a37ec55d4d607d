// Scene kit: the small pieces the hub's and the placeholder scenes are built from (camera,
// backgrounds, big picture buttons, emoji pictures, titles), in canvas units of 1920x1080.
//
// Every function creates its object under `parent` (a UI object) and returns it; they never fail.
#pragma once

#include <string>

#include "hub/scenes/template_builders.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/message.h"

// The scene's main camera object "Main Camera" (tagged "MainCamera"), sky-blue background.
engine::GameObject& BuildMainCamera(engine::Engine& engine,
                                    engine::Color background = engine::Color::Hex(0x8fd3ff));

// A full-size vertical gradient "Background" (first child, drawn behind the rest).
engine::GameObject& AddBackground(engine::GameObject& parent, engine::Color top,
                                  engine::Color bottom);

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
