/*
 * Applies a scene's banner and orientation settings once, when the scene's components start, and
 * offers the orientation change and quitting as messages sent by name.
 */
#include "kit/good_for_banner_ad.h"

#include "kit/ad_controller.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"

void GoodForBannerAd::Start() {
    if (AdController* facade = AdController::instance(engine())) {
        facade->EnableBanner(ShowBanner);
    }
}

void StartNativeBanner::Start() {
    SetScreenPortrait(isPortrait);
}

void StartNativeBanner::SetScreenPortrait(bool portrait) {
    engine().GetSystem<engine::Screen>().SetOrientation(
        portrait ? engine::ScreenOrientation::Portrait : engine::ScreenOrientation::Landscape);
}

// The table is built on the first call and shared by all instances. The message goes through the
// int wrapper, so 0 means landscape and any other number portrait.
const engine::MessageTable& StartNativeBanner::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetScreenPortrait", &StartNativeBanner::SetScreenPortraitMessage);
        return t;
    }();
    return table;
}

void ShowBannerAds::GameExit() {
    engine().Quit();
}

const engine::MessageTable& ShowBannerAds::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("GameExit", &ShowBannerAds::GameExit);
        return t;
    }();
    return table;
}
