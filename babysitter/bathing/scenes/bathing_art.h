// The bathroom's pictures and moving parts: the tiled room, the tub, its water, the tap and shower
// streams, the soap foam, the shampoo, the plug, the towel and the water drops, with the
// animations the bathing minigame plays on them.
#pragma once

#include "platform/anim/animator_controller.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace BabySitter {

inline constexpr const char* kBathBubbleTemplate = "BabySitter/BathBubble";

// Registers the pictures ("BabySitter/Bath/...") and the foam bubble template once per engine.
void RegisterBathingArt(engine::Engine& engine);

// The water: "Hidden" at `low`, "Rise" to `full` in 2 s, "Full" with a gentle swell, "Empty"
// back down in 2.5 s.
engine::AnimatorControllerPtr BathWaterController(engine::Vec2 low, engine::Vec2 full);
// The tap's stream ("TapStream") and the shower's rain ("ShowerStream"): "Off", "FillWater" (the
// tap runs for 4 s), "WashBabyStart" then "Showering", "WashBabyEnd".
engine::AnimatorControllerPtr ShowerController();
// Drops running off the baby: "Drip" (looping), "Dry" (fading away).
engine::AnimatorControllerPtr WaterDropsController();
// A tool's picture: on `trigger` it plays `seconds` of rubbing, tilting or popping, calling the
// events it is given at their times.
struct ToolClipDef {
    const char* trigger = "tUpDownClean";
    float seconds = 0.4f;
    enum class Look { Rub, Wipe, Pour, Pop } look = Look::Rub;
};
engine::AnimatorControllerPtr ToolPictureController(const ToolClipDef& def);
// The shampoo poured on the head: "ShampooDrop" falls and lands.
engine::AnimatorControllerPtr ShampooDropController();

}  // namespace BabySitter
