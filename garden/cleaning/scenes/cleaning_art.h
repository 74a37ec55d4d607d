// The pictures of the messy gardens: the six cleaning tools, the mess (loose trash, leaves, swept
// dirt, branches and their clipped look, stains and their foam, cobwebs), the highlight glow, the
// bin, the scenery the gardens are laid out with, and the hint bubbles that show each step as a
// picture of the tool and what it cleans (the children cannot read).
//
// RegisterCleaningArt registers every recipe in the garden's sprite library; nothing is drawn
// until a scene uses the picture.
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace engine {
class Engine;
}

namespace CleaningGarden {

// Registers "Garden/Cleaning/..." and "Garden/Hint/..." in the garden's sprite library.
void RegisterCleaningArt(engine::Engine& engine);
// The picture "Garden/Cleaning/" + `name` ("Tool/Rake", "Leaf/1", "Stain/0", "Web/TopLeft", ...).
engine::SpritePtr CleaningSprite(engine::Engine& engine, const std::string& name);
// The hint bubble of the step whose instruction is `instruction` ("hand", "rake", "broom",
// "clip", "spray", "wipe", "dust"); null for an instruction without a picture.
engine::SpritePtr HintSprite(engine::Engine& engine, const std::string& instruction);

// How many variants of a kind of mess there are ("Trash/0" .. "Trash/<n-1>").
inline constexpr int kTrashLooks = 8;
inline constexpr int kLeafLooks = 3;
inline constexpr int kDustLooks = 3;
inline constexpr int kStainLooks = 3;

}  // namespace CleaningGarden
