// BabySitter::RightMenuItem: a tool taken from the side menu and brought to the baby: the tissue
// (wipes the nose when it snaps there) and the toothbrush (brushes while it stays on the teeth).
//
// Dragging is refused unless the item is enabled and selectable (and, in the diaper minigame,
// when the minigame's step is the item's itemPhaseNo). Every 0.2 s while dragged the item
// measures its distance to TargetPoint: inside SnapDistance a snapping item slides there and
// plays `animationName`; the toothbrush instead adds 0.1 to its progress, brushing (effects,
// the Teeth sound, the baby's brushing flag, the black teeth fading) until the progress reaches
// 3, when the step is done ("CompletedAction"). Leaving the teeth pauses the brushing but keeps
// the progress. Let go, the tissue or brush goes back to the side menu.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace BabySitter {

class BabyController;

class RightMenuItem : public engine::Component, public engine::PointerHandler {
  public:
    bool bDrag = false;
    bool bEnableDrag = true;
    bool bSnapToTarget = false;
    bool bSnaping = false;
    bool bSelectable = true;
    engine::Vec2 dragOffset{};
    engine::Ref<engine::GameObject> StartParent;
    engine::Vec2 StartPosition{};
    engine::Ref<engine::GameObject> ActiveItem;  // the dragged scene object
    engine::Ref<engine::GameObject> ActiveItemHolder;
    float mouseFollowSpeed = 10.0f;
    engine::Ref<engine::GameObject> TargetPoint;
    int itemPhaseNo = 0;
    std::string animationName;
    engine::Ref<engine::Animator> anim;
    float SnapDistance = 2.0f;
    float progres = 0.0f;
    engine::Ref<engine::GameObject> psToothbrush;  // brush effects (shown while brushing)
    engine::Ref<engine::GameObject> psToothbrush2;
    engine::Ref<engine::GameObject> Toothbrush1;
    engine::Ref<engine::GameObject> Toothbrush2;
    engine::Ref<BabyController> babyC;
    engine::Ref<engine::Image> BlackTeeth1;
    engine::Ref<engine::Image> BlackTeeth2;
    engine::Ref<engine::GameObject> psSparklesTeeth;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    // Losing the window's focus during a drag lets go as a release would.
    void OnApplicationFocus(bool focused) override;
    void DistanceTest();
    // The tissue's wiping clip has ended: it fades out and the nose is done.
    void HideTissue();
    bool brushing() const { return brushing_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.RightMenuItem"; }

  private:
    void Release();
    bool Brushes() const { return psToothbrush.Get() != nullptr; }
    void SetBrushing(bool on);
    void StopDragging();
    engine::Routine SnapToTarget();
    engine::Routine HideToothbrushAnim(bool snapped);
    engine::Routine HideTissueAnim(bool snapped);

    engine::Vec2 dragTarget_{};
    bool brushing_ = false;
    bool done_ = false;
};

}  // namespace BabySitter
