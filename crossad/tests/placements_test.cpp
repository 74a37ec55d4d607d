// The placements against the development server: fill, refill, scene rules, taps, the grid.
#include <gtest/gtest.h>

#include "kit/testing/parental_gate_steps.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "crossad/cross_ads.h"
#include "crossad/crossad_content.h"
#include "crossad/our_ads_icon_animation.h"
#include "crossad/quad_layout.h"
#include "crossad/scenes/ads_canvas_layout.h"
#include "crossad/tests/cross_ad_world.h"
#include "kit/attribution_controller.h"
#include "kit/more_games_pop_up.h"
#include "platform/core/game_object.h"
#include "platform/core/pointer_handler.h"
#include "platform/physics/collider2d.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CrossAd {
namespace {

using crossad_test::CrossAdWorld;

// Runs the adverts through whole games in miniature: nearly every test builds its own world with a
// local server, sets what the server will answer, loads a scene and lets game time pass. The
// answer has to be set before the scene loads, because the list is asked for as soon as a scene
// with adverts starts. Results are then read from three sides: the objects under the adverts'
// panel, the names of the analytics events, and the requests or links that went out. Show events
// add up over a test, so their counts tell how many refills have happened. Two tests use a plain
// world instead, one to run without a server address and one to watch the icon's animation alone.
constexpr const char* kPanel = "CrossAds/AdsCanvas/Panel/";

// Looks among inactive objects too, so a hidden placement is still found and can be told from one
// that does not exist, which gives null. The path is relative to the panel, as in "Banner/Button".
engine::GameObject* Placement(CrossAdWorld& ads, const std::string& path) {
    return ads.engine().FindIncludingInactive(kPanel + path);
}

// Asks for the state in the hierarchy, so a slot that is active itself counts as hidden while its
// holder is off. It says nothing about the picture; HasPicture checks that separately.
bool Shown(CrossAdWorld& ads, const std::string& path) {
    engine::GameObject* object = Placement(ads, path);
    return object != nullptr && object->activeInHierarchy();
}

// Needs an Image that is enabled and has a sprite, but does not ask whether the object is active.
// A missing object or a missing Image gives false instead of a crash.
bool HasPicture(CrossAdWorld& ads, const std::string& path) {
    engine::GameObject* object = Placement(ads, path);
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image != nullptr && image->enabled() && image->sprite != nullptr;
}

// A list answer of `count` icon adverts of weight 1 (pictures of the sample folder).
std::string IconAnswer(int count) {
    engine::Json items = engine::Json::array();
    for (int i = 0; i < count; ++i) {
        // Ids run on from 1 while the picture names wrap after eight: i = 7 gives icon8.png, and i
        // = 8 gives icon1.png again with id 9. Adverts may therefore share a picture but never an
        // id or a url.
        items.push_back({{"ads_type", 1},
                         {"id", 1 + i},
                         {"icon", "icon" + std::to_string(1 + i % 8) + ".png"},
                         {"url", "com.quorvane.app" + std::to_string(i)},
                         {"weight", 1}});
    }
    return engine::Json{{"items", items}}.dump();
}

TEST(CrossAdsPlacements, ListFetchedAndEveryPlacementFilled) {
    CrossAdWorld ads;
    ASSERT_TRUE(ads.StartInHub());
    ads.Advance(1.0f);
    EXPECT_TRUE(Shown(ads, "Banner") && HasPicture(ads, "Banner/Button"));
    EXPECT_TRUE(Shown(ads, "Icon") && HasPicture(ads, "Icon/Button"));
    for (int s = 0; s < kSlotCount; ++s) {
        EXPECT_TRUE(Shown(ads, "vertical/" + std::to_string(s)) &&
                    HasPicture(ads, "vertical/" + std::to_string(s)));
        EXPECT_TRUE(Shown(ads, "Horizontal/" + std::to_string(s)) &&
                    HasPicture(ads, "Horizontal/" + std::to_string(s)));
    }
    EXPECT_TRUE(Shown(ads, "Quad"));
    // The counts are exact because one fill has run: one event each for the banner and the icon,
    // and one per slot for the column and the row. A second event for the same picture would fail
    // here.
    EXPECT_EQ(ads.EventsStartingWith("cross_banner_ad_show_").size(), 1u);
    EXPECT_EQ(ads.EventsStartingWith("cross_icon_ad_show_").size(), 1u);
    EXPECT_EQ(ads.EventsStartingWith("cross_vertical_ad_show_").size(), 5u);
    EXPECT_EQ(ads.EventsStartingWith("cross_horizontal_ad_show_").size(), 5u);
    // Eight adverts, seven candidates: page 1 has six, page 2 the seventh and seven repeats.
    EXPECT_EQ(ads.EventsStartingWith("cross_quad_ad_show_").size(), 14u);
    // The advert of weight 0 (id 108) is never shown.
    for (const std::string& name : ads.world->analytics().EventNames()) {
        // An event name ends in an underscore and the advert's id. Keeping the underscore in the
        // comparison stops a longer id that merely ends in 108 from matching.
        EXPECT_FALSE(name.ends_with("_108")) << name;
    }
    // The column's slots have slid back to their resting places.
    EXPECT_EQ(Placement(ads, "vertical/0")->transform().localPosition().y, 260.0f);
    EXPECT_EQ(Placement(ads, "Horizontal/0")->transform().localPosition().y, 0.0f);
}

TEST(CrossAdsPlacements, RefillsEveryThirtySecondsWithFreshShowEvents) {
    CrossAdWorld ads;
    ASSERT_TRUE(ads.world->LoadScene("MainScene"));
    const float loaded = ads.engine().time().time;
    ASSERT_TRUE(ads.AdvanceUntil([&] { return ads.FirstFillShown(); }, 25.0f));
    // Goes to 29 s after the scene loaded, however long the first fill took: if the pictures were
    // up after 1.5 s, this advances 27.5 s. The next refill is then still ahead, so the banner
    // must have one event only.
    ads.Advance(29.0f - (ads.engine().time().time - loaded));
    EXPECT_EQ(ads.EventsStartingWith("cross_banner_ad_show_").size(), 1u);
    ads.Advance(1.0f);
    ASSERT_TRUE(ads.AdvanceUntil([&] { return ads.FirstFillShown(2); }));
    EXPECT_EQ(ads.EventsStartingWith("cross_banner_ad_show_").size(), 2u);
    // Five slots filled twice make ten events, since the first fill's events are still counted.
    EXPECT_EQ(ads.EventsStartingWith("cross_horizontal_ad_show_").size(), 10u);
    // The grid is built once.
    EXPECT_EQ(ads.EventsStartingWith("cross_quad_ad_show_").size(), 14u);
    // The refill picks again from the list already held; a second request here would mean that it
    // went back to the server.
    EXPECT_EQ(ads.ListRequests(), 1);
}

// The checks fall about a second before each retry is due. Requests go out near 0, 30, 60 and 90
// s, and the counts are read at 1, 29, 59, 89 and 119 s, giving 1, 1, 2, 3 and 4. The server then
// recovers, the fifth request at about 120 s succeeds, and the banner is up by the last check at
// 149 s.
TEST(CrossAdsPlacements, FailedListIsAskedAgainEveryThirtySecondsUntilItSucceeds) {
    // A server that closes without a reply fails like one that answers 404.
    for (const auto misbehaviour : {crossad_server::Misbehaviour::NotFound,
                                    crossad_server::Misbehaviour::CloseWithoutReply}) {
        // Names the misbehaviour in a failure message, as both run through the same lines.
        SCOPED_TRACE(static_cast<int>(misbehaviour));
        CrossAdWorld ads;
        ads.server.SetMisbehaviour(misbehaviour);
        ASSERT_TRUE(ads.world->LoadScene("MainScene"));
        ads.Advance(1.0f);
        EXPECT_EQ(ads.ListRequests(), 1);
        ads.Advance(28.0f);
        EXPECT_EQ(ads.ListRequests(), 1);
        for (int retry = 2; retry <= 4; ++retry) {
            ads.Advance(30.0f);
            EXPECT_EQ(ads.ListRequests(), retry);
        }
        EXPECT_FALSE(Shown(ads, "Banner"));
        ads.server.SetMisbehaviour(crossad_server::Misbehaviour::None);
        ads.Advance(30.0f);
        EXPECT_EQ(ads.ListRequests(), 5);
        EXPECT_TRUE(Shown(ads, "Banner"));
    }
}

TEST(CrossAdsPlacements, SlowServerNeverHoldsTheGameBack) {
    CrossAdWorld ads;
    ads.server.SetMisbehaviour(crossad_server::Misbehaviour::Delay, 1500);
    ASSERT_TRUE(ads.world->LoadScene("MainScene"));
    // Real time is measured here, not game time. If a frame waited for the list, these thirty
    // frames would take about as long as the server's delay of 1500 ms.
    const auto started = std::chrono::steady_clock::now();
    ads.Advance(0.5f);  // thirty frames while the list is still on its way
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    EXPECT_FALSE(Shown(ads, "Banner"));
    EXPECT_TRUE(ads.AdvanceUntil([&] { return Shown(ads, "Banner"); }, 25.0f));
}

TEST(CrossAdsPlacements, WithoutAnAddressNothingIsAskedForAndNothingFails) {
    engine::testing::WorldOptions options;
    // The plain world has no server address, and its two empty scenes give LoadScene something to
    // load without any hub content. Only the advert content is real.
    options.registerContent = [](engine::Engine& engine) {
        engine.scenes().Register("Splash", [](engine::Engine&) {});
        engine.scenes().Register("MainScene", [](engine::Engine&) {});
        RegisterCrossAdContent(engine);
    };
    engine::testing::World world(options);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    world.Step(95.0f);  // past three retry periods
    EXPECT_TRUE(world.http().RequestedUrls().empty());
    EXPECT_TRUE(world.analytics().EventNames().empty());
    // A missing address has its own message and must not be logged as a failed list, which is what
    // the next check rules out.
    EXPECT_TRUE(world.log.Contains("CrossAd: no advert server set"));
    EXPECT_FALSE(world.log.Contains("advert list failed"));
}

TEST(CrossAdsPlacements, SceneChangeHidesUnlistedPlacementsAndRestartsTheCycle) {
    // The two kinds of setting act at different moments. The names decide what stays up at the
    // instant of a scene change, and the numbers decide what a refill may show. The icon lists
    // only MainScene by name, so it goes when Map loads, yet its number for Map lets the next
    // refill bring it back.
    CrossAdWorld ads({"crossad.banner_scenes=0#1#1#0",
                      "crossad.banner_scenes_name=MainScene#MapScene",
                      "crossad.icon_scenes=0#1#1#0", "crossad.icon_scenes_name=MainScene"});
    ASSERT_TRUE(ads.StartInHub());
    // Puts the scene change in the middle of a cycle. The old cycle's next refill is then some 20
    // s away, so an icon that returns within a second can only come from a restarted one.
    ads.Advance(10.0f);
    ASSERT_TRUE(Shown(ads, "Icon"));
    const std::size_t iconShows = ads.EventsStartingWith("cross_icon_ad_show_").size();

    ASSERT_TRUE(ads.world->LoadScene("Map"));
    EXPECT_TRUE(Shown(ads, "Banner"));  // "Map" is part of "MapScene"
    EXPECT_FALSE(Shown(ads, "Icon"));
    EXPECT_TRUE(Shown(ads, "Quad"));  // the grid stays through scene changes
    // The cycle restarts: the refill comes 0.2 s after the change, not 20 s later.
    EXPECT_TRUE(ads.AdvanceUntil([&] { return Shown(ads, "Icon"); }, 1.0f));
    EXPECT_EQ(ads.EventsStartingWith("cross_icon_ad_show_").size(), iconShows + 1);

    ASSERT_TRUE(ads.world->LoadScene("Room"));
    EXPECT_FALSE(Shown(ads, "Banner"));
    ads.Advance(2.0f);
    EXPECT_FALSE(Shown(ads, "Banner"));  // "0" for Room: refilled but kept hidden
}

TEST(CrossAdsPlacements, TapsSendTheirEventsOpenTheirLinksAndAttributeOnce) {
    CrossAdWorld ads({}, true, true);
    ads.engine().CreateObject("Attribution").AddComponent<AttributionController>();
    ASSERT_TRUE(ads.StartInHub());
    ads.Advance(1.0f);
    struct Tap {
        const char* path;
        const char* event;
    };
    const Tap taps[] = {
        {"Banner/Button", "cross_banner_ad_click_"},
        {"Icon/Button", "cross_icon_ad_click_"},
        {"vertical/2", "cross_vertical_ad_click_"},
        {"Horizontal/4", "cross_horizontal_ad_click_"},
        {"Quad/Panel/Pages/Quadpanel/Quad_image", "cross_quad_ad_click_"},
    };
    // The table's order matters, because a row's index is also the number of links opened before
    // it. For "Horizontal/4", index 3, three links are open before the gate is passed and four
    // after. The loop must take each row by reference: the address of a copy would not give the
    // index.
    for (const Tap& tap : taps) {
        if (std::string(tap.path).starts_with("Quad/")) {
            ASSERT_TRUE(ads.OpenMoreGames());  // the grid lives in the "more games" pop-up
        }
        ASSERT_TRUE(ads.world->Tap(kPanel + std::string(tap.path))) << tap.path;
        const std::vector<std::string> clicks = ads.EventsStartingWith(tap.event);
        ASSERT_EQ(clicks.size(), 1u) << tap.path;
        // What follows the event's prefix is the advert's id, which tells which link to expect,
        // since the pick itself is not fixed.
        const std::string id = clicks[0].substr(std::string(tap.event).size());
        // Nothing leaves before a grown-up passes the gate.
        ASSERT_EQ(ads.world->links().Opened().size(), static_cast<std::size_t>(&tap - taps));
        ASSERT_TRUE(PassParentalGate(*ads.world)) << tap.path;
        ASSERT_EQ(ads.world->links().Opened().size(), static_cast<std::size_t>(&tap - taps + 1));
        const std::string& opened = ads.world->links().Opened().back();
        if (tap.path == std::string("Banner/Button")) {
            EXPECT_TRUE(id == "201" ? opened == "market://details?id=com.quorvane.samplebanner"
                                    : opened == "https://example.invalid/game")
                << id << " " << opened;
        } else {
            // A Google Play build: every placement opens the Google Play page.
            EXPECT_EQ(opened, "market://details?id=com.quorvane.sample" +
                                  std::to_string(std::stoi(id) - 100));
        }
    }
    const AttributionTokens& tokens = AttributionController::Tokens(ads.engine());
    // Five taps make six tokens. The first tap sends the first-time token and then the ordinary
    // one, and each of the other four sends only the ordinary one.
    std::vector<std::string> expected{tokens.first_cross_ad};
    expected.insert(expected.end(), 5, tokens.cross_ad);
    EXPECT_EQ(ads.world->attribution().Tokens(), expected);
    EXPECT_EQ(ads.world->preferences().GetString("first_cross_ad", ""), tokens.first_cross_ad);
}

TEST(CrossAdsPlacements, GridPagesItemsAndPlaces) {
    struct Case {
        int ads;
        int pages;
        int filled;  // items that get a picture
    };
    // 100 adverts would make 12 pages; the grid stops at 8.
    for (const Case c : {Case{5, 1, 0}, Case{6, 1, 6}, Case{7, 2, 14}, Case{15, 2, 15},
                         Case{16, 3, 24}, Case{100, kMaxQuadPages, 69}}) {
        CrossAdWorld ads;
        ads.server.SetListBody(IconAnswer(c.ads));
        ASSERT_TRUE(ads.world->LoadScene("MainScene"));
        ads.AdvanceUntil([&] {
            return ads.EventsStartingWith("cross_quad_ad_show_").size() >= std::size_t(c.filled);
        });
        // Leaves time for a surplus event to turn up, which the exact count below would catch.
        // With five adverts the wait above ends at once, as zero events are enough, so this is
        // also the time in which that grid is set up.
        ads.Advance(0.5f);
        CrossAds* cross = CrossAds::instance(ads.engine());
        ASSERT_NE(cross, nullptr);
        ASSERT_EQ(cross->quadPages().size(), std::size_t(c.pages)) << c.ads;
        // Page numbers start at 1 and the vector at 0. Pages stand in a row 900 apart with the
        // first on screen, so page 3 is at x = 1800.
        for (int p = 1; p <= c.pages; ++p) {
            EXPECT_EQ(cross->quadPages()[p - 1]->transform().localPosition().x, 900.0f * (p - 1))
                << c.ads;
        }
        EXPECT_EQ(ads.EventsStartingWith("cross_quad_ad_show_").size(), std::size_t(c.filled))
            << c.ads;
        EXPECT_EQ(Shown(ads, "Quad"), c.filled > 0) << c.ads;
        // The list holds each chosen advert once, without the repeats: seven adverts give 7 here
        // though 14 slots are filled, five give 0, and a hundred give 69.
        EXPECT_EQ(cross->quadList.size(), std::size_t(std::min(c.ads, c.filled))) << c.ads;
        int filled = 0;
        for (int p = 1; p <= c.pages; ++p) {
            for (int s = 0; s < QuadSlotsOnPage(p); ++s) {
                const int item = QuadItemNumber(p, s);
                // A slot without an item is passed over here, not failed. The total after the
                // loops still has to match, so an item missing from a slot that should be filled
                // is noticed there.
                if (std::size_t(item) >= cross->quadItems().size() || !cross->quadItems()[item]) {
                    continue;
                }
                engine::GameObject& object = *cross->quadItems()[item].Get();
                const QuadSlot layout = QuadSlotLayout(p, s);
                // Items are numbered through all pages, and the first has a name of its own. Other
                // tests find items by these names, so renaming them breaks their paths.
                EXPECT_EQ(object.name(), item == 0 ? "Quad_image" : std::to_string(item));
                EXPECT_EQ(&object.transform().parent()->gameObject(),
                          cross->quadPages()[p - 1].Get());
                EXPECT_EQ(object.transform().localPosition().x, layout.x)
                    << c.ads << " item " << item;
                EXPECT_EQ(object.transform().localPosition().y, layout.y)
                    << c.ads << " item " << item;
                EXPECT_EQ(object.GetComponent<engine::RectTransform>()->sizeDelta().x, layout.size);
                filled += object.GetComponent<engine::Image>()->sprite ? 1 : 0;
            }
        }
        EXPECT_EQ(filled, c.filled) << c.ads;
    }
}

// Gives the positions in page order, not from left to right, so a test can follow each page as it
// moves. The page on screen is the one at 0.
std::vector<float> PageXs(CrossAds& cross) {
    std::vector<float> xs;
    for (const auto& page : cross.quadPages())
        xs.push_back(page->transform().localPosition().x);
    return xs;
}

TEST(CrossAdsPlacements, GridTurnsItselfUntilThePlayerTurnsAndADoubleTapTurnsOnePage) {
    CrossAdWorld ads({}, true, true);
    // Sixteen adverts make three pages, the fewest that leave one page out of sight on each side
    // when the middle one is shown.
    ads.server.SetListBody(IconAnswer(16));
    ASSERT_TRUE(ads.world->LoadScene("MainScene"));
    ads.Advance(2.0f);
    CrossAds& cross = *CrossAds::instance(ads.engine());
    EXPECT_EQ(PageXs(cross), (std::vector<float>{0, 900, 1800}));
    ads.Advance(30.0f);  // pages itself 30 s after it was set up
    EXPECT_EQ(PageXs(cross), (std::vector<float>{-900, 0, 900}));

    ASSERT_TRUE(ads.OpenMoreGames());
    ASSERT_TRUE(ads.world->Tap(kPanel + std::string("Quad/Next")));
    ASSERT_TRUE(ads.world->Tap(kPanel + std::string("Quad/Next")));
    ads.Advance(1.0f);
    // The second tap comes while the first turn is still sliding and is dropped, so every page has
    // moved by 900 once. Had both counted, page 3 would not be resting at 0.
    EXPECT_EQ(PageXs(cross), (std::vector<float>{-1800, -900, 0}));
    EXPECT_TRUE(cross.quadpaged);
    // The last page on screen: the first wraps round behind it and slides in.
    ASSERT_TRUE(ads.world->Tap(kPanel + std::string("Quad/Next")));
    ads.Advance(1.0f);
    // Page 1 stood at -1800 and is first put at 900, to the right of page 3. Then all three slide
    // left by 900, to 0, -1800 and -900.
    EXPECT_EQ(PageXs(cross), (std::vector<float>{0, -1800, -900}));
    ASSERT_TRUE(ads.world->Tap(kPanel + std::string("Quad/Prev")));
    ads.Advance(1.0f);
    // Turning back needs no wrap, as page 3 is already just left of the screen: each page moves
    // right by 900.
    EXPECT_EQ(PageXs(cross), (std::vector<float>{900, -900, 0}));
    ads.Advance(30.0f);  // the player has turned: no more turning by itself
    EXPECT_EQ(PageXs(cross), (std::vector<float>{900, -900, 0}));
}

TEST(CrossAdsPlacements, SinglePageTurnsOutAndSlidesBackIn) {
    CrossAdWorld ads;
    ads.server.SetListBody(IconAnswer(6));
    ASSERT_TRUE(ads.world->LoadScene("MainScene"));
    ads.Advance(2.0f);
    CrossAds& cross = *CrossAds::instance(ads.engine());
    cross.NextQuadPage();
    ads.Advance(0.1f);
    // A lone page has no neighbour to bring in, so it is set off to the right and slides in again
    // itself. The first check must fall during that slide and the second after its end; a change
    // to the slide's length has to keep between 0.1 s and 0.7 s.
    EXPECT_GT(PageXs(cross)[0], 100.0f);
    ads.Advance(0.6f);
    EXPECT_EQ(PageXs(cross), (std::vector<float>{0}));
}

// What lies under the adverts in a game (a hub button): counts the taps that reach it.
class TapCounter final : public engine::Component, public engine::PointerHandler {
  public:
    int taps = 0;
    void OnPointerClick(engine::PointerEvent&) override { ++taps; }
    std::string TypeName() const override { return "TapCounter"; }
};

TEST(CrossAdsPlacements, GridPanelTakesEveryTapOnItsWholeAreaLoadedOrNot) {
    CrossAdWorld ads;
    ads.server.SetListBody(IconAnswer(6));
    ASSERT_TRUE(ads.world->LoadScene("MainScene"));
    ASSERT_TRUE(ads.AdvanceUntil(
        [&] { return ads.EventsStartingWith("cross_quad_ad_show_").size() >= 6; }));
    ads.Advance(0.5f);
    ASSERT_TRUE(Shown(ads, "Quad"));
    // The grid is the content of a "more games" pop-up: an open one with nothing of its own to
    // tap, so every tap the grid does not take reaches what lies under it.
    engine::GameObject& host = engine::CreateCanvas(ads.engine(), "Host");
    engine::GameObject& popUps = engine::CreateUIObject(ads.engine(), "PopUps", &host.transform());
    engine::CreateUIObject(ads.engine(), "PopUpMoreGames", &popUps.transform())
        .AddComponent<MoreGamesPopUp>();
    // Gives the grid a few frames to notice the open pop-up before the taps begin.
    ads.Advance(0.1f);
    engine::GameObject& under = ads.engine().CreateObject("Hub button");
    auto& box = under.AddComponent<engine::BoxCollider2D>();
    // Large enough to lie behind the panel and beside it, so a tap the adverts let through lands
    // on the counter.
    box.size = {1000.0f, 1000.0f};
    box.isTrigger = true;
    auto& counter = under.AddComponent<TapCounter>();

    // The grid's centre in design pixels: the canvas centre, 20 above (where pop-ups sit).
    const engine::Vec2 grid{960.0f, 560.0f};
    ads.world->TapAt(grid + engine::Vec2{115.0f, 120.0f});  // between the big picture and two small
    ads.world->TapAt(grid + engine::Vec2{-440.0f, 330.0f});  // the panel's top-left corner
    EXPECT_EQ(counter.taps, 0);
    // A slot whose picture has not come takes no tap itself; the panel still does.
    engine::GameObject* slot = Placement(ads, "Quad/Panel/Pages/Quadpanel/5");
    ASSERT_NE(slot, nullptr);
    // Empties the slot under the next tap point, so only the panel behind it is left to take the
    // tap.
    SetAdPicture(*slot, nullptr);
    ads.Advance(0.1f);
    ads.world->TapAt(grid + engine::Vec2{240.0f, -240.0f});
    EXPECT_EQ(counter.taps, 0);
    ads.world->TapAt({80.0f, 540.0f});  // beside the panel
    // Shows that the counter does work: without this tap, the zeros above could also mean that
    // nothing ever reaches it.
    EXPECT_EQ(counter.taps, 1);
}

TEST(CrossAdsPlacements, HostileAnswersLeaveThePlacementsAsTheyWere) {
    // These bodies are built in code because of their size: one nests 100000 arrays without
    // closing them, one holds a million empty items, and one holds 60000 items that have a type
    // and nothing else.
    std::string deep(100000, '[');
    std::string millionItems = R"({"items": [)";
    for (int i = 0; i < 1000000; ++i)
        millionItems += i ? ",{}" : "{}";
    millionItems += "]}";
    std::string manyItems = R"({"items": [)";
    for (int i = 0; i < 60000; ++i)
        manyItems += i ? R"(,{"ads_type":1})" : R"({"ads_type":1})";
    manyItems += "]}";
    struct Case {
        const char* name;
        std::string body;
        crossad_server::Misbehaviour misbehaviour = crossad_server::Misbehaviour::None;
    };
    const Case cases[] = {
        {"404", "", crossad_server::Misbehaviour::NotFound},
        {"closed without reply", "", crossad_server::Misbehaviour::CloseWithoutReply},
        {"malformed", "", crossad_server::Misbehaviour::Malformed},
        {"huge", "", crossad_server::Misbehaviour::Huge},
        {"empty body", ""},
        {"not an object", R"("just text")"},
        {"null", "null"},
        {"empty object", "{}"},
        {"wrong types", R"({"game_url": 5, "webview_orientation": "x", "items": {"a": 1}})"},
        {"items of wrong types", R"({"items": [1, "x", null, [], {"ads_type": "1", "id": "7"}]})"},
        {"missing keys", R"({"items": [{"ads_type": 1}, {"ads_type": 2}]})"},
        {"numbers out of range",
         R"({"items": [{"ads_type": 1e300, "id": -1e300, "icon": "none.png", "weight": 1e300, "url": "x"}]})"},
        {"deep nesting", deep},
        {"a million items", millionItems},
        {"sixty thousand items", manyItems},
        {"lone escapes",
         R"({"items": [{"ads_type": 2, "icon": "\ud800\u0000", "weight": 1, "url": "x"}]})"},
        {"icon that climbs",
         R"({"items": [{"ads_type": 2, "id": 1, "icon": "../ads.json", "weight": 1}]})"},
        {"picture that is not one",
         R"({"items": [{"ads_type": 2, "id": 1, "icon": "garbage.png", "weight": 1}]})"},
    };
    for (const Case& c : cases) {
        CrossAdWorld ads;
        ads.server.SetMisbehaviour(c.misbehaviour);
        // A misbehaving server makes its own reply, so a body is set only for the cases in which
        // it answers normally.
        if (c.misbehaviour == crossad_server::Misbehaviour::None) {
            ads.server.SetListBody(c.body);
        }
        ASSERT_TRUE(ads.world->LoadScene("MainScene")) << c.name;
        // Goes past the 30 s mark, so whatever the adverts do a second time after a bad answer is
        // covered as well.
        ads.Advance(35.0f);
        // Frames that still count up after the answer show that the game loop is running and not
        // stuck on it.
        const long long frames = ads.engine().time().frameCount;
        ads.Advance(1.0f);
        EXPECT_GT(ads.engine().time().frameCount, frames) << c.name;
        for (const char* placement : {"Banner", "Icon", "vertical", "Horizontal", "Quad"}) {
            EXPECT_FALSE(Shown(ads, placement)) << c.name << ": " << placement;
        }
        EXPECT_TRUE(ads.world->analytics().EventNames().empty()) << c.name;
        // Each path the server saw must begin with the list's folder or the pictures' folder,
        // whatever names the answer gave for its icons.
        for (const std::string& path : ads.server.RequestedPaths()) {
            const bool known =
                path.rfind("/ads_v2/", 0) == 0 || path.rfind("/storage/images/", 0) == 0;
            EXPECT_TRUE(known) << c.name << ": " << path;
        }
    }
}

TEST(CrossAdsPlacements, BrowserOpensWithItsOptionsAndRestoresTheOrientation) {
    CrossAdWorld ads;
    ASSERT_TRUE(ads.StartInHub());
    CrossAds& cross = *CrossAds::instance(ads.engine());
    engine::Screen& screen = ads.engine().GetSystem<engine::Screen>();
    cross.OpenAppUrl();  // landscape game, landscape app: nothing turns
    ads.Advance(0.5f);
    EXPECT_TRUE(ads.world->webView().OpenedUrls().empty());  // the gate comes first
    ASSERT_TRUE(PassParentalGate(*ads.world));
    ASSERT_EQ(ads.world->webView().OpenedUrls(),
              std::vector<std::string>{"http://127.0.0.1/web-game"});
    const engine::WebViewOptions& options = ads.world->webView().LastOptions();
    EXPECT_FALSE(options.showTopBar);
    EXPECT_EQ(options.title, "");
    EXPECT_FALSE(options.backButtonCloses);
    EXPECT_TRUE(options.allowMixedContent);
    EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::Landscape);
    ads.world->webView().InjectMessage("hello");
    EXPECT_TRUE(ads.world->webView().IsOpen());
    // Of the two messages, only the one with the close_me action shuts the browser; the plain text
    // before it leaves the page open.
    ads.world->webView().InjectMessage("{\"action\":\"close_me\"}");
    EXPECT_FALSE(ads.world->webView().IsOpen());

