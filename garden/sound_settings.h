// CleaningGarden::SoundSettings: the garden's sound-only toggle.
//
// When created and after each toggle it reads "SoundOn" (default 1) into the garden switch and
// shows the image of "SoundOn" (sound on) or of "SoundOff" (sound off). MuteUnMute flips the
// switch, stores it, mutes the garden sources (off) or unmutes them and plays the gameplay music
// (on), then plays the button click and flushes.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class SoundSettings : public engine::Component {
  public:
    void Awake() override;
    void MuteUnMute();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.SoundSettings"; }

  private:
    void ShowState();
};

}  // namespace CleaningGarden
