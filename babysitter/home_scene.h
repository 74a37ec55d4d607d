// BabySitter::HomeScene: the baby game's home screen "BabySitterHomeScene", where a grown-up
// finds the sound switch.
//
// When it starts: no slot is selected any more, input is blocked for 1.5 s, the sound icon shows
// the switch, the baby is happy and the curtain opens. The sound button flips sound and music
// together and stores "SoundOn" and "MusicOn"; the play button goes to the selection scene
// through the curtain.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace BabySitter {

class BabyController;

inline constexpr const char* kHomeScene = "BabySitterHomeScene";

class HomeScene : public engine::Component {
  public:
    engine::Ref<BabyController> baby;
    engine::Ref<engine::Image> soundIcon;
    engine::SpritePtr soundOnSprite;
    engine::SpritePtr soundOffSprite;

    void Start() override;
    void ButtonSoundClicked();
    void ButtonPlayClicked();
    void ExitGame();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.HomeScene"; }

  private:
    void ShowSoundIcon();
};

}  // namespace BabySitter
