/*
 * Turns the shop's group and element names into scene objects for the game manager and the order
 * generator. Lookups go by path on each call and nothing is cached, so renaming an object in the
 * scene breaks them without a compile error.
 */
#include "garden/flower_shop/flower_shop_layout.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace CleaningGarden {

std::string_view BasketTypeName(BasketType type) {
    return type == BasketType::Type1 ? "Type1" : "Type2";
}

engine::GameObject* FlowerShopBody(engine::Engine& engine) {
    return engine.FindIncludingInactive(kFlowerShopBody);
}

// For "Order" and Type2 the path is "Order/Type2", relative to `body`.
engine::Transform* FlowerShopGroup(engine::GameObject* body, std::string_view group,
                                   BasketType type) {
    if (body == nullptr) {
        return nullptr;
    }
    return body->transform().Find(std::string(group) + "/" + std::string(BasketTypeName(type)));
}

engine::Image* ElementImage(engine::Transform* group, std::string_view element) {
    engine::Transform* slot = group != nullptr ? group->Find(element) : nullptr;
    return slot != nullptr ? slot->gameObject().GetComponent<engine::Image>() : nullptr;
}

bool ElementShown(engine::Transform* group, std::string_view element) {
    engine::Transform* slot = group != nullptr ? group->Find(element) : nullptr;
    return slot != nullptr && slot->gameObject().activeSelf();
}

// Replaces the old picture before the slot is switched on. A null `sprite` is stored as it is, and
// the slot is shown all the same.
void ShowElement(engine::Transform* group, std::string_view element, engine::SpritePtr sprite) {
    engine::Image* image = ElementImage(group, element);
    if (image == nullptr) {
        engine::Log::Write("Flower shop: no element " + std::string(element));
        return;
    }
    image->sprite = std::move(sprite);
    image->gameObject().SetActive(true);
}

}  // namespace CleaningGarden
