/*
 * Registers how the advert object is built and hooks scene loading so that a copy is made when
 * none is alive. The hook lives in an engine system, which keeps the subscription and the flag
 * that stops a second connection.
 */
#include "crossad/crossad_content.h"

#include "crossad/cross_ads.h"
#include "crossad/cross_server_connection_controller.h"
#include "crossad/scenes/ads_canvas_layout.h"
#include "platform/core/game_object.h"
#include "platform/core/signal.h"
#include "platform/core/system.h"

namespace {

// Keeps the scene-load hook for the engine's lifetime.
class CrossAdContentHook final : public engine::System {
  public:
    explicit CrossAdContentHook(engine::Engine& engine) : engine::System(engine) {}
    engine::Subscription sceneLoaded;
    bool connected = false;
};

void BuildCrossAds(engine::GameObject& root) {
    engine::Engine& engine = root.engine();
    root.AddComponent<CrossAd::CrossServerConnectionController>();
    root.AddComponent<CrossAd::CrossAds>();
    CrossAd::BuildAdsCanvas(engine, root);
}

}  // namespace

void RegisterCrossAdContent(engine::Engine& engine) {
    engine.templates().Register(kCrossAdsTemplate, BuildCrossAds);
    CrossAd::RegisterAdsSprites(engine);
    // GetSystem hands back the engine's own hook, so `connected` is remembered between calls.
    CrossAdContentHook& hook = engine.GetSystem<CrossAdContentHook>();
    if (hook.connected) {
        return;
    }
    hook.connected = true;
    engine::Engine* owner = &engine;
    hook.sceneLoaded = engine.scenes().sceneLoaded.Connect([owner](engine::Scene&) {
        // This runs at every scene load; the surviving instance is what prevents a second copy.
        if (CrossAd::CrossAds::instance(*owner) == nullptr) {
            owner->Instantiate(kCrossAdsTemplate);
        }
    });
}
