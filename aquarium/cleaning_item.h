// Aquarium::CleaningItem: what every draggable object of the aquarium shares: the finger hold,
// the drag-following rule, the animation flags its tool animations set, and the cleaning
// manager and tutorial it reports to.
//
// Drag following: while the finger holds the object, each frame the finger's point plus
// `offsetVector` (design pixels), capped at `topMarker` of the screen height, is turned into a
// world point, the offset at which the finger grabbed the object is added, and the object moves
// towards it by the fraction FollowFraction() (clamped 0..1).
// A subclass narrows the point (ClampDesignPoint) or the fraction. "Letting go" (LetGo) ends
// the hold while the finger stays down; the object then ignores that finger until it is lifted.
//
// A tool with `returnsToTray` behaves one way wherever it is dropped: lifted off a target, it
// glides back to the tray where the tools arrive (the cleaning manager's itemSpawnPosition), as
// soon as no tool animation holds it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Aquarium {

class CleaningManager;
class CleaningTutorial;

class CleaningItem : public engine::Component, public engine::PointerHandler {
  public:
    float draggingSpeed = 12.0f;
    engine::Vec2 offsetVector{};
    float topMarker = 0.7f;
    engine::Ref<CleaningTutorial> tutorial;
    bool returnsToTray = false;

    bool isHoldingItem = false;
    bool isAnimating = false;
    bool moveTowards = false;
    bool moveBack = false;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void Update() override;

    // Ends the hold; the finger stays down but moves nothing until it is lifted.
    void LetGo();
    // Sorting order of every sprite of the object.
    void SetDrawingOrder(int order);
    void SetColliderEnabled(bool enabled);
    // The tutorial's next target (0 main tank, 1 spare tank, 2 bucket, 3 none); no tutorial:
    // nothing.
    void TutorialTarget(int target);
    void TutorialDecosMode(bool on);

  protected:
    virtual bool MayFollow() const { return true; }
    virtual float FollowFraction() const;
    virtual engine::Vec2 ClampDesignPoint(engine::Vec2 design) const { return design; }
    virtual void OnHoldStart() {}
    virtual void OnHoldEnd() {}
    CleaningManager* Manager() const;

  private:
    void Follow();
    void GlideToTray();

    bool fingerDown_ = false;
    bool ignoreFinger_ = false;
    bool returning_ = false;
    engine::Vec2 fingerDesign_{};
    engine::Vec2 grabOffset_{};
};

// The world point under the design pixel `design` for the scene's main camera (at the origin,
// 108 design pixels per world unit).
engine::Vec2 DesignToWorld(engine::Vec2 design);
engine::Vec2 WorldToDesign(engine::Vec2 world);

}  // namespace Aquarium
