/*
 * Moves a dragged item and decides what happens when it is let go or comes near a target. Pointer
 * events only set dragTarget_ and the flags, while Update does the moving; TestTarget then starts
 * either SnapToTarget or MoveBack as a routine. bDrag, bMovingBack, bIskoriscen and
 * bAnimationActive keep these stages apart, and OneItemEnabledNo is shared by all items of an
 * engine. A press stops the item's running routines, so a stage that must finish sets its flag
 * before it first waits.
 */
#include "babysitter/items/drag_item.h"

#include <algorithm>
#include <cmath>

#include "babysitter/items/item_messages.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

struct DragItemStatics {
    // -1 leaves every item free to be picked up.
    int OneItemEnabledNo = -1;
};

constexpr float kSetUpDelay = 0.1f;
constexpr float kTestEvery = 0.1f;
// The share of the remaining way covered per second: a frame of 0.02 s closes 0.2 of the gap.
constexpr float kFollowRate = 10.0f;
constexpr float kActionDelay = 0.1f;
// Counted from the start of the animation, so for pouring kinds it includes kActionDelay.
constexpr float kReturnDelay = 1.3f;
constexpr float kBlenderArrive = 0.2f;
constexpr float kBlenderLost = 20.0f;

// Kinds whose pick-up ends the tutorial hint; other kinds leave it running.
bool StopsTheHint(const std::string& kind) {
    return kind == "FruitBlender" || kind == "BlenderTop" || kind == "Milk" || kind == "Cereal" ||
           kind == "FruitBowl" || kind == "TissueClean";
}

}  // namespace

int& DragItem::OneItemEnabledNo(engine::Engine& engine) {
    return PerEngineState<DragItemStatics>(engine).OneItemEnabledNo;
}

void DragItem::Start() {
    StartRoutine(SetUp());
}

engine::Routine DragItem::SetUp() {
    co_await engine::Wait(kSetUpDelay);
    // Without a holder the item is dragged under its own parent.
    if (engine::GameObject* holder = engine().Find("ActiveItemHolder")) {
        DragItemParent = engine::Ref<engine::GameObject>(holder);
    }
    StartPosition = transform().position();
    if (engine::Transform* point = transform().Find("TestPoint")) {
        TestPoint = engine::Ref<engine::GameObject>(point->gameObject());
    }
    if (engine::Transform* parent = transform().parent()) {
        ParentOld = engine::Ref<engine::GameObject>(parent->gameObject());
    }
    bIskoriscen = false;
    // Set last, so no press is accepted before the references above are filled. OnPointerDown
    // returns early until then and so cannot stop this routine halfway.
    setUp_ = true;
}

void DragItem::OnPointerDown(engine::PointerEvent& event) {
    // The bMovingBack test matters because of StopAllRoutines below: cutting MoveBack short would
    // leave that flag set and the item could not be picked up again.
    if (bIskoriscen || bMovingBack || !setUp_) {
        return;
    }
    StopAllRoutines();
    const int enabled = OneItemEnabledNo(engine());
    if ((enabled >= 0 && enabled != ItemNo) || bDrag) {
        return;
    }
    bDrag = true;
    // Home is wherever the item lay at this pick-up, not where it was when the scene started.
    StartPosition = transform().position();
    // Keeps the grip point: an item at (2, 1) pressed at (1.5, 1) gives (0.5, 0), so a finger at
    // (3, 2) asks for (3.5, 2) and the item does not jump to the finger.
    diffPos = transform().position() - event.worldPosition;
    // Without this Update would pull the item towards the target of an earlier drag until the
    // first drag event.
    dragTarget_ = transform().position();
    if (DragItemParent && ParentOld) {
        // The holder is moved before the item becomes its child, so this move does not carry the
        // item along.
        DragItemParent->transform().SetPosition(ParentOld->transform().position());
        transform().SetParent(&DragItemParent->transform(), true);
    }
    if (!bTestOnlyOnEndDrag) {
        InvokeRepeating("TestTarget", kTestEvery, kTestEvery);
    }
    if (animationType == "FruitBlender" && animator) {
        animator->Play("openCover", -1, 0.0f);
    }
    if (StopsTheHint(animationType)) {
        if (Tutorial* hints = Tutorial::Instance(engine())) {
            hints->StopTutorial();
        }
    }
}

void DragItem::OnDrag(engine::PointerEvent& event) {
    if (bDrag) {
        dragTarget_ = BelowTopLimit(engine(), event.worldPosition + diffPos);
    }
}

