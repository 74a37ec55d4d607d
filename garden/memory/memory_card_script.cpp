/*
 * Takes taps on a card and, once two cards are face up, hands them to the manager for judging.
 * OnPointerClick adds the card to the face-up list that MemoryGameManager keeps per engine; the
 * card that makes it two starts Check, which waits and then calls CheckPair. CheckPair empties the
 * list, and until then further taps are refused. TurnToImage, TurnToBack and Paired swap the
 * picture and are registered by name in Messages.
 */
#include "garden/memory/memory_card_script.h"

#include "garden/memory/memory_game_manager.h"
#include "garden/memory/memory_timer.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

namespace {
constexpr float kCheckDelay = 0.5f;
}  // namespace

void CardScript::Awake() {
    if (!anim) {
        anim = gameObject().GetComponent<engine::Animator>();
    }
}

void CardScript::OnPointerClick(engine::PointerEvent& /*event*/) {
    engine::Log::Write("Memory game klik na karticu!");
    engine::Engine& e = engine();
    std::vector<engine::Ref<CardScript>>& up = MemoryGameManager::clickedCards(e);
    const Timer* clock = Timer::instance(e);
    // The turned test keeps a card from entering the list twice: tapped again, it would be
    // compared with itself and count as a pair.
    if (MemoryGameManager::gamePaused(e) || up.size() >= 2 || done || turned ||
        (clock != nullptr && clock->gamePaused)) {
        return;
    }
    up.emplace_back(this);
    if (anim) {
        anim->Play("TurnFront");
    }
    turned = true;
    if (MemoryGameManager* manager = MemoryGameManager::memoryGameManager(e)) {
        manager->PlayTableSound(manager->turnSound);
    }
    if (up.size() == 2) {
        StopCheck();
        check_ = StartRoutine(Check());
    }
}

engine::Routine CardScript::Check() {
    co_await engine::Wait(kCheckDelay);
    engine::Engine& e = engine();
    // Read after the wait, since a restart may have emptied the list meanwhile; unless two live
    // cards are found, the turn is dropped without a verdict.
    std::vector<engine::Ref<CardScript>>& up = MemoryGameManager::clickedCards(e);
    MemoryGameManager* manager = MemoryGameManager::memoryGameManager(e);
    CardScript* first = up.size() == 2 ? up[0].Get() : nullptr;
    CardScript* second = up.size() == 2 ? up[1].Get() : nullptr;
    if (manager == nullptr || first == nullptr || second == nullptr) {
        up.clear();
        co_return;
    }
    manager->CheckPair(*first, *second);
}

// The check runs on the card tapped second, so ending it means asking every card, as
// RestartCurrentLevel does.
void CardScript::StopCheck() {
    if (IsRoutineRunning(check_)) {
        StopRoutine(check_);
    }
}

void CardScript::Show(engine::SpritePtr sprite) {
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = std::move(sprite);
    }
}

void CardScript::TurnToImage() {
    Show(image);
}

void CardScript::TurnToBack() {
    Show(MemoryGameManager::memoryGameManager(engine()) != nullptr
             ? MemoryGameManager::memoryGameManager(engine())->backImage
             : nullptr);
}

void CardScript::Paired() {
    Show(nullptr);
    if (anim) {
        anim->Play("CardIdle");
    }
}

const engine::MessageTable& CardScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TurnToImage", &CardScript::TurnToImage);
        t.On("TurnToBack", &CardScript::TurnToBack);
        t.On("Paired", &CardScript::Paired);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
