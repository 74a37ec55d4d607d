/*
 * Runs the advert placements from start-up to tap. Awake claims the engine-wide instance and
 * copies the settings, Start looks up the scene objects and finds the server, and the list answer
 * fills the advert lists that a repeating callSetAds draws from. A drawn advert goes through
 * LoadPicture to OnPictureLoaded, which puts picture and tap action on a button and decides by the
 * active scene whether to show it. The grid is built once and then turned page by page under a
 * lock. Timers call methods by name, so those names have to be registered in Messages.
 */
#include "crossad/cross_ads.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "crossad/ads_list.h"
#include "crossad/cross_ad_settings.h"
#include "crossad/cross_ad_statics.h"
#include "crossad/cross_server_connection_controller.h"
#include "crossad/quad_layout.h"
#include "crossad/scenes/ads_canvas_layout.h"
#include "crossad/weighted_pick.h"
#include "kit/attribution_controller.h"
#include "kit/more_games_button.h"
#include "kit/parental_gate.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/services/service_access.h"
#include "platform/ui/rect_transform.h"

namespace CrossAd {

namespace {

// The order has to follow the Placement enum, because Word uses the enum value as the index: Quad
// is 4 and gives "quad". A new kind needs a word at the same position.
constexpr const char* kPlacementWords[] = {"banner", "icon", "vertical", "horizontal", "quad"};

const char* Word(Placement placement) {
    return kPlacementWords[static_cast<int>(placement)];
}

// Pictures are shown at most 600 design pixels wide; the limits keep a hostile list of many
// large pictures to a few megabytes each, in the file, in the decoder and decoded.
engine::PictureOptions AdPictureOptions(Placement placement) {
    engine::PictureOptions options;
    options.timeoutSeconds = kPictureTimeoutSeconds;
    options.maxBytes = 512 * 1024;
    // Banners may be twice as wide as the other pictures. At the full 1024 by 512 and four bytes a
    // pixel a banner decodes to 2 MiB, within the 4 MiB set below.
    options.maxWidth = placement == Placement::Banner ? 1024 : 512;
    options.maxHeight = 512;
    options.maxDecodedBytes = 4 * 1024 * 1024;
    return options;
}

// Eases the slide out (fast start, soft landing), as a finger-friendly panel moves.
float EaseOut(float t) {
    // Halfway through the time the slide has covered three quarters of the way: t = 0.5 gives 1 -
    // 0.5 * 0.5 = 0.75.
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Moves `target` from `from` to `to` (local positions) over `seconds` of game time, easing out;
// ends early when the target is destroyed.
engine::Routine SlideLocal(engine::Ref<engine::GameObject> target, engine::Vec2 from,
                           engine::Vec2 to, float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds;) {
        co_await engine::NextFrame();
        // The object can be destroyed while the routine is suspended, so the handle is tested
        // after each resume and before it is used.
        if (!target) {
            co_return;
        }
        elapsed += target->engine().time().deltaTime;
        // The clamp to 1 matters on the last frame: past 1 the easing curve bends back, and the
        // object would move away from its goal again.
        target->transform().SetLocalPosition(
            engine::Vec2::Lerp(from, to, EaseOut(std::min(1.0f, elapsed / seconds))));
    }
    if (target) {
        // Puts the object exactly on its goal. When `seconds` is zero or less the loop never runs,
        // and this line alone does the move.
        target->transform().SetLocalPosition(to);
    }
}

// Gives null both for a parent that is gone and for a child that is not found, so callers can pass
// the result on and test it in one place.
engine::GameObject* ChildOf(const engine::Ref<engine::GameObject>& parent, int index) {
    if (!parent) {
        return nullptr;
    }
    engine::Transform* child = parent->transform().GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

// Accepts an empty handle, because FindObjects leaves one for a missing scene object. The state is
// compared first so that a refill does not activate an active object again.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) {
        object->SetActive(active);
    }
}

// The attribution controller while it is live and enabled, or null.
AttributionController* LiveAttribution(engine::Engine& engine) {
    AttributionController* controller = AttributionController::instance(engine);
    return controller != nullptr && controller->isActiveAndEnabled() ? controller : nullptr;
}

// Any value other than Portrait counts as landscape in TurnScreenFor.
bool IsPortrait(engine::ScreenOrientation orientation) {
    return orientation == engine::ScreenOrientation::Portrait;
}

}  // namespace

