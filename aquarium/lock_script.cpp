/*
 * Runs the lock on a shop button: it blocks the button, shows a coin or video badge, and on a tap
 * either sells or refuses. LockItem stores the kind of lock that CheckForRequirement later acts
 * on, so it has to come first. A sale takes the coins, runs the parent button's own click action,
 * refreshes the counter and saves; a refusal for lack of coins shakes the button and shows the
 * shortfall for a moment. The free functions reach locks from outside and expect each one as its
 * button's second child.
 */
#include "aquarium/lock_script.h"

#include <functional>

#include "aquarium/decoration/instantiate_fish_script.h"
#include "aquarium/global_variables.h"
#include "aquarium/menu_manager.h"
#include "platform/anim/tween.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Aquarium {

namespace {

constexpr float kShakeDegrees = 9.0f;
constexpr float kShakeSwingSeconds = 0.07f;
// Six swings of 0.07 s make the whole wiggle last about 0.42 s.
constexpr int kShakeSwings = 6;
constexpr float kCoinsNeededSeconds = 1.6f;

engine::Button* ParentButton(const engine::Component& lock) {
    engine::Transform* parent = lock.transform().parent();
    return parent ? parent->gameObject().GetComponent<engine::Button>() : nullptr;
}

void ShowChild(engine::GameObject& object, int index, bool shown) {
    if (engine::Transform* child = object.transform().GetChild(index)) {
        child->gameObject().SetActive(shown);
    }
}

void ShowCoins(engine::Engine& engine) {
    engine::GameObject* counter = engine.Find("Canvas/Coins/Text");
    auto* text = counter ? counter->GetComponent<engine::Text>() : nullptr;
    if (text != nullptr) {
        text->text = std::to_string(GlobalVariables::State(engine).coins);
    }
}

}  // namespace

void LockScript::Start() {
    // The price label is found by position, as the second child of the lock's first child, so
    // reordering those children leaves the price unset.
    engine::Transform* coinLock = transform().GetChild(0);
    engine::Transform* price = coinLock ? coinLock->GetChild(1) : nullptr;
    auto* text = price ? price->gameObject().GetComponent<engine::Text>() : nullptr;
    if (text != nullptr) {
        text->text = std::to_string(coinsRequired);
    }
}

void LockScript::LockItem(const std::string& lockType) {
    identifier = lockType;
    if (engine::Button* button = ParentButton(*this)) {
        button->interactable = false;
    }
    // Child 0 is the coin badge and child 1 the video badge. An unknown type hides both, yet the
    // button stays blocked.
    ShowChild(gameObject(), 0, lockType == "coins");
    ShowChild(gameObject(), 1, lockType == "video");
    if (lockType != "coins" && lockType != "video") {
        engine::Log::Write("Wrong identifier string");
    }
}

bool LockScript::OpensForTheVisit() const {
    engine::Transform* panel = &transform();
    // Climbs to the fifth ancestor and asks whether it is the second child of its own parent. The
    // answer depends on this exact nesting depth; a shallower hierarchy gives false.
    for (int level = 0; level < 5 && panel != nullptr; ++level) {
        panel = panel->parent();
    }
    return panel != nullptr && panel->parent() != nullptr && panel->GetSiblingIndex() == 1;
}

void LockScript::CheckForRequirement() {
    if (identifier == "video") {
        return;
    }
    if (identifier != "coins") {
        engine::Log::Write("Wrong identifier string");
        return;
    }
    // This must come before the payment, or coins would be taken for a fish the tank has no room
    // for.
    if (BuysAFullKind()) {
        engine::Log::Write("The tank holds " + std::to_string(kMaxFishPerKind) +
                           " fish of this kind already");
        SendAquariumSound(engine(), "Play_ItemLocked");
        return;
    }
    // From here the coins are gone, so the steps below have to carry the purchase through to the
    // save.
    if (!PayCoins(engine(), coinsRequired)) {
        ShowTooDear();
        return;
    }
    const bool opens = OpensForTheVisit();
    if (engine::Button* button = ParentButton(*this)) {
        // An opened lock frees its button first; the action may still take it away (a
        // decoration on show cannot be chosen again).
        if (opens) {
            button->interactable = true;
        }
        // Invoked directly, so the purchase takes effect even when the lock stays shut and its
        // button is not interactable.
        button->onClick.Invoke();
    }
    ShowCoins(engine());
    if (opens) {
        gameObject().SetActive(false);
    }
    // The purchase is recorded (coins paid, fish added or decoration placed): now keep it.
    GlobalVariables::SaveIfLive(engine());
}

