/*
 * Keeps one stack of back-key actions and one live-manager reference per engine, and supplies both
 * to the shared core class. Pushes from anywhere reach the same stack through the static methods.
 */
#include "hub/escape_button_manager.h"

#include "hub/per_engine_state.h"
#include "platform/core/engine.h"

namespace {

struct HouseEscapeStatics {
    std::vector<std::string> stack;
    engine::Ref<engine::Component> live;
};

HouseEscapeStatics& StaticsOf(engine::Engine& engine) {
    return PerEngineState<HouseEscapeStatics>(engine);
}

}  // namespace

std::vector<std::string>& EscapeButtonManager::EscapeButonFunctionStack(engine::Engine& engine) {
    return StaticsOf(engine).stack;
}

void EscapeButtonManager::AddEscapeButonFunction(engine::Engine& engine,
                                                 std::string_view functionName,
                                                 std::string_view objectName) {
    PushEscapeAction(EscapeButonFunctionStack(engine), functionName, objectName);
}

// Returned by reference, so the core can both read and replace the entry.
engine::Ref<engine::Component>& EscapeButtonManager::LiveInstance() {
    return StaticsOf(engine()).live;
}

void EscapeButtonManager::ResetForScene(const std::string& sceneName) {
    std::vector<std::string>& stack = Stack();
    // Cleared before the name is compared, so actions left by the previous scene cannot fire in a
    // scene without a base action.
    stack.clear();
    if (sceneName == "Home") {
        stack.emplace_back("ExitGame");
    } else if (sceneName == "Map") {
        stack.emplace_back("btnBackClick");
    } else if (sceneName == "Room") {
        stack.emplace_back("btnPauseClick");
    }
}