void DragItem::Update() {
    if (!bDrag) {
        return;
    }
    // The clamp keeps a long frame from overshooting: from 0.1 s on, the item lands exactly on the
    // target.
    const float fraction = std::clamp(engine().time().deltaTime * kFollowRate, 0.0f, 1.0f);
    const engine::Vec2 now = transform().position();
    transform().SetPosition(now + (dragTarget_ - now) * fraction);
}

void DragItem::StopDragging() {
    bDrag = false;
    CancelInvoke("TestTarget");
}

void DragItem::OnPointerUp(engine::PointerEvent& /*event*/) {
    // After a snap in the middle of a drag bDrag is already false, so lifting the finger does not
    // send the item home.
    if (!bDrag) {
        return;
    }
    StopDragging();
    // TestTarget takes over both outcomes here, the snap and the way home.
    if (bTestOnlyOnEndDrag && !bIskoriscen) {
        TestTarget();
        return;
    }
    StartMoveBack();
}

// When focus returns during a drag, the item is treated as let go and slides home without looking
// for a target, so it does not hang in mid-air if the release went unnoticed.
void DragItem::OnApplicationFocus(bool focused) {
    if (focused && bDrag && !bIskoriscen) {
        StopDragging();
        StartMoveBack();
    }
}

engine::Vec2 DragItem::TestPosition() const {
    return TestPoint ? TestPoint->transform().position() : transform().position();
}

void DragItem::TestTarget() {
    if (bIskoriscen || bAnimationActive) {
        return;
    }
    // Starting at testDistance makes it the limit as well as the first value to beat. With 2.5 and
    // targets at 3, 2 and 1.5 the third is chosen; at equal distance the earlier one wins.
    float nearest = testDistance;
    engine::Ref<engine::GameObject> chosen;
    for (std::size_t i = 0; i < TargetPoint.size(); ++i) {
        if (!TargetPoint[i]) {
            continue;
        }
        const float d = Distance(TestPosition(), TargetPoint[i]->transform().position());
        if (d < nearest) {
            nearest = d;
            chosen = TargetPoint[i];
            targetPointIndex = static_cast<int>(i);
        }
    }
    if (chosen) {
        StartRoutine(SnapToTarget(chosen));
        return;
    }
    // When testing repeats during the drag, a miss means nothing yet and the drag goes on.
    if (bTestOnlyOnEndDrag) {
        StartMoveBack();
    }
}

void DragItem::StartMoveBack() {
    CancelInvoke("TestTarget");
    // MoveBack sets the flag itself when it starts; the test keeps a second slide from running
    // beside the first.
    if (!bMovingBack) {
        StartRoutine(MoveBack());
    }
}

// Moves in a straight line at even speed and takes 1 / rate seconds: rate 2 is half a second, rate
// 4 a quarter. The end point is fixed at the call, and the clamp makes the last step land on it.
engine::Routine DragItem::Slide(engine::Vec2 to, float rate) {
    const engine::Vec2 from = transform().position();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::FixedStep();
        t += rate * engine().time().fixedDeltaTime;
        transform().SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }
}

engine::Routine DragItem::MoveBack() {
    bMovingBack = true;
    if (animationType == "FruitBlender" && animator) {
        animator->Play("closeCover", -1, 0.0f);
    }
    co_await engine::EndOfFrame();
    co_await Slide(StartPosition, 2.0f);
    if (ParentOld) {
        transform().SetParent(&ParentOld->transform(), true);
    }
    // Set once more after the change of parent, so the item rests exactly at home.
    transform().SetPosition(StartPosition);
    bMovingBack = false;
}

