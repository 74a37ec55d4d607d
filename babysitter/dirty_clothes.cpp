/*
 * Carries a dirty piece from the pick-up to its end in the basket or back home. OnPointerDown
 * starts the drag and a repeating TestDistance; OnDrag records the wanted position, and Update
 * eases the piece towards it. TestDistance passes a piece near the basket to IntoTheBasket, while
 * a release or a regained focus passes it to MoveBack by way of StartMoveBack. Both hand-overs
 * clear bDrag before they start their routine, so Update stops pulling at a piece that a routine
 * now moves.
 */
#include "babysitter/dirty_clothes.h"

#include <algorithm>
#include <string>

#include "babysitter/items/item_messages.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr const char* kDressingScene = "BabySitterMinigame 1";
constexpr const char* kDiaperScene = "BabySitterMinigame 4";
constexpr float kTestEvery = 0.1f;
constexpr float kFollowRate = 10.0f;
constexpr float kHomeDelay = 0.1f;
constexpr float kHomeSpeed = 10.0f;  // units per second
constexpr float kHomeClose = 0.05f;
// At 4 per second a full fade takes a quarter of a second.
constexpr float kFlowerRate = 4.0f;  // transparency per second
constexpr float kGoneDelay = 0.5f;

void PlayClick(engine::Engine& engine) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->Play_Sound("ButtonClick2");
    }
}

}  // namespace

// Remembers the place and parent that MoveBack restores. Both must be read before the first
// pick-up, which moves the piece under ActiveItemHolder.
void DirtyClothes::Start() {
    StartPosition = transform().position();
    if (engine::Transform* parent = transform().parent()) {
        StartParent = engine::Ref<engine::GameObject>(parent->gameObject());
    }
}

// A piece that is flying home or into the basket is refused. Outside the dressing scene the step
// counter is not consulted, so DirtyItemNo does not limit the pick-up there.
bool DirtyClothes::MayDrag() const {
    if (!bEnableDrag || bSnapToTarget) {
        return false;
    }
    return engine().scenes().ActiveSceneName() != kDressingScene ||
           DirtyItemNo == MinigameController::CompletedActionNo(engine());
}

void DirtyClothes::OnPointerDown(engine::PointerEvent& event) {
    if (bDrag || !MayDrag()) {
        return;
    }
    bDrag = true;
    // Keeps the distance between finger and piece, so the piece does not jump to centre itself
    // under the finger.
    grabOffset_ = transform().position() - event.worldPosition;
    dragTarget_ = transform().position();
    if (ActiveItemHolder) {
        transform().SetParent(&ActiveItemHolder->transform(), true);
    }
    InvokeRepeating("TestDistance", 0.0f, kTestEvery);
    if (Flower) {
        // Stops a fade still running from an earlier release; otherwise two routines would pull
        // the same alpha in opposite directions.
        if (flowerFade_ != engine::RoutineId{}) {
            StopRoutine(flowerFade_);
        }
        flowerFade_ = StartRoutine(FadeFlower(true));
    }
    PlayClick(engine());
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
}

void DirtyClothes::OnDrag(engine::PointerEvent& event) {
    if (!bDrag) {
        return;
    }
    engine::Vec2 target = event.worldPosition + grabOffset_;
    if (TestTopMovementLimit && TopMovementLimit) {
        // The height of the test object above the piece's own position. With the test object 2
        // units above the piece and the limit at y = 4, the target is held to y = 2 at most.
        const float top = TestTopMovementLimit->transform().position().y - transform().position().y;
        target.y = std::min(target.y, TopMovementLimit->transform().position().y - top);
    }
    dragTarget_ = target;
}

void DirtyClothes::Update() {
    if (!bDrag) {
        return;
    }
    const float dt = engine().time().deltaTime;
    engine::Vec2 now = transform().position();
    // Two easing steps run one after the other on the same gap. At 60 frames per second and
    // mouseFollowSpeed 10 each closes a sixth of it, which leaves 25/36, so the piece covers about
    // 31 percent per frame. The clamp keeps a long frame from carrying it past the target.
    now = now + (dragTarget_ - now) * std::clamp(kFollowRate * dt, 0.0f, 1.0f);
    now = now +
          (dragTarget_ - now) * std::clamp(static_cast<float>(mouseFollowSpeed) * dt, 0.0f, 1.0f);
    transform().SetPosition(now);
}

