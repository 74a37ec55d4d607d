#include "babysitter/minigame_bot_moves.h"

#include <algorithm>

#include "babysitter/item_action.h"
#include "babysitter/minigame7.h"
#include "babysitter/minigame8.h"
#include "babysitter/mosquito_move.h"
#include "babysitter/move_toy.h"
#include "babysitter/muhotepaljka.h"
#include "babysitter/top_menu.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

constexpr float kLook = 0.3f;
// Slow enough that the carried toy keeps up with the finger before it is let go.
constexpr float kCarrySeconds = 2.5f;
// Design pixels per world unit (a 1080 px tall view of ten units).
constexpr float kPixelsPerUnit = 108.0f;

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

// Where a mosquito will be when a swing started now strikes.
engine::Vec2 StrikePoint(const MosquitoMove& mosquito) {
    const float t =
        std::clamp(mosquito.timePom + mosquito.speed * Muhotepaljka::kSwingSeconds, 0.0f, 1.0f);
    return mosquito.PrevTargetPos + (mosquito.TargetPos - mosquito.PrevTargetPos) * t;
}

// Swats the mosquitoes, then taps the tube, rubs the cream in, closes the curtains and switches
// the lamp on.
void QuietTheNight(engine::Engine& engine, engine::Finger& finger) {
    auto* night = engine.FindObjectOfType<Minigame7>();
    if (night == nullptr) {
        finger.Wait(kLook);
        return;
    }
    if (night->mosqitoHits < Minigame7::kMosquitoes) {
        for (MosquitoMove* mosquito : engine.FindObjectsOfType<MosquitoMove>()) {
            if (mosquito->bUnisten || !mosquito->bMove) {
                continue;
            }
            const engine::Vec2 now = mosquito->transform().position();
            finger.TapAt(engine::DesignPointOf(engine, mosquito->gameObject()) +
                         (StrikePoint(*mosquito) - now) * kPixelsPerUnit);
            finger.Wait(0.4f);
            return;
        }
        finger.Wait(kLook);
        return;
    }
    engine::GameObject* rub = engine.Find("RubCream");
    if (night->Krema && night->Krema->bEnabled) {
        finger.Tap("Krema");
    } else if (rub != nullptr) {
        const engine::Vec2 at = engine::DesignPointOf(engine, *rub);
        finger.DragAt(at, at + engine::Vec2{220.0f, 160.0f}, 1.5f);
    } else if (night->phase == 1 && engine.Find("SpotsHolderHead") == nullptr) {
        finger.Tap("Curtains1");
    } else if (night->LampHandle && night->LampHandle->bEnabled) {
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
    if (scene == "BabySitterMinigame 7") {
        QuietTheNight(engine, finger);
        return true;
    }
    if (scene == "BabySitterMinigame 8") {
        LullTheBaby(engine, finger);
        return true;
    }
    return false;
}

}  // namespace BabySitter
