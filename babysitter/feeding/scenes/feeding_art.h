// The pictures of the two feeding minigames, drawn the first time a scene asks for them: the
// kitchen, the high chair, the dish and its food, the spoon, the blender, the fruits, the milk,
// the cereal box and the fruit bowl, and the mess on the baby's face.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"

namespace BabySitter {

enum class FeedingPicture {
    Kitchen,
    HighChair,
    HighChairTray,
    DishBack,
    DishFront,
    Mash,
    Milk,
    Cereal1,
    Cereal2,
    CerealWithFruit,
    Stirred,
    MashOnSpoon,
    PorridgeOnSpoon,
    MashSmear,
    PorridgeSmear,
    BlenderBase,
    BlenderButton,
    BlenderJug,
    BlenderLid,
    BlenderBlades,
    JugMash,
    MashStream,
    MilkStream,
    CerealStream,
    FruitStream,
    CerealBox,
    FruitBowl,
};

engine::SpritePtr FeedingSprite(engine::Engine& engine, FeedingPicture picture);
// The chopped pieces of one emoji fruit, as they lie in the blender.
engine::SpritePtr ChoppedFruitSprite(engine::Engine& engine, const std::string& fruitEmoji);
// The spoon, its bowl up and to the left of its handle.
engine::SpritePtr SpoonSprite(engine::Engine& engine);

}  // namespace BabySitter
