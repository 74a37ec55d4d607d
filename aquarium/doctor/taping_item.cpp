/*
 * Carries one item through a cycle of drag, settle, tap and return, repeated until each drawn spot
 * is done. Awake picks the spots, and Start hooks the drag script's callbacks, which drive the
 * hints and the taps. Update watches a held item and hands over to the Settle routine on contact;
 * Settle opens tapping, and CountTap either reopens it or closes the spot. The index saved in
 * spot_ links the two routines, while readyForTapping and canTap decide which input counts at any
 * moment.
 */
#include "aquarium/doctor/taping_item.h"

#include <algorithm>

#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/item_drag_script.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/menu_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

namespace Aquarium {

namespace {

// A missing object, animator or state is silently skipped, so state names built from object names
// need not exist on every prefab.
void PlayOn(engine::GameObject* object, const std::string& state) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && animator->HasState(state)) {
        animator->Play(state);
    }
}

}  // namespace

void TapingItem::Awake() {
    for (auto& hint : allIndicatorImagesObjectHolders) {
        if (hint) {
            hint->SetActive(false);
        }
    }
    const std::vector<int> drawn = DrawSpots(engine(), static_cast<int>(allTargetItems.size()),
                                             targetItemsCountMin, targetItemsCountMax);
    for (const int index : drawn) {
        targetItems.push_back(allTargetItems[static_cast<std::size_t>(index)]);
        // targetItems, hints_ and itemsDone share one index, so a spot without an indicator gets
        // an empty Ref instead of being left out.
        hints_.push_back(static_cast<std::size_t>(index) < allIndicatorImagesObjectHolders.size()
                             ? allIndicatorImagesObjectHolders[static_cast<std::size_t>(index)]
                             : engine::Ref<engine::GameObject>());
        itemsDone.push_back(false);
    }
    if (tappingAnimationHolder) {
        tappingAnimationHolder->SetActive(false);
    }
}

void TapingItem::Start() {
    if (ItemDragScript* drag = Drag()) {
        drag->OnGrab = [this] { OnGrab(); };
        drag->OnRelease = [this] { OnRelease(); };
        drag->OnPress = [this] { Tap(); };
    }
}

ItemDragScript* TapingItem::Drag() const {
    return gameObject().GetComponent<ItemDragScript>();
}

bool TapingItem::finished() const {
    // all_of is true for an empty range; the first test keeps an item with no drawn spots from
    // counting as finished.
    return !itemsDone.empty() &&
           std::all_of(itemsDone.begin(), itemsDone.end(), [](bool done) { return done; });
}

engine::GameObject* TapingItem::NextSpot() const {
    for (std::size_t i = 0; i < targetItems.size(); ++i) {
        if (!itemsDone[i] && targetItems[i]) {
            return targetItems[i].Get();
        }
    }
    return nullptr;
}

void TapingItem::ShowHints(bool shown) {
    for (std::size_t i = 0; i < hints_.size(); ++i) {
        if (hints_[i]) {
            hints_[i]->SetActive(shown && !itemsDone[i]);
        }
    }
}

void TapingItem::OnGrab() {
    if (!readyForTapping) {
        ShowHints(true);
    }
}

void TapingItem::OnRelease() {
    ShowHints(false);
}

void TapingItem::Update() {
    ItemDragScript* drag = Drag();
    // readyForTapping turns true only at the end of Settle, so during the glide it is held() that
    // must keep a second Settle from starting.
    if (drag == nullptr || !drag->held() || readyForTapping || finished()) {
        return;
    }
    for (std::size_t i = 0; i < targetItems.size(); ++i) {
        engine::GameObject* spot = targetItems[i].Get();
        if (!itemsDone[i] && spot != nullptr && ItemOverSpot(gameObject(), *spot)) {
            ShowHints(false);
            drag->Park();
            StartRoutine(Settle(static_cast<int>(i)));
            return;
        }
    }
}

