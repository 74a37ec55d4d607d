// What a grown-up and a child do at the parental gate, for the tests of every way out.
//
// A grown-up reads the number the gate writes in words and taps its digits on the keypad; a
// child taps a key that is not the next digit (the gate starts again with a new number) or
// closes the gate. Other tests pass the gate with PassParentalGate and stay out of its inner
// workings.
#pragma once

#include <string>

#include "kit/parental_gate.h"
#include "kit/parental_gate_words.h"
#include "platform/core/game_object.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

inline constexpr const char* kGateContent =
    "ParentalGate/PopUps/PopUpParentalGate/AnimationHolder/Body/ContentHolder/";
inline constexpr const char* kGateClose =
    "ParentalGate/PopUps/PopUpParentalGate/AnimationHolder/Body/ButtonsHolder/ButtonClose";

inline std::string GatePath(const std::string& below) {
    return std::string(kGateContent) + below;
}

// The gate is open (its keypad or its lock picture on screen).
inline bool GateShown(engine::testing::World& world) {
    return world.Find(GatePath("Keypad")) != nullptr || world.Find(GatePath("Locked")) != nullptr;
}

inline bool GateLocked(engine::testing::World& world) {
    return world.Find(GatePath("Locked")) != nullptr;
}

// The digits the gate asks for, read from its words as a grown-up reads them ("" when the gate
// shows no number).
inline std::string GateNumberRead(engine::testing::World& world) {
    engine::GameObject* words = world.Find(GatePath("Words"));
    if (words == nullptr) {
        return "";
    }
    return DigitsOfWords(ParentalGateWordsFor(kBuildLanguage),
                         words->GetComponent<engine::Text>()->text);
}

inline std::string GateKeyPath(int digit) {
    return GatePath("Keypad/Key" + std::to_string(digit));
}

// One tap on the key of `digit` that lands `wobble` off the key's centre and drifts to the
// opposite side before it lifts, as a grown-up's thumb does.
inline bool TapGateKey(engine::testing::World& world, int digit, engine::Vec2 wobble = {}) {
    engine::GameObject* key = world.Find(GateKeyPath(digit));
    if (key == nullptr) {
        return false;
    }
    const engine::Vec2 centre = world.ScreenPointOf(*key);
    world.DragAt(centre + wobble, centre - wobble, 0.2f);
    return true;
}

// Taps the digits of `digits` ("729") one after the other.
inline bool TypeGateNumber(engine::testing::World& world, const std::string& digits,
                           engine::Vec2 wobble = {}) {
    for (const char c : digits) {
        if (!TapGateKey(world, c - '0', wobble)) {
            return false;
        }
        world.Step(0.3f);
    }
    return true;
}

// A grown-up passes the open gate; false when there is none or it did not let them through.
inline bool PassParentalGate(engine::testing::World& world, engine::Vec2 wobble = {}) {
    world.Step(0.5f);  // the pop-up opens
    const std::string number = GateNumberRead(world);
    if (number.size() != static_cast<std::size_t>(kParentalGateDigits)) {
        return false;
    }
    const bool typed = TypeGateNumber(world, number, wobble);
    world.Step(0.5f);
    return typed && !GateShown(world);
}

// A child at the open gate: taps a key that is not the next digit. Nothing leaves the game; the
// gate stays with a new number. False when there is no keypad to tap.
inline bool ChildTapsParentalGate(engine::testing::World& world) {
    world.Step(0.5f);
    const std::string number = GateNumberRead(world);
    if (number.empty()) {
        return false;
    }
    const bool tapped = TapGateKey(world, (number[0] - '0' + 1) % 10);
    world.Step(0.3f);
    return tapped;
}
