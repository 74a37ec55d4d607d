// Small scenes for the hub tests: the house template's pieces in scenes named like the house
// game's ("Room", "Map", "Home") or anything else, with a camera controller that records the
// back-key operations it receives.
#pragma once

#include <string>
#include <vector>

#include "hub/hub_content.h"
#include "hub/scenes/hub_scenes.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"

// Answers the base back-key operations by writing their names to `calls`.
class CameraRecorder : public engine::Component {
  public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    void btnPauseClick() { calls().push_back("btnPauseClick"); }
    void btnBackClick() { calls().push_back("btnBackClick"); }
    void ExitGame() { calls().push_back("ExitGame"); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = [] {
            engine::MessageTable t;
            t.On("btnPauseClick", &CameraRecorder::btnPauseClick);
            t.On("btnBackClick", &CameraRecorder::btnBackClick);
            t.On("ExitGame", &CameraRecorder::ExitGame);
            return t;
        }();
        return table;
    }
};

// The hub's scenes on a fresh engine: "Splash" at 0 and "MainScene" at 1, as the application's
// table has them (the splash loads number 1), then "GameSplash".
inline void RegisterHubScenes(engine::Engine& engine) {
    engine.scenes().Register(kSplashScene, BuildSplashScene);
    engine.scenes().Register(kMainScene, BuildMainScene);
    engine.scenes().Register(kHouseEntryScene, BuildGameSplashScene);
}

// A template scene: camera with the recorder, "Canvas" with MenuManager, the message pop-up,
// "PopUpPause" and "PopUpHelp", "BlockAll", the house sound manager and the back-key manager.
inline void BuildTemplateTestScene(engine::Engine& engine) {
    BuildMainCamera(engine).AddComponent<CameraRecorder>();
    EnsureEscapeButtonManager(engine);
    EnsureSoundManager(engine);
    engine::GameObject& canvas = BuildTemplateCanvas(engine);
    BuildMessagePopUp(canvas);
    BuildPopUp(canvas, {.name = "PopUpPause", .title = "Pause"});
    BuildPopUp(canvas, {.name = "PopUpHelp", .title = "Help"});
    BuildRatePopUp(canvas);
    BuildBlockAll(canvas);
}

// The hub's content plus template test scenes called "Room", "Map", "Home" and "Plain".
inline void RegisterTestContent(engine::Engine& engine) {
    RegisterHubScenes(engine);
    RegisterHubContent(engine);
    for (const char* name : {"Room", "Map", "Home", "Plain"}) {
        engine.scenes().Register(name, BuildTemplateTestScene);
    }
}
