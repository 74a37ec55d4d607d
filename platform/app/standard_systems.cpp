/*
 * Sets up an engine for the app: one function brings in the standard systems and picks the audio
 * backend, the other publishes the services to game code by type. The two meet in the registry,
 * where a small system looks up the HTTP client each frame and polls it. The published pointers
 * share ownership of the whole service set.
 */
#include "platform/app/standard_systems.h"

#include <algorithm>

#include "platform/anim/animation_system.h"
#include "platform/anim/rest_clock.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/bot/autoplay.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace engine {

namespace {

// Polls the HTTP client once per frame before input, so that answers reach game code on the
// main thread at a fixed point of the frame.
class ServicePump final : public System {
  public:
    explicit ServicePump(Engine& engine) : System(engine) {}
    int Order() const override { return -1000; }
    void OnInput() override {
        // Looked up anew each frame, so a client provided after this system was installed is still
        // found; without one, nothing is polled.
        if (HttpClient* http = engine().services().Find<HttpClient>()) {
            http->Poll();
        }
    }
};

// A member of the set, shared with the set's lifetime (aliasing: no second owner).
template <class T>
std::shared_ptr<T> Share(const std::shared_ptr<Services>& services, T* member) {
    // The pointer leads to `member` but counts as an owner of `services`, so anyone holding one
    // service keeps the whole set alive. `member` must belong to that set.
    return std::shared_ptr<T>(services, member);
}

}  // namespace

void InstallStandardSystems(Engine& engine, AudioOutput audio) {
    engine.GetSystem<Screen>();
    engine.GetSystem<ServicePump>();
    engine.GetSystem<PhysicsWorld>();
    engine.GetSystem<CanvasSystem>();
    engine.GetSystem<EventSystem>();
    engine.GetSystem<TweenSystem>();
    engine.GetSystem<AnimationSystem>();
    engine.GetSystem<RestClock>();
    AudioSystem& sound = engine.GetSystem<AudioSystem>();
    // The name check keeps a repeated call from opening the device again once its backend is in
    // place.
    if (audio == AudioOutput::Device && sound.backend().name() != "sdl_mixer") {
        // Without a device the silent mixer stays: play goes on, only quieter.
        if (auto device = SdlMixerBackend::Open()) {
            sound.SetBackend(std::move(device));
        }
    }
    engine.GetSystem<RenderSystem>();
    engine.GetSystem<AutoplayRegistry>();
}

void ProvideServices(Engine& engine, std::shared_ptr<Services> services) {
    ServiceRegistry& registry = engine.services();
    registry.Provide<Settings>(Share(services, &services->settings));
    // A negative setting is raised to 0: -5 gives 0 seconds.
    engine.GetSystem<RestClock>().SetRestAfterSeconds(std::max(
        0.0f,
        services->settings.GetFloat(RestClock::kSetting, RestClock::kDefaultRestAfterSeconds)));
    // From here on the services are optional: one that is null is not registered under its type.
    if (services->preferences) {
        registry.Provide<Preferences>(Share(services, services->preferences.get()));
    }
    if (services->http) {
        registry.Provide<HttpClient>(Share(services, services->http.get()));
    }
    if (services->analytics) {
        registry.Provide<AnalyticsClient>(Share(services, services->analytics.get()));
    }
    if (services->attribution) {
        registry.Provide<AttributionClient>(Share(services, services->attribution.get()));
    }
    if (services->adverts) {
        registry.Provide<AdvertClient>(Share(services, services->adverts.get()));
    }
    if (services->links) {
        registry.Provide<LinkOpener>(Share(services, services->links.get()));
    }
    if (services->webView) {
        registry.Provide<WebView>(Share(services, services->webView.get()));
    }
    if (services->gallery) {
        registry.Provide<Gallery>(Share(services, services->gallery.get()));
    }
    // Must stay last, since the move empties `services`, which the lines above still read. It also
    // makes the whole set available under its own type.
    registry.Provide<Services>(std::move(services));
}

}  // namespace engine
