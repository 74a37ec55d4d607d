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

void DecosScript::Awake() {
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        firstOrder_ = sprite->sortingOrder;
    }
    if (engine::Transform* parent = transform().parent()) {
        firstParent_ = &parent->gameObject();
    }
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
    if (!dragged_) {
        return;
    }
    dragged_ = false;
    const bool decosOut = CleaningCountersOf(engine()).decosOut;
    engine::GameObject* home = decosOut ? firstParent_.Get() : posInBucket.Get();
    if (home == nullptr) {
        return;
    }
    transform().SetParent(&home->transform(), true);
    if (decosOut) {
        transform().SetLocalScale({1.0f, 1.0f});
        SetDrawingOrder(firstOrder_);
    } else {
        SetDrawingOrder(home->transform().GetSiblingIndex());
    }
    returning_ = returnToStartPosition;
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
    const float fraction = std::clamp(draggingSpeed * engine().time().deltaTime / 1.5f, 0.0f, 1.0f);
    const engine::Vec2 to = from + (startPosition_ - from) * fraction;
    if ((startPosition_ - to).Length() < 0.02f) {
        transform().SetLocalPosition(startPosition_);
        returning_ = false;
        return;
    }
    transform().SetLocalPosition(to);
}

void DecosScript::Land(engine::GameObject& place, engine::Vec2 scale) {
    LetGo();
    dragged_ = false;
    transform().SetParent(&place.transform(), true);
    transform().SetLocalScale(scale);
    startPosition_ = {};
    returning_ = true;
    SetColliderEnabled(false);
}

void DecosScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!dragged_) {
        return;
    }
    CleaningCounters& counters = CleaningCountersOf(engine());
    if (counters.decosOut && other.gameObject().name() == "Bucket" && posInBucket) {
        Land(*posInBucket, scaleVector);
        SetDrawingOrder(posInBucket->transform().GetSiblingIndex() + 3);
        if (--counters.numOfDecos == 0) {
            engine::Log::Write("All decos out!");
            TutorialTarget(0);
            TutorialDecosMode(false);
            counters.decosOut = false;
            PlayBucket("BucketAway");
            Invoke("SetNextScreen", 1.7f);
        }
        return;
    }
    if (!counters.decosOut && posInsideTank && &other.gameObject() == posInsideTank.Get()) {
        Land(*posInsideTank, {1.0f, 1.0f});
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
