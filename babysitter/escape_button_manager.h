// BabySitter::EscapeButtonManager: the baby game's back-key stack.
//
// It listens to scene loads while it is enabled; after a load it empties the stack and pushes
// "ExitGame" only for a scene named "HomeScene". A plain top entry "CloseDailyReward" makes the
// daily-reward panel "PopUps/DailyReward" collect its reward ("CollectReward" by name) instead of
// messaging the camera. Otherwise as the house copy (EscapeButtonManagerCore).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/escape_button_manager_core.h"

namespace BabySitter {

class EscapeButtonManager : public EscapeButtonManagerOf<EscapeButtonManager> {
  public:
    std::string TypeName() const override { return "BabySitter.EscapeButtonManager"; }

  protected:
    void ResetForScene(const std::string& sceneName) override;
    bool HandleOwnEntry(const std::string& entry) override;
    bool ListensOnlyWhileEnabled() const override { return true; }
    MenuManagerCore* OwnMenuManager() override;
};

}  // namespace BabySitter
