/*
 * Reports and counts a launch, then hands over to the hub in a second step one second later. Start
 * schedules GotoScene by name, so the string given to Invoke must match the entry in Messages.
 */
#include "hub/splash.h"

#include "kit/attribution_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/services/service_access.h"

namespace {
constexpr float kSplashSeconds = 1.0f;
// A position in the scene table, not a name: registering scenes in another order changes what the
// splash opens.
constexpr int kHubBuildIndex = 1;
}  // namespace

void Splash::Start() {
    engine::Engine& e = engine();
    const AttributionTokens& tokens = AttributionController::Tokens(e);
    AttributionController::SendFirstTimeThenEvery(e, "first_app_open", tokens.first_app_open,
                                                  tokens.app_open, MarkerFlush::Flush);
    engine::Preferences& preferences = engine::PreferencesOf(e);
    preferences.SetInt("runtime", engine::NextCount(preferences.GetInt("runtime", 0)));
    preferences.Save();
    Invoke("GotoScene", kSplashSeconds);
}

void Splash::GotoScene() {
    engine::Engine& e = engine();
    const AttributionTokens& tokens = AttributionController::Tokens(e);
    // The marker is stored under exactly this spelling; a changed key would find no marker and
    // send the first-time event again.
    AttributionController::SendFirstTimeThenEvery(e, "first_app_laod", tokens.first_app_laod,
                                                  tokens.app_load, MarkerFlush::Flush);
    if (const engine::SceneLoadResult result = e.scenes().LoadSceneAsync(kHubBuildIndex); !result) {
        engine::Log::Write("Can't load scene: " + result.error);
    }
}

const engine::MessageTable& Splash::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("GotoScene", &Splash::GotoScene);
        return t;
    }();
    return table;
}
