/*
 * Carries the fish out of the tank and later back with the same net. fishesOut picks the half;
 * SetNextScreen clears it after the first, so the next OnEnable starts the refilling. Contacts set
 * fishInsideNet and schedule CatchFish or ReleaseFish by name, which leaves time for the
 * animation. Each release raises fishCounter, and CheckAllMoved ends the half once it reaches the
 * number of the manager's fishes. finished_ then blocks contacts and following until OnEnable
 * clears it.
 */
#include "aquarium/cleaning/fish_net_script.h"

#include <algorithm>

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/cleaning/cleaning_tutorial.h"
#include "aquarium/coin_flight.h"
#include "aquarium/global_variables.h"
#include "aquarium/menu_manager.h"
#include "aquarium/object_movement_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Aquarium {

namespace {

constexpr float kFishBorderOffset = 0.8f;

void SetFishOrder(engine::GameObject& fish, int order) {
    for (auto* sprite : fish.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingOrder = order;
    }
}

}  // namespace

// Undoes what CatchFish did to the fish: swimming, collider and drawing order come back. The new
// parent has to be set first, because the borders are taken from it.
void ReleaseFishInto(engine::GameObject& fish, engine::GameObject& tank) {
    fish.transform().SetParent(&tank.transform(), false);
    fish.transform().SetLocalPosition({});
    fish.transform().SetLocalRotation(0.0f);
    if (auto* swimming = fish.GetComponent<ObjectMovementScript>()) {
        swimming->SetSwimming(true);
        fish.transform().SetLocalScale({swimming->translationVector.x, 1.0f});
        swimming->SetParentAsBorder(kFishBorderOffset);
        swimming->RandomRedirect();
    }
    if (auto* collider = fish.GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(true);
    }
    // The order the scene gives a swimming fish, one below the net's -1 inside the tank.
    SetFishOrder(fish, -2);
}

void FishNetScript::Awake() {
    if (engine::Transform* parent = transform().parent()) {
        firstParent_ = &parent->gameObject();
    }
}

// Runs for both halves, since SetNextScreen switches the object off after each. It clears
// finished_ and turns the collider, disabled by CheckAllMoved, on again.
void FishNetScript::OnEnable() {
    finished_ = false;
    fishCounter = 0;
    TutorialTarget(fishesOut ? 0 : 1);
    SetColliderEnabled(true);
}

void FishNetScript::SetTrigger(const char* trigger) {
    if (engine::Transform* motion = transform().GetChild(0)) {
        if (auto* animator = motion->gameObject().GetComponent<engine::Animator>()) {
            animator->SetTrigger(trigger);
        }
    }
}

engine::Vec2 FishNetScript::ClampDesignPoint(engine::Vec2 design) const {
    if (!netInsideTank) {
        return design;
    }
    const engine::Vec2 low = WorldToDesign(borderMarkers[0]);
    const engine::Vec2 high = WorldToDesign(borderMarkers[1]);
    // Height is bounded only from below, so the net can follow the finger up over the rim.
    // std::clamp needs low.x to be no greater than high.x, so the markers must keep their order.
    return {std::clamp(design.x, low.x, high.x), std::max(design.y, low.y)};
}

void FishNetScript::OnHoldEnd() {
    if (netInsideTank) {
        // Before the position is set, because that is local to the parent the net returns to. A
        // catch already scheduled is not cancelled: CatchFish still hangs its fish in the net.
        BackOutOfTank();
        transform().SetLocalPosition(itemSpawnPosition);
        SetTrigger("Idle");
    }
}

void FishNetScript::OnApplicationPause(bool /*paused*/) {
    isHoldingItem = false;
    OnHoldEnd();
}

void FishNetScript::BackOutOfTank() {
    if (engine::GameObject* parent = firstParent_.Get()) {
        transform().SetParent(&parent->transform(), true);
    }
    SetDrawingOrder(6);
    netInsideTank = false;
    if (engine::Collider2D* tank = insideTankCollider2D.Get()) {
        // Counterpart of TouchTank, which disables this collider while the net is inside.
        tank->SetEnabled(true);
    }
}

void FishNetScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (finished_) {
        return;
    }
    engine::GameObject& touched = other.gameObject();
    if (touched.name() == "ColliderHolder") {
        TouchTank(touched);
    } else if (touched.name() == "HelpTank") {
        TouchSpareTank();
    } else if (touched.CompareTag("Fish") && fishesOut && netInsideTank && !fishInsideNet) {
        // Set at once, although the fish is hung up only 0.3 s later, so a second fish touched in
        // between is ignored.
        fishInsideNet = true;
        currentFish = &touched;
        SetTrigger("CatchingFish");
        Invoke("CatchFish", 0.3f);
    }
}

void FishNetScript::TouchTank(engine::GameObject& holder) {
    engine::Transform* inside = holder.transform().parent();
    if (fishesOut) {
        if (!fishInsideNet && !netInsideTank && isHoldingItem && inside != nullptr) {
            transform().SetParent(inside, true);
            // As the last child the net leaves the indices of the deco places alone, which
            // CleaningTutorial::CurrentObject relies on.
            transform().SetAsLastSibling();
            netInsideTank = true;
            // Between the fish at -2 and the tank picture at 1, so the net shows behind the glass.
            SetDrawingOrder(-1);
            SetTrigger("NetInside");
            if (engine::Collider2D* tank = insideTankCollider2D.Get()) {
                tank->SetEnabled(false);
            }
        }
        return;
    }
    if (fishInsideNet && currentFish && inside != nullptr) {
        // The holder only senses; its parent is the object fish live under, so that becomes the
        // destination.
        tank_ = &inside->gameObject();
        SetTrigger("ReleasingFish");
        Invoke("ReleaseFish", 0.6f);
        return;
    }
    CheckAllMoved();
}

void FishNetScript::TouchSpareTank() {
    engine::GameObject* spare = helpTankCollider2D ? &helpTankCollider2D->gameObject() : nullptr;
    if (fishesOut) {
        // While CatchFish is still pending the fish is not in the net yet, so there is nothing to
        // release.
        if (fishInsideNet && currentFish && !IsInvoking("CatchFish") && spare != nullptr) {
            LetGo();
            tank_ = spare;
            SetTrigger("ReleasingFish");
            Invoke("ReleaseFish", 0.6f);
            return;
        }
        CheckAllMoved();
        return;
    }
    CleaningManager* manager = Manager();
    if (fishInsideNet || manager == nullptr ||
        fishCounter >= static_cast<int>(manager->fishes.size()) || spare == nullptr) {
        CheckAllMoved();
        return;
    }
    LetGo();
    fishInsideNet = true;
    // fishCounter doubles as the index: after two releases it is 2 and the third fish is taken.
    // The check above keeps it below the size of the list.
    currentFish = manager->fishes[static_cast<std::size_t>(fishCounter)];
    SetDrawingOrder(-1);
    SetTrigger("CatchingFish");
    Invoke("CatchFish", 0.4f);
    if (engine::Collider2D* collider = helpTankCollider2D.Get()) {
        // Stays off until ReleaseFish, so the net cannot touch the spare tank again while it
        // carries this fish.
        collider->SetEnabled(false);
    }
    TutorialTarget(0);
}

void FishNetScript::CatchFish() {
    engine::GameObject* fish = currentFish.Get();
    if (fish == nullptr) {
        // The fish is gone, so the net counts as empty and can catch another.
        fishInsideNet = false;
        return;
    }
    if (auto* swimming = fish->GetComponent<ObjectMovementScript>()) {
        swimming->SetSwimming(false);
    }
    if (auto* collider = fish->GetComponent<engine::Collider2D>()) {
        // A hanging fish must not set off contacts; ReleaseFishInto enables the collider again.
        collider->SetEnabled(false);
    }
    engine::GameObject* holder = fishHolder ? fishHolder.Get() : &gameObject();
    fish->transform().SetParent(&holder->transform(), false);
    fish->transform().SetLocalPosition({});
    fish->transform().SetLocalRotation(0.0f);
    SetDrawingOrder(6);
    // One above the net's 6, so the fish is drawn over the net that holds it.
    SetFishOrder(*fish, 7);
    if (fishesOut) {
        // Enabling the tank's collider here does not pull the net back in: TouchTank refuses while
        // fishInsideNet is set.
        BackOutOfTank();
        TutorialTarget(1);
    }
}

