// Aquarium::NeedleControls: the sewing game that closes a torn fin.
//
// Shown, it lays the wound out at two random angles (-30..-1 degrees), puts the needle at its
// start and is ready 0.2 s later. While the finger is down the needle follows it (capped at
// `topMarker` of the screen height) and can stitch only while it is within 2 units of the
// finger. A stitch is made when the needle touches a thread's first dot ("Collider<n>1") and
// then its second ("Collider<n>2"); touching the second first does nothing. Every stitch plays
// "FirstStich", "SecondStich" or "ThirdStich" on the wound and "Stiched" on the thread; when
// every thread is stitched the game ends through its ItemGame (which counts it and closes the
// pop-up) and the needle item shows it is done.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Aquarium {

class HoldItemOverItem;

class NeedleControls : public engine::Component {
  public:
    float needleMovementSpeed = 18.0f;
    float topMarker = 0.7f;
    engine::Ref<engine::GameObject> needle;
    engine::Vec2 needleStartPosition{};
    std::vector<engine::Ref<engine::GameObject>> threads;
    int threadsPatched = 0;
    engine::Ref<engine::GameObject> woundAnimationHolder;
    int woundAngle1 = -15;
    int woundAngle2 = -15;
    engine::Ref<HoldItemOverItem> needleItem;
    engine::Ref<engine::GameObject> popUp;  // closed when the fin is sewn
    bool holdingMouseDown = false;
    bool gameStarted = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The stitch progress of thread `n` (0: none, 1: first dot touched, 2: stitched).
    int ThreadState(int n) const;
    std::string TypeName() const override { return "Aquarium.NeedleControls"; }

  private:
    engine::Routine StartGame();
    engine::Routine Finish();
    void Touch(engine::Vec2 tip);
    std::vector<int> progress_;
};

}  // namespace Aquarium
