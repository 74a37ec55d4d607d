/*
 * Turns pointer presses and releases on colliders in the 2D world into button actions chosen by
 * object name. Update finds the object under the pointer at press and again at release, and ActOn
 * runs only when both are the same. Pausing works through layers: buttons moved to "Ignore
 * Raycast" are no longer found by RaycastFunction, and resuming moves them back. The score lives
 * in the engine's state and not in the component, so it is reset on restart, exit and destruction.
 * InitializeGame looks up the holders that the pause and final screens show.
 */
#include "garden/buttons_script.h"

#include <array>
#include <string_view>

#include "garden/mini_game_manager.h"
#include "kit/ad_controller.h"
#include "kit/goto_other_game.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/screen.h"
#include "platform/services/service_access.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr double kInternetCheckSeconds = 10.0;

struct PlayerScore {
    int value = 0;
};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view candidate : names) {
        if (candidate == name) {
            return true;
        }
    }
    return false;
}

std::string PositionText(engine::Vec2 point) {
    std::string text("(");
    text.append(std::to_string(point.x)).append(", ").append(std::to_string(point.y)).append(")");
    return text;
}

}  // namespace

ButtonsScript* ButtonsScript::instance(engine::Engine& engine) {
    return engine.FindObjectOfType<ButtonsScript>();
}

int& ButtonsScript::playerScore(engine::Engine& engine) {
    return PerEngineState<PlayerScore>(engine).value;
}

void ButtonsScript::Start() {
    engine().GetSystem<engine::Screen>().SetKeepAwake(true);
    CheckForInternetConnection();
}

void ButtonsScript::CheckForInternetConnection() {
    const std::string address = engine::SettingsOf(engine()).GetString(kInternetCheckSetting);
    if (address.empty()) {
        engine::Log::Write("Garden: no internet check address set; no request made");
        return;
    }
    // The answer may come after this component is gone; the Ref then gives null and the answer is
    // dropped.
    engine::Ref<ButtonsScript> self(this);
    engine::HttpOf(engine()).Get(address, {.timeoutSeconds = kInternetCheckSeconds},
                                 [self](const engine::HttpResponse& response) {
                                     if (ButtonsScript* script = self.Get()) {
                                         // Only the error text decides; the status of the response
                                         // is not looked at. Until an answer comes,
                                         // internetCheckDone stays false, which tells a failed
                                         // check from one with no answer yet.
                                         script->internetOK = response.error.empty();
                                         script->internetCheckDone = true;
                                     }
                                 });
}

void ButtonsScript::Update() {
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    // Press and release are separate tests, so a frame that carries both is handled as a press,
    // then a release.
    if (input.pointerDown) {
        engine::GameObject* hit = RaycastFunction(input.pointerWorldPosition);
        mouseDownObject = hit;
        if (hit != nullptr && hit->CompareTag("Button")) {
            AnimateButton(*hit, true);
        }
        engine::Log::Write(PositionText(input.pointerPosition) + " " +
                           (hit != nullptr ? hit->name() : std::string("null")));
    }
    if (!input.pointerUp) {
        return;
    }
    // Null when nothing was hit or the object has since been destroyed. A pressed button gets its
    // size back even if the pointer has slid off it.
    engine::GameObject* pressed = mouseDownObject.Get();
    if (pressed != nullptr && pressed->CompareTag("Button")) {
        AnimateButton(*pressed, false);
    }
    engine::GameObject* released = RaycastFunction(input.pointerWorldPosition);
    mouseUpObject = released;
    mouseDownObject = nullptr;
    // The tag is not asked for here: the press only shrinks tagged buttons, but the name alone
    // decides the action.
    if (released != nullptr && released == pressed) {
        ActOn(released->name());
    }
}