void FishNetScript::ReleaseFish() {
    engine::GameObject* fish = currentFish.Get();
    engine::GameObject* tank = tank_.Get();
    if (fish != nullptr && tank != nullptr) {
        ReleaseFishInto(*fish, *tank);
    }
    currentFish = nullptr;
    fishInsideNet = false;
    // Counted even when the fish or the tank no longer exists; otherwise the total would not be
    // reached and the phase could not end.
    ++fishCounter;
    SetTrigger("Idle");
    if (fishesOut) {
        if (engine::Collider2D* collider = insideTankCollider2D.Get()) {
            collider->SetEnabled(true);
        }
        TutorialTarget(0);
        CheckAllMoved();
    } else {
        if (engine::Collider2D* collider = helpTankCollider2D.Get()) {
            collider->SetEnabled(true);
        }
        TutorialTarget(1);
        CheckAllMoved();
    }
}

void FishNetScript::CheckAllMoved() {
    CleaningManager* manager = Manager();
    // Several contacts call this on mere suspicion; it goes on only once per half, with four fish
    // when the counter is 4.
    if (finished_ || manager == nullptr || fishCounter < static_cast<int>(manager->fishes.size())) {
        return;
    }
    finished_ = true;
    LetGo();
    SetColliderEnabled(false);
    // Has to come before the Invoke at the end, or it would cancel the change of screen as well.
    CancelInvoke();
    if (fishesOut && manager->playerObjects[3]) {
        if (auto* bucket = manager->playerObjects[3]->GetComponent<engine::Animator>()) {
            bucket->Play("BucketArrive");
        }
    }
    if (engine::Transform* motion = transform().GetChild(0)) {
        if (auto* animator = motion->gameObject().GetComponent<engine::Animator>()) {
            animator->SetBool("NetAway", true);
        }
    }
    Invoke("SetNextScreen", fishesOut ? 1.0f : 0.8f);
}

void FishNetScript::SetNextScreen() {
    fishCounter = 0;
    if (CleaningManager* manager = Manager()) {
        manager->activateNextScreen();
    }
    if (fishesOut) {
        // Only the flag changes here; the refilling itself begins when the net is enabled again.
        fishesOut = false;
    } else {
        engine::Log::Write("Game Over");
        const AquariumState& state = GlobalVariables::State(engine());
        const int reward = state.coinsRewardCleaning;
        const int total = EarnCoins(engine(), reward);
        if (auto* menus = engine().FindObjectOfType<MenuManager>()) {
            menus->ShowPopUpMessage(
                "Success!", "You have earned " + std::to_string(reward) +
                                " coins. Now you have: " + std::to_string(total) + " coins.");
        }
        FlyCoinsToCounter(engine(), reward, total);
        if (CleaningTutorial* hand = tutorial.Get()) {
            hand->gameObject().SetActive(false);
        }
        if (sparkles) {
            sparkles->SetActive(true);
        }
    }
    if (engine::Transform* motion = transform().GetChild(0)) {
        if (auto* animator = motion->gameObject().GetComponent<engine::Animator>()) {
            // Cleared while the object is still active, so the net does not start its next use
            // with the flag set.
            animator->SetBool("NetAway", false);
        }
    }
    gameObject().SetActive(false);
}

const engine::MessageTable& FishNetScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The names have to match the strings given to Invoke and IsInvoking in this class.
        t.On("CatchFish", &FishNetScript::CatchFish);
        t.On("ReleaseFish", &FishNetScript::ReleaseFish);
        t.On("SetNextScreen", &FishNetScript::SetNextScreen);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
