/*
 * Controls what happens when an aquarium scene opens, how the back key is answered, and how one
 * scene gives way to the next. Start puts the scene in its opening state, Update polls the back
 * key, and HandleBackKey either leaves a panel or heads for the main scene. Scene changes pass
 * through the shared sceneToLoad, which is written before the closing animation plays because the
 * end of that animation reads it. Messages exposes the same operations by name.
 */
#include "aquarium/menu_manager.h"

#include "aquarium/global_variables.h"
#include "platform/anim/animator.h"

#include "kit/ad_controller.h"
#include "kit/game_session.h"
#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Aquarium {

void SendAquariumSound(engine::Engine& engine, const std::string& operation) {
    if (engine::GameObject* sounds =
            GameObjectOf(engine, GameKind::Aquarium, GameRole::SoundManager)) {
        sounds->SendMessage(operation, engine::SendMessageOptions::DontRequireReceiver);
    }
}

MenuManagerCore::PopUpTexts MenuManager::DialogPopUp() const {
    return {"PopUps/PopUpDialog", "PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader",
            "PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextDialog"};
}

namespace {

constexpr const char* kTransitionHolder = "Canvas/TransitionScreenHolder/AnimationHolder";

// Looks among inactive objects too, so a hidden transition screen is still found. Null means the
// scene has no holder or the holder has no animator, and both callers handle that.
engine::Animator* TransitionAnimator(engine::Engine& engine) {
    engine::GameObject* holder = engine.FindIncludingInactive(kTransitionHolder);
    return holder ? holder->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void MenuManager::Start() {
    FlagMenuManager::Start();
    HideDisabledObjects();
    engine().GetSystem<engine::EventSystem>().multiTouchEnabled = false;
    if (engine::GameObject* coins = engine().Find("Canvas/Coins/Text")) {
        if (auto* text = coins->GetComponent<engine::Text>()) {
            text->text = std::to_string(GlobalVariables::State(engine()).coins);
        }
    }
    if (engine::Animator* transition = TransitionAnimator(engine())) {
        transition->Play("TransitionHide");
    }
    // Each branch stops the other track before starting its own, so music carried over from the
    // previous scene does not play on beneath it.
    if (engine().scenes().ActiveSceneName() == "AquariumMainScene") {
        SendAquariumSound(engine(), "Stop_GameplayMusic");
        SendAquariumSound(engine(), "Play_MenuMusic");
    } else {
        SendAquariumSound(engine(), "Stop_MenuMusic");
        SendAquariumSound(engine(), "Play_GameplayMusic");
    }
}

void MenuManager::Update() {
    if (engine().GetSystem<engine::EventSystem>().input().backKeyDown) {
        HandleBackKey();
    }
}

namespace {

// Presses the button at `path` below `panel` when it exists; true when one was pressed.
bool PressButton(engine::GameObject& panel, const char* path) {
    // Find gives null for a missing path, and a found object may still lack a button; both count
    // as nothing pressed, which lets HandleBackKey try another path.
    engine::Transform* found = panel.transform().Find(path);
    auto* button = found ? found->gameObject().GetComponent<class engine::Button>() : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->Press();
    return true;
}

}  // namespace

void MenuManager::HandleBackKey() {
    if (CloseTopPopUpByBack()) {
        engine::Log::Write("Back pressed");
        return;
    }
    engine::GameObject* shown = nullptr;
    // Searched from the back, so when several panels are visible the one listed latest is
    // answered: with entries 0 and 2 shown, entry 2 gets the press. Null entries are passed over.
    for (auto it = disabledObjects.rbegin(); it != disabledObjects.rend(); ++it) {
        if (*it && (*it)->activeInHierarchy()) {
            shown = it->Get();
            break;
        }
    }
    if (shown != nullptr) {
        if (shown->name() == "PopUpDialog") {
            PressButton(*shown, "AnimationHolder/Body/ButtonsHolder/ButtonNo");
        } else if (shown->name() == "PopUpMessage") {
            PressButton(*shown, "AnimationHolder/Body/ButtonsHolder/ButtonOk");
        } else if (!PressButton(*shown, "AnimationHolder/Body/ButtonExit")) {
            // Pop-ups with a row of buttons keep their exit in the row.
            PressButton(*shown, "AnimationHolder/Body/ButtonsHolder/ButtonExit");
        }
    } else if (engine().scenes().ActiveSceneName() != "AquariumMainScene") {
        // Reached only when no listed panel is shown; in the main scene itself the key then does
        // nothing but write the log line.
        ActionHomeClick();
        LoadSceneAndShowTransitionScreen("AquariumMainScene");
    }
    engine::Log::Write("Back pressed");
}

void MenuManager::ButtonClickSound() {
    SendAquariumSound(engine(), "Play_ButtonClick");
}

void MenuManager::ActionHomeClick() {
    RequestInterstitialAd(engine());
}

void MenuManager::ActionLevelFinished() {
    RequestInterstitialAd(engine());
}

void MenuManager::LoadSceneAndShowTransitionScreen(const std::string& sceneName) {
    engine::Log::Write("Scene to load 1: " + sceneName);
    // A reference into the shared state, so the assignment below changes the value that the
    // animation's end will load, not a local copy.
    std::string& sceneToLoad = GlobalVariables::State(engine()).sceneToLoad;
    sceneToLoad = sceneName;
    engine::Log::Write("Scene to load 2: " + sceneToLoad);
    engine::Animator* transition = TransitionAnimator(engine());
    if (transition == nullptr) {
        // A scene without the transition screen still moves on rather than leaving the child
        // stuck.
        engine::Log::Write("No transition screen: loading " + sceneToLoad + " at once");
        LoadSceneLogged(engine(), sceneToLoad);
        return;
    }
    transition->Play("TransitionShow");
}

void MenuManager::BackToHub() {
    // Saving comes first, because leaving discards the state that would be saved.
    GlobalVariables::SaveIfLive(engine());
    GotoOtherGame::LeaveGame(engine(), GameKind::Aquarium, "MainScene");
}

const engine::MessageTable& MenuManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ButtonClickSound", &MenuManager::ButtonClickSound);
        t.On("ActionHomeClick", &MenuManager::ActionHomeClick);
        t.On("ActionLevelFinished", &MenuManager::ActionLevelFinished);
        t.On("LoadSceneAndShowTransitionScreen", &MenuManager::LoadSceneAndShowTransitionScreen);
        t.On("BackToHub", &MenuManager::BackToHub);
        // Adds the shared manager's operations to the aquarium's own; without this line they could
        // not be found through this table.
        t.Include(FlagTable());
        return t;
    }();
    return table;
}

}  // namespace Aquarium
