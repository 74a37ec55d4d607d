// What a grown-up and a child do at the parental gate, for the tests of every way out.
#pragma once

#include <string>

#include "kit/parental_gate.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

inline constexpr const char* kGateContent =
    "ParentalGate/PopUps/PopUpParentalGate/AnimationHolder/Body/ContentHolder/";
inline constexpr const char* kGateClose =
    "ParentalGate/PopUps/PopUpParentalGate/AnimationHolder/Body/ButtonsHolder/ButtonClose";

inline bool GateShown(engine::testing::World& world) {
    return world.Find(std::string(kGateContent) + "NumberLeft") != nullptr;
}

// The digits a side shows, as a number (-1 when the gate is not there).
inline int GateNumber(engine::testing::World& world, const std::string& side) {
    engine::GameObject* digits = world.Find(std::string(kGateContent) + side + "/Digits");
    if (digits == nullptr) {
        return -1;
    }
    return std::stoi(digits->GetComponent<engine::Text>()->text);
}

// "NumberLeft" or "NumberRight": the side a grown-up reads as the bigger number.
inline std::string GateBiggerSide(engine::testing::World& world) {
    return GateNumber(world, "NumberLeft") > GateNumber(world, "NumberRight") ? "NumberLeft"
                                                                              : "NumberRight";
}

inline std::string GateSmallerSide(engine::testing::World& world) {
    return GateBiggerSide(world) == "NumberLeft" ? "NumberRight" : "NumberLeft";
}

// Presses `side` and keeps the finger still on it for `seconds`.
inline bool HoldGateNumber(engine::testing::World& world, const std::string& side, float seconds) {
    const std::string path = std::string(kGateContent) + side;
    return world.Drag(path, path, seconds);
}

// A grown-up passes the open gate; false when there is none.
inline bool PassParentalGate(engine::testing::World& world) {
    world.Step(0.5f);  // the pop-up opens
    if (!GateShown(world)) {
        return false;
    }
    const bool held = HoldGateNumber(world, GateBiggerSide(world), kParentalGateHoldSeconds + 0.3f);
    world.Step(0.5f);
    return held;
}
