// Adverts never cover play: under every pop-up, no taps while one is open or input is blocked,
// and on the hub in bands of their own at every screen shape.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "crossad/tests/cross_ad_world.h"
#include "kit/menu_manager.h"
#include "kit/parental_gate.h"
#include "kit/testing/parental_gate_steps.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CrossAd {
namespace {

using crossad_test::CrossAdWorld;

// Prefix of each path given to Ad(), so these tests depend on the object names that BuildAdsCanvas
// creates.
constexpr const char* kPanel = "CrossAds/AdsCanvas/Panel/";
// One button from each placement at the screen's edges. The grid is left out, as it belongs inside
// a pop-up and has its own test below.
const std::array<std::string, 4> kEdgePlacements{"Banner/Button", "Icon/Button", "vertical/2",
                                                 "Horizontal/4"};

// An upright rectangle in window pixels, y down, so `min` is its top-left corner. Both checks rely
// on min being no larger than max on either axis, which WindowBox ensures.
struct Box {
    engine::Vec2 min, max;
    // The comparisons are strict, so boxes that only share an edge do not meet: x ranges 0 to 100
    // and 100 to 200 fail on 100 < 100.
    bool Meets(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    // Edges count as inside here, so a box lies inside another of exactly the same size and place.
    bool Inside(const Box& other) const {
        return min.x >= other.min.x && max.x <= other.max.x && min.y >= other.min.y &&
               max.y <= other.max.y;
    }
};

// Window pixels (y down) of world points `a` and `b` as a box.
Box WindowBox(engine::Engine& engine, engine::Vec2 a, engine::Vec2 b) {
    const engine::Screen& screen = engine.GetSystem<engine::Screen>();
    const engine::Vec2 p = screen.WorldToWindow(a), q = screen.WorldToWindow(b);
    // Sorting each axis makes the order of the two points irrelevant, even where the y axis flips:
    // (10, 200) and (110, 50) give the box from (10, 50) to (110, 200).
    return {{std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}};
}

// `object` must carry a RectTransform, as the component is used unchecked.
Box UiBox(engine::Engine& engine, const engine::GameObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return WindowBox(engine, corners[0], corners[2]);
}

// Searches inactive objects too, since placements start hidden. The path must exist, because the
// result is dereferenced without a check.
engine::GameObject& Ad(CrossAdWorld& ads, const std::string& path) {
    return *ads.engine().FindIncludingInactive(kPanel + path);
}

// Reads the whole event log of the world, which nothing here clears. Once one click is logged this
// stays true, so a test that expects no click must ask before it makes the tap that should count.
bool Clicked(CrossAdWorld& ads) {
    for (const std::string& name : ads.world->analytics().EventNames()) {
        // Searches inside the name rather than at its start, because the placement's kind comes
        // first, so one check covers them all.
        if (name.find("_ad_click_") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// --- pop-ups and blockers cover the placements ------------------------------------------------

enum class Cover { SoundPopUp, RatePopUp, ParentalGate, Blocker };

struct CoverCase {
    const char* name;
    Cover cover;
    bool drawnUnder;  // a pop-up lies over the placements

    // GoogleTest finds this function by argument-dependent lookup and prints the case's name in
    // messages instead of the struct's raw bytes.
    friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class Covered : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covered, PlacementsLieUnderItAndTakeNoTaps) {
    const CoverCase& c = GetParam();
    // The real hub is needed, as its pop-ups, menu manager and "BlockAll" object do not exist in
    // the camera-only scenes.
    CrossAdWorld ads({}, true, true);
    ASSERT_TRUE(ads.StartInHub());
    ads.Advance(1.0f);
    auto* manager = ads.world->Find("Canvas")->GetComponent<MenuManager>();
    std::string veil;
    switch (c.cover) {
        case Cover::SoundPopUp:
            ASSERT_TRUE(ads.world->Tap("Canvas/ButtonSettings"));
            veil = "PopUps/PopUpSettings";
            break;
        case Cover::RatePopUp:
            // Shown through the menu manager, not by a tap. A pop-up that is still closed is
            // inactive, hence the lookup that includes inactive objects.
            manager->ShowPopUpMenu(*ads.engine().FindIncludingInactive("PopUps/PopUpRate"));
            veil = "PopUps/PopUpRate";
            break;
        case Cover::ParentalGate:
            // The link must stay behind the gate, so the check at the end that no link was opened
            // covers this request as well as the advert taps.
            OpenLinkBehindGate(ads.engine(), "https://example.org/");
            veil = "ParentalGate/PopUps/PopUpParentalGate";
            break;
        case Cover::Blocker:
            // Only input is blocked here and nothing is drawn on top, so `veil` stays unset and
            // the drawing order is not compared.
            ads.world->Find("Canvas/BlockAll")
                ->GetComponent<engine::CanvasGroup>()
                ->blocksRaycasts = true;
            break;
    }
    // Runs 36 frames, so the cover is up and drawn before its sort key is read.
    ads.Advance(0.6f);
    for (const std::string& path : kEdgePlacements) {
        engine::GameObject& ad = Ad(ads, path);
        // The advert must still be shown under the cover. Were it hidden, the tap below would find
        // nothing and the test would pass without proving anything.
        ASSERT_TRUE(ad.activeInHierarchy()) << path;
        if (c.drawnUnder) {
            const engine::SortKey veilKey =
                ads.world->Find(veil)->GetComponent<engine::Image>()->lastKey();
            // A smaller key is drawn earlier and so lies underneath.
            EXPECT_LT(ad.GetComponent<engine::Image>()->lastKey(), veilKey) << path;
        }
        // Since Clicked sees all earlier events, a tap that gets through on one placement also
        // fails those after it. The first path reported is the one to look at.
        ads.world->TapAt(ads.world->ScreenPointOf(ad));
        ads.Advance(0.1f);
        EXPECT_FALSE(Clicked(ads)) << path;
    }
    EXPECT_TRUE(ads.world->links().Opened().empty());
}

INSTANTIATE_TEST_SUITE_P(Covers, Covered,
                         ::testing::Values(CoverCase{"SoundPopUp", Cover::SoundPopUp, true},
                                           CoverCase{"RatePopUp", Cover::RatePopUp, true},
                                           CoverCase{"ParentalGate", Cover::ParentalGate, true},
                                           CoverCase{"Blocker", Cover::Blocker, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the test above: it shows that taps are held back only while the pop-up is
// open, not for good.
TEST(AdCover, OnceThePopUpClosesTapsCountAgain) {
    CrossAdWorld ads({}, true, true);
    ASSERT_TRUE(ads.StartInHub());
    ads.Advance(1.0f);
    ASSERT_TRUE(ads.world->Tap("Canvas/ButtonSettings"));
    ads.Advance(0.6f);
    ASSERT_TRUE(
        ads.world->Tap("PopUps/PopUpSettings/AnimationHolder/Body/ButtonsHolder/ButtonClose"));
    ads.Advance(0.6f);
    ads.world->TapAt(ads.world->ScreenPointOf(Ad(ads, "Banner/Button")));
    ads.Advance(0.1f);
    EXPECT_TRUE(Clicked(ads));
    // A counted tap brings up the parental gate first, so the gate is expected as well as the
    // click event.
    EXPECT_TRUE(GateShown(*ads.world));
}

TEST(AdCover, TheGridShowsOnlyInsideTheMoreGamesPopUp) {
    CrossAdWorld ads({}, true, true);
    ASSERT_TRUE(ads.StartInHub());
    ads.Advance(1.0f);
    engine::GameObject& item = Ad(ads, "Quad/Panel/Pages/Quadpanel/Quad_image");
    // An advert without a picture takes no taps, so the picture must be there first. Otherwise the
    // missing click below would say nothing about the grid being hidden.
    ASSERT_NE(item.GetComponent<engine::Image>()->sprite, nullptr);
    ads.world->TapAt(ads.world->ScreenPointOf(item));  // lands on a game card, not the grid
    ads.Advance(0.1f);
    EXPECT_FALSE(Clicked(ads));

    ASSERT_TRUE(ads.OpenMoreGames());
    const engine::SortKey veil =
        ads.world->Find("PopUps/PopUpMoreGames")->GetComponent<engine::Image>()->lastKey();
    // Together the two comparisons fix the order banner, pop-up, grid: the pop-up covers the edge
    // placements while the grid is drawn over it.
    EXPECT_LT(veil, item.GetComponent<engine::Image>()->lastKey());
    EXPECT_LT(Ad(ads, "Banner/Button").GetComponent<engine::Image>()->lastKey(), veil);
    ads.world->TapAt(ads.world->ScreenPointOf(item));
    ads.Advance(0.1f);
    // No click was logged before the pop-up opened, so this one can only come from the second tap.
    EXPECT_TRUE(Clicked(ads));
}

TEST(AdCover, NoMoreGamesButtonWhileThereIsNoList) {
    CrossAdWorld ads({}, true, true);
    // The list must be emptied before the scene loads, so that the first answer already has no
    // items.
    ads.server.SetListBody("{\"items\":[]}");
    // StartInHub would not do here, since it waits for show events that an empty list cannot
    // produce.
    ASSERT_TRUE(ads.world->LoadScene("MainScene"));
    ads.Advance(5.0f);
    EXPECT_EQ(ads.world->Find("Canvas/ButtonMoreGames"), nullptr);
}

// --- the hub's bands ---------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    engine::Vec2 window;

    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class HubBands : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(HubBands, NoPlacementMeetsAButtonOrAPopUp) {
    const ShapeCase& c = GetParam();
    CrossAdWorld ads({}, true, true);
    // The window gets its shape before the hub loads, so the scene starts out with it.
    ads.engine().GetSystem<engine::Screen>().SetWindowSize(c.window);
    ASSERT_TRUE(ads.StartInHub());
    ads.Advance(1.5f);

    // Slots are measured one by one, so a failure names the slot and not just its group.
    std::vector<std::pair<std::string, Box>> placements;
    for (const char* group : {"Banner", "Icon", "vertical", "Horizontal"}) {
        engine::GameObject& holder = Ad(ads, group);
        ASSERT_TRUE(holder.activeInHierarchy()) << group;
        for (engine::Transform* slot : holder.transform().children()) {
            placements.emplace_back(std::string(group) + "/" + slot->gameObject().name(),
                                    UiBox(ads.engine(), slot->gameObject()));
        }
    }
    std::vector<std::pair<std::string, Box>> taken;
    for (engine::Transform* child : ads.world->Find("Canvas")->transform().children()) {
        if (child->gameObject().GetComponent<engine::Button>() != nullptr) {
            taken.emplace_back(child->gameObject().name(),
                               UiBox(ads.engine(), child->gameObject()));
        }
    }
    // Guards the comparison at the end, which would pass without checking much if the buttons were
    // not found.
    ASSERT_GE(taken.size(), 7u);  // four games, sound, rate, more games
    auto* manager = ads.world->Find("Canvas")->GetComponent<MenuManager>();
    Box moreGames{};
    for (const char* name : {"PopUpMessage", "PopUpRate", "PopUpSettings", "PopUpMoreGames"}) {
        engine::GameObject& popUp =
            *ads.engine().FindIncludingInactive(std::string("PopUps/") + name);
        // Each pop-up is opened, measured and closed before the next, so every body is measured
        // with its own pop-up showing.
        manager->ShowPopUpMenu(popUp);
        ads.Advance(0.6f);
        const Box body =
            UiBox(ads.engine(), *ads.world->Find(std::string(name) + "/AnimationHolder/Body"));
        if (std::string(name) == "PopUpMoreGames") {
            moreGames = body;
            const Box close = UiBox(
                ads.engine(),
                *ads.world->Find("PopUpMoreGames/AnimationHolder/Body/ButtonsHolder/ButtonClose"));
            // The grid is drawn over the pop-up, so overlapping the close button would hide it.
            const Box grid = UiBox(ads.engine(), Ad(ads, "Quad/Background"));
            EXPECT_FALSE(grid.Meets(close)) << c.name;
        }
        taken.emplace_back(name, body);
        manager->ClosePopUpMenu(popUp);
        ads.Advance(0.6f);
    }
    // Compares every slot with every button and pop-up body, including bodies that are never open
    // at the same time.
    for (const auto& [placement, box] : placements) {
        for (const auto& [name, other] : taken) {
            EXPECT_FALSE(box.Meets(other)) << c.name << ": " << placement << " meets " << name;
        }
    }
    // The grid is kept out of `placements` because it is meant to overlap this one pop-up. Instead
    // its background must stay within the body.
    EXPECT_TRUE(UiBox(ads.engine(), Ad(ads, "Quad/Background")).Inside(moreGames)) << c.name;
}

// The height stays at 1080 and only the width changes: 1440/1080 is 4:3, 1920/1080 is 16:9 and
// 2520/1080 is 21:9.
INSTANTIATE_TEST_SUITE_P(Shapes, HubBands,
                         ::testing::Values(ShapeCase{"FourByThree", {1440.0f, 1080.0f}},
                                           ShapeCase{"SixteenByNine", {1920.0f, 1080.0f}},
                                           ShapeCase{"TwentyOneByNine", {2520.0f, 1080.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CrossAd