engine::Routine DragItem::SnapToTarget(engine::Ref<engine::GameObject> point) {
    OneItemEnabledNo(engine()) = 0;
    // Ends the drag before the first wait, so neither Update nor the repeated test acts on the
    // item while it snaps.
    StopDragging();
    co_await engine::EndOfFrame();
    const bool pours = animationType == "Milk" || animationType == "Cereal" ||
                       animationType == "FruitBowl" || animationType == "BlenderTop";
    if (animator && point && animationType == "FruitBlender") {
        co_await IntoTheBlender(point);
        co_return;
    }
    if (!animator || !point || (!pours && animationType != "TissueClean")) {
        co_return;  // other kinds stay where they were let go
    }
    // Marks the item as used before the slide; otherwise a press during it would reach
    // StopAllRoutines and end this routine on the way.
    bIskoriscen = true;
    bAnimationActive = true;
    co_await Slide(point->transform().position(), 2.0f);
    animator->SetEnabled(true);
    if (animationType == "TissueClean") {
        if (engine::GameObject* nose = engine().Find("CleanWithTissue")) {
            engine().Destroy(nose);
        }
        animator->Play("TissueClean", -1, 0.0f);
        co_await engine::Wait(kReturnDelay);
        // The tissue ends here without MoveBack, so it stays at the target.
        bAnimationActive = false;
        SendToController(engine(), "NextPhase", std::string("CleanBaby"), true);
        co_return;
    }
    // The last case needs no test: pours is true at this point, and of its four kinds only
    // "BlenderTop" is left.
    const std::string state = animationType == "Milk"        ? "InsertMilk"
                              : animationType == "Cereal"    ? "InsertCereal"
                              : animationType == "FruitBowl" ? "InsertFruits"
                                                             : "PourMash";
    animator->Play(state, -1, 0.0f);
    co_await engine::Wait(kActionDelay);
    SendToController(engine(), "NextPhase", state, true);
    // 0.1 s before the message and 1.2 s after it make up the full 1.3 s of the animation.
    co_await engine::Wait(kReturnDelay - kActionDelay);
    if (animationType == "BlenderTop") {
        animator->SetEnabled(false);
    }
    bAnimationActive = false;
    // The item goes home, but bIskoriscen stays set, so it can no longer be picked up.
    co_await MoveBack();
}

engine::Routine DragItem::IntoTheBlender(engine::Ref<engine::GameObject> point) {
    // In the blender for good: a touch on it while it lands must not stop its landing.
    bIskoriscen = true;
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound("ShowItem");
    }
    transform().SetParent(&point->transform(), true);
    // A hop in an arc half a unit above the straight way, turning and shrinking as it goes.
    const engine::Vec2 start = transform().position();
    const engine::Vec2 end = point->transform().position();
    const float width = end.x - start.x;
    // A target straight above or below has almost no width to divide by; the slope is then 0 and
    // the loop is skipped, leaving the way to the final slide.
    const float slope = std::abs(width) > 1e-3f ? (end.y - start.y) / width : 0.0f;
    float x = start.x;
    while (std::abs(width) > 1e-3f) {
        const float d = Distance(transform().position(), point->transform().position());
        if (d < kBlenderArrive || d > kBlenderLost) {
            break;
        }
        co_await engine::FixedStep();
        const float step = engine().time().fixedDeltaTime;
        // Two widths a second, so the hop takes about half a second whatever the distance.
        x += width * 2.0f * step;
        const float dx = x - start.x;
        if (std::abs(dx) >= std::abs(width)) {
            break;
        }
        // The last term is the arc. With a width of 4, halfway along dx is 2 and it gives 2 * 2 *
        // 2 / 16 = 0.5; at both ends it is 0. It is positive in either direction, as dx and end.x
        // - x share their sign.
        transform().SetPosition(
            {x, start.y + dx * slope + dx * 2.0f * (end.x - x) / (width * width)});
        transform().SetLocalRotation(transform().localRotation() + 180.0f * step);
        // The scale closes a share of its gap to EndScaleFactor in each step, 0.06 of it at a step
        // of 0.02 s, so it comes near the final size without having to reach it.
        const engine::Vec2 scale = transform().localScale();
        const float k = std::clamp(3.0f * step, 0.0f, 1.0f);
        transform().SetLocalScale(scale +
                                  (engine::Vec2{EndScaleFactor, EndScaleFactor} - scale) * k);
    }
    animator->Play("closeCover", -1, 0.0f);
    // Drops the fruit to one unit below the target point in a quarter of a second, from wherever
    // the hop ended.
    co_await Slide(point->transform().position() + engine::Vec2{0.0f, -1.0f}, 4.0f);
    // Lifts the limit set by SnapToTarget before the minigame is told, so other items can be
    // picked up again by the time it reacts.
    OneItemEnabledNo(engine()) = -1;
    SendToController(engine(), "NextPhase", std::string("FruitBlender"), true);
    co_await engine::Wait(0.2f);
    SendToController(engine(), "ShowChoppedFruitBlender", ItemNo);
    if (transform().childCount() > 0) {
        transform().GetChild(0)->gameObject().SetActive(false);
    }
    engine().Destroy(&gameObject(), 1.0f);
}

const engine::MessageTable& DragItem::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The name given to InvokeRepeating and CancelInvoke; it must stay equal in all three
        // places.
        t.On("TestTarget", &DragItem::TestTarget);
        t.On("StartMoveBack", &DragItem::StartMoveBack);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
