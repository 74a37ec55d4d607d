#include "babysitter/minigame_bot_moves.h"

#include <algorithm>

#include "babysitter/bathing/cleaning_tool.h"
#include "babysitter/bathing/minigame2.h"
#include "babysitter/bot_hand.h"
#include "babysitter/feeding/minigame5a.h"
#include "babysitter/feeding/minigame5b.h"
#include "babysitter/feeding/spoon.h"
#include "babysitter/items/drag_item.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/mosquitoes/minigame7.h"
#include "babysitter/mosquitoes/mosquito_move.h"
#include "babysitter/mosquitoes/muhotepaljka.h"
#include "babysitter/music/minigame8.h"
#include "babysitter/toys/move_toy.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace BabySitter {

namespace {

constexpr float kLook = 0.3f;
// Slow enough that the carried toy keeps up with the finger before it is let go.
constexpr float kCarrySeconds = 2.5f;
// Design pixels per world unit (a 1080 px tall view of ten units).
constexpr float kPixelsPerUnit = 108.0f;

// Carries one loose toy to a free place of its shelf.
void SortAToy(engine::Engine& engine, BotHand& finger) {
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
void LullTheBaby(engine::Engine& engine, BotHand& finger) {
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
void QuietTheNight(engine::Engine& engine, BotHand& finger) {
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
            // A child taps where the mosquito is; the quick bot where the swing will find it.
            const engine::Vec2 now = mosquito->transform().position();
            const engine::Vec2 lead = finger.childPace()
                                          ? engine::Vec2{}
                                          : (StrikePoint(*mosquito) - now) * kPixelsPerUnit;
            finger.TapAt(engine::DesignPointOf(engine, mosquito->gameObject()) + lead);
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

// ---- feeding ----

// A loose, resting item of the scene that may be dragged now.
bool Ready(const DragItem* item) {
    return item != nullptr && item->isActiveAndEnabled() && item->setUp() && !item->bIskoriscen &&
           !item->bDrag && !item->bMovingBack;
}

// One spoonful, or (stirring) a slow stroke across the dish; false when the spoon is not ready.
bool UseTheSpoon(engine::Engine& engine, BotHand& finger) {
    Spoon* spoon = engine.FindObjectOfType<Spoon>();
    const engine::GameObject* mouth = engine.Find("MouthPoint");
    if (spoon == nullptr || mouth == nullptr || !spoon->isActiveAndEnabled() || !spoon->setUp() ||
        spoon->bIskoriscen || spoon->bMovingBack) {
        return false;
    }
    const engine::Vec2 at = engine::DesignPointOf(engine, spoon->gameObject());
    if (spoon->bMixingFood) {
        finger.DragAt(at, at + engine::Vec2{-120.0f, -10.0f}, 3.0f);
    } else {
        // Held by the handle: the bowl, up and to the left, goes to the mouth.
        finger.DragAt(at, engine::DesignPointOf(engine, *mouth) + engine::Vec2{50.0f, -70.0f},
                      1.2f);
    }
    finger.Wait(0.8f);
    return true;
}

// The tissue, once it has faded in, to the baby's face.
bool WipeTheFace(engine::Engine& engine, BotHand& finger) {
    const engine::GameObject* tissue = engine.Find("Tissue");
    if (tissue == nullptr || engine::CanvasGroup::AlphaOf(*tissue) < 0.99f ||
        !Ready(tissue->GetComponent<DragItem>())) {
        return false;
    }
    finger.Drag("Tissue", "FacePoint", 0.8f);
    finger.Wait(2.0f);
    return true;
}

// Three fruits into the blender, its button, the jug over the dish, five spoonfuls, the tissue.
void MakeTheMash(engine::Engine& engine, BotHand& finger) {
    auto* meal = engine.FindObjectOfType<Minigame5A>();
    if (meal == nullptr) {
        finger.Wait(kLook);
        return;
    }
    if (meal->phase == 0) {
        for (int number = 1; number <= Minigame5A::kFruits; ++number) {
            const std::string fruit = "Fruit" + std::to_string(number);
            const engine::GameObject* object = engine.Find(fruit);
            if (object != nullptr && Ready(object->GetComponent<DragItem>())) {
                finger.Drag(fruit, "FruitPoint", 0.8f);
                finger.Wait(1.5f);
                return;
            }
        }
    } else if (meal->phase == 1 && meal->BlenderButton && meal->BlenderButton->bEnabled) {
        finger.Tap("BlenderButton");
        finger.Wait(1.0f);
        return;
    } else if (meal->phase == 2 && Ready(meal->BlenderTopPart.Get())) {
        finger.Drag("BlenderTop", "JugPourPoint", 0.8f);
        finger.Wait(2.0f);
        return;
    } else if ((meal->phase == 3 && UseTheSpoon(engine, finger)) ||
               (meal->phase == 4 && WipeTheFace(engine, finger))) {
        return;
    }
    finger.Wait(kLook);
}

// The milk, the cereal and the fruit poured in turn, stirring, five spoonfuls, the tissue.
void PourTheCereal(engine::Engine& engine, BotHand& finger) {
    auto* meal = engine.FindObjectOfType<Minigame5B>();
    if (meal == nullptr) {
        finger.Wait(kLook);
        return;
    }
    const engine::Ref<DragItem>* containers[] = {&meal->Milk, &meal->Cereal, &meal->FruitBowl};
    if (meal->phase < 3) {
        const DragItem* container = containers[meal->phase]->Get();
        if (Ready(container) && DragItem::OneItemEnabledNo(engine) == container->ItemNo) {
            finger.Drag(container->gameObject().name(), "PourPoint", 0.8f);
            finger.Wait(2.0f);
            return;
        }
    } else if (((meal->phase == 3 || meal->phase == 4) && UseTheSpoon(engine, finger)) ||
               (meal->phase == 5 && WipeTheFace(engine, finger))) {
        return;
    }
    finger.Wait(kLook);
}

// ---- Bathing ----

constexpr int kShampooTool = 2;  // the shampoo's ToolNo

// Carries the tool at `tool` onto the baby's `spot`, slowly enough to work on the way in.
void WorkWith(engine::Engine& engine, BotHand& finger, const char* tool, const char* spot,
              float seconds) {
    const engine::GameObject* from = engine.Find(tool);
    const engine::GameObject* to = engine.Find(spot);
    if (from == nullptr || to == nullptr) {
        finger.Wait(kLook);
        return;
    }
    finger.DragAt(engine::DesignPointOf(engine, *from), engine::DesignPointOf(engine, *to),
                  seconds);
    finger.Wait(0.6f);
}

// The tap, a toy, the soap, the shampoo and its lather, the shower on and off, the plug, the
// towel: each when the bath's phase waits for it.
void BatheTheBaby(engine::Engine& engine, BotHand& finger) {
    const auto* bath = engine.FindObjectOfType<Minigame2>();
    if (bath == nullptr) {
        finger.Wait(kLook);
        return;
    }
    switch (bath->phase) {
        case 0:
        case 5:
        case 7:
            finger.Tap("ShowerTap");
            finger.Wait(1.0f);
            return;
        case 2:
            finger.Drag("M05_01", "ToyPoint", 0.8f);
            finger.Wait(1.0f);
            return;
        case 3:
            WorkWith(engine, finger, "Soap", "BellyLeft", 4.0f);
            return;
        case 4:
            if (CleaningTool::OneToolEnabledNo(engine) == kShampooTool) {
                WorkWith(engine, finger, "Shampoo", "HeadArea", 1.5f);
            } else if (const engine::GameObject* head = engine.Find("ShampooHead")) {
                const engine::Vec2 at = engine::DesignPointOf(engine, *head);
                finger.DragAt(at + engine::Vec2{-110.0f, 0.0f}, at + engine::Vec2{110.0f, 30.0f},
                              1.0f);
            } else {
                finger.Wait(kLook);
            }
            return;
        case 9:
            WorkWith(engine, finger, "Plug", "PlugOut", 1.0f);
            return;
        case 11:
            WorkWith(engine, finger, "BathTowel", "BellyRight", 5.0f);
            return;
        default:
            finger.Wait(kLook);
            return;
    }
}

}  // namespace

bool PlayMinigameMove(const std::string& scene, engine::Engine& engine, BotHand& finger) {
    if (scene == "BabySitterMinigame 5A") {
        MakeTheMash(engine, finger);
        return true;
    }
    if (scene == "BabySitterMinigame 5B") {
        PourTheCereal(engine, finger);
        return true;
    }
    if (scene == "BabySitterMinigame 2") {
        BatheTheBaby(engine, finger);
        return true;
    }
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