engine::GameObject* ButtonsScript::RaycastFunction(engine::Vec2 worldPoint) {
    // A ray from the camera straight into the 2D world meets what lies under the point; objects
    // on "Ignore Raycast" are not hit.
    const std::uint32_t mask = ~(1u << engine::Layers::kIgnoreRaycast);
    // The mask has every layer's bit set except that of "Ignore Raycast", which is how paused
    // buttons drop out.
    engine::Collider2D* collider =
        engine().GetSystem<engine::PhysicsWorld>().OverlapPoint(worldPoint, mask);
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

// Multiplies the present scale, so each press needs its release: 1 becomes 0.9, and 0.9 times
// 1/0.9 is 1 again, while two presses in a row would leave 0.81.
void ButtonsScript::AnimateButton(engine::GameObject& button, bool pressed) {
    const engine::Vec2 scale = button.transform().localScale();
    const float factor = pressed ? kPressedScale : 1.0f / kPressedScale;
    button.transform().SetLocalScale({scale.x * factor, scale.y * factor});
}

void ButtonsScript::ActOn(const std::string& name) {
    if (IsOneOf(name, {"TutorialBackButton", "HomeScreenButton", "MainMenuButton"})) {
        ExitGame(false);
    } else if (name == "TutorialContinueButton") {
        ResumeGame();
    } else if (IsOneOf(name, {"RestartGamePauseButton", "RestartGameButton"})) {
        RestartGame(false);
    } else if (name == "ExitButton") {
        engine().Quit();
    } else if (name == "PlayButton") {
        StartGame();
    } else if (name == "ResumeGameButton") {
        ResumeGame();
        ResumeGame();
    } else if (name == "PauseScreenButton") {
        ShowPauseScreen();
    }
    // Every other name ("SettingsButton", "CoinsButton", ...) does nothing.
}

void ButtonsScript::StartGame() {
    StartRoutine(StartGameNextFrame());
}

engine::Routine ButtonsScript::StartGameNextFrame() {
    // The scene change is put off by a frame, so it does not run inside the Update or message that
    // asked for it.
    co_await engine::NextFrame();
    nextScene = "main";
    LoadSceneLogged(engine(), "ClimbTheTower");
}

void ButtonsScript::MoveButtonsToLayer(int layer, bool keepFinalButtons) {
    for (engine::GameObject* button : engine().FindGameObjectsWithTag("Button")) {
        // These three stay on the layer they have, so that ShowFinal can block the game's other
        // buttons and leave the ways out alone.
        if (keepFinalButtons &&
            IsOneOf(button->name(), {"RestartGameButton", "HomeScreenButton", "MainMenuButton"})) {
            continue;
        }
        button->SetLayer(layer);
    }
}

void ButtonsScript::PauseGame() {
    canPlay = false;
    MoveButtonsToLayer(engine::Layers::kIgnoreRaycast, false);
}

void ButtonsScript::ResumeGame() {
    canPlay = true;
    MoveButtonsToLayer(engine::Layers::kDefault, false);
}

void ButtonsScript::ShowPauseScreen() {
    PauseGame();
    if (engine::GameObject* holder = pauseHolder.Get()) {
        holder->SetActive(true);
    }
}

void ButtonsScript::HidePauseScreen() {
    ResumeGame();
}

void ButtonsScript::HideTutorial() {
    ResumeGame();
}

void ButtonsScript::RestartGame(bool showInterstitial) {
    if (showInterstitial) {
        RequestInterstitialAd(engine());
    }
    // The score would outlast the scene, so it is cleared before the same scene is loaded afresh.
    playerScore(engine()) = 0;
    nextScene = "game";
    LoadSceneLogged(engine(), engine().scenes().ActiveSceneName());
}

void ButtonsScript::ExitGame(bool showInterstitial) {
    if (showInterstitial) {
        RequestInterstitialAd(engine());
    }
    playerScore(engine()) = 0;
    nextScene = "main";
    // The minigame manager does the leaving; without one the score is reset but nothing here
    // changes the scene.
    if (MiniGameManager* minigame = MiniGameManager::Instance(engine())) {
        minigame->ExitMiniGame();
    } else {
        engine::Log::Write("Garden: no minigame manager to leave through");
    }
}

void ButtonsScript::InitializeGame() {
    StartRoutine(InitializeRoutine());
}

engine::Routine ButtonsScript::InitializeRoutine() {
    engine::Engine& e = engine();
    tutorialHolder = e.FindIncludingInactive("TutorialHolder");
    pauseHolder = e.FindIncludingInactive("PausePopUpHolder");
    finalPopUpHolder = e.FindIncludingInactive("FinalPopUpHolder");
    ResumeGame();
    // Stays 0 when the camera, its gate or the animator is missing, and the wait below then asks
    // for no time.
    float length = 0.0f;
    if (engine::GameObject* camera = e.FindWithTag("MainCamera")) {
        engine::Transform* gate = camera->transform().Find("LoadingGateHolder/AnimationHolder");
        auto* animator =
            gate != nullptr ? gate->gameObject().GetComponent<engine::Animator>() : nullptr;
        if (animator != nullptr) {
            animator->Play("LoadingGateOpen");
            length = animator->currentStateLength();
        }
    }
    co_await engine::Wait(length);
    // Only the presence of the key counts, not its value.
    if (engine::PreferencesOf(e).HasKey("WatchedTutorial")) {
        canPlay = true;
    }
}

void ButtonsScript::ShowFinal() {
    // Play stops and the buttons are blocked even when the pop-up is missing; only the score text
    // needs it.
    canPlay = false;
    MoveButtonsToLayer(engine::Layers::kIgnoreRaycast, true);
    engine::GameObject* holder = finalPopUpHolder.Get();
    if (holder == nullptr) {
        return;
    }
    holder->SetActive(true);
    if (engine::Transform* score =
            holder->transform().Find("AnimationHolder/BlackPopUp/ScoreText")) {
        if (auto* text = score->gameObject().GetComponent<engine::Text>()) {
            text->text = std::to_string(playerScore(engine()));
        }
    }
}

void ButtonsScript::AddScore(int score) {
    playerScore(engine()) += score;
}

// Coins are a field of this component, and RestartGame and ExitGame do not touch them.
void ButtonsScript::AddCoins(int value) {
    coins += value;
}

void ButtonsScript::OnDestroy() {
    playerScore(engine()) = 0;
}

const engine::MessageTable& ButtonsScript::Messages() const {
    // Built once, on the first call, and shared by all instances. RestartGame and ExitGame go
    // through wrappers that pass false, so these messages ask for no advert.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("StartGame", &ButtonsScript::StartGame);
        t.On("ShowPauseScreen", &ButtonsScript::ShowPauseScreen);
        t.On("HidePauseScreen", &ButtonsScript::HidePauseScreen);
        t.On("HideTutorial", &ButtonsScript::HideTutorial);
        t.On("RestartGame", &ButtonsScript::RestartMessage);
        t.On("ExitGame", &ButtonsScript::ExitMessage);
        t.On("PauseGame", &ButtonsScript::PauseGame);
        t.On("ResumeGame", &ButtonsScript::ResumeGame);
        t.On("InitializeGame", &ButtonsScript::InitializeGame);
        t.On("ShowFinal", &ButtonsScript::ShowFinal);
        t.On("AddScore", &ButtonsScript::AddScore);
        t.On("AddCoins", &ButtonsScript::AddCoins);
        t.On("ShowCoinsScreen", &ButtonsScript::ShowCoinsScreen);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
