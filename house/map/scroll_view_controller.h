// ScrollViewController: drag-to-scroll for a strip of buttons, with a fling on release and a
// snap to the nearest child; ScrollViewControllerOthers forwards the drags of child objects to it.
//
// The content (`scrollView`) glides every frame toward `endPos`; pointer drags on the
// controller's object move `endPos` along the strip's axis. Nothing scrolls until Init gives the
// start position and the number of buttons. Without `scrollView` every operation does nothing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Camera;
}

class ScrollViewController : public engine::Component, public engine::PointerHandler {
  public:
    enum class State { Init = 0, Stay = 1, Moving = 2 };

    engine::Ref<engine::GameObject> scrollView;
    bool centerOfChild = false;
    bool locked = false;
    bool horizontal = true;
    bool centeredOnStart = false;
    bool hasSpace = false;
    bool disableScroll = false;
    State state = State::Init;

    float speed = 0.2f;
    float scrollSpeed = 5.0f;
    float thersholdX = 1.6f;
    float thersholdY = 1.0f;
    float difrenceX = 0.0f;
    float difrenceY = 0.0f;
    engine::Vec2 min, max;
    engine::Vec2 lastMousePos, firstMousePos;
    float firstMousePosTime = 0.0f;
    engine::Vec2 endPos;
    engine::Ref<engine::Camera> myCamera;

    void OnEnable() override;
    void LateUpdate() override;

    // Places the content at `startPos` and measures the strip of `childCount` buttons from the
    // spacing of its first two children; `isDisable` turns scrolling off.
    void Init(engine::Vec2 startPos, int childCount, bool isDisable);
    // Snaps the target to the child nearest to the content's position.
    void NextMove();
    void SetSpeedNormal();
    // The world point under the window point `screen`.
    engine::Vec2 ConvertScreenToWorldPos(engine::Vec2 screen) const;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "ScrollViewController"; }

  private:
    engine::Vec2 ContentPosition() const;
    void PlaceContent(engine::Vec2 position);
    // `position` moved to `target` along the strip's axis only, clamped when `locked`.
    engine::Vec2 AlongAxis(engine::Vec2 position, engine::Vec2 target) const;
    engine::Vec2 Clamped(engine::Vec2 target) const;
};

class ScrollViewControllerOthers : public engine::Component, public engine::PointerHandler {
  public:
    engine::Ref<ScrollViewController> use;

    void Awake() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    std::string TypeName() const override { return "ScrollViewControllerOthers"; }
};
