/*
 * Turns taps in the flower shop into changes of the arrangement and calls on the GameManager. The
 * shelf buttons share one OnClick, which tests the offered sprite, lets the subclass's Place show
 * it in the made group, then has the manager test for completion and moves the tutorial on. The
 * manager's active basket and order kinds decide which groups are read and written. The check
 * button and the order icon pass their taps to the manager.
 */
#include "garden/flower_shop/flower_shop_buttons.h"

#include "garden/flower_shop/flower_shop_layout.h"
#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/sound_manager.h"
#include "garden/timer_script.h"
#include "garden/tutorial_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace CleaningGarden {

namespace {

// Does nothing when the body, the cover or its animator is absent, so a wrong tap is then simply
// ignored.
void FlashRedCover(engine::GameObject* body) {
    engine::Transform* cover = body != nullptr ? body->transform().Find("Order/RedCover") : nullptr;
    if (cover == nullptr) {
        return;
    }
    if (auto* animator = cover->gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("Flash");
    }
}

TutorialScript* ShopTutorial(engine::GameObject* body) {
    engine::Transform* tutorial = body != nullptr ? body->transform().Find("Tutorial") : nullptr;
    return tutorial != nullptr ? tutorial->gameObject().GetComponent<TutorialScript>() : nullptr;
}

}  // namespace

engine::SpritePtr FlowerShopElementOnClick::OfferedSprite() const {
    auto* image = gameObject().GetComponent<engine::Image>();
    return image != nullptr ? image->sprite : nullptr;
}

// Goes up by parents and not by name, so an extra level between shelf and button would make this
// return the wrong object.
engine::GameObject* FlowerShopElementOnClick::Body() const {
    engine::Transform* shelf = gameObject().transform().parent();
    engine::Transform* body = shelf != nullptr ? shelf->parent() : nullptr;
    return body != nullptr ? &body->gameObject() : nullptr;
}

void FlowerShopElementOnClick::EnsureBasketShown(engine::Transform& made) {
    // Until this order's basket is chosen its place stays empty: a basket without a picture
    // would be a blank box, and the last order's basket is not this customer's.
    engine::Image* basket = ElementImage(&made, "Basket");
    if (basket != nullptr && basket->sprite != nullptr) {
        basket->gameObject().SetActive(true);
    }
}

void FlowerShopElementOnClick::OnClick() {
    GameManager* manager = GameManager::instance(engine());
    engine::GameObject* body = Body();
    if (manager == nullptr || body == nullptr) {
        return;
    }
    const engine::SpritePtr sprite = OfferedSprite();
    // The test comes before any change, so a wrong tap leaves the arrangement as it was.
    if (!manager->CheckIfCorrectSpriteClicked(sprite)) {
        FlashRedCover(body);
        return;
    }
    engine::Transform* made = FlowerShopGroup(body, "Made", manager->activeBasketType);
    if (made == nullptr) {
        return;
    }
    Place(*manager, *made, sprite);
    // Must follow Place, or the last element would not be counted when the arrangement is tested.
    manager->CheckIfCreationDone();
    if (GlobalVariables::Of(engine()).FSTutorialPassed) {
        return;
    }
    TutorialScript* tutorial = ShopTutorial(body);
    if (tutorial == nullptr) {
        return;
    }
    // The tutorial looks at the Type1 group whatever basket is active. After a canvas, for
    // example, it plays "flowers" while the flowers are missing; once they are shown,
    // FSCheckMissing takes over.
    if (ElementShown(FlowerShopGroup(body, "Made", BasketType::Type1), NextElement())) {
        tutorial->FSCheckMissing();
    } else {
        tutorial->PlayAnimation(NextTrigger());
    }
}

void FlowerShopBasketOnClick::Place(GameManager& manager, engine::Transform& made,
                                    engine::SpritePtr sprite) {
    engine::Transform* target = &made;
    // A basket of another kind moves the work to that kind's group. ChangeBasketOfCreation runs
    // while activeBasketType still holds the old kind, and the target is looked up again because
    // `made` belongs to the old kind.
    if (basketType != manager.activeBasketType) {
        manager.ChangeBasketOfCreation();
        manager.activeBasketType = basketType;
        target = FlowerShopGroup(Body(), "Made", basketType);
    }
    ShowElement(target, "Basket", std::move(sprite));
}

void FlowerShopCanvasOnClick::Place(GameManager&, engine::Transform& made,
                                    engine::SpritePtr sprite) {
    ShowElement(&made, "Canvas", std::move(sprite));
    EnsureBasketShown(made);
}

void FlowerShopFlowersOnClick::Place(GameManager&, engine::Transform& made,
                                     engine::SpritePtr sprite) {
    ShowElement(&made, "Flowers", std::move(sprite));
    EnsureBasketShown(made);
}

void FlowerShopRibbonOnClick::Place(GameManager&, engine::Transform& made,
                                    engine::SpritePtr sprite) {
    ShowElement(&made, "Ribbon", std::move(sprite));
    EnsureBasketShown(made);
}

// Compares the tapped card with the order's first card to choose the slot. If the order has no
// "Card" image, firstCard is null and a real card goes to "Card2".
void FlowerShopCardOnClick::Place(GameManager& manager, engine::Transform& made,
                                  engine::SpritePtr sprite) {
    engine::Transform* order = FlowerShopGroup(Body(), "Order", manager.activeOrderType);
    engine::Image* orderCard = ElementImage(order, "Card");
    const engine::SpritePtr firstCard = orderCard != nullptr ? orderCard->sprite : nullptr;
    if (sprite != firstCard) {
        ShowElement(&made, "Card2", sprite);
    } else {
        // Has to be read before ShowElement, which makes "Card" visible; read afterwards, one tap
        // would fill both slots of a double order. With a single-card order, a repeated tap only
        // shows "Card" again, because the order's "Card2" is not shown.
        const bool cardAlreadyShown = ElementShown(&made, "Card");
        ShowElement(&made, "Card", sprite);
        engine::Image* orderCard2 = ElementImage(order, "Card2");
        if (cardAlreadyShown && ElementShown(order, "Card2") && orderCard2 != nullptr &&
            orderCard2->sprite == sprite) {
            ShowElement(&made, "Card2", sprite);
        }
    }
    EnsureBasketShown(made);
}

// The table is bound to the base class's OnClick, so the subclasses need none of their own and
// differ only through their virtual methods.
const engine::MessageTable& FlowerShopElementOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &FlowerShopElementOnClick::OnClick);
        return t;
    }();
    return table;
}

void FlowerShopCheckButtonClick::OnClick() {
    GameManager* manager = GameManager::instance(engine());
    if (manager == nullptr) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
        // The count is read before CheckButtonClick runs, so it is the one from before this
        // hand-over. Sound is optional: without a SoundManager the order is still handed over.
        if (manager->numberOfFlowerShopOrders > 1) {
            sounds->PlaySound(sounds->alert);
        }
    }
    manager->CheckButtonClick();
}

const engine::MessageTable& FlowerShopCheckButtonClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &FlowerShopCheckButtonClick::OnClick);
        return t;
    }();
    return table;
}

void OrderIconOnClick::OnClick() {
    GameManager* manager = GameManager::instance(engine());
    if (manager == nullptr) {
        return;
    }
    // An icon without a timer still takes the order; only the clock is left alone.
    if (TimerScript* timer = timerScript.Get()) {
        timer->Continue();
    }
    // The reset comes before the new order is generated, so that the order starts from a cleared
    // basket.
    manager->ResetBasket();
    manager->GenerateOrder();
}

const engine::MessageTable& OrderIconOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &OrderIconOnClick::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
