// CrossAds: the cross-promotion placements laid over every scene.
//
// Five placements on the surviving "AdsCanvas": a banner, a wobbling icon, a column ("vertical")
// and a row ("Horizontal") of five icons, and a paged grid ("Quad"). Before its first update the
// component finds the server (CrossServerConnectionController) and asks for the advert list,
// retrying every 30 s until an answer comes; then it refills the placements 0.2 s later and
// every 30 s, restarting that cycle at each change of scene. Each refill picks adverts by weight,
// downloads their pictures and shows a placement only in the scenes its list marks with "1". Shows
// and taps are reported to analytics; a tap opens the advertised app's store page or web address
// through the parental gate and the link opener (whose scheme list is the only way out) and raises
// the statics' tap notifications, which the attribution controller answers.
//
// The first CrossAds created becomes the engine's `instance` and survives scene loads; a later
// one destroys its own object. Every asynchronous answer holds a weak handle and is dropped once
// the component is gone. Failures (no server, bad answers, missing pictures or scene objects)
// leave the placements as they were, with a log line at most.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "crossad/market.h"
#include "crossad/server_response.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/render/picture.h"
#include "platform/render/screen.h"

namespace engine {
class Scene;
}

namespace CrossAd {

// The five placement kinds, in the order of the analytics table.
enum class Placement { Banner, Icon, Vertical, Horizontal, Quad };

// "cross_<kind>_ad_show_" and "cross_<kind>_ad_click_".
std::string ShowEventPrefix(Placement placement);
std::string ClickEventPrefix(Placement placement);
// The address a tap on any placement opens for an advert whose url is `url` in a `market` build:
// the url itself when it contains "http", else that package id's page in the market's own store
// (Bazaar, Myket, or the Android market link for the other three).
std::string StoreLinkFor(Market market, const std::string& url);

inline constexpr int kSlotCount = 5;
inline constexpr float kRefillSeconds = 30.0f;
inline constexpr float kFirstRefillSeconds = 0.2f;
inline constexpr float kListRetrySeconds = 30.0f;
inline constexpr float kColumnDrop = 650.0f;
inline constexpr float kColumnSlideSeconds = 0.7f;
inline constexpr float kRowStartY = -400.0f;
inline constexpr float kRowSlideSeconds = 0.5f;
inline constexpr float kPageSlideSeconds = 0.5f;
inline constexpr float kPageTurnLockSeconds = 0.51f;
// The grid holds at most this many pages (66 adverts), however long the list.
inline constexpr int kMaxQuadPages = 8;

class CrossAds : public engine::Component {
  public:
    // Settings, taken from the engine's settings (CrossAdSettings) when the component wakes.
    std::string PackageName;
    Market Market_ = Market::Googleplay;
    bool BannerActive = false, IconActive = false, VerticalActive = false, HorizontalActive = false,
         QuadActive = false;
    std::string BannerScenes, IconScenes, VerticalScenes, HorizontalScenes, QuadScenes;
    std::string BannerScenesName, IconScenesName, VerticalScenesName, HorizontalScenesName;

    // The screen orientation when the component was created.
    engine::ScreenOrientation int_orientation = engine::ScreenOrientation::Landscape;

    std::vector<ads> iconList, bannerList, videoList, quadList;
    std::string webviewurl;
    int webview_orientation = 0;
    bool bannerDownloaded = false, iconDownloaded = false, verticalDownloaded = false,
         horizontalDownloaded = false, quadDownloaded = false;
    bool QuadShow = false;
    bool QuadPadeIsMoving = false;
    bool quadpaged = false;

    // The live instance of `engine`, or null.
    static CrossAds* instance(engine::Engine& engine);

    // Requests the advert list; a failed answer asks again after 30 s. Without a server address
    // nothing is asked.
    void getAds_v2();
    // Refills the active placements (and builds the grid once).
    void callSetAds();
    void SetOurAdsBanner();
    void SetOurAdsIcon();
    void SetOurAdsVertical();
    void SetOurAdsHorizontal();
    void SetOurAdsQuad();
    void OurAdsBannerHide();
    void OurAdsIconHide();
    void OurAdsVerticalHide();
    void OurAdsHorizontalHide();
    void OurAdsBannerShow();
    void OurAdsIconShow();
    // The grid's page buttons: mark that the player turned a page, then turn it (ignored while
    // a turn is running).
    void NextQuadPage();
    void PrevQuadPage();
    // Pages the grid on its own unless the player has turned a page.
    void quadpaged_();
    // Opens the list answer's web game in the in-app browser, turning the screen as it asks.
    void OpenAppUrl();
    // Opens `url` in the in-app browser, landscape or portrait.
    void OpenUrl(const std::string& url, bool isLandscape);
    // A message from the browser page: "close_me" closes it and restores the orientation.
    void OnMessageFromJS(const std::string& jsMessage);
    // Logs the analytics event `eve` without parameters; failures are swallowed.
    void SendAnalyticsEvent(const std::string& eve);

    // Handles the list answer (retry, lists, refill cycle).
    void OnAdsAnswer(const ServerResponse& response);
    // What a tap on an advert of `placement` does.
    void OnAdTapped(Placement placement, const ads& ad);

    // The grid's pages and items (items by item number; empty handles for unused numbers).
    const std::vector<engine::Ref<engine::GameObject>>& quadPages() const { return quadPages_; }
    const std::vector<engine::Ref<engine::GameObject>>& quadItems() const { return quadItems_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CrossAd.CrossAds"; }

  private:
    struct Slot {
        engine::Ref<engine::GameObject> object;
        engine::Vec2 rest;
        engine::RoutineId slide;  // its slide into place, while it runs
    };

    void FindObjects();
    void OnActiveSceneChanged(engine::Scene& scene);
    void FillColumnOrRow(Placement placement);
    void LoadPicture(Placement placement, int slot, engine::Ref<engine::GameObject> button,
                     const ads& ad);
    void OnPictureLoaded(Placement placement, int slot, engine::Ref<engine::GameObject> button,
                         const ads& ad, engine::PicturePtr picture);
    void ShowSlot(Placement placement, int slot, bool show);
    bool ShownHere(const std::string& sceneList) const;
    engine::Routine BuildQuad();
    engine::Routine TurnQuadPage(int direction);
    engine::GameObject* MakeQuadItem(engine::GameObject& page, int itemNumber, int page1Based,
                                     int slot);
    void RestoreOrientation();
    void OpenInBrowser(const std::string& url, int orientation);
    void TurnScreenFor(int orientation);

    bool isInstance_ = false;
    bool listAnswered_ = false;
    std::string lastListFailure_;  // the last list failure logged
    engine::Ref<engine::GameObject> banner_, icon_, vertical_, horizontal_, quad_, pages_,
        quadpanel_, quadImage_;
    std::array<Slot, kSlotCount> column_{}, row_{};
    std::vector<engine::Ref<engine::GameObject>> quadPages_;
    std::vector<engine::Ref<engine::GameObject>> quadItems_;
    engine::Subscription sceneChanged_;
    engine::Subscription bannerTapLink_, iconTapLink_;
};

}  // namespace CrossAd
