/*
 * Carries loads between tank and bucket, first emptying the tank and then refilling it.
 * OnTriggerEnter2D drives each trip: one touch takes a load, a touch at the other place drops it,
 * and HalfDone then decides whether Finish ends the phase. TakeLoad changes moveCounter, and the
 * delayed picture and water steps read it later. The counter carries over from one half to the
 * next, while EndHalf flips the direction flag after emptying. Update separately moves the tool
 * through its dip at the tank.
 */
#include "aquarium/cleaning/scoop_tool.h"

#include <algorithm>

#include "aquarium/cleaning/cleaning_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Aquarium {

namespace {

constexpr float kDesignWidth = 1920.0f;
// One trip shifts the level by 1 / 5 = 0.2, so bucketSprites needs six pictures (counter 0 to 5)
// for the tank to run dry exactly when HalfDone ends the emptying.
constexpr float kWaterSteps = 5.0f;

engine::Animator* AnimatorOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// ---- shared trips ---------------------------------------------------------------------------

void ScoopTool::OnEnable() {
    finished_ = false;
    objectFull = false;
    SetColliderEnabled(true);
    // SetNextScreen switches the fill picture off at the end of a phase, so it has to come back on
    // here.
    if (engine::SpriteRenderer* fill = bucketImage.Get()) {
        fill->SetEnabled(true);
    }
    ShowBucketPicture();
    TutorialTarget(Emptying() ? 0 : 2);
}

void ScoopTool::OnApplicationPause(bool /*paused*/) {
    // Without the hold, OnTriggerEnter2D ignores contacts until the tool is picked up again.
    isHoldingItem = false;
}

float ScoopTool::FollowFraction() const {
    return draggingSpeed * 2.0f * engine().time().deltaTime;
}

// Direction and load together pick the action. While emptying, an empty tool loads at the tank and
// a full one unloads at the bucket; while refilling, the places swap. Other pairs do nothing, so
// brushing the same place twice does not count as two trips.
void ScoopTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (finished_ || !isHoldingItem) {
        return;
    }
    const std::string& name = other.gameObject().name();
    const bool tank = name == "ColliderHolder";
    if (!tank && name != "Bucket") {
        return;
    }
    // Aim before TakeLoad or DropLoad starts the animation, so the way back leads to the spot
    // where the tool touched the tank.
    if (tank) {
        AimAtTank();
    }
    if (Emptying() == tank && !objectFull) {
        TakeLoad(tank);
        objectFull = true;
        if (!tank) {
            // Beside the bucket for the scoop; the finger keeps the tool for the way back.
            transform().SetLocalPosition(restPosition);
        }
        TutorialTarget(tank ? 2 : 0);
        return;
    }
    if (Emptying() != tank && objectFull) {
        if (!tank) {
            transform().SetLocalPosition(restPosition);
        }
        DropLoad(tank);
        objectFull = false;
        TutorialTarget(tank ? 2 : 0);
        // On the last trip the counter reaches its end value when the load is taken. Testing after
        // the drop keeps the half from ending with the tool still full.
        if (HalfDone()) {
            Finish();
        }
    }
}

// Fixes start, goal and distance for the whole dip, because the speed is derived from that
// distance. Without a targetTransform aimed_ is false and Update cancels the dip.
void ScoopTool::AimAtTank() {
    aimed_ = targetTransform.Get() != nullptr;
    if (!aimed_) {
        return;
    }
    animStartPos = transform().position();
    target = targetTransform->transform().position() + targetOffsetVector;
    distance = (target - animStartPos).Length();
}

// Moves at most maxStep in a straight line. Landing on the goal once it is within reach prevents
// overshooting and also avoids dividing by a zero length.
void ScoopTool::Step(engine::Vec2 goal, float maxStep) {
    const engine::Vec2 from = transform().position();
    const engine::Vec2 way = goal - from;
    const float length = way.Length();
    transform().SetPosition(length <= maxStep ? goal : from + way * (maxStep / length));
}

void ScoopTool::Update() {
    CleaningItem::Update();
    if (!aimed_) {
        // A pour beside the bucket does not dip anywhere.
        moveTowards = moveBack = false;
        return;
    }
    const engine::Vec2 position = transform().position();
    if (moveTowards) {
        if ((position - target).Length() <= MoveThreshold() || !isAnimating) {
            moveTowards = false;
        } else {
            // Twice the full distance per second gives a dip of about half a second, near or far:
            // a distance of 3 is crossed at 6 units per second.
            Step(target, distance * 2.0f * engine().time().deltaTime);
        }
    } else if (moveBack) {
        if ((position - animStartPos).Length() <= MoveThreshold() || !isAnimating) {
            SetDrawingOrder(6);
            moveBack = false;
            // Clearing isAnimating lets MayFollow accept dragging again, and clearing aimed_ voids
            // further move flags until the next touch of the tank.
            isAnimating = false;
            aimed_ = false;
        } else {
            Step(animStartPos, MoveBackStep());
        }
    }
}

