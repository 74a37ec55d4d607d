/*
 * Chooses the bot's next tap from what the shop currently shows, keeping no state of its own
 * between calls. PlayFlowerShopMove looks for the tick, then the order icon, then the first
 * element in which the made group differs from the order, and ShelfButtonWith turns that element's
 * sprite into a path to tap. One call queues at most one tap, so the next call sees the result.
 */
#include "garden/flower_shop/bot_flower_shop_moves.h"

#include <string>

#include "garden/flower_shop/flower_shop_layout.h"
#include "garden/game_manager.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace CleaningGarden {

namespace {

bool Shown(engine::Transform* object) {
    return object != nullptr && object->gameObject().activeInHierarchy();
}

// The path of the shelf button showing `sprite`, or "" when no shelf has it.
std::string ShelfButtonWith(engine::GameObject& body, const engine::SpritePtr& sprite) {
    for (const char* shelf : {"ShelfTop", "ShelfBottom"}) {
        engine::Transform* row = body.transform().Find(shelf);
        if (row == nullptr) {
            continue;
        }
        for (engine::Transform* button : row->children()) {
            auto* image = button->gameObject().GetComponent<engine::Image>();
            if (image != nullptr && image->sprite == sprite) {
                return std::string(kFlowerShopBody) + "/" + shelf + "/" +
                       button->gameObject().name();
            }
        }
    }
    return {};
}

}  // namespace

bool PlayFlowerShopMove(engine::Engine& engine, engine::Finger& finger) {
    engine::GameObject* body = FlowerShopBody(engine);
    GameManager* manager = GameManager::instance(engine);
    if (body == nullptr || manager == nullptr) {
        return false;
    }
    const std::string bodyPath = kFlowerShopBody;
    if (Shown(body->transform().Find("CheckButton"))) {
        finger.Tap(bodyPath + "/CheckButton");
        return true;
    }
    if (Shown(body->transform().Find("Order/Icon"))) {
        finger.Tap(bodyPath + "/Order/Icon");
        return true;
    }
    // Both groups are taken for the order's kind, so like is compared with like.
    engine::Transform* order = FlowerShopGroup(body, "Order", manager->activeOrderType);
    engine::Transform* made = FlowerShopGroup(body, "Made", manager->activeOrderType);
    if (!Shown(order)) {
        return true;
    }
    for (std::string_view element : kArrangementElements) {
        if (!ElementShown(order, element)) {
            continue;
        }
        const engine::SpritePtr wanted = ElementImage(order, element)->sprite;
        engine::Image* placed = ElementImage(made, element);
        // An element counts as done only when it is shown with the wanted picture; a visible one
        // with another sprite is tapped for again. With the same card ordered twice, the first tap
        // fills "Card", and the next call finds "Card2" lacking and taps the same button.
        if (ElementShown(made, element) && placed != nullptr && placed->sprite == wanted) {
            continue;
        }
        const std::string button = ShelfButtonWith(*body, wanted);
        if (!button.empty()) {
            finger.Tap(button);
        }
        // Stops at the first lacking element even when no shelf offers it, so later elements are
        // not placed ahead of it.
        return true;
    }
    return true;
}

}  // namespace CleaningGarden
