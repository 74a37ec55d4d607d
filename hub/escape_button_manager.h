// EscapeButtonManager: the back-key stack of the house-and-hub template.
//
// After every scene load the stack is emptied and gets its base action: "Home" -> "ExitGame",
// "Map" -> "btnBackClick", "Room" -> "btnPauseClick"; other scenes start empty. Key handling:
// EscapeButtonManagerCore. The first manager of a run survives scene loads; scenes make one with
// EnsureEscapeButtonManager (hub/scenes/template_builders.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/escape_button_manager_core.h"

class EscapeButtonManager : public EscapeButtonManagerCore {
  public:
    // The class-wide stack of `engine` (top = back()).
    static std::vector<std::string>& EscapeButonFunctionStack(engine::Engine& engine);
    // Pushes `functionName` (joined by "*" to `objectName` when that is not empty).
    static void AddEscapeButonFunction(engine::Engine& engine, std::string_view functionName,
                                       std::string_view objectName = "");

    std::string TypeName() const override { return "EscapeButtonManager"; }

  protected:
    std::vector<std::string>& Stack() override { return EscapeButonFunctionStack(engine()); }
    void ResetForScene(const std::string& sceneName) override;
    engine::Ref<engine::Component>& LiveInstance() override;
};
