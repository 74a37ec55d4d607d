// BabySitter::SoundSettings: the baby game's sound and music toggles.
//
// When created it reads "MusicOn" and "SoundOn" (default 1) into the baby switches and shows the
// "off" mark of "SoundOnOff" / "MusicOnOff" for a switch that is off. SoundOnOff mutes every baby
// source when turning off, unmutes them and plays the click when turning on. MusicOnOff plays the
// click first, then stops the music (turning off) or plays it (on). Both store the two keys.
// The baby sound manager is reached by name through the game session (see menu_manager.h).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace BabySitter {

class SoundSettings : public engine::Component {
  public:
    void Awake() override;
    void SoundOnOff();
    void MusicOnOff();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.SoundSettings"; }
};

}  // namespace BabySitter
