// Entering and moving through the aquarium: the splash, the transitions, the sound switches and
// the way back to the hub.
#include <gtest/gtest.h>

#include <filesystem>

#include "aquarium/global_variables.h"
#include "aquarium/menu_manager.h"
#include "aquarium/sound_manager.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "kit/game_session.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/testing/world.h"
#include "platform/ui/image.h"

namespace {

using engine::testing::World;

// Gives a test its own World with the aquarium's content. Menus and Sounds dereference what they
// look up, so a scene that contains those objects must be loaded first.
class AquariumFlow : public ::testing::Test {
  protected:
    std::string Active() { return world.engine().scenes().ActiveSceneName(); }
    Aquarium::MenuManager& Menus() {
        return *world.engine().FindObjectOfType<Aquarium::MenuManager>();
    }
    Aquarium::SoundManager& Sounds() { return *Aquarium::SoundManager::Instance(world.engine()); }
    // Asks the source itself, whatever the switches say, unlike SoundManager::IsSoundPlaying.
    bool Plays(const char* slot) { return Sounds().source(slot)->isPlaying(); }

    World world{aquarium_test::AquariumContent};
};

// The two steps bracket the five-second wait: after 4.8 s the splash is still up, after 5.2 s it
// has gone.
TEST_F(AquariumFlow, TheSplashCountsEachEntryAndShowsTheMainSceneAfterFiveSeconds) {
    ASSERT_TRUE(world.LoadScene("AquariumSplash"));
    world.Step(4.8f);
    EXPECT_EQ(Active(), "AquariumSplash");
    world.Step(0.4f);
    EXPECT_EQ(Active(), "AquariumMainScene");
    ASSERT_TRUE(world.LoadScene("AquariumSplash"));
    // A short step is enough, because the count is written in Start and not after the wait. The
    // first visit stored 1, so this one stores 2.
    world.Step(0.1f);
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber", 0), 2);
}

// The second request comes 0.1 s after the first, while the transition is still running. The log
// shows that the first request was accepted (step 1) but that its name never reached step 3, where
// the later one had taken its place.
TEST_F(AquariumFlow, TheLaterOfTwoTransitionRequestsIsTheSceneThatLoads) {
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    world.Step(0.6f);
    Menus().LoadSceneAndShowTransitionScreen("AquariumCleaning");
    world.Step(0.1f);
    Menus().LoadSceneAndShowTransitionScreen("AquariumDoctor");
    EXPECT_EQ(Active(), "AquariumMainScene") << "the transition plays first";
    world.Step(1.0f);
    EXPECT_EQ(Active(), "AquariumDoctor");
    EXPECT_TRUE(world.log.Contains("Scene to load 1: AquariumCleaning"));
    EXPECT_TRUE(world.log.Contains("Scene to load 3: AquariumDoctor"));
    EXPECT_FALSE(world.log.Contains("Scene to load 3: AquariumCleaning"));
}

// A pass begins and ends in the main scene, so the modes can run one after another in a single
// world. The music is checked in both directions: the gameplay track replaces the menu track on
// the way in, and the menu track is back on the way out.
TEST_F(AquariumFlow, EachModeButtonOpensItsSceneAndEveryModeLeadsBack) {
    const struct {
        const char* button;
        const char* scene;
        const char* back;
    } modes[] = {{"Canvas/ButtonCleaning", "AquariumCleaning", "Canvas/ButtonBack"},
                 {"Canvas/ButtonDecoration", "AquariumDecoration", "Canvas/Footer/HomeButtonCheck"},
                 {"Canvas/ButtonDoctor", "AquariumDoctor", "Canvas/ButtonBack"}};
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    // Past the first visit's decoration tutorial, which keeps the home button for its end.
    Aquarium::GlobalVariables::State(world.engine()).decoTutorialShown = true;
    for (const auto& mode : modes) {
        world.Step(0.6f);
        ASSERT_TRUE(world.Tap(mode.button));
        world.Step(1.0f);
        EXPECT_EQ(Active(), mode.scene);
        EXPECT_TRUE(Plays("GameplayMusic")) << mode.scene;
        EXPECT_FALSE(Plays("MenuMusic")) << mode.scene;
        world.Step(0.6f);
        ASSERT_TRUE(world.Tap(mode.back));
        world.Step(1.0f);
        EXPECT_EQ(Active(), "AquariumMainScene");
        EXPECT_TRUE(Plays("MenuMusic"));
    }
}

// Loads the mode directly, without passing through the main scene, so the back key cannot depend
// on a previously visited scene.
TEST_F(AquariumFlow, TheBackKeyInAModeGoesToTheMainScene) {
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    world.Step(0.6f);
    world.Back();
    world.Step(1.0f);
    EXPECT_EQ(Active(), "AquariumMainScene");
    EXPECT_TRUE(world.log.Contains("Back pressed"));
}

TEST_F(AquariumFlow, SoundSwitchesAreStoredAndHonoured) {
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap("Canvas/ButtonSettings"));
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap("PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonMusic"));
    EXPECT_FALSE(Plays("MenuMusic")) << "music off stops the menu music at once";
    // The fallback of -1 tells a missing key from a stored 0. "SoundOn" reads 1 although its
    // button was not touched, since a toggle stores both switches.
    EXPECT_EQ(world.preferences().GetInt("MusicOn", -1), 0);
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 1);
    // An enabled image is the "off" mark. The search includes inactive objects, so the check does
    // not depend on the object being active.
    EXPECT_TRUE(world.engine()
                    .FindIncludingInactive("MusicOnOff")
                    ->GetComponent<engine::Image>()
                    ->enabled());

    ASSERT_TRUE(world.Tap("PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonSound"));
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 0);
    Aquarium::SoundManager::PlaySound(world.engine(), "Scissors");
    EXPECT_FALSE(Plays("Scissors")) << "an effect asked for while sound is off stays silent";
    // Starts the source directly, past the manager and its switch. The source is really playing,
    // so the false below can come only from the sound switch being off.
    Sounds().source("Dryer")->Play();
    EXPECT_FALSE(Aquarium::SoundManager::IsSoundPlaying(world.engine(), "Dryer"));

    ASSERT_TRUE(world.Tap("PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonSound"));
    EXPECT_FALSE(Plays("Scissors")) << "turning sound back on replays nothing";
    // The dryer started above is still running, so the answer turns true as soon as the switch is
    // on again.
    EXPECT_TRUE(Aquarium::SoundManager::IsSoundPlaying(world.engine(), "Dryer"));
    EXPECT_FALSE(Aquarium::SoundManager::IsSoundPlaying(world.engine(), "GetWater"))
        << "only the doctor's held sounds are reported";
    ASSERT_TRUE(world.Tap("PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonMusic"));
    EXPECT_TRUE(Plays("MenuMusic"));
    EXPECT_EQ(world.preferences().GetInt("MusicOn", -1), 1);
}

