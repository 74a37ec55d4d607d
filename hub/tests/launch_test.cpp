/*
 * Runs the hub from launch to leaving a game in a simulated world, with time advanced by hand. The
 * tests load a scene, step the clock past a delay or a load, then compare the active scene, the
 * attribution tokens sent and the stored preferences. Launching, opening a game and leaving one
 * are table-driven, with cases that point at token fields through member pointers. Further tests
 * cover failed loads, the spinner, and the rules for tokens and their overrides.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "hub/hub_content.h"
#include "hub/intro_loading.h"
#include "hub/tests/hub_test_scenes.h"
#include "kit/attribution_controller.h"
#include "kit/game_session.h"
#include "kit/goto_other_game.h"
#include "kit/menu_manager.h"
#include "platform/core/transform.h"
#include "platform/testing/world.h"
#include "platform/ui/image.h"

namespace {

using engine::testing::World;

// The hub's content, with stand-ins for the scenes other games and the house map provide.
void HubWithStandIns(engine::Engine& engine) {
    RegisterHubScenes(engine);
    RegisterHubContent(engine);
    for (const char* name :
         {"Map", "CleaningGardenSplash", "BabySitterSplash", "AquariumSplash", "Elsewhere"}) {
        engine.scenes().Register(name, [](engine::Engine& e) { BuildMainCamera(e); });
    }
}

std::string Active(World& world) {
    return world.engine().scenes().ActiveSceneName();
}

// Expected values are read from the world's own table, so the tests follow the configured tokens
// rather than repeat them.
const AttributionTokens& TokensOf(World& world) {
    return AttributionController::Tokens(world.engine());
}

TEST(SceneTable, SplashIsFirstAndTheHubSecond) {
    World world(HubWithStandIns);
    EXPECT_EQ(world.engine().scenes().NameAt(0), "Splash");
    EXPECT_EQ(world.engine().scenes().NameAt(1), "MainScene");
    EXPECT_TRUE(world.engine().scenes().Has("GameSplash"));
}

// The two lists hold the tokens expected before and after the one-second delay, in sending order.
struct LaunchCase {
    const char* name;
    bool markersStored;
    std::vector<std::string AttributionTokens::*> beforeSecond;
    std::vector<std::string AttributionTokens::*> afterSecond;
    // GoogleTest finds PrintTo by argument lookup and prints the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
};

class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, SendsTheLaunchTokensThenLoadsTheHubAfterOneSecond) {
    const LaunchCase& c = GetParam();
    World world(HubWithStandIns);
    if (c.markersStored) {
        // Stored markers make this a later launch. Their values must equal the default tokens,
        // because the end of the test compares the stored markers with the token table.
        world.preferences().SetString("first_app_open", "d8fj4t");
        world.preferences().SetString("first_app_laod", "c5nd1r");
        world.preferences().SetInt("runtime", 4);
    }
    ASSERT_TRUE(world.LoadScene("Splash"));
    std::vector<std::string> expected;
    for (auto field : c.beforeSecond) {
        expected.push_back(TokensOf(world).*field);
    }
    EXPECT_EQ(world.attribution().Tokens(), expected);
    world.Step(0.9f);
    // At 0.9 s the delay is still running, so nothing new may have been sent.
    EXPECT_EQ(world.attribution().Tokens(), expected);
    EXPECT_EQ(Active(world), "Splash");

    // Now 1.1 s have passed and GotoScene has run. The list keeps growing instead of restarting,
    // so the order across both steps is checked too.
    world.Step(0.2f);
    for (auto field : c.afterSecond) {
        expected.push_back(TokensOf(world).*field);
    }
    EXPECT_EQ(world.attribution().Tokens(), expected);
    // The hub loads in the background, so it gets a little more time before the scene is compared.
    world.Step(0.1f);
    EXPECT_EQ(Active(world), "MainScene");
    // A stored count of 4 becomes 5; without one the count starts from 0 and becomes 1.
    EXPECT_EQ(world.preferences().GetInt("runtime"), c.markersStored ? 5 : 1);
    EXPECT_EQ(world.preferences().GetString("first_app_open"), TokensOf(world).first_app_open);
    EXPECT_EQ(world.preferences().GetString("first_app_laod"), TokensOf(world).first_app_laod);
}

INSTANTIATE_TEST_SUITE_P(
    FirstAndLater, Launch,
    ::testing::Values(
        LaunchCase{"first",
                   false,
                   {&AttributionTokens::first_app_open, &AttributionTokens::app_open},
                   {&AttributionTokens::first_app_laod, &AttributionTokens::app_load}},
        LaunchCase{"later", true, {&AttributionTokens::app_open}, {&AttributionTokens::app_load}}),
    [](const auto& info) { return std::string(info.param.name); });

// One game button: the scene it opens, the preference key of its first-time marker, and the token
// fields for the first and for every opening.
struct OpeningCase {
    const char* button;
    const char* scene;
    const char* marker;
    std::string AttributionTokens::*first;
    std::string AttributionTokens::*every;
    friend void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.scene; }
};

class GameOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(GameOpening, FirstOpeningSendsBothEventsLaterOnlyTheEveryTimeOne) {
    const OpeningCase& c = GetParam();
    World world(HubWithStandIns);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    world.Step(0.5f);
    // Read after the scene has settled, so saves made while loading do not count against the tap.
    // The cast to a reference throws if the world uses another kind of preferences.
    const int savesBefore =
        dynamic_cast<engine::MemoryPreferences&>(world.preferences()).SaveCount();

    ASSERT_TRUE(world.Tap(std::string("Canvas/") + c.button));
    world.Step(0.1f);
    EXPECT_EQ(Active(world), c.scene);
    const std::string first = TokensOf(world).*c.first;
    const std::string every = TokensOf(world).*c.every;
    // The first-time token comes before the every-time one; swapping the two sends would fail
    // here.
    EXPECT_EQ(world.attribution().Tokens(), (std::vector<std::string>{first, every}));
    EXPECT_EQ(world.preferences().GetString(c.marker), first);
    EXPECT_EQ(dynamic_cast<engine::MemoryPreferences&>(world.preferences()).SaveCount(),
              savesBefore)
        << "game openings write their marker without flushing";

    // The second opening goes the house map's way, through GotoOtherGame.
    GotoOtherGame::OnLoadScene(world.engine(), c.scene);
    world.Step(0.1f);
    // The marker from the tap is still stored, so the second opening adds only the every-time
    // token and two entries become three.
    EXPECT_EQ(world.attribution().Tokens(), (std::vector<std::string>{first, every, every}));
}

// The scene name doubles as the test name, so it must be unique among the cases.
INSTANTIATE_TEST_SUITE_P(
    FourGames, GameOpening,
    ::testing::Values(
        OpeningCase{"ButtonHouse", "GameSplash", "first_house_open",
                    &AttributionTokens::first_house_open, &AttributionTokens::House_open},
        OpeningCase{"ButtonGarden", "CleaningGardenSplash", "first_garden_open",
                    &AttributionTokens::first_garden_open, &AttributionTokens::garden_open},
        OpeningCase{"ButtonBaby", "BabySitterSplash", "first_baby_open",
                    &AttributionTokens::first_baby_open, &AttributionTokens::baby_open},
        OpeningCase{"ButtonAquarium", "AquariumSplash", "first_fish_open",
                    &AttributionTokens::first_fish_open, &AttributionTokens::fish_open}),
    [](const auto& info) { return std::string(info.param.scene); });

// A scene that belongs to no game still loads through the same call but sends no token.
TEST(GameOpening, OtherScenesLoadWithoutEvents) {
    World world(HubWithStandIns);
    GotoOtherGame::OnLoadScene(world.engine(), "Elsewhere");
    world.Step(0.1f);
    EXPECT_EQ(Active(world), "Elsewhere");
    EXPECT_TRUE(world.attribution().Tokens().empty());
}

TEST(HouseLoadingScreen, FillsTheBarInTwentyStepsThenLoadsTheMap) {
    World world(HubWithStandIns);
    ASSERT_TRUE(world.LoadScene("GameSplash"));
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber"), 1);
    auto* bar = world.Find("ProgressBar")->GetComponent<engine::Image>();
    world.Step(0.5f);
    // The first step is drawn at once, so after 0.5 s about 11 steps are done: 11 * 0.05 = 0.55.
    // The tolerance allows one step either way.
    EXPECT_NEAR(bar->fillAmount, 0.55f, 0.051f);
    // Total 0.92 s: the 20 waits of 0.05 s need a full second, so the loading screen must still be
    // active. The next step brings the total to 1.07 s.
    world.Step(0.42f);
    EXPECT_EQ(Active(world), "GameSplash");
    world.Step(0.15f);
    EXPECT_EQ(Active(world), "Map");

    ASSERT_TRUE(world.LoadScene("GameSplash"));
    // Preferences outlast the scene, so a second visit in the same world counts on from 1.
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber"), 2);
}

// `operation` is the message name sent to GotoOtherGame, `game` the session it should end and
// `next` the scene expected afterwards.
struct LeaveCase {
    const char* operation;
    GameKind game;
    const char* next;
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.operation; }
};

class LeaveGame : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveGame, DestroysTheGameSessionAndLoadsTheNextScene) {
    const LeaveCase& c = GetParam();
    World world(HubWithStandIns);
    ASSERT_TRUE(world.LoadScene("Elsewhere"));
    engine::Engine& engine = world.engine();
    engine::GameObject& sound = engine.CreateObject("GameSound");
    engine::GameObject& globals = engine.CreateObject("GameGlobals");
    // Another game's state, not its sound manager: a sound manager waking in the next scene takes
    // every other game's music away, which is not what this pins.
    engine::GameObject& other = engine.CreateObject("OtherGameGlobals");
    // All three objects would survive a plain scene change. If one is gone afterwards, leaving the
    // game destroyed it, not the load.
    engine.DontDestroyOnLoad(sound);
    engine.DontDestroyOnLoad(globals);
    engine.DontDestroyOnLoad(other);
    SetGameObject(engine, c.game, GameRole::SoundManager, sound);
    SetGameObject(engine, c.game, GameRole::GlobalVariables, globals);
    // Any game but the one being left will do: the house case uses the garden, the others use the
    // house.
    const GameKind otherGame = c.game == GameKind::House ? GameKind::Garden : GameKind::House;
    SetGameObject(engine, otherGame, GameRole::GlobalVariables, other);
    engine::GameObject& goto_ = engine.CreateObject("GotoOtherGame");
    goto_.AddComponent<GotoOtherGame>();
    world.Step(0.1f);

    // Sent by name, so the test also covers the entry in the component's message table.
    goto_.SendMessage(c.operation);
    world.Step(0.1f);
    EXPECT_EQ(Active(world), c.next);
    EXPECT_EQ(world.Find("GameSound"), nullptr);
    EXPECT_EQ(world.Find("GameGlobals"), nullptr);
    // Only the session of the game being left may go; an object registered for another game stays.
    EXPECT_NE(world.Find("OtherGameGlobals"), nullptr);
}

// Leaving the house returns to the hub, while the other three games go to the house's loading
// screen.
INSTANTIATE_TEST_SUITE_P(
    BackToMain, LeaveGame,
    ::testing::Values(LeaveCase{"BackToMainFromHouseCleaning", GameKind::House, "MainScene"},
                      LeaveCase{"BackToMainFromAquarium", GameKind::Aquarium, "GameSplash"},
                      LeaveCase{"BackToMainFromGardenDecoration", GameKind::Garden, "GameSplash"},
                      LeaveCase{"BackToMainFromBabySitter", GameKind::BabySitter, "GameSplash"}),
    [](const auto& info) { return std::string(info.param.operation); });

// Follows the path one scene further than the cases above. The 1.1 s outlast the bar's 20 steps of
// 0.05 s. No session objects are registered by this test, so leaving must also work without them.
TEST(LeaveGame, FromTheAquariumTheHouseLoadingScreenLeadsToTheMap) {
    World world(HubWithStandIns);
    ASSERT_TRUE(world.LoadScene("AquariumSplash"));
    GotoOtherGame::LeaveGame(world.engine(), GameKind::Aquarium, "GameSplash");
    world.Step(0.1f);
    EXPECT_EQ(Active(world), "GameSplash");
    world.Step(1.1f);
    EXPECT_EQ(Active(world), "Map");
}

// Quitting is only a request flag on the engine, so the test can read it and carry on.
TEST(LeaveGame, ExitGameQuits) {
    World world(HubWithStandIns);
    world.engine().CreateObject("GotoOtherGame").AddComponent<GotoOtherGame>().ExitGame();
    EXPECT_TRUE(world.engine().quitRequested());
}

// Needs the template scene because its canvas carries the MenuManager. The empty name goes through
// the direct load and the unknown one through the background load, so both ways are seen to fail
// without changing the scene.
TEST(SceneLoading, EmptyOrUnknownNamesAreLoggedAndTheSceneStays) {
    World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("Plain"));
    auto* manager = world.Find("Canvas")->GetComponent<MenuManager>();
    manager->LoadScene("");
    manager->LoadSceneAsync("NoSuchScene");
    world.Step(0.1f);
    EXPECT_EQ(Active(world), "Plain");
    // An empty name has a message of its own; the unknown name must appear in the log so that the
    // failed load can be traced.
    EXPECT_TRUE(world.log.Contains("Can't load scene: Level name to set"));
    EXPECT_TRUE(world.log.Contains("Can't load scene: "));
    EXPECT_TRUE(world.log.Contains("NoSuchScene"));
}

// The turn counts frames, not seconds: 10 frames of -3 degrees give -30 whatever the frame length.
TEST(Loading, TurnsByMinusThreeDegreesEveryFrame) {
    World world;
    engine::GameObject& spinner = world.engine().CreateObject("Spinner");
    spinner.AddComponent<Loading>();
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(spinner.transform().localRotation(), -30.0f);
}

TEST(AttributionTokens, AreSixLowercaseLettersOrDigitsAndDistinct) {
    World world;
    const AttributionTokens& tokens = AttributionController::Tokens(world.engine());
    std::set<std::string> seen;
    for (const char* field :
         {"app_load", "app_open", "first_app_laod", "first_app_open", "House_open", "cross_ad",
          "Load_level_01", "Load_level_20", "Win_level_07", "item_unlock_ad_garden"}) {
        const std::string token = AttributionController::Token(world.engine(), field);
        EXPECT_TRUE(AttributionController::IsValidToken(token)) << field << " = " << token;
        // Inserting into a set reports false for a value already there, which catches two fields
        // sharing a token.
        EXPECT_TRUE(seen.insert(token).second) << field;
    }
    // Levels count from 1 and the array from 0, so level 7 is at index 6. Levels outside the
    // range, such as 21 and 0, give an empty string instead of reading past the array.
    EXPECT_EQ(AttributionController::LoadLevelToken(world.engine(), 7), tokens.Load_level[6]);
    EXPECT_EQ(AttributionController::LoadLevelToken(world.engine(), 21), "");
    EXPECT_EQ(AttributionController::WinLevelToken(world.engine(), 0), "");
}

TEST(AttributionTokens, SettingsOverrideValidTokensOnly) {
    engine::Settings settings;
    settings.Set("attribution.app_open", "zz99aa");
    // Breaks the token rule in several ways: ten characters, capitals and hyphens. The default
    // must stay, and the log must name the rejected setting.
    settings.Set("attribution.app_load", "TOO-LONG-1");
    engine::testing::WorldOptions options;
    // The settings have to be in the options before the world is built from them.
    options.settings = settings;
    World world(options);
    const AttributionTokens& tokens = AttributionController::Tokens(world.engine());
    EXPECT_EQ(tokens.app_open, "zz99aa");
    EXPECT_EQ(tokens.app_load, "a7kq2m");
    EXPECT_TRUE(world.log.Contains("attribution.app_load"));
}

// Banner and icon share one marker: the first tap sends the first-time and the every-time token,
// the second only the every-time one, three in all.
TEST(AttributionController, CrossPromotionTapsSendTheFirstTimeEventOnce) {
    World world;
    auto& controller =
        world.engine().CreateObject("Attribution").AddComponent<AttributionController>();
    controller.OnBannerClicked();
    controller.OnIconClicked();
    const AttributionTokens& tokens = AttributionController::Tokens(world.engine());
    EXPECT_EQ(world.attribution().Tokens(),
              (std::vector<std::string>{tokens.first_cross_ad, tokens.cross_ad, tokens.cross_ad}));
    EXPECT_EQ(world.preferences().GetString("first_cross_ad"), tokens.first_cross_ad);
}

}  // namespace