void DirtyClothes::TestDistance() {
    if (!TargetPoint || bSnapToTarget) {
        return;
    }
    const engine::Vec2 test =
        TestPoint ? TestPoint->transform().position() : transform().position();
    if (Distance(test, TargetPoint->transform().position()) >= SnapDistance) {
        return;
    }
    bDrag = false;
    if (bMovingBack) {
        return;
    }
    // Set before the flight starts: from here on OnPointerUp and MayDrag refuse the piece, so
    // lifting the finger cannot send it home in mid-flight.
    bSnapToTarget = true;
    bEnableDrag = false;
    CancelInvoke("TestDistance");
    // The animator is looked up on the target point's parent, so the point must be a direct child
    // of the basket. Without a parent or an animator the piece still flies in.
    if (engine::Transform* basket = TargetPoint->transform().parent()) {
        if (auto* animator = basket->gameObject().GetComponent<engine::Animator>()) {
            animator->Play("Basket", -1, 0.0f);
        }
    }
    PlayClick(engine());
    StartRoutine(IntoTheBasket());
}

// Moves and shrinks the piece over one second of fixed time. The pull towards the target reaches
// its full strength at t = 0.5, when the piece sits on the target at half its size; the second
// half only shrinks it. If the target disappears the loop ends early, but the step is still
// reported.
engine::Routine DirtyClothes::IntoTheBasket() {
    const engine::Vec2 scale = transform().localScale();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::FixedStep();
        t += engine().time().fixedDeltaTime;
        if (!TargetPoint) {
            break;
        }
        const engine::Vec2 now = transform().position();
        transform().SetPosition(now + (TargetPoint->transform().position() - now) *
                                          std::clamp(2.0f * t, 0.0f, 1.0f));
        transform().SetLocalScale(scale * (1.0f - std::clamp(t, 0.0f, 1.0f)));
    }
    SendToController(engine(), "DirtyClothesInBasket", DirtyItemNo);
    engine().Destroy(&gameObject(), kGoneDelay);
}

void DirtyClothes::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (!bDrag || bSnapToTarget || !MayDrag()) {
        return;
    }
    StartMoveBack();
}

// The release may never arrive when the application loses focus during a drag, so a piece still
// held on return is sent home.
void DirtyClothes::OnApplicationFocus(bool focused) {
    if (focused && bDrag) {
        StartMoveBack();
    }
}

// Dragging stays disabled until MoveBack has finished, so the piece cannot be caught on its way.
void DirtyClothes::StartMoveBack() {
    CancelInvoke("TestDistance");
    bDrag = false;
    bEnableDrag = false;
    StartRoutine(MoveBack());
}

// Looks at the flags again after one fixed step, because the state may have changed since the
// call. A piece that has snapped keeps its drag disabled.
engine::Routine DirtyClothes::MoveBack() {
    co_await engine::FixedStep();
    if (bMovingBack || bSnapToTarget) {
        bEnableDrag = !bSnapToTarget;
        co_return;
    }
    bMovingBack = true;
    co_await engine::Wait(kHomeDelay);
    while (Distance(transform().position(), StartPosition) > kHomeClose) {
        const engine::Vec2 now = transform().position();
        const engine::Vec2 way = StartPosition - now;
        const float step = kHomeSpeed * engine().time().deltaTime;
        const float length = Distance(now, StartPosition);
        // The last step lands exactly on the start position instead of overshooting it. At 10
        // units per second a piece 3 units away needs about 0.3 s after the 0.1 s delay.
        transform().SetPosition(length <= step ? StartPosition : now + way * (step / length));
        co_await engine::NextFrame();
    }
    if (StartParent) {
        transform().SetParent(&StartParent->transform(), true);
    }
    // Set after the change of parent, so the piece ends exactly at its remembered world position.
    transform().SetPosition(StartPosition);
    bMovingBack = false;
    bEnableDrag = true;
    // In the dressing scene only piece 1 brings the flower down again; in the diaper scene any
    // piece that has one does.
    const bool uncovers =
        engine().scenes().ActiveSceneName() == kDiaperScene ||
        (engine().scenes().ActiveSceneName() == kDressingScene && DirtyItemNo == 1);
    if (Flower && uncovers) {
        if (flowerFade_ != engine::RoutineId{}) {
            StopRoutine(flowerFade_);
        }
        flowerFade_ = StartRoutine(FadeFlower(false));
    }
}

// Starts from the image's present alpha, so a fade that replaces an unfinished one goes on from
// there without a jump. The flower is tested again after each frame because it may be destroyed
// meanwhile. Faded out, it stays active and merely transparent.
engine::Routine DirtyClothes::FadeFlower(bool in) {
    auto* image = Flower ? Flower->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
        co_return;
    }
    Flower->SetActive(true);
    float alpha = image->color.a;
    while (in ? alpha < 1.0f : alpha > 0.0f) {
        co_await engine::NextFrame();
        if (!Flower) {
            co_return;
        }
        const float step = kFlowerRate * engine().time().deltaTime;
        alpha = std::clamp(in ? alpha + step : alpha - step, 0.0f, 1.0f);
        image->color = image->color.WithAlpha(alpha);
    }
}

const engine::MessageTable& DirtyClothes::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The name must stay equal to the string given to InvokeRepeating and CancelInvoke.
        t.On("TestDistance", &DirtyClothes::TestDistance);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
