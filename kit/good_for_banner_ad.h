// GoodForBannerAd, StartNativeBanner, ShowBannerAds: small scene markers around the banner advert.
//
// GoodForBannerAd asks the facade for the banner on or off when its scene starts (skipped when
// no facade exists). StartNativeBanner sets the screen orientation for its scene. ShowBannerAds
// holds two markers nothing reads and offers GameExit (quit the application).
#pragma once

#include <string>

#include "platform/core/component.h"

class GoodForBannerAd : public engine::Component {
  public:
    bool ShowBanner = false;
    void Start() override;
    std::string TypeName() const override { return "GoodForBannerAd"; }
};

class StartNativeBanner : public engine::Component {
  public:
    bool isPortrait = false;
    void Start() override;
    // Portrait when `portrait`, else landscape; applied through the engine's Screen system.
    void SetScreenPortrait(bool portrait);
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "StartNativeBanner"; }

  private:
    void SetScreenPortraitMessage(int portrait) { SetScreenPortrait(portrait != 0); }
};

class ShowBannerAds : public engine::Component {
  public:
    bool goodForBanner = false;
    bool goodForNativeBanner = false;
    // Quits the application.
    void GameExit();
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "ShowBannerAds"; }
};
