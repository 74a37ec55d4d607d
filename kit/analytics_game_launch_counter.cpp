/*
 * Raises the stored launch count when a scene starts and reports the start, and for minigames also
 * the end, through the analytics manager.
 */
#include "kit/analytics_game_launch_counter.h"

#include "kit/analytics_manager.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/services/analytics_client.h"

namespace {

void SendWithLaunchCount(engine::Engine& engine, const std::string& name) {
    if (AnalyticsManager* manager = AnalyticsManager::instance(engine)) {
        manager->SendEvent(name, engine::kAnalyticsParamValue,
                           AnalyticsManager::GameLaunchCount(engine));
    }
}

}  // namespace

void AnalyticsGameLaunchCounter::Start() {
    sceneName_ = engine().scenes().ActiveSceneName();
    // The count is raised before the events are sent, so they carry the new number.
    AnalyticsManager::SetGameLaunchCount(
        engine(), engine::NextCount(AnalyticsManager::GameLaunchCount(engine())));
    SendWithLaunchCount(engine(), "Start Game");
    if (isMiniGame) {
        SendWithLaunchCount(engine(), "Mini Game " + sceneName_ + " Start");
    }
}

void AnalyticsGameLaunchCounter::OnDestroy() {
    // A counter destroyed before it started sent no start event, so it sends no end either.
    if (isMiniGame && started()) {
        SendWithLaunchCount(engine(), "Mini Game " + sceneName_ + " End");
    }
}
