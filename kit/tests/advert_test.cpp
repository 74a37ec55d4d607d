/*
 * Checks the advert facade against the test world's simulated advert service: requests with
 * nothing loaded, rewards, the reward panel, banner markers and duplicate facades. The fixture
 * creates the run-long singletons first, so each test starts with one live facade. Tests then
 * steer the service through world.adverts() and count how often OnRewardComplete runs.
 */
#include <gtest/gtest.h>

#include "kit/ad_controller.h"
#include "kit/good_for_banner_ad.h"
#include "kit/menu.h"
#include "kit/reward_video_panel.h"
#include "kit/scenes/template_builders.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

class Adverts : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureHubSingletons(world.engine());
        // One frame passes before the lookup, so the new singletons have had their first update.
        world.StepFrames(1);
        facade = AdController::instance(world.engine());
        ASSERT_NE(facade, nullptr);
    }

    World world;
    AdController* facade = nullptr;
};

// Five rounds of requests must leave both the scene counter at 0 and the interstitial rate at 8,
// so a refused request does not count towards the next advert.
TEST_F(Adverts, WithoutALoadedAdvertRequestsChangeNothing) {
    int rewards = 0;
    facade->OnRewardComplete = [&] { ++rewards; };
    for (int i = 0; i < 5; ++i) {
        facade->PlayInterstitialAd();
        facade->PlayRewardAd();
        facade->EnableBanner(true);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(facade->SceneCounter, 0);
    EXPECT_EQ(facade->InterstitialAdRate, 8);
    EXPECT_FALSE(AdController::isInitialized(world.engine()));
    EXPECT_EQ(world.adverts().InterstitialShows(), 0);
}

TEST_F(Adverts, ARewardedVideoWatchedToTheEndGrantsTheRewardOnce) {
    world.adverts().SetRewardedVideoLoaded(true);
    int rewards = 0;
    facade->OnRewardComplete = [&] { ++rewards; };
    facade->PlayRewardAd();
    EXPECT_TRUE(world.adverts().FinishRewardedVideo(true));
    // The first finish ended the video, so a second one finds none to complete and returns false.
    // The later video ends with false, meaning not watched through, which leaves the total at 1.
    EXPECT_FALSE(world.adverts().FinishRewardedVideo(true));
    facade->PlayRewardAd();
    world.adverts().FinishRewardedVideo(false);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, ClosingTheRewardPanelClearsTheHandler) {
    engine::GameObject& canvas = BuildTemplateCanvas(world.engine());
    engine::GameObject& popUp = BuildPopUp(canvas, {.name = "PopUpReward"});
    auto& panel = popUp.AddComponent<RewardVideoPanel>();
    // Pop-ups are built hidden, so this one is activated before its panel is used.
    popUp.SetActive(true);
    panel.menu = popUp.GetComponent<Menu>();
    int rewards = 0;
    facade->OnRewardComplete = [&] { ++rewards; };
    world.adverts().SetRewardedVideoLoaded(true);
    panel.OpenDialog();
    panel.ShowVideo();
    // Closed while the video is still running: the completion that follows must find no handler to
    // call.
    panel.ClosePanel(nullptr);
    EXPECT_FALSE(facade->OnRewardComplete);
    world.adverts().FinishRewardedVideo(true);
    EXPECT_EQ(rewards, 0) << "a completion after closing grants nothing";
}

// A panel reference of the aquarium kind hides the panel's own object; the others leave it to
// their menu's close animation.
TEST_F(Adverts, AnAquariumPanelHidesItsOwnObjectWhenClosed) {
    engine::GameObject& canvas = BuildTemplateCanvas(world.engine());
    // Only the copy and the menu hook are set, as the flag-driven pop-up needs an AnimatorFlagMenu
    // in place of the default Menu.
    TemplateParts flagParts;
    flagParts.copy = TemplateCopy::Aquarium;
    flagParts.addMenu = [](engine::GameObject& o) { o.AddComponent<AnimatorFlagMenu>(); };
    engine::GameObject& flagPopUp = BuildPopUp(canvas, {.name = "Flag"}, flagParts);
    engine::GameObject& trigger = BuildPopUp(canvas, {.name = "Trigger"});
    flagPopUp.SetActive(true);
    trigger.SetActive(true);
    world.StepFrames(1);
    auto& aquarium = flagPopUp.AddComponent<RewardVideoPanel>();
    aquarium.menuAquarium = flagPopUp.GetComponent<AnimatorFlagMenu>();
    auto& house = trigger.AddComponent<RewardVideoPanel>();
    house.menu = trigger.GetComponent<Menu>();
    aquarium.CloseDialog();
    house.CloseDialog();
    // No frame is stepped after the two closes, so the aquarium panel must hide its object at
    // once, while the house pop-up is still active.
    EXPECT_FALSE(flagPopUp.activeSelf());
    EXPECT_TRUE(trigger.activeSelf());
}

TEST_F(Adverts, BannerMarkersStartWithoutError) {
    auto& banner = world.engine().CreateObject("Banner").AddComponent<GoodForBannerAd>();
    // Set before the first frame, so the marker already has banners off when it starts.
    banner.ShowBanner = false;
    world.StepFrames(2);
    EXPECT_FALSE(world.adverts().BannerVisible());
    EXPECT_EQ(world.engine().FindObjectsOfType<AdController>().size(), 1u);
}

TEST_F(Adverts, ADuplicateFacadeIsDestroyed) {
    world.engine().CreateObject("Second").AddComponent<AdController>();
    world.StepFrames(2);
    EXPECT_EQ(world.engine().FindObjectsOfType<AdController>().size(), 1u);
    // Counting one facade is not enough: comparing the pointer proves that the newcomer went and
    // the original stayed.
    EXPECT_EQ(AdController::instance(world.engine()), facade);
}

}  // namespace
