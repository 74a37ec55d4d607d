// CleaningGarden::ButtonsScript: taps on world-space buttons, handled by the buttons' object names.
//
// A press on an object tagged "Button" shrinks it to 0.9 of its size until the release; a release
// on the object that was pressed acts by its name (pause, resume, restart, exit, play; see the
// table in the source). It also keeps a score and a coin count and checks once whether the
// internet answers: the address is the setting `garden.internet_check_url`, empty by default, and
// with no address no request is made and `internetOK` stays false.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace CleaningGarden {

inline constexpr const char* kInternetCheckSetting = "garden.internet_check_url";

class ButtonsScript : public engine::Component {
  public:
    // The scene's handler, found on first use; null when the scene has none.
    static ButtonsScript* instance(engine::Engine& engine);
    static int& playerScore(engine::Engine& engine);

    engine::Ref<engine::GameObject> mouseDownObject, mouseUpObject;
    engine::Ref<engine::GameObject> tutorialHolder, pauseHolder, finalPopUpHolder;
    int coins = 0;
    bool canPlay = false;
    bool internetOK = false;
    bool internetCheckDone = false;
    std::string nextScene = "game";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The object whose collider lies under `designPoint` (pointer coordinates), or null.
    engine::GameObject* RaycastFunction(engine::Vec2 worldPoint);
    void AnimateButton(engine::GameObject& button, bool pressed);
    void StartGame();
    void ShowPauseScreen();
    void HidePauseScreen();
    void HideTutorial();
    void RestartGame(bool showInterstitial);
    void ExitGame(bool showInterstitial);
    void PauseGame();
    void ResumeGame();
    void InitializeGame();
    void ShowFinal();
    void AddScore(int score);
    void AddCoins(int value);
    void ShowCoinsScreen() {}
    void CheckForInternetConnection();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.ButtonsScript"; }

  private:
    void ActOn(const std::string& name);
    void MoveButtonsToLayer(int layer, bool keepFinalButtons);
    engine::Routine StartGameNextFrame();
    engine::Routine InitializeRoutine();
    void RestartMessage() { RestartGame(false); }
    void ExitMessage() { ExitGame(false); }
};

}  // namespace CleaningGarden