// The caller appends the advert's id, so a banner with id 7 is reported as
// "cross_banner_ad_show_7".
std::string ShowEventPrefix(Placement placement) {
    return std::string("cross_") + Word(placement) + "_ad_show_";
}

std::string ClickEventPrefix(Placement placement) {
    return std::string("cross_") + Word(placement) + "_ad_click_";
}

std::string StoreLinkFor(Market market, const std::string& url) {
    if (url.find("http") != std::string::npos) {
        return url;
    }
    // Every placement opens the store of the build's own market.
    if (market == Market::Myket) {
        return "myket://details?id=" + url;
    }
    return (market == Market::Bazaar ? "bazaar://details?id=" : "market://details?id=") + url;
}

CrossAds* CrossAds::instance(engine::Engine& engine) {
    return StaticsOf(engine).instance.Get();
}

void CrossAds::Awake() {
    CrossAdStatics& statics = StaticsOf(engine());
    // A duplicate leaves here before isInstance_ is set, which turns its Start and OnDestroy into
    // no-ops. A handle to a component that is already gone tests false, so a newcomer may then
    // take over.
    if (statics.instance && statics.instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    statics.instance = this;
    isInstance_ = true;
    engine().DontDestroyOnLoad(gameObject());
    // Read once, before any web page can turn the screen. TurnScreenFor compares against this
    // value and RestoreOrientation returns to it.
    int_orientation = engine().GetSystem<engine::Screen>().orientation();

    // The settings are copied here, so later changes to them are not picked up. This has to come
    // before Start, which hands the package name and market to the connection.
    const CrossAdSettings s = CrossAdSettings::From(engine::SettingsOf(engine()));
    PackageName = s.packageName;
    Market_ = s.market;
    BannerActive = s.bannerActive;
    IconActive = s.iconActive;
    VerticalActive = s.verticalActive;
    HorizontalActive = s.horizontalActive;
    QuadActive = s.quadActive;
    BannerScenes = s.bannerScenes;
    IconScenes = s.iconScenes;
    VerticalScenes = s.verticalScenes;
    HorizontalScenes = s.horizontalScenes;
    QuadScenes = s.quadScenes;
    BannerScenesName = s.bannerScenesName;
    IconScenesName = s.iconScenesName;
    VerticalScenesName = s.verticalScenesName;
    HorizontalScenesName = s.horizontalScenesName;

    // The attribution controller answers taps while it is live and enabled; it sits in the hub
    // library, which cannot see these notifications, so the link is made from this side.
    // The subscriptions are members, so they end with this component.
    engine::Engine* owner = &engine();
    // The controller is looked up at each tap and not stored, so one that appears, is disabled or
    // is destroyed later is handled correctly.
    bannerTapLink_ = statics.OnCrossAdBannerClick.Connect([owner] {
        if (AttributionController* controller = LiveAttribution(*owner)) {
            controller->OnBannerClicked();
        }
    });
    iconTapLink_ = statics.OnCrossAdIconClick.Connect([owner] {
        if (AttributionController* controller = LiveAttribution(*owner)) {
            controller->OnIconClicked();
        }
    });
}

void CrossAds::OnDestroy() {
    // Only the registered instance clears the shared handle. Without the test, a destroyed
    // duplicate would unregister the survivor.
    if (isInstance_) {
        StaticsOf(engine()).instance.Reset();
    }
}

void CrossAds::Start() {
    if (!isInstance_) {
        return;
    }
    // The objects are looked up before the server is asked, because the pictures that follow from
    // its answer need these handles.
    FindObjects();
    // The returned subscription is kept in a member, since the link lasts only as long as it does.
    sceneChanged_ = engine().scenes().activeSceneChanged.Connect(
        [self = engine::Ref<CrossAds>(this)](engine::Scene&, engine::Scene& next) {
            if (self) {
                self->OnActiveSceneChanged(next);
            }
        });
    CrossServerConnectionController* connection =
        CrossServerConnectionController::Instance(engine());
    // An existing connection is reused. A new one is added to this object, which survives scene
    // loads, so the connection survives with it.
    if (connection == nullptr) {
        connection = &gameObject().AddComponent<CrossServerConnectionController>();
    }
    // Both values are set before FindServer starts, so they are in place for whatever the
    // connection does from then on.
    connection->PackageName = PackageName;
    connection->Market_ = Market_;
    // The list request waits for this callback, because getAds_v2 gives up when HostUrl is still
    // empty.
    connection->FindServer([self = engine::Ref<CrossAds>(this)] {
        if (self) {
            self->getAds_v2();
        }
    });
}

// A missing object is logged and leaves an empty handle. The code that uses these handles tests
// them, so one missing placement does not stop the others.
void CrossAds::FindObjects() {
    auto find = [this](const char* path) -> engine::Ref<engine::GameObject> {
        engine::Transform* found = transform().Find(path);
        if (found == nullptr) {
            engine::Log::Write(std::string("CrossAd: scene object \"") + path + "\" is missing");
            return {};
        }
        return &found->gameObject();
    };
    banner_ = find("AdsCanvas/Panel/Banner");
    icon_ = find("AdsCanvas/Panel/Icon");
    vertical_ = find("AdsCanvas/Panel/vertical");
    horizontal_ = find("AdsCanvas/Panel/Horizontal");
    quad_ = find("AdsCanvas/Panel/Quad");
    pages_ = find("AdsCanvas/Panel/Quad/Panel/Pages");
    quadpanel_ = find("AdsCanvas/Panel/Quad/Panel/Pages/Quadpanel");
    quadImage_ = find("AdsCanvas/Panel/Quad/Panel/Pages/Quad_image");
    // The resting positions are recorded before any slide has moved a slot. Taken later, they
    // could be positions in mid-slide, and slots would drift from their places. A missing child
    // leaves its Slot empty, which ShowSlot skips.
    for (int s = 0; s < kSlotCount; ++s) {
        if (engine::GameObject* slot = ChildOf(vertical_, s)) {
            column_[s] = {slot, slot->transform().localPosition(), {}};
        }
        if (engine::GameObject* slot = ChildOf(horizontal_, s)) {
            row_[s] = {slot, slot->transform().localPosition(), {}};
        }
    }
}

void CrossAds::getAds_v2() {
    CrossServerConnectionController* connection =
        CrossServerConnectionController::Instance(engine());
    if (connection == nullptr) {
        // Invoke finds the method by this string, so it has to match the entry in Messages.
        Invoke("getAds_v2", kListRetrySeconds);
        return;
    }
    if (connection->HostUrl.empty()) {
        // No advert server is set (the default): nothing is asked for, now or later.
        engine::Log::Write("CrossAd: no advert server set, no adverts");
        return;
    }
    connection->GetAdsJson_v2([self = engine::Ref<CrossAds>(this)](const ServerResponse& response) {
        if (self) {
            self->OnAdsAnswer(response);
        }
    });
}

void CrossAds::OnAdsAnswer(const ServerResponse& response) {
    if (!response.Success) {
        // Retried every 30 s for the whole run: say it once per kind of failure, not every time.
        if (response.Message != lastListFailure_) {
            lastListFailure_ = response.Message;
            engine::Log::Write("CrossAd: advert list failed (" + response.Message +
                               "), retrying every 30 s");
        }
        Invoke("getAds_v2", kListRetrySeconds);
        return;
    }
    // A success without data leaves the lists as they are, starts no refill cycle and schedules no
    // retry.
    if (!response.DataJson) {
        return;
    }
    const AdsList list = AdsList::FromJson(*response.DataJson);
    if (list.hasMembers) {
        webviewurl = list.webviewurl;
        webview_orientation = list.webview_orientation;
        // Adverts are added to what the lists already hold, while the two web page values above
        // are overwritten.
        iconList.insert(iconList.end(), list.iconList.begin(), list.iconList.end());
        bannerList.insert(bannerList.end(), list.bannerList.begin(), list.bannerList.end());
        videoList.insert(videoList.end(), list.videoList.begin(), list.videoList.end());
    }
    // From now on a change of scene may restart the refill cycle. Before this there is nothing to
    // draw from.
    listAnswered_ = true;
    // Cancelling first keeps a second answer from leaving two timers running. The refills then
    // come after 0.2 s, 30.2 s, 60.2 s and so on.
    CancelInvoke("callSetAds");
    InvokeRepeating("callSetAds", kFirstRefillSeconds, kRefillSeconds);
}

// The active scene is read at each call, so a picture that arrives after a change of scene is
// judged by the new scene, not by the one it was requested in.
bool CrossAds::ShownHere(const std::string& sceneList) const {
    return SceneListShows(sceneList, engine().scenes().ActiveSceneBuildIndex());
}

void CrossAds::callSetAds() {
    const bool allActive =
        BannerActive && IconActive && VerticalActive && HorizontalActive && QuadActive;
    const bool noneHere = !ShownHere(BannerScenes) && !ShownHere(IconScenes) &&
                          !ShownHere(VerticalScenes) && !ShownHere(HorizontalScenes) &&
                          !ShownHere(QuadScenes);
    if (allActive && noneHere) {
        return;
    }
    SetOurAdsBanner();
    SetOurAdsIcon();
    SetOurAdsVertical();
    SetOurAdsHorizontal();
    // The flag is set before the build and not cleared by later refills, so the grid is built once
    // while the other placements get new adverts at each refill.
    if (QuadActive && !QuadShow) {
        QuadShow = true;
        SetOurAdsQuad();
    }
}

void CrossAds::SetOurAdsBanner() {
    if (!BannerActive) {
        return;
    }
    // The flag stays down until the new picture arrives. The old picture remains on the button
    // meanwhile, and also when the list is empty or the download fails.
    bannerDownloaded = false;
    if (const auto ad = WeightedPool(bannerList).Pick(engine().random())) {
        // The picture goes on the first child, while banner_ itself is the object that is shown
        // and hidden.
        LoadPicture(Placement::Banner, 0, ChildOf(banner_, 0), *ad);
    }
}

void CrossAds::SetOurAdsIcon() {
    if (!IconActive) {
        return;
    }
    iconDownloaded = false;
    if (const auto ad = WeightedPool(iconList).Pick(engine().random())) {
        LoadPicture(Placement::Icon, 0, ChildOf(icon_, 0), *ad);
    }
}

void CrossAds::SetOurAdsVertical() {
    if (VerticalActive) {
        verticalDownloaded = false;
        FillColumnOrRow(Placement::Vertical);
    }
}

void CrossAds::SetOurAdsHorizontal() {
    if (HorizontalActive) {
        horizontalDownloaded = false;
        FillColumnOrRow(Placement::Horizontal);
    }
}

void CrossAds::FillColumnOrRow(Placement placement) {
    const auto& slots = placement == Placement::Vertical ? column_ : row_;
    // One pool serves all the slots and Take removes what it draws, so a candidate is used once
    // per fill. With three candidates, slots 0 to 2 are loaded and 3 and 4 keep their pictures.
    WeightedPool pool(iconList);
    for (int s = 0; s < kSlotCount; ++s) {
        const auto ad = pool.Take(engine().random());
        if (!ad) {
            return;  // fewer candidates than slots: the rest stay as they are
        }
        LoadPicture(placement, s, slots[s].object, *ad);
    }
}

void CrossAds::SetOurAdsQuad() {
    if (!QuadActive) {
        return;
    }
    StartRoutine(BuildQuad());
    // Ends an earlier paging timer so that a second call does not make the pages turn twice as
    // often. The first automatic turn comes a full 30 s after the build starts.
    CancelInvoke("quadpaged_");
    InvokeRepeating("quadpaged_", kRefillSeconds, kRefillSeconds);
}

void CrossAds::LoadPicture(Placement placement, int slot, engine::Ref<engine::GameObject> button,
                           const ads& ad) {
    CrossServerConnectionController* connection =
        CrossServerConnectionController::Instance(engine());
    if (connection == nullptr || !button) {
        return;
    }
    // The answer comes later, so the callback holds its own copy of the advert and handles to the
    // component and the button. A failed download changes nothing on screen.
    engine::HttpOf(engine()).GetPicture(
        connection->PictureUrl(ad.icon), AdPictureOptions(placement),
        [self = engine::Ref<CrossAds>(this), placement, slot, button,
         ad](const engine::PictureResult& result) {
            if (!self) {
                return;
            }
            if (!result.picture) {
                engine::Log::Write("CrossAd: picture \"" + ad.icon +
                                   "\" not loaded: " + result.error);
                return;
            }
            self->OnPictureLoaded(placement, slot, button, ad, result.picture);
        });
}

void CrossAds::OnPictureLoaded(Placement placement, int slot,
                               engine::Ref<engine::GameObject> button, const ads& ad,
                               engine::PicturePtr picture) {
    // The button may have been destroyed during the download. The advert is then dropped without a
    // show event.
    engine::GameObject* target = button.Get();
    if (target == nullptr) {
        return;
    }
    SendAnalyticsEvent(ShowEventPrefix(placement) + std::to_string(ad.id));
    SetAdPicture(*target, engine::MakeSprite(std::move(picture), ad.icon));
    // The action keeps its own copy of the advert, so a tap reports and opens the one whose
    // picture is on the button, whatever has been drawn since.
    SetAdAction(*target, [self = engine::Ref<CrossAds>(this), placement, ad] {
        if (self) {
            self->OnAdTapped(placement, ad);
        }
    });
    // The flags record that a picture is in place even when this scene hides the placement.
    // OurAdsBannerShow and OurAdsIconShow rely on them later.
    switch (placement) {
        case Placement::Banner:
            bannerDownloaded = true;
            break;
        case Placement::Icon:
            iconDownloaded = true;
            break;
        case Placement::Vertical:
            verticalDownloaded = true;
            break;
        case Placement::Horizontal:
            horizontalDownloaded = true;
            break;
        case Placement::Quad:
            quadDownloaded = true;
            // One loaded grid picture is enough to set this flag, which is kept outside the class.
            MoreGamesReady(engine()) = true;
            break;
    }
    switch (placement) {
        case Placement::Banner:
            SetActive(banner_, ShownHere(BannerScenes));
            break;
        case Placement::Icon:
            SetActive(icon_, ShownHere(IconScenes));
            break;
        case Placement::Vertical:
            ShowSlot(placement, slot, ShownHere(VerticalScenes));
            break;
        case Placement::Horizontal:
            ShowSlot(placement, slot, ShownHere(HorizontalScenes));
            break;
        case Placement::Quad:
            if (ShownHere(QuadScenes)) {
                SetActive(quad_, true);
                // The grid and the item are separate objects, and both have to be active for the
                // item to be seen.
                SetActive(button, true);
            } else {
                SetActive(quad_, false);
            }
            break;
    }
}

void CrossAds::ShowSlot(Placement placement, int slot, bool show) {
    const bool column = placement == Placement::Vertical;
    Slot& place = column ? column_[slot] : row_[slot];
    engine::GameObject* button = place.object.Get();
    if (button == nullptr) {
        return;
    }
    // A column slot starts 650 below its resting height at x 0, so a rest y of 120 starts at -530.
    // A row slot keeps its x and starts at y -400.
    const engine::Vec2 start =
        column ? engine::Vec2{0.0f, place.rest.y - kColumnDrop}
               : engine::Vec2{button->transform().localPosition().x, kRowStartY};
    button->transform().SetLocalPosition(start);
    // The whole column or row is switched here, not the single slot, so each arriving picture
    // confirms the state of its placement.
    SetActive(column ? vertical_ : horizontal_, show);
    if (show) {
        // A later slide of the same slot replaces a running one.
        if (place.slide) {
            // Two slides on one slot would both write its position in each frame and make it jump
            // between them.
            StopRoutine(place.slide);
        }
        // The goal is the recorded resting position, so an interrupted slide cannot shift where
        // the slot ends up.
        place.slide = StartRoutine(SlideLocal(place.object, start, place.rest,
                                              column ? kColumnSlideSeconds : kRowSlideSeconds));
    }
}

void CrossAds::OnAdTapped(Placement placement, const ads& ad) {
    // Column, row and grid taps share the icon notification. Notification and click event go out
    // before the gate is asked, so they count taps, not opened pages.
    CrossAdStatics& statics = StaticsOf(engine());
    (placement == Placement::Banner ? statics.OnCrossAdBannerClick : statics.OnCrossAdIconClick)
        .Emit();
    SendAnalyticsEvent(ClickEventPrefix(placement) + std::to_string(ad.id));
    OpenLinkBehindGate(engine(), StoreLinkFor(Market_, ad.url));
}

void CrossAds::OnActiveSceneChanged(engine::Scene& scene) {
    // Without an answered list no timer is started here, because OnAdsAnswer starts the cycle
    // itself.
    if (listAnswered_) {
        CancelInvoke("callSetAds");
        InvokeRepeating("callSetAds", kFirstRefillSeconds, kRefillSeconds);
    }
    const std::string& name = scene.name();
    // Scenes are matched by name here, while ShownHere goes by build index. This step only hides,
    // and a placement comes back when a refill's picture arrives. The grid has no name list and is
    // left alone.
    if (BannerActive && !SceneNameListed(BannerScenesName, name))
        OurAdsBannerHide();
    if (IconActive && !SceneNameListed(IconScenesName, name))
        OurAdsIconHide();
    if (HorizontalActive && !SceneNameListed(HorizontalScenesName, name))
        OurAdsHorizontalHide();
    if (VerticalActive && !SceneNameListed(VerticalScenesName, name))
        OurAdsVerticalHide();
}

void CrossAds::OurAdsBannerHide() {
    // bannerDownloaded is left as it is, so a later OurAdsBannerShow can bring the same picture
    // back without a download.
    SetActive(banner_, false);
}
void CrossAds::OurAdsIconHide() {
    SetActive(icon_, false);
}
void CrossAds::OurAdsVerticalHide() {
    SetActive(vertical_, false);
}
void CrossAds::OurAdsHorizontalHide() {
    SetActive(horizontal_, false);
}

void CrossAds::OurAdsBannerShow() {
    // A picture already in place is shown without asking the scene list. Otherwise a new one is
    // requested, and OnPictureLoaded applies the scene list when it arrives.
    if (bannerDownloaded) {
        SetActive(banner_, true);
    } else if (BannerActive) {
        SetOurAdsBanner();
    }
}

void CrossAds::OurAdsIconShow() {
    // Unlike the banner, an icon without a picture is not requested here. It waits for the next
    // refill.
    if (iconDownloaded) {
        SetActive(icon_, true);
    }
}

// ------------------------------------------------------------------------------ the grid

engine::GameObject* CrossAds::MakeQuadItem(engine::GameObject& page, int itemNumber, int page1Based,
                                           int slot) {
    // Pages count from 1 and slots from 0, as in BuildQuad's loops. The one size value serves as
    // both width and height, so items are square.
    const QuadSlot layout = QuadSlotLayout(page1Based, slot);
    return &MakeAdButtonObject(engine(), std::to_string(itemNumber), page.transform(),
                               {layout.x, layout.y}, {layout.size, layout.size});
}

engine::Routine CrossAds::BuildQuad() {
    if (!quadpanel_ || !pages_ || !quadImage_) {
        co_return;
    }
    const int adCount = static_cast<int>(iconList.size());
    const int pageCount = std::min(QuadPageCount(adCount), kMaxQuadPages);
    // Page 1 is the scene's own panel. Further pages are created to its right, one page width
    // apart, so page 3 starts two widths from the centre.
    quadPages_ = {quadpanel_};
    for (int p = 2; p <= pageCount; ++p) {
        engine::GameObject& page =
            engine::CreateUIObject(engine(), "Quadpanel" + std::to_string(p), &pages_->transform());
        page.GetComponent<engine::RectTransform>()->Set(
            {0.5f, 0.5f}, {0.5f, 0.5f}, {kQuadPageWidth * static_cast<float>(p - 1), 0.0f}, {});
        quadPages_.push_back(&page);
    }
    // Starts with empty handles, so the numbers that get no item stay empty.
    quadItems_.assign(static_cast<std::size_t>(QuadItemCount(adCount, pageCount)), {});
    // Item 0 is the template itself, carried by the first page so that it turns with it.
    quadImage_->transform().SetParent(&quadpanel_->transform(), false);

    WeightedPool pool(iconList);
    // With five candidates or fewer no item is filled, though the pages already exist.
    if (pool.candidates().size() <= 5) {
        co_return;
    }
    for (int p = 1; p <= pageCount; ++p) {
        if (p > 1 && pool.empty()) {
            break;
        }
        // The routine pauses after each page, so the panels may have been destroyed since the last
        // one was filled.
        engine::GameObject* page = quadPages_[static_cast<std::size_t>(p - 1)].Get();
        if (page == nullptr) {
            co_return;
        }
        // Starts again at 0 on each page, so repeats are taken from the first adverts placed.
        std::size_t reused = 0;
        for (int s = 0; s < QuadSlotsOnPage(p); ++s) {
            std::optional<ads> ad = pool.Take(engine().random());
            if (ad) {
                quadList.push_back(*ad);
            } else if (p > 1 && reused < quadList.size()) {
                ad = quadList[reused++];
            } else {
                break;
            }
            const int item = QuadItemNumber(p, s);
            engine::GameObject* object =
                item == 0 ? quadImage_.Get() : MakeQuadItem(*page, item, p, s);
            if (static_cast<std::size_t>(item) < quadItems_.size()) {
                quadItems_[static_cast<std::size_t>(item)] = object;
            }
            // For the grid the slot argument carries the item number. OnPictureLoaded works from
            // the button handle and does not need it.
            LoadPicture(Placement::Quad, item, object, *ad);
        }
        // Filling one page per frame spreads the object creation and picture requests over several
        // frames.
        co_await engine::NextFrame();
    }
}

void CrossAds::NextQuadPage() {
    // Set even when the turn itself is refused because another is running. From then on quadpaged_
    // still fires on its timer but does nothing, which leaves the page where the player put it.
    quadpaged = true;
    StartRoutine(TurnQuadPage(+1));
}

void CrossAds::PrevQuadPage() {
    quadpaged = true;
    StartRoutine(TurnQuadPage(-1));
}

void CrossAds::quadpaged_() {
    if (!quadpaged) {
        StartRoutine(TurnQuadPage(+1));
    }
}

engine::Routine CrossAds::TurnQuadPage(int direction) {
    if (QuadPadeIsMoving || quadPages_.empty()) {
        co_return;
    }
    // Held until the slides are over. A second turn in between would read positions in mid-slide
    // and leave the pages off their even spacing.
    QuadPadeIsMoving = true;
    std::vector<engine::GameObject*> pages;
    for (const auto& page : quadPages_) {
        if (page)
            pages.push_back(page.Get());
    }
    if (!pages.empty()) {
        auto byX = [](engine::GameObject* a, engine::GameObject* b) {
            return a->transform().localPosition().x < b->transform().localPosition().x;
        };
        engine::GameObject* leftmost = *std::min_element(pages.begin(), pages.end(), byX);
        engine::GameObject* rightmost = *std::max_element(pages.begin(), pages.end(), byX);
        const float span = kQuadPageWidth * static_cast<float>(quadPages_.size());
        // The end page on screen wraps round to the far side before the slide.
        engine::GameObject* edge = direction > 0 ? rightmost : leftmost;
        // With three pages of width W at -2W, -W and 0, a forward turn finds the last page on
        // screen and moves the leftmost to W, from where it slides in. A single page wraps the
        // same way and slides back in. The half-unit tolerance absorbs rounding in the positions.
        if (std::abs(edge->transform().localPosition().x) < 0.5f) {
            engine::GameObject* wrap = direction > 0 ? leftmost : rightmost;
            const engine::Vec2 at = wrap->transform().localPosition();
            wrap->transform().SetLocalPosition({at.x + (direction > 0 ? span : -span), at.y});
        }
        for (engine::GameObject* page : pages) {
            // Read after the wrap, so the moved page slides from its new place. A forward turn
            // shifts the pages left, a backward turn right.
            const engine::Vec2 from = page->transform().localPosition();
            StartRoutine(SlideLocal(engine::Ref<engine::GameObject>(page), from,
                                    {from.x - direction * kQuadPageWidth, from.y},
                                    kPageSlideSeconds));
        }
    }
    // Slightly longer than the 0.5 s slide, so the pages can come to rest before the lock is
    // released.
    co_await engine::Wait(kPageTurnLockSeconds);
    QuadPadeIsMoving = false;
}

// ------------------------------------------------------------------------------ browser and events

void CrossAds::OpenAppUrl() {
    // Before a list answer the address is empty and the orientation 0, so nothing opens and the
    // screen does not turn.
    OpenInBrowser(webviewurl, webview_orientation);
}

void CrossAds::OpenUrl(const std::string& url, bool isLandscape) {
    // The codes are those of the list answer: 2 is landscape and 1 is portrait.
    OpenInBrowser(url, isLandscape ? 2 : 1);
}

void CrossAds::OpenInBrowser(const std::string& url, int orientation) {
    if (url.empty()) {
        TurnScreenFor(orientation);
        return;
    }
    engine::WebViewOptions options;
    // With no top bar and a back button that does not close the view, the page itself has to send
    // "close_me", which OnMessageFromJS answers.
    options.showTopBar = false;
    options.title = "";
    options.backButtonCloses = false;
    options.allowMixedContent = true;
    // The screen turns and the view listens only once a grown-up has passed the gate.
    OpenWebViewBehindGate(engine(), url, options,
                          [self = engine::Ref<CrossAds>(this), orientation] {
                              // The component may be destroyed while the gate is on screen, so the
                              // handle is tested before the screen is turned.
                              if (!self) {
                                  return;
                              }
                              self->TurnScreenFor(orientation);
                              engine::WebView& view = engine::WebViewOf(self->engine());
                              view.SetMessageCallback([self](const std::string& message) {
                                  if (self) {
                                      self->OnMessageFromJS(message);
                                  }
                              });
                              // Covers a view that closes without sending "close_me", so the
                              // screen still returns to its first orientation.
                              view.SetClosedCallback([self] {
                                  if (self) {
                                      self->RestoreOrientation();
                                  }
                              });
                          });
}

void CrossAds::TurnScreenFor(int orientation) {
    engine::Screen& screen = engine().GetSystem<engine::Screen>();
    // Compares with the orientation at start-up, not the current one. A game started in portrait
    // turns for code 2 and stays put for code 1, and any other code changes nothing.
    if (orientation == 2 && IsPortrait(int_orientation)) {
        screen.SetOrientation(engine::ScreenOrientation::Landscape);
    } else if (orientation == 1 && !IsPortrait(int_orientation)) {
        screen.SetOrientation(engine::ScreenOrientation::Portrait);
    }
}

void CrossAds::OnMessageFromJS(const std::string& jsMessage) {
    // The word may stand anywhere in the message, so a page can send it inside a longer text.
    if (jsMessage.find("close_me") == std::string::npos) {
        return;
    }
    engine::WebViewOf(engine()).Close();
    RestoreOrientation();
}

void CrossAds::RestoreOrientation() {
    engine().GetSystem<engine::Screen>().SetOrientation(int_orientation);
}

void CrossAds::SendAnalyticsEvent(const std::string& eve) {
    // An analytics failure must not escape: OnPictureLoaded sends its event before setting the
    // picture, and OnAdTapped before opening the link, so an exception would cut both short.
    try {
        engine::AnalyticsOf(engine()).LogEvent(eve);
    } catch (const std::exception& error) {
        engine::Log::Write(std::string("CrossAd: analytics event not sent: ") + error.what());
    }
}

const engine::MessageTable& CrossAds::Messages() const {
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and no object state. A method renamed here has to be renamed in the Invoke,
    // InvokeRepeating and CancelInvoke calls too.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("getAds_v2", &CrossAds::getAds_v2);
        t.On("callSetAds", &CrossAds::callSetAds);
        t.On("quadpaged_", &CrossAds::quadpaged_);
        t.On("SetOurAdsBanner", &CrossAds::SetOurAdsBanner);
        t.On("SetOurAdsIcon", &CrossAds::SetOurAdsIcon);
        t.On("SetOurAdsVertical", &CrossAds::SetOurAdsVertical);
        t.On("SetOurAdsHorizontal", &CrossAds::SetOurAdsHorizontal);
        t.On("SetOurAdsQuad", &CrossAds::SetOurAdsQuad);
        t.On("OurAdsBannerHide", &CrossAds::OurAdsBannerHide);
        t.On("OurAdsIconHide", &CrossAds::OurAdsIconHide);
        t.On("OurAdsVerticalHide", &CrossAds::OurAdsVerticalHide);
        t.On("OurAdsHorizontalHide", &CrossAds::OurAdsHorizontalHide);
        t.On("OurAdsBannerShow", &CrossAds::OurAdsBannerShow);
        t.On("OurAdsIconShow", &CrossAds::OurAdsIconShow);
        t.On("NextQuadPage", &CrossAds::NextQuadPage);
        t.On("PrevQuadPage", &CrossAds::PrevQuadPage);
        t.On("OpenAppUrl", &CrossAds::OpenAppUrl);
        t.On("OnMessageFromJS", &CrossAds::OnMessageFromJS);
        t.On("SendAnalyticsEvent", &CrossAds::SendAnalyticsEvent);
        return t;
    }();
    return table;
}

}  // namespace CrossAd
