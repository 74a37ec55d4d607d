// The pieces every garden scene is built from: the camera with the run-long singletons, the
// garden's session objects (global variables, sound manager, level controller), the garden
// template canvas, picture buttons wired to handler objects and the level pop-ups.
#pragma once

#include <string>

#include "kit/scenes/template_builders.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/message.h"

namespace CleaningGarden {

class MenuManager;

struct GardenSceneDef {
    engine::Color top{0.56f, 0.83f, 1.0f, 1.0f};  // background gradient
    engine::Color bottom{0.48f, 0.79f, 0.31f, 1.0f};
    bool background = true;  // false when the scene draws its ground in the world
    bool screenView = true;  // reports the scene's screen view when it starts
    bool miniGame = false;   // reports a minigame's start and end (and counts a game launch)
};

struct GardenScene {
    engine::GameObject* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    MenuManager* menus = nullptr;
};

// Camera "Main Camera", the hub's run-long singletons, the garden's global variables, sound
// manager and level controller (each only when the run has none yet) and the garden "Canvas"
// with its background. Build the scene's content under `canvas`, then FinishGardenScene.
GardenScene BuildGardenSceneBase(engine::Engine& engine, const GardenSceneDef& def = {});
// The blocker, drawn over everything; call last.
void FinishGardenScene(GardenScene& scene);

// The template parts of the garden without the template's own click (the garden handlers play
// theirs).
const TemplateParts& QuietGardenParts();

// A child object `name` of the scene root carrying a T; buttons send "OnClick" to it.
template <class T>
engine::GameObject& AddHandler(engine::Engine& engine, const std::string& name) {
    engine::GameObject& object = engine.CreateObject(name);
    object.AddComponent<T>();
    return object;
}

struct PictureButtonDef {
    std::string name{};
    std::string emoji{};
    engine::Vec2 position{};
    engine::Vec2 size{220.0f, 200.0f};
    engine::Color color{0.36f, 0.8f, 0.37f, 1.0f};
    engine::Vec2 anchor{0.5f, 0.5f};
};
// A big rounded picture button that sends `operation` (with `arg`) to `target`.
engine::GameObject& AddGardenButton(engine::GameObject& parent, const PictureButtonDef& def,
                                    engine::GameObject& target, const std::string& operation,
                                    engine::MessageArg arg = {});

// A centred text child `name` of `parent`.
engine::GameObject& AddGardenText(engine::GameObject& parent, const std::string& name,
                                  const std::string& text, engine::Vec2 position, engine::Vec2 size,
                                  int fontSize);

// A level's leave and play-again handlers ("BackToMap", "Restart"), which its buttons and pop-ups
// send "OnClick" to.
struct LevelHandlers {
    engine::GameObject& toMap;
    engine::GameObject& restart;
};

// The level's handlers, with the big "ButtonBack" in the top-left corner of `parent` and
// "ButtonRestart" in the top-right one.
LevelHandlers AddLevelCornerButtons(engine::GameObject& parent);

// The pop-ups of a level scene: "PopUpDialogBackToMap", "PopUpTimeUp" and
// "PopUpLevelCompleteGardenDecoration", whose buttons send "OnClick" to the leave and restart
// handlers.
void BuildLevelPopUps(GardenScene& scene, engine::GameObject& toMap, engine::GameObject& restart);

// A decoration garden: its slots cycle through their pictures from a row of buttons.
void BuildGardenDecorationScene(engine::Engine& engine, int level);

}  // namespace CleaningGarden
