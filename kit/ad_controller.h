// AdController: the one advert facade of the app run (banner, interstitial, rewarded video).
//
// The first facade created becomes the instance and survives scene loads; a later duplicate's
// object is destroyed at once. Requests go to the engine's advert client (AdvertsOf): with no
// advertising network connected an interstitial or rewarded-video request returns at once and
// shows nothing, and the banner switch changes nothing. When a connected client reports a rewarded
// video watched to the end, `OnRewardComplete` runs once, on the game thread.
//
// BannerViewController, InterstitialAdController and RewardedAdController are empty markers of
// the three wrapper objects in the scene.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BannerViewController : public engine::Component {
  public:
    std::string TypeName() const override { return "BannerViewController"; }
};
class InterstitialAdController : public engine::Component {
  public:
    std::string TypeName() const override { return "InterstitialAdController"; }
};
class RewardedAdController : public engine::Component {
  public:
    std::string TypeName() const override { return "RewardedAdController"; }
};

class AdController : public engine::Component {
  public:
    // The live facade of `engine`, or null before one exists.
    static AdController* instance(engine::Engine& engine);
    // Whether an advertising client is ready; nothing sets it in this build.
    static bool isInitialized(engine::Engine& engine);

    engine::Ref<BannerViewController> banner_Ad;
    engine::Ref<InterstitialAdController> interstitial_Ad;
    engine::Ref<RewardedAdController> reward_Ad;
    int SceneCounter = 0;
    int InterstitialAdRate = 8;
    // What a game grants when a rewarded video completes; cleared by RewardVideoPanel::ClosePanel.
    std::function<void()> OnRewardComplete;
    // The item last unlocked by a rewarded video (set by the aquarium's handler).
    engine::Ref<engine::GameObject> unlockedItem;

    void Awake() override;
    void OnDestroy() override;

    // Requests an interstitial; never blocks, shows one only if the client has one loaded.
    void PlayInterstitialAd();
    // Requests a rewarded video; `OnRewardComplete` runs when (and only when) it is watched to the
    // end.
    void PlayRewardAd();
    // Banner on or off; safe at every scene start.
    void EnableBanner(bool enable);
    // Counts a scene change (nothing registers it, so the count stays 0).
    void SceneChanged(const std::string& from, const std::string& to);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "AdController"; }

  private:
    void EnableBannerMessage(int enable) { EnableBanner(enable != 0); }
    bool isInstance_ = false;
};

// Convenience for callers that may run without a facade in the scene: the request goes to the
// live facade, or is skipped silently when there is none.
void RequestInterstitialAd(engine::Engine& engine);
void RequestRewardAd(engine::Engine& engine);
