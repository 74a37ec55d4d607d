// The flower-shop operations of the level controller: orders, the arrangement being built, the
// hand-over to the customer and the count of orders left.
#include <algorithm>

#include "garden/flower_shop/flower_shop_generate_order.h"
#include "garden/flower_shop/flower_shop_layout.h"
#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/sound_manager.h"
#include "garden/tutorial_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

// A null `object` gives null, so a missing shop body passes through every lookup here and ends at
// the caller's own null check.
engine::Transform* Child(engine::GameObject* object, std::string_view path) {
    return object != nullptr ? object->transform().Find(path) : nullptr;
}

// Turns off the children only. The group itself stays as it was, so a caller that wants the whole
// group gone must switch it off separately.
void HideChildren(engine::Transform* group) {
    if (group == nullptr) {
        return;
    }
    for (engine::Transform* child : group->children()) {
        child->gameObject().SetActive(false);
    }
}

void SetTrigger(engine::Transform* object, const char* trigger) {
    if (object == nullptr) {
        return;
    }
    if (auto* animator = object->gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger(trigger);
    }
}

}  // namespace

// `levelNumber` decides how many elements the order gets. Without a generator the method returns
// before anything is reset, so the old order stays as it was.
void GameManager::GenerateOrder() {
    auto* generator = engine().FindObjectOfType<FlowerShopGenerateOrder>(true);
    if (generator == nullptr) {
        engine::Log::Write("Flower shop: no order generator in this scene");
        return;
    }
    generator->GenerateOrder(levelNumber);
}

// Compares sprite handles, not pictures, against each shown slot of the active order, whatever the
// slot's name: a card wanted only in "Card2" still counts as correct. This works because the scene
// builder puts the same handle into a shelf button and into the generator's list. While the order
// group is switched off, every click is wrong.
bool GameManager::CheckIfCorrectSpriteClicked(const engine::SpritePtr& sprite) {
    engine::Transform* order = FlowerShopGroup(FlowerShopBody(engine()), "Order", activeOrderType);
    if (order == nullptr || sprite == nullptr || !order->gameObject().activeSelf()) {
        return false;
    }
    for (engine::Transform* child : order->children()) {
        auto* image = child->gameObject().GetComponent<engine::Image>();
        if (child->gameObject().activeSelf() && image != nullptr && image->sprite == sprite) {
            return true;
        }
    }
    return false;
}

// Walks the shown slots of the order and wants the same sprite in the slot of the same name under
// "Made". Both groups are looked up by `activeOrderType`, so an arrangement built in the other
// basket kind does not count. The flower sound comes before the checks and so plays on each call,
// finished or not.
void GameManager::CheckIfCreationDone() {
    engine::Engine& e = engine();
    SoundManager* sounds = SoundManager::Instance(e);
    if (sounds != nullptr) {
        sounds->PlaySound(sounds->flowers);
    }
    engine::GameObject* body = FlowerShopBody(e);
    engine::Transform* order = FlowerShopGroup(body, "Order", activeOrderType);
    engine::Transform* made = FlowerShopGroup(body, "Made", activeOrderType);
    if (order == nullptr || made == nullptr || !order->gameObject().activeSelf()) {
        return;
    }
    for (engine::Transform* wanted : order->children()) {
        // A hidden slot is not part of this order. At level 1 only "Basket", "Canvas" and
        // "Flowers" are compared; the ribbon and both cards are skipped.
        if (!wanted->gameObject().activeSelf()) {
            continue;
        }
        const std::string& name = wanted->gameObject().name();
        auto* wantedImage = wanted->gameObject().GetComponent<engine::Image>();
        engine::Image* madeImage = ElementImage(made, name);
        // The made slot must be shown as well as match, because ResetCreation hides slots but
        // leaves most of their old sprites in place. Slots are paired by name, so two different
        // cards in each other's places are not a match.
        if (!ElementShown(made, name) || wantedImage == nullptr || madeImage == nullptr ||
            madeImage->sprite != wantedImage->sprite) {
            return;
        }
    }
    if (engine::Transform* check = Child(body, "CheckButton")) {
        check->gameObject().SetActive(true);
    }
    SetTrigger(Child(body, "Sparkles"), "SparkleFlowerShop");
    if (sounds != nullptr) {
        sounds->PlaySound(sounds->particle);
    }
    if (engine::Transform* tutorial = Child(body, "Tutorial")) {
        if (auto* script = tutorial->gameObject().GetComponent<TutorialScript>()) {
            script->StopAnimation();
        }
    }
    // The tutorial counts as passed once the arrangement is right, without waiting for the
    // hand-over.
    if (levelNumber == 1 && !GlobalVariables::Of(e).FSTutorialPassed) {
        GlobalVariables::FSTutorialPass(e);
    }
    // The last arrangement stops the clock at once: the hand-over can take its time.
    if (numberOfFlowerShopOrders == 1) {
        // The count drops only in CheckButtonClick, so 1 here still includes the order just
        // completed.
        StopTimer();
    }
}