    // Passing false asks for a portrait page. The screen turns when the gate is passed, so a child
    // who stops at the gate never sees the game rotate.
    cross.OpenUrl("https://games.example/portrait", false);
    EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::Landscape);  // not before the gate
    ASSERT_TRUE(PassParentalGate(*ads.world));
    EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::Portrait);
    // Closes the browser without a message from the page, so the orientation has to be restored on
    // this way out too.
    ads.world->webView().Close();  // the player closes it
    EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::Landscape);
}

TEST(CrossAdsPlacements, OneSurvivingInstanceAcrossScenes) {
    CrossAdWorld ads;
    ASSERT_TRUE(ads.StartInHub());
    CrossAds* first = CrossAds::instance(ads.engine());
    ASSERT_TRUE(ads.world->LoadScene("Map"));
    // Adds a second set of adverts beside the one that came through the scene change. The newcomer
    // must be the one to go: the same pointer and a count of one are checked after half a second.
    ads.engine().Instantiate(kCrossAdsTemplate);
    ads.Advance(0.5f);
    EXPECT_EQ(CrossAds::instance(ads.engine()), first);
    EXPECT_EQ(ads.engine().FindObjectsOfType<CrossAds>().size(), 1u);
}

TEST(OurAdsIconAnimation, SwingsAndPulsesWithinItsBounds) {
    engine::testing::World world;
    engine::GameObject& icon = world.engine().CreateObject("Icon");
    icon.AddComponent<OurAdsIconAnimation>();
    EXPECT_EQ(icon.transform().localScale().x, 1.1f);
    // The icon starts at scale 1.1, outside the range its pulse keeps to later, so the first
    // second is left out of the measurement.
    world.Step(1.0f);
    // The scale limits start beyond anything expected, so the first frame replaces both. The
    // angles can start at 0 because the swing passes through it.
    float lowAngle = 0, highAngle = 0, lowScale = 2, highScale = 0;
    // Twenty seconds at 60 frames a second, read at every frame so that the turning points are not
    // missed.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.StepFrames(1);
        const float angle = icon.transform().localRotation();
        lowAngle = std::min(lowAngle, angle);
        highAngle = std::max(highAngle, angle);
        lowScale = std::min(lowScale, icon.transform().localScale().x);
        highScale = std::max(highScale, icon.transform().localScale().x);
    }
    // The swing is not even about 0: it runs from -11.5 to 9.5, with its middle at -1. The pulse
    // is even, 0.05 to each side of 1.
    EXPECT_NEAR(lowAngle, -11.5f, 0.3f);
    EXPECT_NEAR(highAngle, 9.5f, 0.3f);
    EXPECT_NEAR(lowScale, 0.95f, 0.02f);
    EXPECT_NEAR(highScale, 1.05f, 0.02f);
}

}  // namespace
}  // namespace CrossAd
