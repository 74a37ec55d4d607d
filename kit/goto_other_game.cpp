/*
 * Moves the player between games by loading scenes. Opening a scene first reports it to
 * attribution when it is listed as a game's entry scene; leaving a game first tears down its
 * recorded objects. Both paths end in LoadSceneLogged, and neither passes a failed load on to its
 * caller beyond the log line.
 */
#include "kit/goto_other_game.h"

#include "kit/attribution_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

// The tokens are held as member pointers because their texts belong to an engine and are known
// only at run time.
struct GameOpening {
    std::string_view scene;
    std::string_view marker;
    std::string AttributionTokens::*first;
    std::string AttributionTokens::*every;
};

// The first "AquariumSplash" finds the marker "first_fish_open" empty and sends first_fish_open,
// then fish_open; later ones send fish_open alone. Scenes not listed report nothing.
constexpr GameOpening kOpenings[] = {
    {"GameSplash", "first_house_open", &AttributionTokens::first_house_open,
     &AttributionTokens::House_open},
    {"BabySitterSplash", "first_baby_open", &AttributionTokens::first_baby_open,
     &AttributionTokens::baby_open},
    {"AquariumSplash", "first_fish_open", &AttributionTokens::first_fish_open,
     &AttributionTokens::fish_open},
    {"CleaningGardenSplash", "first_garden_open", &AttributionTokens::first_garden_open,
     &AttributionTokens::garden_open},
};

}  // namespace

bool LoadSceneLogged(engine::Engine& engine, const std::string& sceneName, bool background) {
    if (sceneName.empty()) {
        engine::Log::Write("Can't load scene: Level name to set");
        return false;
    }
    engine::SceneManager& scenes = engine.scenes();
    const engine::SceneLoadResult result =
        background ? scenes.LoadSceneAsync(sceneName) : scenes.LoadScene(sceneName);
    if (!result) {
        engine::Log::Write("Can't load scene: " + result.error);
        return false;
    }
    return true;
}

void GotoOtherGame::ReportGameOpening(engine::Engine& engine, std::string_view sceneName) {
    for (const GameOpening& opening : kOpenings) {
        if (opening.scene != sceneName) {
            continue;
        }
        const AttributionTokens& tokens = AttributionController::Tokens(engine);
        AttributionController::SendFirstTimeThenEvery(engine, opening.marker, tokens.*opening.first,
                                                      tokens.*opening.every, MarkerFlush::NoFlush);
        // Scene names in the table are unique, so one match ends the search.
        return;
    }
}

void GotoOtherGame::OnLoadScene(engine::Engine& engine, const std::string& sceneName) {
    // Reported before the load is tried, so the opening counts whatever the load's result.
    ReportGameOpening(engine, sceneName);
    LoadSceneLogged(engine, sceneName);
}

// Does not report an opening, so coming back to "GameSplash" this way is not counted as opening
// the house game. The teardown does not depend on the load succeeding.
void GotoOtherGame::LeaveGame(engine::Engine& engine, GameKind game, const std::string& sceneName) {
    TearDownGame(engine, game);
    LoadSceneLogged(engine, sceneName);
}

// The house game goes back to "MainScene", while the other three return to "GameSplash".
void GotoOtherGame::BackToMainFromHouseCleaning() {
    LeaveGame(engine(), GameKind::House, "MainScene");
}
void GotoOtherGame::BackToMainFromAquarium() {
    LeaveGame(engine(), GameKind::Aquarium, "GameSplash");
}
void GotoOtherGame::BackToMainFromGardenDecoration() {
    LeaveGame(engine(), GameKind::Garden, "GameSplash");
}
void GotoOtherGame::BackToMainFromBabySitter() {
    LeaveGame(engine(), GameKind::BabySitter, "GameSplash");
}
void GotoOtherGame::ExitGame() {
    engine().Quit();
}

const engine::MessageTable& GotoOtherGame::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // OnLoadScene is overloaded, so the cast is needed to pick the member that takes just the
        // scene name, the one argument a message carries.
        t.On("OnLoadScene",
             static_cast<void (GotoOtherGame::*)(const std::string&)>(&GotoOtherGame::OnLoadScene));
        t.On("BackToMainFromHouseCleaning", &GotoOtherGame::BackToMainFromHouseCleaning);
        t.On("BackToMainFromAquarium", &GotoOtherGame::BackToMainFromAquarium);
        t.On("BackToMainFromGardenDecoration", &GotoOtherGame::BackToMainFromGardenDecoration);
        t.On("BackToMainFromBabySitter", &GotoOtherGame::BackToMainFromBabySitter);
        t.On("ExitGame", &GotoOtherGame::ExitGame);
        return t;
    }();
    return table;
}
