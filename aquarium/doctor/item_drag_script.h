// Aquarium::ItemDragScript: a medical item of the fish doctor that the finger carries.
//
// It follows the finger by the aquarium's drag-following rule, its height capped at the world
// height of "Canvas/TopLimit" (or `topLimitTransform`), grows to `scaleVector` while held when
// `scaleWhenGrabbed`, and glides back home when let go (or when the app pauses). Items are not
// picked up while DoctorItemsDraggable says no, nor once they are finished. The item kinds
// (HoldItemOverItem, TapingItem) hear about the hold through OnGrab / OnRelease.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace Aquarium {

class ItemDragScript : public engine::Component, public engine::PointerHandler {
  public:
    float draggingSpeed = 14.0f;
    engine::Vec2 offsetVector{};
    bool scaleWhenGrabbed = true;
    engine::Vec2 scaleVector{1.15f, 1.15f};
    bool returnToStartPosition = true;
    engine::Ref<engine::GameObject> topLimitTransform;
    bool dragEnabled = true;  // off for good once the item is finished

    std::function<void()> OnPress;  // every touch, picked up or not
    std::function<void()> OnGrab;
    std::function<void()> OnRelease;
    std::function<void()> OnHome;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;

    bool held() const { return held_; }
    // The finger's point in design pixels while held.
    engine::Vec2 finger() const { return finger_; }
    // Lets go at once (the finger may stay down) and sends the item home.
    void Drop();
    // Stops where it is, still not held (a tapping item settling on its spot).
    void Park();
    void GoHome() { returning_ = returnToStartPosition; }
    engine::Vec2 home() const { return home_; }

    std::string TypeName() const override { return "Aquarium.ItemDragScript"; }

  private:
    bool held_ = false;
    bool returning_ = false;
    engine::Vec2 finger_{};
    engine::Vec2 grabOffset_{};
    engine::Vec2 home_{};
    engine::Vec2 restingScale_{1.0f, 1.0f};
};

}  // namespace Aquarium
