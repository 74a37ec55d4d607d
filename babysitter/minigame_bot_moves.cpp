#include "babysitter/minigame_bot_moves.h"

#include "babysitter/minigame8.h"
#include "babysitter/move_toy.h"
#include "babysitter/top_menu.h"
#include "platform/app/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

constexpr float kLook = 0.3f;
// Slow enough that the carried toy keeps up with the finger before it is let go.
constexpr float kCarrySeconds = 2.5f;

// Carries one loose toy to a free place of its shelf.
void SortAToy(engine::Engine& engine, engine::Finger& finger) {
    for (MoveToy* toy : engine.FindObjectsOfType<MoveToy>()) {
        if (toy->bIskoriscen || toy->bDrag || toy->bMovingBack) {
            continue;
        }
        for (const auto& place : toy->TargetPoint) {
            if (place && place->transform().childCount() == 0) {
                finger.DragAt(engine::DesignPointOf(engine, toy->gameObject()),
                              engine::DesignPointOf(engine, *place), kCarrySeconds);
                finger.Wait(0.6f);
                return;
            }
        }
    }
    finger.Wait(kLook);
}

// Puts a record on the gramophone, then switches the lamp on.
void LullTheBaby(engine::Engine& engine, engine::Finger& finger) {
    auto* music = engine.FindObjectOfType<Minigame8>();
    if (music == nullptr) {
        finger.Wait(kLook);
        return;
    }
    engine::GameObject* platter = engine.Find("GramophoneDrop");
    if (music->PlayingRecordNo == 0 && platter != nullptr && music->topMenu &&
        !music->topMenu->itemButtons.empty() && music->topMenu->itemButtons.front()) {
        finger.DragAt(engine::DesignPointOf(engine, *music->topMenu->itemButtons.front()),
                      engine::DesignPointOf(engine, *platter), 0.8f);
        finger.Wait(1.0f);
        return;
    }
    if (!music->bLamp && engine.Find("LampHandle") != nullptr) {
        finger.Tap("LampHandle");
    }
    finger.Wait(1.0f);
}

}  // namespace

bool PlayMinigameMove(const std::string& scene, engine::Engine& engine, engine::Finger& finger) {
    if (scene == "BabySitterMinigame 6") {
        SortAToy(engine, finger);
        return true;
    }
    if (scene == "BabySitterMinigame 8") {
        LullTheBaby(engine, finger);
        return true;
    }
    return false;
}

}  // namespace BabySitter
