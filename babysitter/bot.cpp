#include "babysitter/bot.h"

#include "babysitter/block_clicks.h"
#include "babysitter/level_transition.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

constexpr float kLook = 0.3f;

// The curtain is still moving or the scene still blocks touches: nothing to tap yet.
bool Busy(engine::Engine& engine) {
    if (engine.Find(kCurtainObject) != nullptr) {
        return true;
    }
    const BlockClicks* blocker = BlockClicks::Instance(engine);
    return blocker != nullptr && blocker->blocking();
}

}  // namespace

void BabySitterBot::Drive(engine::Engine& engine, engine::Finger& finger) {
    scene_ = engine.scenes().ActiveSceneName();
    if (scene_ == "MainScene") {
        if (leftForHub_) {
            finished_ = true;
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

void BabySitterBot::OnSelection(engine::Engine& engine, engine::Finger& finger) {
    if (finished_minigames_ >= kMinigamesToPlay) {
        leftForHub_ = true;
        finger.Tap("ButtonHome");
        finger.Wait(2.0f);
        return;
    }
    const std::string slot = "Slot" + std::to_string(nextSlot_ + 1);
    if (engine.Find(slot) == nullptr) {
        finger.Wait(kLook);
        return;
    }
    finger.Tap(slot);
    nextSlot_ = (nextSlot_ + 1) % 3;
    finger.Wait(2.0f);
}

void BabySitterBot::OnMinigame(engine::Engine& engine, engine::Finger& finger) {
    if (engine.Find("ButtonNext") != nullptr) {
        ++finished_minigames_;
        finger.Tap("ButtonNext");
        finger.Wait(2.0f);
        return;
    }
    if (engine.Find("ButtonTask") != nullptr) {
        finger.Tap("ButtonTask");
    }
    finger.Wait(kLook);
}

std::string BabySitterBot::Progress() const {
    return "baby bot in " + scene_ + ", " + std::to_string(finished_minigames_) +
           " minigames finished";
}

}  // namespace BabySitter
