// The pictures of the hub and the user-interface template, as sprites of the engine's library.
//
// Each function registers its sprite's recipe the first time it is asked for (the picture is
// made once, when first drawn) and returns the shared sprite. Paths are "UI/..." and "Emoji/...".
// Art never fails: a missing font gives the art kit's placeholder picture.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

// A bright rounded pop-up panel (nine-sliced), "UI/Panel".
engine::SpritePtr PanelSprite(engine::Engine& engine);
// A chunky rounded button with a face of `face` (nine-sliced), "UI/Button_<rrggbb>".
engine::SpritePtr ButtonSprite(engine::Engine& engine, engine::Color face);
// A round badge of `fill` with a white rim, "UI/Round_<rrggbb>".
engine::SpritePtr RoundSprite(engine::Engine& engine, engine::Color fill);
// The emoji `utf8` as a `size`-pixel square sprite with a soft white sticker outline.
engine::SpritePtr EmojiSprite(engine::Engine& engine, const std::string& utf8, int size = 256);
// Starts painting the picture of EmojiSprite(utf8, size) on another thread (see PaintEmojiAhead).
void PaintEmojiSpriteAhead(const std::string& utf8, int size = 256);
// A five-pointed star: lit gold, or the pale empty slot behind it.
engine::SpritePtr StarSprite(engine::Engine& engine, bool lit);
// A vertical sky gradient for backgrounds, "UI/Sky_<top>_<bottom>".
engine::SpritePtr GradientSprite(engine::Engine& engine, engine::Color top, engine::Color bottom);
// The house loading bar's frame and fill.
engine::SpritePtr ProgressFrameSprite(engine::Engine& engine);
engine::SpritePtr ProgressFillSprite(engine::Engine& engine);
// "rrggbb" of a colour (for sprite paths).
std::string HexOf(engine::Color color);