engine::Routine TapingItem::Settle(int spot) {
    spot_ = spot;
    DoctorState& state = DoctorStateOf(engine());
    state.tutorialPaused = true;
    state.dragStopped = true;
    engine::GameObject* target = targetItems[static_cast<std::size_t>(spot)].Get();
    // Each 0.02 s step covers a fifth of the remaining distance, so the item slows as it nears.
    // From 1 unit away it goes 0.8, 0.64 and so on, dropping under 0.1 after 11 steps; the snap
    // below closes the rest.
    while (target != nullptr &&
           (target->transform().position() - transform().position()).Length() > 0.1f) {
        co_await engine::Wait(0.02f);
        const engine::Vec2 from = transform().position();
        transform().SetPosition(from + (target->transform().position() - from) * 0.2f);
    }
    if (target != nullptr) {
        transform().SetPosition(target->transform().position());
        if (engine::Transform* holder = target->transform().Find("AnimationHolder")) {
            PlayOn(&holder->gameObject(), target->name() + "Active");
        }
    }
    readyForTapping = true;
    canTap = true;
    tapsOnItem = 0;
    if (tappingAnimationHolder) {
        tappingAnimationHolder->SetActive(true);
    }
}

void TapingItem::Tap() {
    if (!readyForTapping || !canTap) {
        return;
    }
    // Locks out further presses until CountTap has counted this one, so fast tapping cannot start
    // overlapping counts.
    canTap = false;
    if (!itemSound.empty()) {
        SendAquariumSound(engine(), "Play_" + itemSound);
    }
    engine::GameObject* picture =
        transform().GetChild(0) ? &transform().GetChild(0)->gameObject() : nullptr;
    // The count rises only after the wait in CountTap, hence the + 1: with tapsNeeded at 3, the
    // final state plays when tapsOnItem is still 2.
    PlayOn(picture,
           tapsOnItem + 1 == tapsNeeded ? gameObject().name() + "TapingFinal" : animationName);
    if (tappingAnimationHolder) {
        tappingAnimationHolder->SetActive(false);
    }
    StartRoutine(CountTap());
}

engine::Routine TapingItem::CountTap() {
    co_await engine::Wait(0.7f);
    ++tapsOnItem;
    if (tapsOnItem < tapsNeeded) {
        canTap = true;
        if (tappingAnimationHolder) {
            tappingAnimationHolder->SetActive(true);
        }
        co_return;
    }
    // canTap stays false from here on; the next Settle sets it again and resets tapsOnItem.
    itemsDone[static_cast<std::size_t>(spot_)] = true;
    readyForTapping = false;
    engine::GameObject* picture =
        transform().GetChild(0) ? &transform().GetChild(0)->gameObject() : nullptr;
    PlayOn(picture, gameObject().name() + "Idle");
    ItemDragScript* drag = Drag();
    if (drag != nullptr) {
        drag->GoHome();
    }
    DoctorState& state = DoctorStateOf(engine());
    // Dragging is released after each spot, but tutorialPaused stays set until the last one is
    // done.
    state.dragStopped = false;
    if (finished()) {
        state.tutorialPaused = false;
        if (drag != nullptr) {
            drag->dragEnabled = false;
        }
        if (engine::GameObject* mark = finishedUsingItemMarkHolder.Get()) {
            mark->SetActive(true);
            PlayOn(mark, "ItemDoneAnimation");
        }
        if (LevelManager* level = LevelManagerOf(engine())) {
            level->ItemFinished();
        }
    }
    if (engine::GameObject* spot = targetItems[static_cast<std::size_t>(spot_)].Get()) {
        if (engine::Transform* particle = spot->transform().Find("ParticleHolder")) {
            // Switching off first makes the activation a real change even when the holder is still
            // active from before.
            particle->gameObject().SetActive(false);
            particle->gameObject().SetActive(true);
        }
    }
}

}  // namespace Aquarium
