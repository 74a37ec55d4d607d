/*
 * Exercises both ways of building a Services aggregate, and an engine that was given none. The
 * real set runs over a temporary folder and is judged by the files it leaves there. The test set
 * is driven through the Services interfaces while the results are read from the doubles behind
 * them. The fallback test counts log lines to see how often an engine reports a missing service.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

#include "platform/services/local_analytics_client.h"
#include "platform/services/local_attribution_client.h"
#include "platform/services/tests/temp_folder.h"

namespace engine {
namespace {

TEST(Services, RealSetWritesIntoTheDataFolder) {
    testing::TempFolder folder;
    {
        // The inner block destroys the services before the files are looked for, so a client that
        // writes as late as its destructor still passes. The folder is declared outside and
        // outlives them.
        Services services = CreateServices(folder.Path(), Settings());
        services.preferences->SetInt("GameLaunchCount", 3);
        EXPECT_TRUE(services.preferences->Save());
        services.analytics->LogEvent("AppStart");
        services.attribution->TrackEvent("abc123");
        EXPECT_FALSE(services.adverts->IsInterstitialLoaded());
        EXPECT_FALSE(services.adverts->IsRewardedVideoLoaded());
        EXPECT_FALSE(services.links->Open("file:///etc/passwd"));
        EXPECT_FALSE(services.webView->Open("javascript:x", {}));
        EXPECT_EQ(services.http->InFlight(), 0u);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / kPreferencesFileName));
    EXPECT_TRUE(std::filesystem::exists(folder / kAnalyticsFileName));
    EXPECT_TRUE(std::filesystem::exists(folder / kAttributionFileName));
}

TEST(Services, EnginesWithoutServicesKeepTheirOwnStandIns) {
    Log::Capture log;
    Engine first(1), second(2);
    PreferencesOf(first).SetInt("RoomsUnlocked", 4);
    PreferencesOf(first).SetInt("RoomsUnlocked", 5);
    EXPECT_EQ(PreferencesOf(first).GetInt("RoomsUnlocked"), 5);
    EXPECT_FALSE(PreferencesOf(second).HasKey("RoomsUnlocked"));
    AnalyticsOf(second);
    int notices = 0;
    for (const std::string& line : log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        notices += line.rfind("No preferences service", 0) == 0 ? 1 : 0;
    }
    // Three calls on the first engine log one line and the single call on the second logs another,
    // giving 2 rather than 4.
    EXPECT_EQ(notices, 2) << "one line for each engine that falls back";
    EXPECT_TRUE(log.Contains("No analytics service"));
}

TEST(Services, NoAdvertClientNeverHasAnythingLoaded) {
    NoAdvertClient adverts;
    std::optional<bool> finished;
    adverts.ShowRewardedVideo([&](bool completed) { finished = completed; });
    // The optional tells "never called" from "called with false": the callback has to have run,
    // with false, by the time ShowRewardedVideo returns.
    EXPECT_EQ(finished, false);
}

TEST(Services, TestSetHandsOutTypedDoubles) {
    TestServices test = CreateTestServices();
    // Moving the aggregate out leaves the typed members of `test` pointing at the same doubles, so
    // `services` must stay alive while they are read.
    Services services = std::move(test.services);
    services.preferences->SetInt("k", 1);
    services.preferences->Save();
    EXPECT_EQ(test.preferences->SaveCount(), 1);
    services.analytics->LogEvent("AppStart");
    EXPECT_EQ(test.analytics->EventNames(), std::vector<std::string>{"AppStart"});
    services.attribution->TrackEvent("t");
    EXPECT_EQ(test.attribution->Tokens().size(), 1u);

    test.adverts->SetRewardedVideoLoaded(true);
    ASSERT_TRUE(services.adverts->IsRewardedVideoLoaded());
    std::optional<bool> rewarded;
    services.adverts->ShowRewardedVideo([&](bool completed) { rewarded = completed; });
    // Still empty, so showing the video has not run the callback; FinishRewardedVideo does that
    // below.
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(test.adverts->FinishRewardedVideo(true));
    EXPECT_EQ(rewarded, true);
    EXPECT_FALSE(test.adverts->FinishRewardedVideo(true)) << "the callback runs once";

    test.adverts->SetInterstitialLoaded(true);
    services.adverts->ShowInterstitial();
    EXPECT_EQ(test.adverts->InterstitialShows(), 1);
    services.adverts->ShowBanner();
    EXPECT_TRUE(test.adverts->BannerVisible());

    test.http->SetBody("http://host/x", "body");
    std::string body;
    services.http->Get("http://host/x", {}, [&](const HttpResponse& r) { body = r.body; });
    services.http->Poll();
    EXPECT_EQ(body, "body");
    EXPECT_TRUE(services.links->Open("market://details?id=a"));
    EXPECT_EQ(test.links->Opened().size(), 1u);
}

}  // namespace
}  // namespace engine
