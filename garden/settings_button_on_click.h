// CleaningGarden::SettingsButtonOnClick: the home screen's settings button. Each tap slides the
// panel "Home/AnimationHolder/Body/SettingsPanel" under "Canvas" in (trigger "Open") or out
// (trigger "Close").
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

inline constexpr const char* kSettingsPanelPath = "Canvas/Home/AnimationHolder/Body/SettingsPanel";

class SettingsButtonOnClick : public engine::Component {
  public:
    bool opened = false;

    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.SettingsButtonOnClick"; }
};

}  // namespace CleaningGarden
