#include "platform/app/app_lifecycle.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/preferences.h"
#include "platform/ui/event_system.h"

namespace engine {

bool AppLifecycle::Pause() {
    if (paused_ || quit_) {
        return true;
    }
    paused_ = true;
    Log::Write("Application paused");
    // A finger that was down when the app went away never comes up: end its gesture now.
    if (EventSystem* events = engine_.FindSystem<EventSystem>()) {
        events->CancelAll();
    }
    engine_.SetApplicationFocus(false);
    engine_.SetApplicationPaused(true);
    return SavePreferences();
}

void AppLifecycle::Resume() {
    if (!paused_ || quit_) {
        return;
    }
    paused_ = false;
    Log::Write("Application resumed");
    engine_.SetApplicationPaused(false);
    engine_.SetApplicationFocus(true);
}

bool AppLifecycle::Quit() {
    if (quit_) {
        return true;
    }
    quit_ = true;
    engine_.NotifyQuit();
    return SavePreferences();
}

bool AppLifecycle::SavePreferences() {
    // Save() logs its own failure and keeps the changes pending for the next save.
    Preferences* preferences = engine_.services().Find<Preferences>();
    return preferences == nullptr || preferences->Save();
}

}  // namespace engine
