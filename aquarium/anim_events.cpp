/*
 * Turns messages sent by animation clips into changes on the tool that owns the animated child.
 * Start caches the parent object; the flag and drawing-order handlers then look up its
 * CleaningItem afresh through Item() and do nothing when either is absent. The sound and scene
 * handlers work without a parent.
 */
#include "aquarium/anim_events.h"

#include "aquarium/cleaning_item.h"
#include "aquarium/global_variables.h"
#include "aquarium/sound_manager.h"
#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

namespace Aquarium {

// With no parent the reference stays empty, which Item() and AddValueToThemometer treat as nothing
// to do.
void AnimEvents::Start() {
    if (engine::Transform* parent = transform().parent()) {
        cleaningItem_ = &parent->gameObject();
    }
}

CleaningItem* AnimEvents::Item() const {
    return cleaningItem_ ? cleaningItem_->GetComponent<CleaningItem>() : nullptr;
}

void AnimEvents::IsAnimating() {
    if (CleaningItem* item = Item()) {
        item->isAnimating = true;
    }
}

void AnimEvents::NotAnimating() {
    if (CleaningItem* item = Item()) {
        item->isAnimating = false;
    }
}

void AnimEvents::MoveTowards() {
    if (CleaningItem* item = Item()) {
        item->moveTowards = true;
    }
}

void AnimEvents::MoveBack() {
    if (CleaningItem* item = Item()) {
        item->moveBack = true;
    }
}

void AnimEvents::OrderInLayer(int order) {
    if (CleaningItem* item = Item()) {
        item->SetDrawingOrder(order);
    }
}

// Reads the parent directly instead of cleaningItem_, so it needs neither Start nor a
// CleaningItem. The sprites found all end up at order 2, losing any order they had among
// themselves.
void AnimEvents::SetOrderInLayer() {
    if (engine::Transform* parent = transform().parent()) {
        for (auto* sprite :
             parent->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            sprite->sortingOrder = 2;
        }
    }
}

void AnimEvents::PlaySound(const std::string& soundName) {
    SoundManager::PlaySound(engine(), soundName);
}

void AnimEvents::PlayButtonClickSound(int flag) {
    if (flag != 0) {
        SoundManager::PlaySound(engine(), "ButtonClick");
    }
}

// Sent by name, so the parent may lack a handler for it and need not be a CleaningItem.
void AnimEvents::AddValueToThemometer() {
    if (cleaningItem_) {
        cleaningItem_->SendMessage("AddValueToThemometer",
                                   engine::SendMessageOptions::DontRequireReceiver);
    }
}

void AnimEvents::LoadScene() {
    // A copy, so the name stays unchanged while the load alters the shared state.
    const std::string scene = GlobalVariables::State(engine()).sceneToLoad;
    engine::Log::Write("Scene to load 3: " + scene);
    LoadSceneLogged(engine(), scene);
}

// Built once, on the first call, and shared by all instances. The strings must match the event
// names exactly.
const engine::MessageTable& AnimEvents::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("IsAnimating", &AnimEvents::IsAnimating);
        t.On("NotAnimating", &AnimEvents::NotAnimating);
        t.On("MoveTowards", &AnimEvents::MoveTowards);
        t.On("MoveBack", &AnimEvents::MoveBack);
        t.On("OrderInLayer", &AnimEvents::OrderInLayer);
        t.On("SetOrderInLayer", &AnimEvents::SetOrderInLayer);
        t.On("PlaySound", &AnimEvents::PlaySound);
        t.On("PlayButtonClickSound", &AnimEvents::PlayButtonClickSound);
        t.On("AddValueToThemometer", &AnimEvents::AddValueToThemometer);
        t.On("LoadScene", &AnimEvents::LoadScene);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
