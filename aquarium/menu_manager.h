// Aquarium::MenuManager: the aquarium's pop-up manager (FlagMenuManager).
//
// Differences from the house copy: no `activeMenu`, no back-key stack, no pop-up sounds; a
// closed panel is hidden 0.5 s after "IsOpen" turns off. The dialog operations use their own
// pop-up "PopUps/PopUpDialog". At start it switches the music by scene ("AquariumMainScene":
// menu music; any other: gameplay music) through the aquarium sound manager, reached by name
// through the game session. Each frame the back key leaves the topmost pop-up opened through the
// manager (CloseTopPopUpByBack), else presses the close button of the last shown panel of
// `disabledObjects`, or, with none shown outside "AquariumMainScene", goes home; it always logs
// "Back pressed".
#pragma once

#include <string>

#include "kit/menu_manager_core.h"

namespace Aquarium {

class MenuManager : public FlagMenuManager {
  public:
    void Start() override;
    void Update() override;
    // Handles one back-key press (Update calls it when the key goes down).
    void HandleBackKey();
    void ClosePopUpFromDoctorMode(engine::GameObject& menu) { ClosePopUpMenu(menu); }
    // Plays the aquarium button click.
    void ButtonClickSound();
    // The home action: an interstitial request.
    void ActionHomeClick();
    // The end of a level: an interstitial request.
    void ActionLevelFinished();
    // Logs the request, makes `sceneName` the aquarium's sceneToLoad and plays "TransitionShow"
    // on "Canvas/TransitionScreenHolder/AnimationHolder"; the animation's end loads it
    // (AnimEvents::LoadScene). A later request before that end wins. No transition screen: the
    // scene loads at once.
    void LoadSceneAndShowTransitionScreen(const std::string& sceneName);
    // Saves, leaves the aquarium (its sound manager and state die) and loads the hub.
    void BackToHub();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.MenuManager"; }

  protected:
    float HideDelay() const override { return 0.5f; }
    PopUpTexts DialogPopUp() const override;
};

// Sends `operation` to the aquarium sound manager; skipped silently when there is none.
void SendAquariumSound(engine::Engine& engine, const std::string& operation);

}  // namespace Aquarium
