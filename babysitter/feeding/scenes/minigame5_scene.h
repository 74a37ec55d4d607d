// What the two feeding scenes share: the kitchen with the baby in its high chair (bib on, a mouth
// to feed and a face to wipe), the dish on the counter, the spoon lying in it and the tissue.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace BabySitter {

class BabyController;
class DragItem;
class Minigame5;
class Spoon;

inline constexpr engine::Vec2 kFeedingDishAt{-110.0f, -195.0f};

struct FedBaby {
    BabyController* baby = nullptr;
    engine::GameObject* mouth = nullptr;  // "MouthPoint", where spoonfuls go
    engine::GameObject* face = nullptr;   // "FacePoint", where the tissue wipes
    engine::GameObject* smear = nullptr;  // "CleanWithTissue", the food on the face
};
// The baby in its high chair on the left of the kitchen, with `smear` on its face (see-through
// until it eats).
FedBaby BuildFedBaby(engine::GameObject& canvas, engine::SpritePtr smear);

struct FeedingDish {
    engine::GameObject* dish = nullptr;    // animator "showDish"
    engine::GameObject* food = nullptr;    // where the food goes, between the bowl's back and front
    engine::GameObject* target = nullptr;  // "DishTarget": where the spoon takes a spoonful
    engine::GameObject* foodEnd = nullptr;  // "DishFoodEndPos": the food when the dish is full
    engine::GameObject* foodLow = nullptr;  // "DishFoodLowPos": the food when the dish is empty
};
// The dish at kFeedingDishAt; hidden until "showDish" unless `shown`.
FeedingDish BuildFeedingDish(engine::GameObject& canvas, bool shown);

struct SpoonDef {
    engine::SpritePtr food{};  // a spoonful
    const FedBaby* baby = nullptr;
    const FeedingDish* dish = nullptr;
};
struct FeedingSpoon {
    Spoon* spoon = nullptr;
    engine::GameObject* rest = nullptr;  // "TP3FS": where the spoon lies, for the hints
};
// The spoon lying in the dish, hidden until "showSpoon" and usable once the minigame enables it.
FeedingSpoon BuildSpoon(engine::GameObject& canvas, const SpoonDef& def);

// The tissue (item 4, kind "TissueClean"), hidden until the baby has eaten.
DragItem& BuildFeedingTissue(engine::GameObject& canvas, engine::Vec2 position,
                             engine::GameObject& face);

// A pouring clip `state` for a container: it tips over by `degrees` and back in 1.2 s, its child
// "Stream" showing while it pours; `events` are (time, message) pairs of the clip.
struct PourEvent {
    float time = 0.0f;
    std::string message;
};
engine::AnimatorControllerPtr PourController(const std::string& state, float degrees,
                                             const std::vector<PourEvent>& events);
// "Stream": the pour coming out of the container's top, kept upright while it tips by `degrees`.
engine::GameObject& AddStream(engine::GameObject& container, engine::SpritePtr sprite,
                              engine::Vec2 mouth, float degrees);

// The frame (bar, Home, Next, celebration, hints) and the last touches of a feeding scene.
void FinishFeedingScene(
    engine::GameObject& canvas, Minigame5& game,
    const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& hintPoints);

}  // namespace BabySitter
