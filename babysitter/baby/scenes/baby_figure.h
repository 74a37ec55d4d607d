// The baby figure: layered pictures (body, diaper, clothes, bib, head, eyes with whites, balls,
// lids and brows, mouths, nose, tears, rash, dirt) under one object with its animator (the moods'
// states and parameters), BabyController, SetBabyAtlas and BabyEyesController.
#pragma once

#include <string>

#include "platform/anim/animator_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace BabySitter {

class BabyController;

struct BabyFigureDef {
    std::string name = "Baby";
    engine::Vec2 position{};  // canvas units from the parent's centre
    float scale = 1.0f;
    int baby = 0;      // which of the four babies it shows first
    int minigame = 1;  // the look it is dressed in first
};

// Builds the figure under `parent` (a UI object) and returns its controller.
BabyController& BuildBabyFigure(engine::GameObject& parent, const BabyFigureDef& def);

// The figure's state machine: moods, blinking, wails, smiles, eating and brushing.
engine::AnimatorControllerPtr BabyAnimatorController();

}  // namespace BabySitter
