/*
 * Lets the player pull a fish out of the tank and either drop it back or throw it away. The
 * pointer handlers note the finger and whether the fish is held; Update moves the fish and keeps
 * destroyItem current, and OnPointerUp acts on that flag. While held, the fish hangs directly
 * under the canvas, and BackToTank returns it to the tank. A pause of the application ends the
 * hold as a drop outside the trash would.
 */
#include "aquarium/decoration/fish_drag_script.h"

#include <algorithm>

#include "aquarium/cleaning_item.h"
#include "aquarium/decoration/decoration_tutorial.h"
#include "aquarium/global_variables.h"
#include "aquarium/object_movement_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace Aquarium {

namespace {

constexpr const char* kTrash = "Canvas/Footer/Trash";
constexpr const char* kTank = "Canvas/MainFishTank/InsideTank";
constexpr float kDesignHeight = 1080.0f;

void PlayTrash(engine::Engine& engine, const char* state) {
    engine::GameObject* trash = engine.Find(kTrash);
    auto* animator = trash ? trash->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr) {
        animator->Play(state);
    }
}

}  // namespace

void FishDragScript::SetHolding(bool holding) {
    // The animator belongs to the fish's first child, the body, not to the object being dragged.
    engine::Transform* body = transform().GetChild(0);
    auto* animator = body ? body->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr) {
        animator->SetBool("IsHolding", holding);
    }
}

void FishDragScript::OnPointerDown(engine::PointerEvent& event) {
    if (gameObject().tag() == "Fish") {
        if (auto* swimming = gameObject().GetComponent<ObjectMovementScript>()) {
            // Swimming would move the same transform that Follow moves, so it is off for the whole
            // hold.
            swimming->SetSwimming(false);
        }
    }
    held_ = true;
    finger_ = event.position;
    // Over the tank and the catalogues, under the pop-ups.
    if (engine::GameObject* canvas = engine().Find("Canvas")) {
        transform().SetParent(&canvas->transform(), true);
        engine::Transform* popUps = canvas->transform().Find("PopUps");
        // Taking the index of PopUps pushes PopUps one place up: if it was 5, the fish becomes 5
        // and PopUps 6, so it is still drawn later. Without pop-ups the fish goes last.
        transform().SetSiblingIndex(popUps ? popUps->GetSiblingIndex()
                                           : canvas->transform().childCount() - 1);
    }
    SetHolding(true);
}

void FishDragScript::OnDrag(engine::PointerEvent& event) {
    finger_ = event.position;
}

void FishDragScript::Update() {
    if (!held_) {
        return;
    }
    Follow();
    UpdateTrash();
}

void FishDragScript::Follow() {
    engine::Vec2 design = finger_ + offsetVector;
    design.y = std::min(design.y, topMarker * kDesignHeight);
    // Unlike CleaningItem, no grab offset is added, so the fish's own position is drawn to the
    // finger wherever it was touched.
    const engine::Vec2 goal = DesignToWorld(design);
    const float fraction = std::clamp(draggingSpeed * engine().time().deltaTime, 0.0f, 1.0f);
    const engine::Vec2 from = transform().position();
    transform().SetPosition(from + (goal - from) * fraction);
}

void FishDragScript::UpdateTrash() {
    engine::GameObject* trash = engine().Find(kTrash);
    auto* area = trash ? trash->GetComponent<engine::RectTransform>() : nullptr;
    // Either one is enough. The fish trails behind the finger and is held under topMarker, so the
    // finger may be on the trash before the fish is.
    const bool over = area != nullptr && (area->ContainsWorldPoint(transform().position()) ||
                                          area->ContainsWorldPoint(DesignToWorld(finger_)));
    // Only a change goes further, so each animation starts once on entering or leaving and not on
    // every frame.
    if (over == destroyItem) {
        return;
    }
    destroyItem = over;
    PlayTrash(engine(), over ? "TrashScaleUp" : "TrashScaleDown");
}

void FishDragScript::OnPointerUp(engine::PointerEvent& /*event*/) {
    // A hold already ended by OnApplicationPause is over; the lift that follows must not return or
    // destroy the fish again.
    if (!held_) {
        return;
    }
    held_ = false;
    SetHolding(false);
    if (!destroyItem) {
        BackToTank();
        return;
    }
    PlayTrash(engine(), "TrashScaleDown");
    AquariumState& state = GlobalVariables::State(engine());
    // The tutorial's fish was never counted by AddFish, so throwing it away ends the tutorial
    // instead of lowering a count.
    if (state.decoTutorialShown) {
        if (siblingIndex >= 0 && siblingIndex < kFishKinds) {
            // siblingIndex serves as the fish kind here. It is a field of its own, not the
            // transform's place among its siblings, which the press has changed.
            --state.fishIndexes[static_cast<std::size_t>(siblingIndex)];
        }
    } else if (engine::GameObject* tutorial = engine().Find("Canvas/DecorationTutorial")) {
        if (auto* script = tutorial->GetComponent<DecorationTutorial>()) {
            script->EndTutorial();
        }
    }
    engine().Destroy(&gameObject());
}

void FishDragScript::BackToTank() {
    if (engine::GameObject* tank = engine().Find(kTank)) {
        transform().SetParent(&tank->transform(), false);
    }
    auto* swimming = gameObject().GetComponent<ObjectMovementScript>();
    if (swimming != nullptr) {
        // The fish returns to its spawn position, not to where it was dropped. The position is
        // local, so the tank has to be its parent again first.
        transform().SetLocalPosition(swimming->spawnPosition);
        // During the tutorial the fish stays still, so the hand can go on pointing at it.
        if (GlobalVariables::State(engine()).decoTutorialShown) {
            swimming->SetSwimming(true);
            swimming->RandomRedirect();
        }
    }
}

void FishDragScript::OnApplicationPause(bool paused) {
    if (!paused || !held_ || engine().scenes().ActiveSceneName() != "AquariumDecoration") {
        return;
    }
    held_ = false;
    // Cleared so that a fish paused over the trash is kept and the next hold starts undecided.
    destroyItem = false;
    BackToTank();
    SetHolding(false);
}

}  // namespace Aquarium
