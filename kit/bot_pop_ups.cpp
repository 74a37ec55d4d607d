/*
 * Clears at most one pop-up per call by queuing a tap and a wait on the bot's finger, so a second
 * pop-up takes another call.
 */
#include "kit/bot_pop_ups.h"

#include "platform/bot/finger.h"
#include "platform/core/engine.h"

namespace {

struct Dismissal {
    const char* popUp;
    const char* button;
};

// Tried in this order: with both on screen the rate offer is tapped and the message waits.
constexpr Dismissal kDismissals[] = {
    {"PopUps/PopUpRate", "PopUps/PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks"},
    {"PopUps/PopUpMessage", "PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk"},
};

// Long enough for a pop-up's closing animation.
constexpr float kClosingSeconds = 1.0f;

}  // namespace

bool DismissPopUpBeforeGame(engine::Engine& engine, engine::Finger& finger) {
    for (const Dismissal& dismissal : kDismissals) {
        if (engine.Find(dismissal.popUp) == nullptr) {
            continue;
        }
        finger.Tap(dismissal.button);
        finger.Wait(kClosingSeconds);
        return true;
    }
    return false;
}
