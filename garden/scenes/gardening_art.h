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

// The plants of the allotment: flowers 0 sunflower, 1 tulip, 2 rose, 3 daisy; vegetables
// 0 carrot, 1 tomato, 2 pumpkin, 3 strawberry. One picture each names the plant on the request
// board and on its seed packet, and shows it grown.
inline constexpr int kPlantKinds = 4;
engine::SpritePtr PlantSprite(engine::Engine& engine, TypeOfPlants type, int kind);
// A lot's ground at `step`: 0 grass and weeds, 1 dug, 2 raked in rows.
engine::SpritePtr GroundSprite(engine::Engine& engine, int step);
// Growth stages on a lot: seeds in the soil, a sprout, then a bud (flowers) or leaves.
std::vector<engine::SpritePtr> GrowthSprites(engine::Engine& engine, TypeOfPlants type);
// The closed bud of flower `kind` (the last growth stage before it opens), in that flower's
// colour.
engine::SpritePtr BudSprite(engine::Engine& engine, int kind);
// The gardening tools, also the hints a lot shows for the tool it waits for.
engine::SpritePtr ShovelSprite(engine::Engine& engine);
engine::SpritePtr RakeSprite(engine::Engine& engine);
engine::SpritePtr WateringCanSprite(engine::Engine& engine);
engine::SpritePtr FertiliserSprite(engine::Engine& engine);
engine::SpritePtr SickleSprite(engine::Engine& engine);
// A paper seed packet (its plant is drawn over it), and the bag that opens the packets.
engine::SpritePtr SeedPacketSprite(engine::Engine& engine);
engine::SpritePtr SeedBagSprite(engine::Engine& engine);
// The allotment's sunny sky over its grass, screen-sized.
engine::SpritePtr AllotmentSprite(engine::Engine& engine);
// A white round bubble behind a lot's hint.
engine::SpritePtr HintBubbleSprite(engine::Engine& engine);

// The customer's states: "CharacterIdle" (smiling), "CharacterWaiting" (a while later, before
// smiling again), "CharacterHappyDeparting" and "CharacterMadDeparting" (walking off to the left),
// then "CharacterArriving" (a customer walking in), each walk `walkOff` local units long; the
// trigger "Basket" makes a smiling or waiting customer hop with joy ("CharacterGotPlant"). The
// "Mood" child shows the face; a "Basket" child is shown only while the customer walks off happy.
// Without `madComesBack` a customer who left cross stays away ("CharacterGone"): the gardening
// granny leaves for good when the time is up, while the shop's next customer walks in.
engine::AnimatorControllerPtr CustomerController(engine::Engine& engine, float walkOff,
                                                 bool madComesBack = true);
// Builds "CharacterHolder/AnimationHolder" under `parent` with the customer `person` emoji, a
// "Mood" face and an empty "Basket" holder; returns the animated "AnimationHolder".
engine::GameObject& BuildCustomer(engine::GameObject& parent, const std::string& person, float x,
                                  float y);
// The same customer of world sprites, at `position` (world units) under `parent`; one who
// leaves cross does not come back.
engine::GameObject& BuildWorldCustomer(engine::GameObject& parent, const std::string& person,
                                       engine::Vec2 position, int order);

// Sparkles that burst once on the trigger `trigger` (an "Idle" state before and after).
engine::AnimatorControllerPtr SparklesController(const std::string& trigger);
// A pointing hand for the tutorial: one state per trigger, each tapping at its point in the
// tutorial object's parent (the hand sits below and right of it by `unit` x (30..40, 30..60));
// "none" hides it.
struct PointerStop {
    std::string trigger;
    engine::Vec2 point;
};
engine::AnimatorControllerPtr TutorialPointerController(const std::vector<PointerStop>& stops,
                                                        float unit = 1.0f);

}  // namespace CleaningGarden
