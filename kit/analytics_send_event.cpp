/*
 * Reports the active scene's screen view at start, or does nothing without an analytics manager.
 */
#include "kit/analytics_send_event.h"

#include "kit/analytics_manager.h"
#include "platform/core/engine.h"

void AnalyticsSendEvent::Start() {
    if (AnalyticsManager* manager = AnalyticsManager::instance(engine())) {
        manager->SendSceneName(engine().scenes().ActiveSceneName());
    }
}
