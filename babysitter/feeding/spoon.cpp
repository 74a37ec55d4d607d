/*
 * Turns presses and drags into stirring and feeding, as a small state machine. The pointer
 * handlers set the finger's target and the drag state; Update eases the spoon towards that target
 * and runs the stirring clock, while a repeating TestTarget call moves the food between dish,
 * spoon and baby. The end of a drag or of the stirring starts the MoveBack routine, and the last
 * spoonful pins the spoon through LateUpdate instead. Presses are ignored until SetUp has recorded
 * the home position and parent.
 */
#include "babysitter/feeding/spoon.h"

#include <algorithm>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_messages.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr float kSetUpDelay = 0.1f;
constexpr float kTestEvery = 0.1f;
// Share of the remaining gap closed per second of frame time: a 0.02 s frame closes 0.2 of it.
constexpr float kFollowRate = 10.0f;
// Two trips per second, so the slide home takes half a second from wherever it starts.
constexpr float kReturnRate = 2.0f;
constexpr float kStillPause = 0.5f;
constexpr float kStirSeconds = 5.0f;
constexpr float kSmearPerSpoonful = 0.2f;
constexpr float kShrinkPerSpoonful = 1.0f / 25.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void PlaySound(engine::Engine& engine, const char* slot) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->Play_Sound(slot);
    }
}

void StopSound(engine::Engine& engine, const char* slot) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->Stop_Sound(slot);
    }
}

}  // namespace

void Spoon::Awake() {
    if (CleanWithTissue) {
        CleanWithTissue->color = CleanWithTissue->color.WithAlpha(0.0f);
    }
}

void Spoon::Start() {
    StartRoutine(SetUp());
}

engine::Routine Spoon::SetUp() {
    co_await engine::Wait(kSetUpDelay);
    if (engine::GameObject* holder = engine().Find("ActiveItemHolder")) {
        DragItemParent = engine::Ref<engine::GameObject>(holder);
    }
    StartPosition = transform().position();
    if (engine::Transform* parent = transform().parent()) {
        ParentOld = engine::Ref<engine::GameObject>(parent->gameObject());
    }
    if (engine::Transform* point = transform().Find("TestPoint")) {
        TestPoint = engine::Ref<engine::GameObject>(point->gameObject());
    }
    setUp_ = true;
}

void Spoon::OnPointerDown(engine::PointerEvent& event) {
    // A press before set-up must leave here, ahead of StopAllRoutines, which would end the waiting
    // SetUp and leave setUp_ false for good.
    if (!setUp_) {
        return;
    }
    // A small hand grabs the spoon whenever it sees it, also while it slides home: the press
    // takes it from there, and home stays where it was.
    const bool slidingHome = bMovingBack;
    StopAllRoutines();
    // A stopped MoveBack never reaches the line that clears this flag, and StartMoveBack would
    // then refuse to start another slide.
    bMovingBack = false;
    if (!bIskoriscen && !bDrag) {
        bDrag = true;
        if (!slidingHome) {
            StartPosition = transform().position();
        }
        dragTarget_ = BelowTopLimit(engine(), event.worldPosition);
        // A spoon caught while sliding is still under the holder, since MoveBack changes the
        // parent at its end, so this step is skipped for it.
        if (DragItemParent && ParentOld && transform().parent() != &DragItemParent->transform()) {
            DragItemParent->transform().SetPosition(ParentOld->transform().position());
            transform().SetParent(&DragItemParent->transform(), true);
        }
        if (!bMixingFood) {
            InvokeRepeating("TestTarget", kTestEvery, kTestEvery);
            if (babyC) {
                babyC->BabyWaitToEat();
            }
        }
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->PauseTutorial("spoon");
    }
}

void Spoon::OnDrag(engine::PointerEvent& event) {
    if (!bDrag) {
        return;
    }
    dragTarget_ = BelowTopLimit(engine(), event.worldPosition);
    const bool moving = event.delta.x != 0.0f || event.delta.y != 0.0f;
    if (bMixingFood && moving && Near(0, mixDistance)) {
        bMixingFoodStarted = true;
        timeNotMove = 0.0f;
    }
}

void Spoon::Update() {
    if (bDrag) {
        // The clamp keeps a frame longer than 0.1 s from overshooting the finger.
        const float fraction = std::clamp(engine().time().deltaTime * kFollowRate, 0.0f, 1.0f);
        const engine::Vec2 now = transform().position();
        transform().SetPosition(now + (dragTarget_ - now) * fraction);
    }
    if (bMixingFood && bMixingFoodStarted) {
        Stir();
    }
}

void Spoon::LateUpdate() {
    if (bFixAnimationMove) {
        transform().SetPosition(endAnimPos);
    }
}

