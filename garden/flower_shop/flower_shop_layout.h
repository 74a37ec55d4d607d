// The flower shop's objects as its code finds them: the shop's "Body" under "Canvas", and below
// it the groups of one basket kind ("Order/Type1", "Made/Type2", ...) whose children are the
// arrangement's elements ("Basket", "Canvas", "Flowers", "Ribbon", "Card", "Card2"), each an image.
// Every lookup gives null when the object is missing, so callers skip what a scene lacks.
#pragma once

#include <string_view>

#include "garden/garden_types.h"
#include "platform/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace CleaningGarden {

inline constexpr const char* kFlowerShopBody = "FlowerShop/AnimationHolder/Body";
// The elements of an arrangement in the order a child builds one: the basket decides the kind.
inline constexpr std::string_view kArrangementElements[] = {"Basket", "Canvas", "Flowers",
                                                            "Ribbon", "Card",   "Card2"};

// "Type1" or "Type2".
std::string_view BasketTypeName(BasketType type);
// The shop's "Body", shown or not.
engine::GameObject* FlowerShopBody(engine::Engine& engine);
// `group` + "/Type1" or "/Type2" below `body`.
engine::Transform* FlowerShopGroup(engine::GameObject* body, std::string_view group,
                                   BasketType type);
engine::Image* ElementImage(engine::Transform* group, std::string_view element);
bool ElementShown(engine::Transform* group, std::string_view element);
// Shows `element` of `group` with `sprite` (a missing element is logged).
void ShowElement(engine::Transform* group, std::string_view element, engine::SpritePtr sprite);

}  // namespace CleaningGarden
