// BabySitter::Minigame8: the crying baby lulled to sleep with music. Records dragged from the top
// menu onto the gramophone play; the summed playing time moves the baby from smiling (at once)
// to sleepy (3 s), sleepier (8 s) and asleep (15 s), and fills the bar without smoothing. The
// minigame is finished once 15 s have played and the night lamp is on, in either order. Three
// instrument buttons play a sound each; the rattle also lets the 15 s mark count once more.
//
// The playing time is counted from the first record dropped, with or without a sound manager.
#pragma once

#include <string>
#include <vector>

#include "babysitter/minigame_controller.h"

namespace engine {
class AudioSource;
}

namespace BabySitter {

class TopMenu;

class Minigame8 : public MinigameController {
  public:
    static constexpr float kSleepSeconds = 15.0f;

    int phase = 0;
    int PlayingRecordNo = 0;
    float recordPlayingTime = 0.0f;
    bool bLamp = false;
    engine::Ref<TopMenu> topMenu;
    engine::Ref<engine::Animator> animGramophone;
    engine::Ref<engine::GameObject> psGramophone1;
    engine::Ref<engine::GameObject> psGramophone2;
    std::vector<engine::Ref<engine::AudioSource>> RecordsSounds;
    std::vector<engine::Ref<engine::AudioSource>> InstrumentsSounds;  // rattle, chimes, triangle
    engine::Ref<engine::GameObject> psSleeping;

    Minigame8() {
        stepCount = 1;
        minigame = 7;
    }
    void Start() override;
    void Update() override;

    void PlayRecord(const std::string& name);
    void StopRecord();
    void NextPhase(const std::string& text);
    void UndoPhase(const std::string& text);
    void CompletedAction();
    void ButtonRattleClicked();
    void ButtonChymesClicked();
    void ButtonTriangleClicked();
    void ButtonHomeClicked();
    void ButtonNextClicked();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame8"; }

  protected:
    // The music has put the baby to sleep; the shared frame's smile would wake it.
    void SetCompletedMood() override {}

  private:
    void FollowPlayingTime();
    void PlayInstrument(std::size_t index);
    void SwitchOffEffects();
    engine::AudioSource* Record(int number) const;
};

}  // namespace BabySitter