void Spoon::Stir() {
    if (timeNotMove > kStillPause) {
        StopStirring();
        return;
    }
    const float dt = engine().time().deltaTime;
    timeMixingFood += dt;
    timeNotMove += dt;
    // mixVal is the next whole second to mark: 1 at first, then 2 once the clock has passed 1.
    if (timeMixingFood > mixVal) {
        PlaySound(engine(), "MixingFood");
        mixVal += 1.0f;
        if (MixingFood) {
            const engine::Vec2 scale = MixingFood->transform().localScale();
            MixingFood->transform().SetLocalScale({-scale.x, scale.y});
        }
    }
    if (timeMixingFood < kStirSeconds) {
        return;
    }
    StopStirring();
    // Cleared before the slide, so Update stops pulling towards the finger and the later
    // pointer-up does nothing.
    bDrag = false;
    StartMoveBack();
    SendToController(engine(), "NextPhase", std::string("MixedFood"), true);
}

void Spoon::StopStirring() {
    bMixingFoodStarted = false;
    StopSound(engine(), "MixingFood");
}

engine::Vec2 Spoon::TestPosition() const {
    return TestPoint ? TestPoint->transform().position() : transform().position();
}

// A target that is not set counts as not near. The index must be 0 or 1, the two places in
// TargetPoint.
bool Spoon::Near(int target, float distance) const {
    const auto& point = TargetPoint[static_cast<std::size_t>(target)];
    return point && Distance(TestPosition(), point->transform().position()) < distance;
}

void Spoon::TestTarget() {
    if (bIskoriscen || !bDrag || bMixingFood) {
        return;
    }
    if (spoonTestPoint == SpoonTestPoint::Bowl && Near(0, testDistance)) {
        TakeSpoonful();
    } else if (spoonTestPoint == SpoonTestPoint::Mouth && Near(1, testDistance)) {
        GiveSpoonful();
    }
}

void Spoon::TakeSpoonful() {
    Show(FoodSpoon, true);
    spoonTestPoint = SpoonTestPoint::Mouth;
    if (!FoodBowl) {
        return;
    }
    // feedCount rises only at the mouth, so the load being taken is feedCount + 1. For the third,
    // with feedCount 2, the food sits 3/5 of the way down and its scale is 1 - 3/25 = 0.88.
    const float eaten = static_cast<float>(feedCount + 1) / static_cast<float>(kSpoonfuls);
    if (FoodBowlStartPos && FoodBowlEndPos) {
        const engine::Vec2 from = FoodBowlStartPos->transform().position();
        const engine::Vec2 to = FoodBowlEndPos->transform().position();
        FoodBowl->transform().SetPosition(from + (to - from) * eaten);
    }
    const float scale = 1.0f - static_cast<float>(feedCount + 1) * kShrinkPerSpoonful;
    FoodBowl->transform().SetLocalScale({scale, scale});
    // The fifth load empties the dish while that spoonful is still on its way to the mouth.
    if (feedCount + 1 >= kSpoonfuls) {
        FoodBowl->SetActive(false);
    }
}

void Spoon::GiveSpoonful() {
    Show(FoodSpoon, false);
    spoonTestPoint = SpoonTestPoint::Bowl;
    ++feedCount;
    if (CleanWithTissue) {
        CleanWithTissue->color = CleanWithTissue->color.WithAlpha(
            std::min(1.0f, kSmearPerSpoonful * static_cast<float>(feedCount)));
    }
    if (babyC) {
        babyC->BabyEat();
    }
    if (feedCount < kSpoonfuls) {
        return;
    }
    // Fed: the spoon stays by the mouth until the minigame takes it away.
    bIskoriscen = true;
    // With the drag over and the spoon marked used, pointer-up and returning focus no longer send
    // it home, and LateUpdate holds it at the point stored below.
    bDrag = false;
    CancelInvoke("TestTarget");
    endAnimPos = transform().position();
    bFixAnimationMove = true;
    SendToController(engine(), "NextPhase", std::string("FeedBaby"), true);
}

void Spoon::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (!bIskoriscen && bDrag) {
        LetGo();
    }
}

// A finger lifted while the app was in the background may bring no pointer-up, so a drag still
// open on return is ended here.
void Spoon::OnApplicationFocus(bool focused) {
    if (focused && bDrag && !bIskoriscen) {
        LetGo();
    }
}

void Spoon::LetGo() {
    StopStirring();
    bDrag = false;
    StartMoveBack();
}

void Spoon::StartMoveBack() {
    CancelInvoke("TestTarget");
    if (!bMovingBack) {
        StartRoutine(MoveBack());
    }
}

engine::Routine Spoon::MoveBack() {
    bMovingBack = true;
    co_await engine::EndOfFrame();
    const engine::Vec2 from = transform().position();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        t += kReturnRate * engine().time().deltaTime;
        transform().SetPosition(from + (StartPosition - from) * std::clamp(t, 0.0f, 1.0f));
    }
    if (ParentOld) {
        transform().SetParent(&ParentOld->transform(), true);
    }
    // Set again after the change of parent, so the spoon rests exactly at home whatever the
    // reparenting did to its position.
    transform().SetPosition(StartPosition);
    bMovingBack = false;
}

const engine::MessageTable& Spoon::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TestTarget", &Spoon::TestTarget);
        t.On("StartMoveBack", &Spoon::StartMoveBack);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
