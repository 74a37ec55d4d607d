// Aquarium::SoundSettings: the settings pop-up's sound and music toggles.
//
// Before its first update it takes both switches from "MusicOn"/"SoundOn" when "MusicOn" is
// stored and shows the "off" mark (the image of "SoundOnOff" / "MusicOnOff") of each switch that
// is off. Either toggle stores both keys and flushes the preferences; the sound toggle plays the
// button click when it turns sound on, the music toggle stops or starts the menu music at once.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Aquarium {

class SoundSettings : public engine::Component {
  public:
    void Start() override;
    void SoundOnOff();
    void MusicOnOff();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.SoundSettings"; }
};

}  // namespace Aquarium