void LockScript::ShowTooDear() {
    SendAquariumSound(engine(), "Play_ItemLocked");
    if (engine::Transform* button = transform().parent()) {
        // A quick no-no wiggle; an even number of swings ends where it started.
        auto& tweens = engine().GetSystem<engine::TweenSystem>();
        // A second tap can land in mid-swing. Without stopping the old tween and straightening the
        // button, the new one would start from a tilted angle and end there too.
        tweens.Kill(shake_);
        button->SetLocalRotation(0.0f);
        shake_ = tweens.RotateTo(button->gameObject(), kShakeDegrees, kShakeSwingSeconds)
                     .SetEase(engine::Ease::InOutSine)
                     .Loops(kShakeSwings, engine::LoopMode::Yoyo);
    }
    engine::Transform* badge = transform().Find("CoinsNeeded");
    if (badge == nullptr) {
        return;
    }
    engine::Transform* number = badge->Find("Text");
    auto* text = number ? number->gameObject().GetComponent<engine::Text>() : nullptr;
    if (text != nullptr) {
        // With a price of 50 and 30 coins held, the badge shows 20.
        text->text = std::to_string(
            engine::SaturatingSub(coinsRequired, GlobalVariables::State(engine()).coins));
    }
    badge->gameObject().SetActive(true);
    // Drops the hide still pending from an earlier tap, which would otherwise cut short the new
    // 1.6 seconds.
    CancelInvoke("HideCoinsNeeded");
    Invoke("HideCoinsNeeded", kCoinsNeededSeconds);
}

void LockScript::HideCoinsNeeded() {
    if (engine::Transform* badge = transform().Find("CoinsNeeded")) {
        badge->gameObject().SetActive(false);
    }
}

bool LockScript::BuysAFullKind() const {
    engine::Transform* parent = transform().parent();
    if (parent == nullptr ||
        parent->gameObject().GetComponent<InstantiateFishScript>() == nullptr) {
        return false;
    }
    const AquariumState& state = GlobalVariables::State(engine());
    // The button's position among its siblings serves as the fish kind, so the button order must
    // match fishIndexes.
    const int kind = parent->GetSiblingIndex();
    // The limit is not applied until the decoration tutorial has been shown. The range check comes
    // before the array access and protects it when there are more than 20 siblings.
    return state.decoTutorialShown && kind >= 0 && kind < kFishKinds &&
           state.fishIndexes[static_cast<std::size_t>(kind)] >= kMaxFishPerKind;
}

void LockScript::SetTappable(bool tappable) {
    // This is the lock's own button, separate from the parent button that LockItem blocks.
    if (auto* own = gameObject().GetComponent<engine::Button>()) {
        own->interactable = tappable;
    }
}

void ForEachLock(engine::GameObject& holder, const std::function<void(LockScript&)>& action) {
    for (engine::Transform* button : holder.transform().children()) {
        engine::Transform* lock = button->GetChild(1);
        auto* script = lock ? lock->gameObject().GetComponent<LockScript>() : nullptr;
        // Children without a lock are passed over silently, whereas LockButtonAt logs them.
        if (script != nullptr) {
            action(*script);
        }
    }
}

void LockButtonAt(engine::GameObject& holder, int index, const std::string& type) {
    engine::Transform* button = holder.transform().GetChild(index);
    engine::Transform* lock = button ? button->GetChild(1) : nullptr;
    auto* script = lock ? lock->gameObject().GetComponent<LockScript>() : nullptr;
    if (script == nullptr) {
        engine::Log::Write("No lock on button " + std::to_string(index) + " of " + holder.name());
        return;
    }
    // A lock that was opened earlier is inactive, so it is switched on again before its type is
    // set.
    lock->gameObject().SetActive(true);
    script->LockItem(type);
}

void SetButtonTappable(engine::GameObject& button, bool tappable) {
    if (auto* own = button.GetComponent<engine::Button>()) {
        own->interactable = tappable;
    }
    engine::Transform* lock = button.transform().GetChild(1);
    auto* script = lock ? lock->gameObject().GetComponent<LockScript>() : nullptr;
    if (script != nullptr) {
        script->SetTappable(tappable);
    }
}

const engine::MessageTable& LockScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LockItem", &LockScript::LockItem);
        t.On("CheckForRequirement", &LockScript::CheckForRequirement);
        t.On("HideCoinsNeeded", &LockScript::HideCoinsNeeded);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
