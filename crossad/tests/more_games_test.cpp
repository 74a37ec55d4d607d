// No dead "more games": a button shows only when its pop-up has games to show, and every game's
// more-games pop-up holds the grid, whatever the pop-up is called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossad/ad_cover.h"
#include "crossad/cross_ads.h"
#include "crossad/tests/cross_ad_world.h"
#include "kit/testing/parental_gate_steps.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace CrossAd {
namespace {

using crossad_test::CrossAdWorld;

constexpr const char* kBabySelect = "BabySitterSelectMinigame";

int GridPictures(CrossAdWorld& ads) {
    CrossAds* crossAds = CrossAds::instance(ads.engine());
    if (crossAds == nullptr) {
        return 0;
    }
    int shown = 0;
    for (const auto& item : crossAds->quadItems()) {
        const engine::GameObject* object = item.Get();
        const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        shown += image != nullptr && image->enabled() && image->sprite != nullptr ? 1 : 0;
    }
    return shown;
}

TEST(BabySitterMoreGames, TheButtonWaitsForAListThatNeverComesWithoutAServer) {
    CrossAdWorld ads(crossad_test::EveryPlacementEverywhere(), false, false, true);
    ASSERT_TRUE(ads.world->LoadScene(kBabySelect));
    ads.Advance(5.0f);
    EXPECT_NE(ads.world->Find("Canvas/ButtonHome"), nullptr);
    EXPECT_EQ(ads.world->Find("Canvas/ButtonMoreGames"), nullptr);
}

TEST(BabySitterMoreGames, ItsPopUpShowsTheGridFilledFromTheServer) {
    CrossAdWorld ads(crossad_test::EveryPlacementEverywhere(), true, false, true);
    ASSERT_TRUE(ads.world->LoadScene(kBabySelect));
    ASSERT_TRUE(ads.AdvanceUntil([&] { return ads.world->Find("Canvas/ButtonMoreGames"); }));
    ASSERT_TRUE(ads.AdvanceUntil([&] { return GridPictures(ads) >= 7; }));
    ads.Advance(3.0f);  // the curtain opens
    EXPECT_FALSE(CoverOf(ads.engine()).gridShown());

    ads.world->Tap("Canvas/ButtonMoreGames");
    ads.Advance(1.0f);
    ASSERT_NE(ads.world->Find("PopUps/PupUpMoreGames"), nullptr);
    EXPECT_TRUE(CoverOf(ads.engine()).gridShown());
    const auto* grid =
        ads.world->Find("CrossAds/AdsCanvas/Panel/Quad")->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(grid->alpha, 1.0f);
    EXPECT_TRUE(grid->interactable);
    // The grid's first item takes the tap and asks a grown-up before it leaves.
    ads.world->Tap("CrossAds/AdsCanvas/Panel/Quad/Panel/Pages/Quadpanel/Quad_image");
    ads.Advance(0.2f);
    EXPECT_EQ(ads.EventsStartingWith("cross_quad_ad_click_").size(), 1u);
    ASSERT_TRUE(GateShown(*ads.world));
    ads.world->Tap(kGateClose);
    ads.Advance(0.5f);

    // The pop-up's own close button lies clear of the grid: a child can always get out.
    ASSERT_TRUE(
        ads.world->Tap("PopUps/PupUpMoreGames/AnimationHolder/Body/ButtonsHolder/ButtonClose"));
    ads.Advance(1.5f);
    EXPECT_EQ(ads.world->Find("PopUps/PupUpMoreGames"), nullptr);
    EXPECT_FALSE(CoverOf(ads.engine()).gridShown());
    EXPECT_TRUE(ads.world->links().Opened().empty());
}

}  // namespace
}  // namespace CrossAd