// Hands the arrangement over, then clears the shop for the next customer. The copy into the
// customer's basket must come before ResetCreation, which hides the made pieces and removes the
// basket picture. With 3 orders left, the icon reads 2 afterwards; no new order is generated here.
void GameManager::CheckButtonClick() {
    engine::GameObject* body = FlowerShopBody(engine());
    --numberOfFlowerShopOrders;
    engine::Transform* made = FlowerShopGroup(body, "Made", activeOrderType);
    engine::Transform* carried =
        FlowerShopGroup(body, "CharacterHolder/AnimationHolder/Basket", activeOrderType);
    if (made != nullptr && carried != nullptr) {
        // Pieces are paired by child index, not by name, so both groups must list their elements
        // in the same order. The smaller count keeps the index valid in both.
        const int count = std::min(made->childCount(), carried->childCount());
        for (int i = 0; i < count; ++i) {
            engine::GameObject& from = made->GetChild(i)->gameObject();
            engine::GameObject& to = carried->GetChild(i)->gameObject();
            auto* fromImage = from.GetComponent<engine::Image>();
            auto* toImage = to.GetComponent<engine::Image>();
            if (fromImage != nullptr && toImage != nullptr) {
                toImage->sprite = fromImage->sprite;
            }
            // The hidden state is copied too; otherwise a ribbon or card carried by an earlier
            // customer would still show in this basket.
            to.SetActive(from.activeSelf());
        }
    }
    if (engine::Transform* customer = Child(body, "CharacterHolder/AnimationHolder")) {
        if (auto* animator = customer->gameObject().GetComponent<engine::Animator>()) {
            animator->Play("CharacterHappyDeparting");
        }
    }
    // ResetOrder hides the order icon and UpdateOrderIcon shows it again with the new count, so
    // these two calls cannot be swapped.
    ResetOrder();
    UpdateOrderIcon();
    ResetCreation();
    CheckIfLevelDone();
}

// Does nothing while orders remain. Preferences are saved last, after FinishLevel and the tutorial
// flag have had their turn.
void GameManager::CheckIfLevelDone() {
    if (numberOfFlowerShopOrders > 0) {
        return;
    }
    FinishLevel(true);
    if (levelNumber == 1 && !GlobalVariables::Of(engine()).FSTutorialPassed) {
        GlobalVariables::FSTutorialPass(engine());
    }
    engine::PreferencesOf(engine()).Save();
}

// Moves the shown pieces into the other basket kind so that changing the basket does not cost the
// child the rest of the work. `activeBasketType` is only read here: the caller has to switch it,
// or a second call would again take the old kind as its source.
void GameManager::ChangeBasketOfCreation() {
    engine::GameObject* body = FlowerShopBody(engine());
    const BasketType other =
        activeBasketType == BasketType::Type1 ? BasketType::Type2 : BasketType::Type1;
    engine::Transform* source = FlowerShopGroup(body, "Made", activeBasketType);
    engine::Transform* target = FlowerShopGroup(body, "Made", other);
    if (source == nullptr || target == nullptr) {
        return;
    }
    for (engine::Transform* child : source->children()) {
        const std::string& name = child->gameObject().name();
        engine::Transform* same = target->Find(name);
        // A piece hidden in the source leaves its counterpart in the target untouched; it is not
        // hidden there.
        if (same == nullptr || !child->gameObject().activeSelf()) {
            continue;
        }
        same->gameObject().SetActive(true);
        // The new basket's own picture comes with the tap that asked for it.
        if (name == "Basket") {
            continue;
        }
        engine::Image* from = ElementImage(source, name);
        engine::Image* to = ElementImage(target, name);
        if (from != nullptr && to != nullptr) {
            to->sprite = from->sprite;
        }
    }
    HideChildren(source);
}

// Clears both kinds, so it does not depend on which one is active. The groups themselves are
// switched off too, which makes CheckIfCorrectSpriteClicked and CheckIfCreationDone refuse until a
// new order is shown.
void GameManager::ResetOrder() {
    engine::GameObject* body = FlowerShopBody(engine());
    for (BasketType type : {BasketType::Type1, BasketType::Type2}) {
        engine::Transform* order = FlowerShopGroup(body, "Order", type);
        HideChildren(order);
        if (order != nullptr) {
            order->gameObject().SetActive(false);
        }
    }
    if (engine::Transform* icon = Child(body, "Order/Icon")) {
        icon->gameObject().SetActive(false);
    }
}

// Unlike ResetOrder, this leaves the "Made" groups switched on, since only their children are
// shown and hidden while building. The tick goes away until CheckIfCreationDone brings it back.
void GameManager::ResetCreation() {
    engine::GameObject* body = FlowerShopBody(engine());
    for (BasketType type : {BasketType::Type1, BasketType::Type2}) {
        engine::Transform* made = FlowerShopGroup(body, "Made", type);
        HideChildren(made);
        // Each arrangement starts without a basket: the next one is the customer's choice.
        if (engine::Image* basket = ElementImage(made, "Basket")) {
            basket->sprite = nullptr;
        }
    }
    if (engine::Transform* check = Child(body, "CheckButton")) {
        check->gameObject().SetActive(false);
    }
}

// Clears only the group of the current `activeBasketType`. GenerateOrder overwrites that field, so
// a call made after it addresses the new order's kind.
void GameManager::ResetBasket() {
    HideChildren(FlowerShopGroup(FlowerShopBody(engine()), "CharacterHolder/AnimationHolder/Basket",
                                 activeBasketType));
}

// Also switches the icon back on after ResetOrder. On the last hand-over it runs before
// CheckIfLevelDone, so the label reads 0.
void GameManager::UpdateOrderIcon() {
    engine::Transform* icon = Child(FlowerShopBody(engine()), "Order/Icon");
    if (icon == nullptr) {
        return;
    }
    icon->gameObject().SetActive(true);
    if (engine::Transform* label = icon->Find("Text")) {
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
            text->text = std::to_string(numberOfFlowerShopOrders);
        }
    }
}

}  // namespace CleaningGarden
