// AnalyticsManager: the one front of the analytics client for the whole app run.
//
// The first manager created becomes the instance and survives scene loads; a later duplicate
// removes itself at once. When it first runs it reads the launch count and, after 0.25 s, asks
// the client to check its dependencies. Until the client answers "available" every event sent
// through the manager is dropped (never queued); after a failed check it stays that way for the
// run. The client's answer may come on another thread: it only flips a shared ready flag and logs
// "AppStart", so it never touches a destroyed component.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/services/analytics_client.h"

class AnalyticsManager : public engine::Component {
  public:
    // The live manager of `engine`, or null before one is created.
    static AnalyticsManager* instance(engine::Engine& engine);
    // The launch count mirrored from "GameLaunchCount" (read from the store on first use).
    static int GameLaunchCount(engine::Engine& engine);
    // Stores `count` as the launch count, writes "GameLaunchCount" and flushes the store.
    static void SetGameLaunchCount(engine::Engine& engine, int count);
    // Maps a scene name to the screen name reported for it ("Splash" -> "FirstScene", ...);
    // any other name is returned unchanged.
    static std::string SceneName(std::string_view sceneName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Forward to the client's log-event call of the same shape when `initialized`; dropped
    // otherwise.
    void SendEvent(std::string_view name);
    void SendEvent(std::string_view name, std::string_view parameter, int value);
    void SendEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void SendEvent(std::string_view name, std::vector<engine::AnalyticsParameter> parameters);
    // Logs the client's screen-view event with the screen name of `name` when `initialized`.
    void SendSceneName(std::string_view name);

    // True once the client answered "available" to the dependency check.
    bool initialized() const { return ready_->initialized.load(); }
    // The client's application handle once available, else null.
    engine::AnalyticsClient* app() const { return initialized() ? app_ : nullptr; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "AnalyticsManager"; }

  private:
    struct ReadyFlag {
        std::atomic<bool> initialized{false};
    };
    engine::Routine CheckDependencies();
    void SendEventNamed(const std::string& name) { SendEvent(std::string_view(name)); }
    void SendSceneNameNamed(const std::string& name) { SendSceneName(std::string_view(name)); }

    std::shared_ptr<ReadyFlag> ready_ = std::make_shared<ReadyFlag>();
    engine::AnalyticsClient* app_ = nullptr;  // a service of the engine; outlives every component
    bool isInstance_ = false;
};
