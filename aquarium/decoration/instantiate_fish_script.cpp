/*
 * Finds the fish tank and, when the button's message arrives, hands the tank, the template path
 * and the button's sibling index to AddFish.
 */
#include "aquarium/decoration/instantiate_fish_script.h"

#include "aquarium/decoration/decoration_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace Aquarium {

namespace {
constexpr const char* kTankPath = "Canvas/MainFishTank/InsideTank";
}

void InstantiateFishScript::Start() {
    parent = engine().Find(kTankPath);
}

void InstantiateFishScript::InstantiateFishPrefab() {
    // Start may have found no tank, so the tap looks once more.
    if (!parent) {
        parent = engine().Find(kTankPath);
    }
    if (!parent) {
        engine::Log::Write(std::string("No fish tank ") + kTankPath);
        return;
    }
    // The sibling index stands for the kind, so the buttons must stay in kind order.
    AddFish(*parent, prefab, transform().GetSiblingIndex());
}

const engine::MessageTable& InstantiateFishScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("InstantiateFishPrefab", &InstantiateFishScript::InstantiateFishPrefab);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
