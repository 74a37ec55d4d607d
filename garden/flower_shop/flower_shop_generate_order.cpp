/*
 * Composes an order by switching on slots and setting pictures directly in the scene's "Order"
 * group. GameManager later reads those shown slots back to judge clicks and the finished
 * arrangement, so they are the order's record. The basket kind is written to the manager, which
 * uses it to choose the group to compare.
 */
#include "garden/flower_shop/flower_shop_generate_order.h"

#include "garden/flower_shop/flower_shop_layout.h"
#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/tutorial_script.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace CleaningGarden {

// The index runs from 0 to size - 1. An empty list gives null, and ShowElement still switches the
// slot on with it.
engine::SpritePtr FlowerShopGenerateOrder::Pick(const std::vector<engine::SpritePtr>& from) {
    if (from.empty()) {
        engine::Log::Write("Flower shop: an order element has no pictures to draw from");
        return nullptr;
    }
    return from[static_cast<std::size_t>(
        engine().random().Range(0, static_cast<int>(from.size())))];
}

void FlowerShopGenerateOrder::GenerateOrder(int level) {
    engine::Engine& e = engine();
    GameManager* manager = GameManager::instance(e);
    if (manager == nullptr) {
        return;
    }
    manager->ResetOrder();
    // Drawn before the tutorial check, so a tutorial order also uses up one random number.
    const BasketType drawn = e.random().Range(0, 2) == 0 ? BasketType::Type1 : BasketType::Type2;
    engine::GameObject* body = FlowerShopBody(e);

    // `level` is ignored here and no picture is changed; the slots are only switched on.
    if (!GlobalVariables::Of(e).FSTutorialPassed) {
        manager->activeOrderType = BasketType::Type1;
        manager->activeBasketType = BasketType::Type1;
        engine::Transform* order = FlowerShopGroup(body, "Order", BasketType::Type1);
        if (order == nullptr) {
            return;
        }
        order->gameObject().SetActive(true);
        for (engine::Transform* element : order->children()) {
            element->gameObject().SetActive(true);
        }
        if (engine::Transform* tutorial = body->transform().Find("Tutorial")) {
            if (auto* script = tutorial->gameObject().GetComponent<TutorialScript>()) {
                script->PlayAnimation(std::string("basket"));
            }
        }
        return;
    }

    // Both kinds are set together, so a new arrangement starts in the group it will be compared
    // with.
    manager->activeOrderType = drawn;
    manager->activeBasketType = drawn;
    engine::Transform* order = FlowerShopGroup(body, "Order", drawn);
    if (order == nullptr) {
        return;
    }
    order->gameObject().SetActive(true);
    ShowElement(order, "Basket", Pick(drawn == BasketType::Type1 ? type1Baskets : type2Baskets));
    ShowElement(order, "Canvas", Pick(canvases));
    ShowElement(order, "Flowers", Pick(flowers));
    // Slots above the level stay hidden from the ResetOrder call above, and the completion check
    // skips them.
    if (level >= 2) {
        ShowElement(order, "Ribbon", Pick(ribbons));
    }
    if (level >= 3) {
        ShowElement(order, "Card", Pick(cards));
    }
    // Drawn on its own: both cards may be the same.
    if (level >= 4) {
        ShowElement(order, "Card2", Pick(cards));
    }
}

}  // namespace CleaningGarden
