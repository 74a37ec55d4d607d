// BabySitter::MinigameController: the frame every baby minigame shares, and the placeholder
// minigame played until a scene gets its own rules.
//
// Start (a routine): CompletedActionNo = 0, input blocked for 0.2 s, the scene's menus started;
// after 0.1 s the baby gets the selected baby's sprites and its starting mood; after 1 s more the
// curtain opens and the first hint shows. Each finished step (the "CompletedAction" message)
// counts, moves the progress bar smoothly to steps / N and plays ActionCompleted, or for the last
// step MinigameCompleted and the completion routine: GameData.bCompletedMinigame set, the
// celebration burst shown and replayed, and 1 s later Next shown and Home hidden. Home leaves
// unfinished (the slot keeps its minigame); Next asks for an interstitial and leaves finished (the
// slot rotates). Both go back to "BabySitterSelectMinigame" through the curtain.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class BabyController;
class ProgressBar;

inline constexpr const char* kSelectMinigameScene = "BabySitterSelectMinigame";

class MinigameController : public engine::Component {
  public:
    // Steps done in the minigame now playing (one counter per engine).
    static int& CompletedActionNo(engine::Engine& engine);

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<BabyController> babyC;
    engine::Ref<engine::GameObject> ButtonHome;
    engine::Ref<engine::GameObject> ButtonNext;
    engine::Ref<engine::GameObject> psLevelCompleted;
    int stepCount = 3;  // N: the steps of this minigame
    int minigame = 0;   // the minigame index, for the baby's starting look and mood

    void Awake() override;
    void Start() override;

    void CompletedAction();
    void ButtonHomeClicked();
    void ButtonNextClicked();
    bool completed() const { return completed_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.MinigameController"; }

  protected:
    // The baby's mood at the start of the minigame (the selection scene's mood for it).
    virtual void SetStartMood();
    // The mood once the last step is done.
    virtual void SetCompletedMood();
    // The hint for the step now due (by default the hint numbered like the steps done).
    virtual void ShowTut();
    // Called after every counted step, before its hint and sound.
    virtual void StepCounted(int /*done*/) {}
    // Adds `by` to the steps done and moves the progress bar; returns the steps done.
    int CountStep(int by = 1);

  private:
    engine::Routine StartMinigame();
    engine::Routine LevelCompleted();
    void Leave();

    bool completed_ = false;
};

}  // namespace BabySitter
