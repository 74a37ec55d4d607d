// SoundSettings: the house-and-hub settings pair of toggles (sound, music).
//
// When created it reads "SoundOn"/"MusicOn" (only when "SoundOn" is stored) into the house
// switches and shows the "off" mark (the image of "SoundOnOff" / "MusicOnOff") of each switch
// that is off. A toggle flips its switch and its mark and stores both keys (flushed); no source
// is muted or stopped: the switch acts on the next play request.
#pragma once

#include <string>

#include "platform/core/component.h"

class SoundSettings : public engine::Component {
  public:
    void Awake() override;
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "SoundSettings"; }
};

// Enables or disables the image on the object called `name`; missing object or image: nothing.
void SetImageEnabled(engine::Engine& engine, const std::string& name, bool enabled);
