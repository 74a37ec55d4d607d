/*
 * Loads the game splash on a message or after a delay, and turns a spinner.
 */
#include "hub/intro_loading.h"

#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

void IntroLoading::LoadSpashScreen() {
    LoadSceneLogged(engine(), "GameSplash");
}

const engine::MessageTable& IntroLoading::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LoadSpashScreen", &IntroLoading::LoadSpashScreen);
        return t;
    }();
    return table;
}

void LoadSplash::Start() {
    StartRoutine(DelayedLoad());
}

engine::Routine LoadSplash::DelayedLoad() {
    // The delay is read once, when the routine starts, so later changes to it have no effect.
    co_await engine::Wait(delay);
    LoadSceneLogged(engine(), "GameSplash");
}

void Loading::LateUpdate() {
    // A full turn takes 120 frames, whatever their length.
    transform().Rotate(-3.0f);
}
