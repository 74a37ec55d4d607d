#include "kit/menu_manager.h"

#include "kit/escape_button_manager.h"
#include "kit/per_engine_state.h"
#include "kit/sound_manager.h"
#include "platform/core/engine.h"

namespace {

struct ActiveMenuName {
    std::string value;
};

struct HubStartsThisRun {
    int count = 0;
};

constexpr float kOpenSoundDelay = 0.05f;
constexpr float kCloseSoundDelay = 0.4f;

// "Home": an offer made at interval 3 makes the next one wait 5 starts; others keep the interval.
int HomeNextInterval(int current) {
    return current == 3 ? 5 : current;
}
// "MainScene": after an offer the next one waits 10 starts.
int HubNextInterval(int /*current*/) {
    return 10;
}

void PlayPopUpSound(engine::Engine& engine, float delay) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->Play_PopUp(delay);
    }
}

}  // namespace

std::string& MenuManager::activeMenu(engine::Engine& engine) {
    return PerEngineState<ActiveMenuName>(engine).value;
}

void MenuManager::Start() {
    activeMenu(engine()).clear();
    const std::string& scene = engine().scenes().ActiveSceneName();
    if (scene == "Home") {
        RunRateOffer(2, HomeNextInterval, true);
    } else if (scene == "MainScene") {
        // Only when the app starts: a child coming back from a game to the hub must not meet a
        // pop-up that asks for the store (the start still counts).
        const bool appStart = PerEngineState<HubStartsThisRun>(engine()).count++ == 0;
        RunRateOffer(2, HubNextInterval, false, appStart);
    } else {
        HideDisabledObjects();
    }
}

void MenuManager::AfterShow(engine::GameObject& menu) {
    const std::string& scene = engine().scenes().ActiveSceneName();
    if (scene != "MainScene") {
        PlayPopUpSound(engine(), kOpenSoundDelay);
    }
    if (scene != "Room") {
        EscapeButtonManager::AddEscapeButonFunction(engine(), "ClosePopUpMenuEsc", menu.name());
    }
}

void MenuManager::AfterClose(engine::GameObject& /*menu*/) {
    const std::string& scene = engine().scenes().ActiveSceneName();
    if (scene != "MainScene") {
        PlayPopUpSound(engine(), kCloseSoundDelay);
    }
    if (scene != "Room") {
        auto& stack = EscapeButtonManager::EscapeButonFunctionStack(engine());
        if (!stack.empty()) {
            stack.pop_back();
        }
    }
}
