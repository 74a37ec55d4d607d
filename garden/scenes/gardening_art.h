// The pictures and looks of the gardening allotment and the flower shop: soil at each stage of a
// lot, the seed packets' plants, the shop's elements (two kinds of baskets, wrapping, bunches of
// flowers, ribbons, cards) and the customer who smiles, waits, walks off happy or cross and comes
// back. Pictures are made with the art kit the first time they are asked for and kept in the
// garden's sprite library under "Garden/...".
#pragma once

#include <string>
#include <vector>

#include "garden/garden_types.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace CleaningGarden {

// How many pictures each shelf of the shop offers.
inline constexpr int kShopBasketsPerKind = 2;
inline constexpr int kShopCanvases = 3;
inline constexpr int kShopFlowers = 4;
inline constexpr int kShopRibbons = 3;
inline constexpr int kShopCards = 3;

// A basket of `type` (a wicker basket or a flower bucket) in colour `variant`.
engine::SpritePtr ShopBasketSprite(engine::Engine& engine, BasketType type, int variant);
// A cone of wrapping paper in colour `variant`.
engine::SpritePtr ShopCanvasSprite(engine::Engine& engine, int variant);
// A bunch of three flowers of kind `variant` (rose, tulip, sunflower, daisy).
engine::SpritePtr ShopFlowersSprite(engine::Engine& engine, int variant);
// A bow in colour `variant`.
engine::SpritePtr ShopRibbonSprite(engine::Engine& engine, int variant);
// A little card with a heart, a star or a smile.
engine::SpritePtr ShopCardSprite(engine::Engine& engine, int variant);
// A wooden shelf plank, "Garden/ShopShelf".
engine::SpritePtr ShopShelfSprite(engine::Engine& engine);
// A round speech bubble, "Garden/Bubble".
engine::SpritePtr BubbleSprite(engine::Engine& engine);
// A soft red cover for the order bubble's wrong-tap flash, "Garden/RedCover".
engine::SpritePtr RedCoverSprite(engine::Engine& engine);

// The customer's states: "CharacterIdle" (smiling), "CharacterWaiting" (a while later, before
// smiling again), "CharacterHappyDeparting" and "CharacterMadDeparting" (walking off to the left),
// then "CharacterArriving" (a customer walking in). The "Mood" child shows the face; a "Basket"
// child is shown only while the customer walks off happy.
engine::AnimatorControllerPtr CustomerController(engine::Engine& engine);
// Builds "CharacterHolder/AnimationHolder" under `parent` with the customer `person` emoji, a
// "Mood" face and an empty "Basket" holder; returns the animated "AnimationHolder".
engine::GameObject& BuildCustomer(engine::GameObject& parent, const std::string& person, float x,
                                  float y);

// Sparkles that burst once on the trigger `trigger` (an "Idle" state before and after).
engine::AnimatorControllerPtr SparklesController(const std::string& trigger);
// A pointing hand for the tutorial: one state per trigger, each tapping at its point in the
// tutorial object's parent; "none" hides it.
struct PointerStop {
    std::string trigger;
    engine::Vec2 point;
};
engine::AnimatorControllerPtr TutorialPointerController(const std::vector<PointerStop>& stops);

}  // namespace CleaningGarden
