// Weighted picks, the grid's arithmetic, scene lists and store links.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "crossad/ads_list.h"
#include "crossad/cross_ad_settings.h"
#include "crossad/cross_ads.h"
#include "crossad/quad_layout.h"
#include "crossad/weighted_pick.h"

namespace CrossAd {
namespace {

// Checks the rules adverts follow before anything reaches the screen, with plain calls and no
// engine world. A weighted pool is built from a list, then either picked from repeatedly or
// drained by taking, and the tests compare its ranges and counts with hand-computed values. The
// grid, scene-list, store-link and list-parsing checks are tables of inputs and expected results.
// Random draws use fixed seeds, so a failure repeats from run to run.
std::vector<ads> Weighted(const std::vector<int>& weights) {
    std::vector<ads> list;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        list.push_back({static_cast<int>(i), "icon" + std::to_string(i), "pkg", weights[i], 0, 0});
    }
    return list;
}

// Only positive weights get a range. Weights 2, 3 and 5 give 0 to 2, 2 to 5 and 5 to 10, so the
// advert with id 2 becomes candidate 1 and the total is 10.
TEST(WeightedPick, RangesTileTheTotalInListOrderSkippingWeightZero) {
    const WeightedPool pool(Weighted({2, 0, 3, -1, 5}));
    ASSERT_EQ(pool.candidates().size(), 3u);
    EXPECT_EQ(pool.total(), 10);
    EXPECT_EQ(pool.candidates()[1].id, 2);
    EXPECT_EQ(pool.candidates()[1].start_weight, 2);
    EXPECT_EQ(pool.candidates()[1].end_weight, 5);
}

TEST(WeightedPick, PicksInProportionToTheWeightsAndNeverWeightZero) {
    const std::vector<int> weights{1, 0, 3, 6};
    const WeightedPool pool(Weighted(weights));
    engine::Random random(42);
    std::map<int, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[pool.Pick(random)->id];
    }
    EXPECT_EQ(counts.count(1), 0u);
    for (int id : {0, 2, 3}) {
        // The positive weights add up to 10, so 20000 draws should give about 2000, 6000 and
        // 12000, each within a tenth.
        const double expected = kDraws * weights[static_cast<std::size_t>(id)] / 10.0;
        EXPECT_NEAR(counts[id], expected, expected * 0.1) << "advert " << id;
    }
}

TEST(WeightedPick, EmptyOrAllZeroPicksNothing) {
    engine::Random random(1);
    EXPECT_FALSE(WeightedPool({}).Pick(random));
    EXPECT_FALSE(WeightedPool(Weighted({0, 0})).Pick(random));
}

TEST(WeightedPick, DrawOfFiveNeverRepeatsAndStopsWhenEmpty) {
    // Seven of the eight adverts have a positive weight, so five draws must succeed under each
    // seed, and id 3, the one of weight 0, must never come out.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random random(seed);
        WeightedPool pool(Weighted({5, 1, 1, 0, 9, 2, 4, 1}));
        std::set<int> drawn;
        for (int s = 0; s < 5; ++s) {
            const auto ad = pool.Take(random);
            ASSERT_TRUE(ad);
            EXPECT_NE(ad->id, 3);
            EXPECT_TRUE(drawn.insert(ad->id).second) << "seed " << seed;
        }
        // The ranges of what is left still tile the reduced total.
        int running = 0;
        for (const ads& left : pool.candidates()) {
            EXPECT_EQ(left.start_weight, running);
            running = left.end_weight;
        }
        EXPECT_EQ(running, pool.total());
    }
    engine::Random random(3);
    WeightedPool three(Weighted({1, 1, 1}));
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(three.Take(random));
    // A drained pool returns nothing instead of repeating an advert.
    EXPECT_FALSE(three.Take(random));
}

