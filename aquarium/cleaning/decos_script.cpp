/*
 * Moves one decoration between its place in the tank and its bucket slot. A hold lifts it onto the
 * drag layer; from there a contact lands it or the end of the hold sends it home, and Update
 * glides it to startPosition_ while returning_ is set. The decorations share the cleaning
 * counters: decosOut tells which half is running, and the landing that brings numOfDecos to zero
 * schedules the next screen.
 */
#include "aquarium/cleaning/decos_script.h"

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

// Over the bucket and the tools' rest, under a dragged object.
constexpr int kGlidingOrder = 5;

// Decorations in the bucket draw over its picture, the later slots over the earlier.
int InBucketOrder(const engine::GameObject& slot) {
    // With the fill picture as child 0 of the bucket, Slot1 gets 1 + 3 = 4 and Slot5 gets 5 + 3 =
    // 8.
    return slot.transform().GetSiblingIndex() + 3;
}

}  // namespace

void DecosScript::Awake() {
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        firstOrder_ = sprite->sortingOrder;
    }
    if (engine::Transform* parent = transform().parent()) {
        firstParent_ = &parent->gameObject();
    }
    // Local to the first parent, so it has a meaning only under that parent; Land replaces it when
    // the parent changes.
    startPosition_ = transform().localPosition();
}

void DecosScript::OnHoldStart() {
    dragged_ = true;
    returning_ = false;
    if (engine::GameObject* layer = dragLayer.Get()) {
        transform().SetParent(&layer->transform(), true);
    }
    transform().SetLocalScale(scaleVector);
    SetDrawingOrder(5);
}

void DecosScript::OnHoldEnd() {
    // A pause calls this without a hold too; a resting decoration must not be sent through the
    // return again.
    if (!dragged_) {
        return;
    }
    dragged_ = false;
    const bool decosOut = CleaningCountersOf(engine()).decosOut;
    // Home has to be the parent startPosition_ belongs to: the first place while emptying, the
    // slot, where Land set it to zero, while refilling.
    engine::GameObject* home = decosOut ? firstParent_.Get() : posInBucket.Get();
    if (home == nullptr) {
        return;
    }
    transform().SetParent(&home->transform(), true);
    if (decosOut) {
        transform().SetLocalScale({1.0f, 1.0f});
        SetDrawingOrder(firstOrder_);
        restingOrder_ = firstOrder_;
    } else {
        // Back into the bucket where the child can see it go: over the bucket on the way, then
        // in its slot as a landed decoration is.
        SetDrawingOrder(kGlidingOrder);
        restingOrder_ = InBucketOrder(*home);
    }
    returning_ = returnToStartPosition;
    if (!returning_) {
        SetDrawingOrder(restingOrder_);
    }
}

void DecosScript::OnApplicationPause(bool /*paused*/) {
    isHoldingItem = false;
    OnHoldEnd();
}

void DecosScript::Update() {
    CleaningItem::Update();
    if (!returning_ || isHoldingItem) {
        return;
    }
    const engine::Vec2 from = transform().localPosition();
    // A share of the remaining way, so the glide slows down as it nears home. At speed 20 and 1/60
    // s it is 0.22 a frame; a 0.1 s frame would give 1.33 and is cut to 1, which prevents
    // overshooting.
    const float fraction = std::clamp(draggingSpeed * engine().time().deltaTime / 1.5f, 0.0f, 1.0f);
    const engine::Vec2 to = from + (startPosition_ - from) * fraction;
    // Shares of a rest never add up to the whole way, so the last 0.02 is a jump that also ends
    // the glide and restores the drawing order.
    if ((startPosition_ - to).Length() < 0.02f) {
        transform().SetLocalPosition(startPosition_);
        returning_ = false;
        SetDrawingOrder(restingOrder_);
        return;
    }
    transform().SetLocalPosition(to);
}

void DecosScript::Land(engine::GameObject& place, engine::Vec2 scale) {
    LetGo();
    dragged_ = false;
    transform().SetParent(&place.transform(), true);
    transform().SetLocalScale(scale);
    // Zero is the centre of the new parent, and Update glides there from the point of contact.
    startPosition_ = {};
    returning_ = true;
    SetColliderEnabled(false);
}

void DecosScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // A decoration gliding home may cross the bucket or its place; only one in the finger counts
    // as landed.
    if (!dragged_) {
        return;
    }
    CleaningCounters& counters = CleaningCountersOf(engine());
    if (counters.decosOut && other.gameObject().name() == "Bucket" && posInBucket) {
        Land(*posInBucket, scaleVector);
        restingOrder_ = InBucketOrder(*posInBucket);
        SetDrawingOrder(restingOrder_);
        if (--counters.numOfDecos == 0) {
            engine::Log::Write("All decos out!");
            TutorialTarget(0);
            TutorialDecosMode(false);
            // From here on every decoration follows the refilling rules. The return below keeps
            // this same contact from being tested against them.
            counters.decosOut = false;
            PlayBucket("BucketAway");
            Invoke("SetNextScreen", 1.7f);
        }
        return;
    }
    // Compared by identity, not by name: each decoration fits only its own place.
    if (!counters.decosOut && posInsideTank && &other.gameObject() == posInsideTank.Get()) {
        Land(*posInsideTank, {1.0f, 1.0f});
        restingOrder_ = firstOrder_;
        SetDrawingOrder(firstOrder_);
        if (--counters.numOfDecos == 0) {
            engine::Log::Write("All decos in!");
            PlayBucket("BucketAway");
            Invoke("SetNextScreen", 1.8f);
            TutorialTarget(2);
            TutorialDecosMode(false);
        }
    }
}

void DecosScript::PlayBucket(const char* state) {
    CleaningManager* manager = Manager();
    // Index 3 of the manager's tools is the bucket, as the scene builder fills the array.
    engine::GameObject* bucket = manager ? manager->playerObjects[3].Get() : nullptr;
    if (auto* animator = bucket ? bucket->GetComponent<engine::Animator>() : nullptr) {
        animator->Play(state);
    }
}

void DecosScript::SetNextScreen() {
    if (CleaningManager* manager = Manager()) {
        manager->ResetCounters();
        manager->activateNextScreen();
    }
}

const engine::MessageTable& DecosScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetNextScreen", &DecosScript::SetNextScreen);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