// finished_ is set first so that no touch or drag is accepted during the exit. The bucket starts
// to leave at 1.5 s, which gives its animation 0.7 s before the screen changes.
void ScoopTool::Finish() {
    finished_ = true;
    LetGo();
    SetColliderEnabled(false);
    SetMotionBool(AwayBool(), true);
    EndHalf();
    Invoke("BucketAway", 1.5f);
    Invoke("SetNextScreen", 2.2f);
}

void ScoopTool::ShowBucketPicture() {
    engine::SpriteRenderer* fill = bucketImage.Get();
    // The counter can lie outside the list; the shovel's starts at -1 when there are no pictures.
    // The current picture then stays.
    if (fill != nullptr && moveCounter >= 0 &&
        moveCounter < static_cast<int>(bucketSprites.size())) {
        fill->sprite = bucketSprites[static_cast<std::size_t>(moveCounter)];
    }
}

void ScoopTool::SetNextScreen() {
    if (engine::SpriteRenderer* fill = bucketImage.Get()) {
        fill->SetEnabled(false);
    }
    // The flag is cleared while the tool is still active, so the away motion is not still
    // requested when the tool is enabled again.
    SetMotionBool(AwayBool(), false);
    if (CleaningManager* manager = Manager()) {
        manager->activateNextScreen();
    }
    gameObject().SetActive(false);
}

void ScoopTool::PlayState(const char* state) {
    engine::Transform* motion = transform().GetChild(0);
    if (engine::Animator* animator = AnimatorOf(motion ? &motion->gameObject() : nullptr)) {
        animator->Play(state);
    }
}

void ScoopTool::SetMotionBool(const char* name, bool value) {
    engine::Transform* motion = transform().GetChild(0);
    if (engine::Animator* animator = AnimatorOf(motion ? &motion->gameObject() : nullptr)) {
        animator->SetBool(name, value);
    }
}

// Slot 3 of playerObjects must hold the bucket; PlayBucket relies on the same slot. Without a
// manager, object or animator nothing happens.
void ScoopTool::SetBucketBool(const char* name, bool value) {
    CleaningManager* manager = Manager();
    if (engine::Animator* bucket =
            AnimatorOf(manager ? manager->playerObjects[3].Get() : nullptr)) {
        bucket->SetBool(name, value);
    }
}

void ScoopTool::PlayBucket(const char* state) {
    CleaningManager* manager = Manager();
    if (engine::Animator* bucket =
            AnimatorOf(manager ? manager->playerObjects[3].Get() : nullptr)) {
        bucket->Play(state);
    }
}

// Built once, on first use. The names must match the strings given to Invoke, and both subclasses
// include this table in their own Messages.
const engine::MessageTable& ScoopTool::ScoopTable() {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetNextScreen", &ScoopTool::SetNextScreen);
        t.On("ShowBucketPicture", &ScoopTool::ShowBucketPicture);
        t.On("BucketAway", &ScoopTool::BucketAway);
        return t;
    }();
    return table;
}

// ---- water bucket ---------------------------------------------------------------------------

void WaterBucket::Awake() {
    moveCounter = 0;
    waterOut = true;
    waterScaleFactor = 1.0f / kWaterSteps;
}

// Unlike the shovel's, this step ignores the dip's distance, so a longer dip takes longer to undo.
float WaterBucket::MoveBackStep() const {
    return draggingSpeed / 20.0f * engine().time().deltaTime;
}

// Limits the right side to 1920 - 45 = 1875 and leaves the left side and the height alone.
engine::Vec2 WaterBucket::ClampDesignPoint(engine::Vec2 design) const {
    return {std::min(design.x, kDesignWidth - 45.0f), design.y};
}

void WaterBucket::SetWaterLevel(float level) {
    if (engine::GameObject* water = waterImage.Get()) {
        water->transform().SetLocalScale({1.0f, std::clamp(level, 0.0f, 1.0f)});
    }
}

// The level is computed afresh from moveCounter: after two trips out it is 1 - 2 * 0.2 = 0.6.
// RaiseWater can share the formula because the counter falls while refilling, so going from 5 to 4
// gives 0.2.
void WaterBucket::LowerWater() {
    SetWaterLevel(1.0f - static_cast<float>(moveCounter) * waterScaleFactor);
}

