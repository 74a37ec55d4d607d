// The pieces every baby scene is built from: the scene's base (camera, template canvas, the
// game's sound manager and level transition), the curtain, the blocker switch, the corner buttons,
// the progress bar, the celebration burst and the hint pointer; and the scenes made only of
// them: the splash, the transition scene, the home screen and the minigame placeholders.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/message.h"

namespace BabySitter {

class ProgressBar;
class Tutorial;

struct BabySceneBase {
    engine::GameObject* camera = nullptr;
    engine::GameObject* canvas = nullptr;  // "Canvas" with the baby MenuManager
};

// Camera, hub singletons, the baby back-key stack, sound manager and level transition, the
// template canvas with a
// picture background and BlockClicks.
BabySceneBase BuildBabySceneBase(engine::Engine& engine, const std::string& background);
// Ends a scene's build: the curtain "TransitionImageC" over everything and "BlockAll" on top of
// the canvas.
void FinishBabyScene(engine::Engine& engine, engine::GameObject& canvas);

// The baby SoundManager (every slot of the sound table), unless the game has a live one.
engine::GameObject& EnsureBabySoundManager(engine::Engine& engine);
// The baby game's back-key stack (BabySitter::EscapeButtonManager), made once; it survives loads.
void EnsureBabyEscapeButtonManager(engine::Engine& engine);

struct CornerButtonDef {
    std::string name{};
    std::string emoji{};
    engine::Vec2 position{};
    engine::Vec2 anchor{0.0f, 1.0f};
    engine::Vec2 size{210.0f, 200.0f};
    std::string operation{};
    engine::MessageArg arg{};
};
// A big picture button that sends `operation` to `target`.
engine::GameObject& AddBabyButton(engine::GameObject& canvas, engine::GameObject& target,
                                  const CornerButtonDef& def, engine::Color face);

// The progress bar at the top of a minigame.
ProgressBar& BuildProgressBar(engine::GameObject& canvas);
// "psLevelCompleted": stars and hearts bursting from the middle of the screen (animator state
// "Burst"), hidden until shown.
engine::GameObject& BuildCelebration(engine::GameObject& canvas);
// The hand pointer "TutorialHolder/Pointer" with its Tutorial.
Tutorial& BuildHintPointer(engine::GameObject& canvas, engine::GameObject& owner);

void BuildBabySitterSplashScene(engine::Engine& engine);
void BuildBabySitterTransitionScene(engine::Engine& engine);
void BuildBabySitterHomeScene(engine::Engine& engine);
// The minigame `minigame` (0 to 7) until its own rules are built: the baby, a big task button
// tapped three times, the progress bar, Home and Next.
void BuildMinigamePlaceholder(engine::Engine& engine, int minigame);

}  // namespace BabySitter
