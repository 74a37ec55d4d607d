/*
 * Puts a single, scene-surviving manager between the game and the analytics client and keeps the
 * launch count. Awake settles which manager is the instance, Start stores the count and begins a
 * delayed dependency check, and the client's answer sets the ready flag. The send methods fetch
 * the client through app(), which gives null until that flag is set, so earlier events are lost.
 */
#include "kit/analytics_manager.h"

#include <utility>

#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

namespace {

struct AnalyticsStatics {
    engine::Ref<AnalyticsManager> instance;
    int gameLaunchCount = 0;
    bool loaded = false;  // read from the store once, whoever asks first
};

AnalyticsStatics& StaticsOf(engine::Engine& engine) {
    return PerEngineState<AnalyticsStatics>(engine);
}

constexpr float kDependencyCheckDelay = 0.25f;
constexpr const char* kLaunchCountKey = "GameLaunchCount";

}  // namespace

AnalyticsManager* AnalyticsManager::instance(engine::Engine& engine) {
    return StaticsOf(engine).instance.Get();
}

int AnalyticsManager::GameLaunchCount(engine::Engine& engine) {
    AnalyticsStatics& statics = StaticsOf(engine);
    if (!statics.loaded) {
        // A counter may start before the manager in the first scene: reading the stored count
        // here keeps it from overwriting the count of earlier runs.
        statics.gameLaunchCount = engine::PreferencesOf(engine).GetInt(kLaunchCountKey, 0);
        statics.loaded = true;
    }
    return statics.gameLaunchCount;
}

void AnalyticsManager::SetGameLaunchCount(engine::Engine& engine, int count) {
    StaticsOf(engine).gameLaunchCount = count;
    // Marks the count as loaded so that a later GameLaunchCount call returns this value and does
    // not read the store again.
    StaticsOf(engine).loaded = true;
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt(kLaunchCountKey, count);
    preferences.Save();
}

std::string AnalyticsManager::SceneName(std::string_view sceneName) {
    static constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
        {"Splash", "FirstScene"},  {"Room", "CleanHomeRoom"},         {"Map", "CleanHomeMap"},
        {"Home", "CleanHomeHome"}, {"GameSplash", "CleanHomeSplash"}, {"MainScene", "MainMenu"},
    };
    // The comparison is exact and case-sensitive: "Room" becomes "CleanHomeRoom", while "room"
    // comes back unchanged.
    for (const auto& [scene, screen] : kScreens) {
        if (scene == sceneName) {
            return std::string(screen);
        }
    }
    return std::string(sceneName);
}

void AnalyticsManager::Awake() {
    AnalyticsStatics& statics = StaticsOf(engine());
    if (statics.instance && statics.instance.Get() != this) {
        // Removes just this component, not its game object, so whatever else sits on the object
        // stays.
        engine().Destroy(this);
        return;
    }
    statics.instance = engine::Ref<AnalyticsManager>(this);
    isInstance_ = true;
    engine().DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::Start() {
    // A duplicate must not begin a second dependency check, which could log "AppStart" twice.
    if (!isInstance_) {
        return;
    }
    // Writes the count back without raising it, so the key exists even on a first run. If a launch
    // counter has already raised a stored 4 to 5, this writes 5 again.
    SetGameLaunchCount(engine(), GameLaunchCount(engine()));
    ready_->initialized = false;
    // The client is set before the routine starts, because the routine copies this pointer for its
    // callback.
    app_ = &engine::AnalyticsOf(engine());
    StartRoutine(CheckDependencies());
}

void AnalyticsManager::OnDestroy() {
    AnalyticsStatics& statics = StaticsOf(engine());
    if (isInstance_ && statics.instance.Get() == this) {
        statics.instance.Reset();
    }
}

engine::Routine AnalyticsManager::CheckDependencies() {
    co_await engine::Wait(kDependencyCheckDelay);
    // The answer may come on another thread and after this component is gone: it only touches
    // the shared flag and the client, which is a service of the engine.
    std::shared_ptr<ReadyFlag> ready = ready_;
    engine::AnalyticsClient* client = app_;
    client->CheckDependencies([ready, client](engine::AnalyticsDependencyStatus status) {
        if (status != engine::AnalyticsDependencyStatus::Available) {
            engine::Log::Write(std::string("Could not resolve all analytics dependencies: ") +
                               engine::AnalyticsDependencyStatusName(status));
            return;
        }
        // Opens the gate for the send methods. "AppStart" itself goes straight to the client, as
        // the manager may be gone by now.
        ready->initialized = true;
        client->LogEvent("AppStart");
    });
}

void AnalyticsManager::SendEvent(std::string_view name) {
    if (auto* client = app()) {
        client->LogEvent(name);
    }
}

void AnalyticsManager::SendEvent(std::string_view name, std::string_view parameter, int value) {
    if (auto* client = app()) {
        client->LogEvent(name, parameter, value);
    }
}

void AnalyticsManager::SendEvent(std::string_view name, std::string_view parameter,
                                 std::string_view value) {
    if (auto* client = app()) {
        client->LogEvent(name, parameter, value);
    }
}

void AnalyticsManager::SendEvent(std::string_view name,
                                 std::vector<engine::AnalyticsParameter> parameters) {
    if (auto* client = app()) {
        client->LogEvent(name, std::move(parameters));
    }
}

void AnalyticsManager::SendSceneName(std::string_view name) {
    if (auto* client = app()) {
        // SceneName returns a temporary string; the view of it is valid until the LogEvent call
        // returns, so it must not be stored in a variable first.
        client->LogEvent(engine::kAnalyticsEventScreenView, engine::kAnalyticsParamScreenName,
                         std::string_view(SceneName(name)));
    }
}

const engine::MessageTable& AnalyticsManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // SendEvent is overloaded, so the table is given a wrapper with a single signature.
        t.On("SendEvent", &AnalyticsManager::SendEventNamed);
        t.On("SendSceneName", &AnalyticsManager::SendSceneNameNamed);
        return t;
    }();
    return table;
}
