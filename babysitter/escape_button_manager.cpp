#include "babysitter/escape_button_manager.h"

#include "hub/per_engine_state.h"
#include "platform/core/engine.h"

namespace BabySitter {

namespace {

struct BabyEscapeStatics {
    std::vector<std::string> stack;
    engine::Ref<engine::Component> live;
};

BabyEscapeStatics& StaticsOf(engine::Engine& engine) {
    return PerEngineState<BabyEscapeStatics>(engine);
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

engine::Ref<engine::Component>& EscapeButtonManager::LiveInstance() {
    return StaticsOf(engine()).live;
}

void EscapeButtonManager::ResetForScene(const std::string& sceneName) {
    std::vector<std::string>& stack = Stack();
    stack.clear();
    if (sceneName == "HomeScene") {
        stack.emplace_back("ExitGame");
    }
}

bool EscapeButtonManager::HandleOwnEntry(const std::string& entry) {
    if (entry != "CloseDailyReward") {
        return false;
    }
    if (engine::GameObject* reward = engine().Find("PopUps/DailyReward")) {
        reward->SendMessage("CollectReward", engine::SendMessageOptions::DontRequireReceiver);
    }
    return true;
}

}  // namespace BabySitter
