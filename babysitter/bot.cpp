/*
 * Plays the game by itself, making a move or a wait on each call of Drive. Drive looks at the
 * active scene, waits while the scene is busy, and otherwise passes on to the selection screen or
 * to the minigame. The minigame routines here read the game's own progress instead of keeping a
 * script, so a move that did not work is tried again on a later call. The run ends back in
 * "MainScene" once enough different minigame scenes are finished.
 */
#include "babysitter/bot.h"

#include "babysitter/block_clicks.h"
#include "babysitter/bot_hand.h"
#include "babysitter/dressing/mini_game1.h"
#include "babysitter/level_transition.h"
#include "babysitter/minigame_bot_moves.h"
#include "babysitter/sleeping/minigame3.h"
#include "kit/bot_pop_ups.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

namespace BabySitter {

namespace {

constexpr float kLook = 0.3f;

// The curtain is still moving or the scene still blocks touches: nothing to tap yet.
bool Busy(engine::Engine& engine) {
    if (engine.Find(kCurtainObject) != nullptr) {
        return true;
    }
    const BlockClicks* blocker = BlockClicks::Instance(engine);
    // A scene without a BlockClicks counts as not blocked.
    return blocker != nullptr && blocker->blocking();
}

}  // namespace

void BabySitterBot::Drive(engine::Engine& engine, engine::Finger& fingerOfEngine) {
    // The pace is read on the first call only, so changing the setting later has no effect on this
    // run.
    if (!started_) {
        started_ = true;
        childPace_ = engine::SettingsOf(engine).GetString(kPaceSetting) == "child";
        if (childPace_) {
            engine::Log::Write("Bot pace: child");
        }
    }
    BotHand finger(engine, fingerOfEngine, childPace_, aim_);
    const std::string scene = engine.scenes().ActiveSceneName();
    // Restarts the clock from which OnMinigame logs how long the scene took.
    if (scene != scene_) {
        scene_ = scene;
        sceneSince_ = engine.time().time;
    }
    if (scene_ == "MainScene") {
        // "MainScene" is seen at the start and again after the home button. The flag set in
        // OnSelection tells the two apart and ends the run.
        if (leftForHub_) {
            finished_ = true;
            return;
        }
        if (DismissPopUpBeforeGame(engine, fingerOfEngine)) {
            return;
        }
        if (engine.Find("ButtonBaby") != nullptr) {
            finger.Tap("ButtonBaby");
        }
        finger.Wait(kLook);
        return;
    }
    if (Busy(engine)) {
        finger.Wait(kLook);
        return;
    }
    if (scene_ == "BabySitterSelectMinigame") {
        OnSelection(engine, finger);
    } else if (scene_.starts_with("BabySitterMinigame ")) {
        OnMinigame(engine, finger);
    } else {
        finger.Wait(kLook);
    }
}

void BabySitterBot::OnSelection(engine::Engine& engine, BotHand& finger) {
    // Counts different scenes, so playing one minigame twice does not bring the end nearer.
    if (finishedScenes_.size() >= kMinigameScenes) {
        leftForHub_ = true;
        finger.Tap("ButtonHome");
        finger.Wait(2.0f);
        return;
    }
    const std::string slot = "Slot" + std::to_string(nextSlot_ + 1);
    // The slot may not be there yet; `nextSlot_` is left alone, so the same slot is tried again.
    if (engine.Find(slot) == nullptr) {
        finger.Wait(kLook);
        return;
    }
    finger.Tap(slot);
    // Goes round 0, 1, 2, 0, which are "Slot1", "Slot2", "Slot3" and "Slot1" again.
    nextSlot_ = (nextSlot_ + 1) % 3;
    finger.Wait(2.0f);
}

void BabySitterBot::OnMinigame(engine::Engine& engine, BotHand& finger) {
    if (engine.Find("ButtonNext") != nullptr) {
        engine::Log::Write("Baby bot: " + scene_ + " finished after " +
                           std::to_string(static_cast<int>(engine.time().time - sceneSince_)) +
                           " s of game time");
        // This total includes repeats, while the set below holds each scene name once.
        ++finished_minigames_;
        finishedScenes_.insert(scene_);
        finger.Tap("ButtonNext");
        finger.Wait(2.0f);
        return;
    }
    if (scene_ == "BabySitterMinigame 1") {
        PlayDressing(engine, finger);
    } else if (scene_ == "BabySitterMinigame 3") {
        PlaySleeping(engine, finger);
    } else if (scene_ == "BabySitterMinigame 4") {
        PlayDiaperChange(engine, finger);
    } else if (PlayMinigameMove(scene_, engine, finger)) {
        // A true result skips the wait at the end; on false the bot falls back to the task button,
        // if there is one.
        return;
    } else if (engine.Find("ButtonTask") != nullptr) {
        finger.Tap("ButtonTask");
    }
    finger.Wait(kLook);
}

// The dirty diaper away, a clean one on, the tissue, the cream tube, rubbing, brushing strokes.
void BabySitterBot::PlayDiaperChange(engine::Engine& engine, BotHand& finger) {
    switch (MinigameController::CompletedActionNo(engine)) {
        case 0:
            finger.Drag("DirtyDiaper", "TargetPoint", 0.8f);
            finger.Wait(1.5f);
            break;
        case 1:
            finger.Drag("M01_01", "DropPoint1", 0.8f);
            finger.Wait(0.8f);
            break;
        case 2:
            finger.Drag("TissueBox", "NosePoint", 0.8f);
            finger.Wait(1.5f);
            break;
        case 3:
            finger.Tap("CreamTubeImage");
            break;
        case 4:
            if (const engine::GameObject* area = engine.Find("RubCream")) {
                const engine::Vec2 at = engine::DesignPointOf(engine, *area);
                finger.DragAt(at + engine::Vec2{-120.0f, 0.0f}, at + engine::Vec2{120.0f, 60.0f},
                              0.6f);
            }
            break;
        // Covers a count of 5 and anything above, so the brushing goes on until the next button
        // appears.
        default:
            finger.Drag("ToothbrushButton", "MouthPoint", 1.6f);
            break;
    }
}

// A toy, the pacifier, the blanket up, the lamp on, then sideways swipes on the cradle.
void BabySitterBot::PlaySleeping(engine::Engine& engine, BotHand& finger) {
    const auto* game = engine.FindObjectOfType<Minigame3>();
    const engine::GameObject* blanket = engine.Find("Canvas/Cradle/Blanket");
    const engine::GameObject* cradle = engine.Find("Canvas/Cradle/CradleFront");
    // The blanket and the cradle are used only in later steps, but no move is made until both are
    // there.
    if (game == nullptr || blanket == nullptr || cradle == nullptr) {
        return;
    }
    // The flags are tested in the order of play, and the first one still false picks the move.
    if (!game->bToy) {
        finger.Drag("Toy1", "ToyPoint", 0.8f);
    } else if (!game->bPacifier) {
        finger.Drag("Pacifier", "Cucla", 0.8f);
    } else if (!game->bBlanket) {
        const engine::Vec2 at = engine::DesignPointOf(engine, *blanket);
        finger.DragAt(at, at + engine::Vec2{0.0f, 200.0f}, 0.4f);
        finger.Wait(1.2f);
    } else if (!game->bLamp) {
        finger.Tap("LampHandle");
        finger.Wait(0.6f);
    } else {
        const engine::Vec2 at = engine::DesignPointOf(engine, *cradle);
        // The flag flips after each swipe, so the swipes alternate between 260 units left and
        // right.
        finger.DragAt(at, at + engine::Vec2{swingLeft_ ? -260.0f : 260.0f, 0.0f}, 0.4f);
        swingLeft_ = !swingLeft_;
    }
}

// The dirty pieces into the basket, then each layer: its side button, then its first item.
void BabySitterBot::PlayDressing(engine::Engine& engine, BotHand& finger) {
    const auto* game = engine.FindObjectOfType<MiniGame1>();
    if (game == nullptr) {
        return;
    }
    const int step = MinigameController::CompletedActionNo(engine);
    if (step < 2) {
        const char* piece = step == 0 ? "DirtyOnesie" : "DirtyDiaper";
        if (engine.Find(piece) != nullptr) {
            finger.Drag(piece, "TargetPoint", 0.8f);
            finger.Wait(1.5f);
        }
        return;
    }
    // Actions 0 and 1 are the dirty pieces, so a count of 2 means layer 1: "Layer1", then "M01_01"
    // to "DropPoint1". A count of 5 is layer 4, and 6 gives 5, where nothing is left to put on.
    const int layer = step - 1;
    if (layer > 4) {
        return;  // dressed: Next is on its way
    }
    // Opening the menu and dragging from it take separate calls: the drag comes only once
    // `selectedMenu` shows that the tap has worked.
    if (game->selectedMenu != layer) {
        finger.Tap("Layer" + std::to_string(layer));
        return;
    }
    finger.Drag("M0" + std::to_string(layer) + "_01", "DropPoint" + std::to_string(layer), 0.8f);
    finger.Wait(0.6f);
}

std::string BabySitterBot::Progress() const {
    return "baby bot in " + scene_ + ", " + std::to_string(finished_minigames_) +
           " minigames finished, " + std::to_string(finishedScenes_.size()) + " of " +
           std::to_string(kMinigameScenes) + " scenes";
}

}  // namespace BabySitter
