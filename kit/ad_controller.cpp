/*
 * Keeps one advert facade alive across scenes and passes banner, interstitial and rewarded-video
 * requests on to the engine's advert client. The instance is held in state looked up by engine,
 * claimed in Awake and released in OnDestroy. The free request functions look up that instance
 * first, while scene messages reach the same methods through the message table.
 */
#include "kit/ad_controller.h"

#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace {

struct AdStatics {
    engine::Ref<AdController> instance;
    bool isInitialized = false;  // no advertising client reports ready in this build
};

AdStatics& StaticsOf(engine::Engine& engine) {
    return PerEngineState<AdStatics>(engine);
}

}  // namespace

AdController* AdController::instance(engine::Engine& engine) {
    return StaticsOf(engine).instance.Get();
}

bool AdController::isInitialized(engine::Engine& engine) {
    return StaticsOf(engine).isInitialized;
}

void AdController::Awake() {
    AdStatics& statics = StaticsOf(engine());
    // A duplicate returns before isInstance_ is set, so its own OnDestroy leaves the registered
    // facade in place.
    if (statics.instance && statics.instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    statics.instance = engine::Ref<AdController>(this);
    isInstance_ = true;
    engine().DontDestroyOnLoad(gameObject());
}

void AdController::OnDestroy() {
    AdStatics& statics = StaticsOf(engine());
    if (isInstance_ && statics.instance.Get() == this) {
        statics.instance.Reset();
    }
}

void AdController::PlayInterstitialAd() {
    engine::AdvertClient& adverts = engine::AdvertsOf(engine());
    // Without a loaded interstitial the request is dropped, not kept for later.
    if (adverts.IsInterstitialLoaded()) {
        adverts.ShowInterstitial();
    }
}

void AdController::PlayRewardAd() {
    // The client answers on the game thread; the facade may be gone by then, hence the weak handle.
    engine::Ref<AdController> self(this);
    engine::AdvertsOf(engine()).ShowRewardedVideo([self](bool completed) {
        AdController* facade = self.Get();
        // An unfinished video grants nothing. The handler is also tested because calling an empty
        // std::function throws.
        if (!completed || facade == nullptr || !facade->OnRewardComplete) {
            return;
        }
        // The handler may replace or clear OnRewardComplete; run a copy.
        const std::function<void()> reward = facade->OnRewardComplete;
        reward();
    });
}

void AdController::EnableBanner(bool enable) {
    engine::AdvertClient& adverts = engine::AdvertsOf(engine());
    if (enable) {
        adverts.ShowBanner();
    } else {
        adverts.HideBanner();
    }
}

void AdController::SceneChanged(const std::string& /*from*/, const std::string& /*to*/) {
    ++SceneCounter;
}

const engine::MessageTable& AdController::Messages() const {
    // Built on the first call and then shared by all facades; the entries name methods, not
    // objects.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("PlayInterstitialAd", &AdController::PlayInterstitialAd);
        t.On("PlayRewardAd", &AdController::PlayRewardAd);
        // The message carries an int, so it goes through a wrapper that treats any nonzero value
        // as on.
        t.On("EnableBanner", &AdController::EnableBannerMessage);
        return t;
    }();
    return table;
}

void RequestInterstitialAd(engine::Engine& engine) {
    if (AdController* facade = AdController::instance(engine)) {
        facade->PlayInterstitialAd();
    }
}

void RequestRewardAd(engine::Engine& engine) {
    if (AdController* facade = AdController::instance(engine)) {
        facade->PlayRewardAd();
    }
}