// The amount 77 differs from the 50 coins a new aquarium starts with, so a fresh state cannot pass
// for a loaded one.
TEST_F(AquariumFlow, LeavingForTheHubSavesAndEndsTheSession) {
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    world.Step(0.6f);
    Aquarium::GlobalVariables::State(world.engine()).coins = 77;
    ASSERT_TRUE(world.Tap("Canvas/ButtonHome"));
    world.Step(0.5f);
    EXPECT_EQ(Active(), "MainScene");
    // Both session objects must be gone; if the variables object lived on, the coins read after
    // re-entry would come from memory and prove nothing about the save.
    EXPECT_EQ(GameObjectOf(world.engine(), GameKind::Aquarium, GameRole::GlobalVariables), nullptr);
    EXPECT_EQ(GameObjectOf(world.engine(), GameKind::Aquarium, GameRole::SoundManager), nullptr);
    // Entering again reads the save made on the way out, not an older one.
    ASSERT_TRUE(world.LoadScene("AquariumSplash"));
    EXPECT_EQ(Aquarium::GlobalVariables::State(world.engine()).coins, 77);
}

TEST_F(AquariumFlow, TheHubsAquariumButtonReachesTheMainScene) {
    ASSERT_TRUE(world.LoadScene("MainScene"));
    world.Step(1.0f);
    ASSERT_TRUE(world.Tap("Canvas/ButtonAquarium"));
    world.Step(1.0f);
    EXPECT_EQ(Active(), "AquariumSplash");
    // Longer than the splash's five seconds by itself, so it does not matter how much of the wait
    // already ran during the step before.
    world.Step(5.5f);
    EXPECT_EQ(Active(), "AquariumMainScene");
}

// Changes coins and the music switch in one world and expects the other to keep its defaults, 50
// and 1. State kept in a process-wide static would fail here.
TEST_F(AquariumFlow, TwoEnginesPlayTheirOwnAquarium) {
    World other(aquarium_test::AquariumContent);
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    ASSERT_TRUE(other.LoadScene("AquariumMainScene"));
    Aquarium::GlobalVariables::State(world.engine()).coins = 3;
    EXPECT_EQ(Aquarium::GlobalVariables::State(other.engine()).coins, 50);
    Aquarium::SoundManager::musicOn(world.engine()) = 0;
    EXPECT_EQ(Aquarium::SoundManager::musicOn(other.engine()), 1);
}

}  // namespace