void WaterBucket::RaiseWater() {
    SetWaterLevel(1.0f - static_cast<float>(moveCounter) * waterScaleFactor);
}

// moveCounter is the number of loads missing from the tank. It changes at the take, and the
// delayed steps show the result once the animation has got that far.
void WaterBucket::TakeLoad(bool fromTank) {
    if (fromTank) {
        PlayState("GetWater");
        ++moveCounter;
        Invoke("LowerWater", 0.75f);
        return;
    }
    PlayState("GetWaterFromBucket");
    --moveCounter;
    Invoke("ShowBucketPicture", 1.0f);
}

void WaterBucket::DropLoad(bool intoTank) {
    PlayState("PourWater");
    if (intoTank) {
        Invoke("RaiseWater", 0.58f);
        return;
    }
    Invoke("ShowBucketPicture", 1.0f);
}

bool WaterBucket::HalfDone() const {
    return waterOut ? moveCounter + 1 == static_cast<int>(bucketSprites.size()) : moveCounter == 0;
}

void WaterBucket::EndHalf() {
    // Flipping waterOut makes the next OnEnable start the refill, and the water that rises then
    // already has the fresh picture.
    if (waterOut) {
        engine::Log::Write("All water is out");
        waterOut = false;
        if (engine::GameObject* water = waterImage.Get()) {
            if (auto* picture = water->GetComponentInChildren<engine::SpriteRenderer>(true)) {
                picture->sprite = freshWater;
            }
        }
        TutorialDecosMode(true);
        TutorialTarget(2);
        return;
    }
    engine::Log::Write("All water is in");
    SetBucketBool("BucketStayAway", true);
    TutorialTarget(1);
}

const engine::MessageTable& WaterBucket::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LowerWater", &WaterBucket::LowerWater);
        t.On("RaiseWater", &WaterBucket::RaiseWater);
        t.Include(ScoopTable());
        return t;
    }();
    return table;
}

// ---- shovel ---------------------------------------------------------------------------------

void Shovel::Awake() {
    // Counts the layers still in the tank, the reverse of the water bucket. Five pictures mean
    // four layers, 0 to 3.
    moveCounter = static_cast<int>(bucketSprites.size()) - 1;
    sandOut = true;
}

float Shovel::MoveBackStep() const {
    return distance * 2.0f * engine().time().deltaTime;
}

void Shovel::SetLayerShown(int layer, bool shown) {
    engine::GameObject* holder = sandImageHolder.Get();
    engine::Transform* child = holder ? holder->transform().GetChild(layer) : nullptr;
    if (child == nullptr) {
        engine::Log::Write("Sand layer " + std::to_string(layer) + " is missing");
        return;
    }
    if (auto* picture = child->gameObject().GetComponent<engine::SpriteRenderer>()) {
        picture->SetEnabled(shown);
    }
}

void Shovel::HideLayer() {
    SetLayerShown(pendingLayer_, false);
}

void Shovel::ShowLayer() {
    SetLayerShown(pendingLayer_, true);
}

void Shovel::TakeLoad(bool fromTank) {
    if (fromTank) {
        PlayState("DigSand");
        --moveCounter;
        // HideLayer takes no argument, so the layer is remembered here. Counting down first turns
        // 4 into 3, the index of the last layer.
        pendingLayer_ = moveCounter;
        Invoke("HideLayer", 0.91f);
        return;
    }
    PlayState("DigSandFromBucket");
    ++moveCounter;
    Invoke("ShowBucketPicture", 1.0f);
}

void Shovel::DropLoad(bool intoTank) {
    if (intoTank) {
        PlayState("PourSandToAquarium");
        // The counter already rose when the sand left the bucket, so the layer to show is one
        // below it: the first refill trip has counter 1 and shows layer 0.
        pendingLayer_ = moveCounter - 1;
        Invoke("ShowLayer", 0.58f);
        return;
    }
    PlayState("PourSand");
    Invoke("ShowBucketPicture", 1.0f);
}

bool Shovel::HalfDone() const {
    return sandOut ? moveCounter == 0 : moveCounter + 1 == static_cast<int>(bucketSprites.size());
}

void Shovel::EndHalf() {
    SetBucketBool("BucketStayAway", true);
    if (sandOut) {
        engine::Log::Write("All sand is out");
        sandOut = false;
        TutorialTarget(3);
        return;
    }
    engine::Log::Write("All sand is in");
    TutorialDecosMode(true);
    TutorialTarget(3);
}

const engine::MessageTable& Shovel::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("HideLayer", &Shovel::HideLayer);
        t.On("ShowLayer", &Shovel::ShowLayer);
        t.Include(ScoopTable());
        return t;
    }();
    return table;
}

}  // namespace Aquarium
