/*
 * Extends the shared pop-up manager with the baby game's sounds, visibility flag and back-key
 * entries, added in the AfterShow and AfterClose hooks. The active menu's name and the flag are
 * kept per engine, so they outlive any one manager and can be reached without an instance. Sounds
 * go out as named messages through SendBabySound.
 */
#include "babysitter/menu_manager.h"

#include "babysitter/escape_button_manager.h"
#include "kit/game_session.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"

namespace BabySitter {

namespace {

struct BabyMenuStatics {
    std::string activeMenu;
    bool bPopUpVisible = false;
};

BabyMenuStatics& StaticsOf(engine::Engine& engine) {
    return PerEngineState<BabyMenuStatics>(engine);
}

constexpr float kCloseSoundDelay = 0.4f;

// Turns 3 into 5 and leaves other values alone, so an interval starting at 3 grows once and then
// stays at 5.
int NextInterval(int current) {
    return current == 3 ? 5 : current;
}

}  // namespace

void SendBabySound(engine::Engine& engine, const std::string& operation, float delay) {
    engine::GameObject* sounds = GameObjectOf(engine, GameKind::BabySitter, GameRole::SoundManager);
    if (sounds == nullptr) {
        return;
    }
    // A delay of 0, as AfterShow passes, still travels as an argument; only a negative one, such
    // as the default -1, sends an empty argument.
    const engine::MessageArg arg = delay < 0.0f ? engine::MessageArg{} : engine::MessageArg{delay};
    sounds->SendMessage(operation, arg, engine::SendMessageOptions::DontRequireReceiver);
}

std::string& MenuManager::activeMenu(engine::Engine& engine) {
    return StaticsOf(engine).activeMenu;
}
bool& MenuManager::bPopUpVisible(engine::Engine& engine) {
    return StaticsOf(engine).bPopUpVisible;
}

void MenuManager::Start() {
    activeMenu(engine()).clear();
    if (engine().scenes().ActiveSceneName() == "BabySitterHomeScene") {
        RunRateOffer(3, NextInterval, true);
        return;
    }
    HideDisabledObjects();
}

void MenuManager::btnClicked_PlaySound() {
    SendBabySound(engine(), "Play_ButtonClick");
}

void MenuManager::AfterShow(engine::GameObject& menu) {
    bPopUpVisible(engine()) = true;
    SendBabySound(engine(), "Play_PopUpShow", 0.0f);
    if (engine().scenes().ActiveSceneName() != "BabySitterRoom") {
        EscapeButtonManager::AddEscapeButonFunction(engine(), "ClosePopUpMenuEsc", menu.name());
    }
}

void MenuManager::AfterClose(engine::GameObject& /*menu*/) {
    SendBabySound(engine(), "Play_PopUpHide", kCloseSoundDelay);
    bPopUpVisible(engine()) = false;
    auto& stack = EscapeButtonManager::EscapeButonFunctionStack(engine());
    // AfterShow pushes nothing in "BabySitterRoom", so the stack may be empty here, and pop_back
    // must not run on an empty one.
    if (!stack.empty()) {
        stack.pop_back();
    }
}

const engine::MessageTable& MenuManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("btnClicked_PlaySound", &MenuManager::btnClicked_PlaySound);
        t.Include(PopUpTable());
        return t;
    }();
    return table;
}

}  // namespace BabySitter
