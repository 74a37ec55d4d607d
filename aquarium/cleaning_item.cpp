/*
 * Drags a held object after the finger and lets a dropped tool glide home. The pointer handlers
 * record the finger, the grab offset and a few flags and call the hold hooks; Update does the
 * moving, through Follow during a hold and GlideToTray after one. Subclasses steer the motion
 * through the virtual methods that Update and Follow ask on each frame of a hold.
 */
#include "aquarium/cleaning_item.h"

#include <algorithm>

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/cleaning/cleaning_tutorial.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Aquarium {

namespace {

constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;
constexpr float kPixelsPerUnit = 108.0f;
// A tool gliding back this close to the tray is put on it.
constexpr float kTraySnap = 0.2f;

}  // namespace

// Design points count from the screen's corner, world points from its centre: (960, 540) becomes
// (0, 0) and (1920, 1080) about (8.89, 5).
engine::Vec2 DesignToWorld(engine::Vec2 design) {
    return {(design.x - kDesignWidth / 2) / kPixelsPerUnit,
            (design.y - kDesignHeight / 2) / kPixelsPerUnit};
}

engine::Vec2 WorldToDesign(engine::Vec2 world) {
    return {world.x * kPixelsPerUnit + kDesignWidth / 2,
            world.y * kPixelsPerUnit + kDesignHeight / 2};
}

void CleaningItem::OnPointerDown(engine::PointerEvent& event) {
    fingerDown_ = true;
    ignoreFinger_ = false;
    fingerDesign_ = event.position;
    // Kept, so the object stays under the finger where it was grabbed.
    grabOffset_ = transform().position() - event.worldPosition;
    isHoldingItem = true;
    returning_ = false;
    OnHoldStart();
}

void CleaningItem::OnDrag(engine::PointerEvent& event) {
    fingerDesign_ = event.position;
}

void CleaningItem::OnPointerUp(engine::PointerEvent& /*event*/) {
    fingerDown_ = false;
    // Read before the flags are cleared below. After LetGo it is false, so lifting the finger then
    // neither calls OnHoldEnd nor starts the glide to the tray.
    const bool wasHolding = isHoldingItem && !ignoreFinger_;
    ignoreFinger_ = false;
    isHoldingItem = false;
    if (wasHolding) {
        OnHoldEnd();
        returning_ = returnsToTray;
    }
}

void CleaningItem::LetGo() {
    isHoldingItem = false;
    ignoreFinger_ = fingerDown_;
}

void CleaningItem::Update() {
    if (isHoldingItem && !ignoreFinger_ && MayFollow()) {
        Follow();
        return;
    }
    if (returning_ && !isHoldingItem && !isAnimating) {
        GlideToTray();
    }
}

void CleaningItem::GlideToTray() {
    const CleaningManager* manager = Manager();
    if (manager == nullptr) {
        returning_ = false;
        return;
    }
    const engine::Vec2 tray = manager->itemSpawnPosition;
    const engine::Vec2 from = transform().localPosition();
    if ((tray - from).Length() < kTraySnap) {
        transform().SetLocalPosition(tray);
        returning_ = false;
        return;
    }
    // A share of the remaining way, so the steps shrink and the snap above is what ends the glide.
    // At speed 12 and 60 frames per second it is 12 / 60 / 1.5, about 0.13 a frame.
    const float fraction = std::clamp(draggingSpeed * engine().time().deltaTime / 1.5f, 0.0f, 1.0f);
    transform().SetLocalPosition(from + (tray - from) * fraction);
}

float CleaningItem::FollowFraction() const {
    return draggingSpeed * engine().time().deltaTime;
}

void CleaningItem::Follow() {
    engine::Vec2 design = ClampDesignPoint(fingerDesign_ + offsetVector);
    // Capped after ClampDesignPoint, so a subclass cannot lift the point past the marker: 0.7
    // gives 756 design pixels, world y 2. The grab offset is added later and may still put the
    // object higher.
    design.y = std::min(design.y, topMarker * kDesignHeight);
    const engine::Vec2 goal = DesignToWorld(design) + grabOffset_;
    // A long frame can give more than 1, for example 12 * 0.2 s = 2.4; the clamp then lands the
    // object on the goal instead of past it.
    const float fraction = std::clamp(FollowFraction(), 0.0f, 1.0f);
    const engine::Vec2 from = transform().position();
    transform().SetPosition(from + (goal - from) * fraction);
}

void CleaningItem::SetDrawingOrder(int order) {
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingOrder = order;
    }
}

void CleaningItem::SetColliderEnabled(bool enabled) {
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(enabled);
    }
}

void CleaningItem::TutorialTarget(int target) {
    if (CleaningTutorial* hand = tutorial.Get()) {
        hand->SetTarget(target);
    }
}

void CleaningItem::TutorialDecosMode(bool on) {
    if (CleaningTutorial* hand = tutorial.Get()) {
        hand->decosMode = on;
    }
}

CleaningManager* CleaningItem::Manager() const {
    return engine().FindObjectOfType<CleaningManager>(true);
}

}  // namespace Aquarium
