// EscapeButtonManager: the back-key stack of the house-and-hub template.
//
// After every scene load the stack is emptied and gets its base action: "Home" -> "ExitGame",
// "Map" -> "btnBackClick", "Room" -> "btnPauseClick"; other scenes start empty. Key handling:
// EscapeButtonManagerCore. The first manager of a run survives scene loads; scenes make one with
// EnsureEscapeButtonManager (kit/scenes/template_builders.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/escape_button_manager_core.h"

class EscapeButtonManager : public EscapeButtonManagerOf<EscapeButtonManager> {
  public:
    std::string TypeName() const override { return "EscapeButtonManager"; }

  protected:
    void ResetForScene(const std::string& sceneName) override;
    MenuManagerCore* OwnMenuManager() override;
};