TEST(QuadLayout, PagesItemsAndPlaces) {
    struct Case {
        int ads;
        int pages;
        int items;
    };
    // The first page holds six items and later pages nine: 7 adverts need 2 pages and 6 + 9 = 15
    // items, 16 need 3 pages and 24.
    for (const Case c :
         {Case{5, 1, 5}, Case{6, 1, 6}, Case{7, 2, 15}, Case{15, 2, 15}, Case{16, 3, 24}}) {
        EXPECT_EQ(QuadPageCount(c.ads), c.pages) << c.ads;
        EXPECT_EQ(QuadItemCount(c.ads, c.pages), c.items) << c.ads;
    }
    EXPECT_EQ(QuadItemNumber(1, 5), 5);
    EXPECT_EQ(QuadItemNumber(2, 0), 6);
    // Numbers run on across pages, so page 3 slot 8 is 6 + 9 + 8 = 23.
    EXPECT_EQ(QuadItemNumber(3, 8), 23);
    const QuadSlot big = QuadSlotLayout(1, 0);
    EXPECT_EQ(big.x, -110);
    EXPECT_EQ(big.y, 110);
    EXPECT_EQ(big.size, 360);
    const QuadSlot corner = QuadSlotLayout(2, 5);
    EXPECT_EQ(corner.x, 240);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(corner.size, 160);
    // Page 1 ends at slot 5; a slot past the end gets size 0.
    EXPECT_EQ(QuadSlotLayout(1, 6).size, 0);
}

TEST(SceneLists, EntryByBuildNumberMissingIsZero) {
    EXPECT_TRUE(SceneListShows("0#1#0", 1));
    EXPECT_FALSE(SceneListShows("0#1#0", 2));
    EXPECT_FALSE(SceneListShows("0#1", 5));
    EXPECT_FALSE(SceneListShows("", 0));
    EXPECT_FALSE(SceneListShows("1#1", -1));
    EXPECT_TRUE(SceneNameListed("MainScene#MapScene", "Map"));
    EXPECT_FALSE(SceneNameListed("MainScene", "Room"));
}

TEST(StoreLinks, EachMarketOpensItsOwnStoreWhateverThePlacement) {
    struct Case {
        Market market;
        const char* url;
        const char* link;
    };
    const Case cases[] = {
        {Market::Bazaar, "com.a", "bazaar://details?id=com.a"},
        {Market::Myket, "com.a", "myket://details?id=com.a"},
        {Market::Googleplay, "com.a", "market://details?id=com.a"},
        {Market::gamedistribution, "com.a", "market://details?id=com.a"},
        {Market::yandex, "com.a", "market://details?id=com.a"},
        {Market::Bazaar, "https://games.example/x", "https://games.example/x"},
        {Market::Myket, "http://games.example/y", "http://games.example/y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreLinkFor(c.market, c.url), c.link) << c.link;
    }
}

TEST(AdsList, SortsByTypeAndCapsItemsAndWeights) {
    engine::Json items = engine::Json::array();
    // Types 1 to 4 take turns. The counts below fit 1000 of the 1500 items being read, 250 of each
    // type, with one type going to none of the three lists. A weight of 1e12 is cut to the
    // maximum.
    for (int i = 0; i < 1500; ++i) {
        items.push_back(
            {{"ads_type", 1 + i % 4}, {"id", i}, {"icon", "x"}, {"url", "u"}, {"weight", 1e12}});
    }
    const AdsList list =
        AdsList::FromJson({{"game_url", "g"}, {"webview_orientation", 2}, {"items", items}});
    EXPECT_EQ(list.iconList.size() + list.bannerList.size() + list.videoList.size(), 750u);
    EXPECT_EQ(list.iconList.size(), 250u);
    EXPECT_EQ(list.iconList.front().weight, kMaxAdsWeight);
    EXPECT_EQ(list.webviewurl, "g");
    EXPECT_EQ(list.webview_orientation, 2);
}

}  // namespace
}  // namespace CrossAd
