// What the baby minigame scenes with their own rules share beyond the frame's builders: the
// corner buttons, bar and celebration wired to a controller, pictures made on first use, and
// plain placed objects.
#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/art_kit.h"

namespace engine {
class Image;
}

namespace BabySitter {

class MinigameController;

// Progress bar, Home, Next (hidden until the end) and the celebration burst, set on `controller`.
void BuildMinigameCorners(engine::GameObject& canvas, engine::GameObject& camera,
                          MinigameController& controller);

// The night lamp "Lamp" (animator "On"/"Off" fading its glow) with its tappable bulb
// "LampHandle", an action item of kind "LampHandle"; returns the bulb.
engine::GameObject& BuildNightLamp(engine::GameObject& canvas, engine::Vec2 position);

// The picture `path` of the game's library, drawn by `make` the first time it is asked for.
engine::SpritePtr SceneSprite(engine::Engine& engine, const std::string& path,
                              const std::function<engine::Picture()>& make);

// A UI object `size` canvas units at `position` from the parent's centre.
engine::GameObject& PlaceObject(engine::GameObject& parent, const std::string& name,
                                engine::Vec2 position, engine::Vec2 size);
// `object` shows `sprite`; touches pass through unless `touchable`.
engine::Image& ShowPicture(engine::GameObject& object, engine::SpritePtr sprite,
                           bool touchable = false);

}  // namespace BabySitter
