/*
 * Tests the parts that garden scenes share: pop-ups and their sounds, the rate offer, the sound
 * switch, leaving a minigame and the way back to the hub. Two scene names are registered with one
 * small hand-built scene, while the home is the garden's own. A test loads a scene, acts through
 * the canvas's menu manager, a component or a tap, and steps the world's clock to check what
 * happens at once and what happens later. The scene must be loaded before the fixture's helpers
 * are used, since they look objects up in it.
 */
#include <gtest/gtest.h>

#include "garden/garden_content.h"
#include "garden/garden_template.h"
#include "garden/menu.h"
#include "garden/menu_manager.h"
#include "garden/mini_game_manager.h"
#include "garden/sound_manager.h"
#include "garden/sound_settings.h"
#include "kit/scenes/scene_kit.h"
#include "launcher/content.h"
#include "platform/audio/audio_source.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

// A garden scene: the garden's canvas and pop-ups and a garden sound manager with two slots.
void GardenScene(engine::Engine& engine) {
    BuildMainCamera(engine);
    engine::GameObject& sounds = engine.CreateObject("GardenSounds");
    auto& manager = sounds.AddComponent<CleaningGarden::SoundManager>();
    // Each slot gets a child object with its own source, and the manager's matching field is
    // pointed at it. Both play the same clip, so tests tell them apart by source.
    for (const char* slot : {"popUp", "buttonClick"}) {
        engine::GameObject& child = engine.CreateObject(slot, &sounds.transform());
        auto& source = child.AddComponent<engine::AudioSource>();
        source.clip = engine::ClipLibrary::Of(engine).Get("sfx/pop");
        (std::string(slot) == "popUp" ? manager.popUp : manager.buttonClick) = &source;
    }
    engine::GameObject& canvas =
        BuildTemplateCanvas(engine, {}, CleaningGarden::GardenTemplateParts());
    BuildPopUp(canvas, {.name = "PopUpSettings"}, CleaningGarden::GardenTemplateParts());
    BuildRatePopUp(canvas, CleaningGarden::GardenTemplateParts());
    engine.CreateObject("MiniGame").AddComponent<CleaningGarden::MiniGameManager>();
}

void GardenContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    CleaningGarden::RegisterGardenScenes(engine);
    // The second name is where leaving a minigame leads; it must be registered for that load to
    // have a target.
    for (const char* name : {"CleaningGardenLevel", "LoadingAfterMiniGame"}) {
        engine.scenes().Register(name, GardenScene);
    }
}

class GardenTemplate : public ::testing::Test {
  protected:
    CleaningGarden::MenuManager& Manager() {
        return *world.Find("Canvas")->GetComponent<CleaningGarden::MenuManager>();
    }
    // Closed pop-ups are inactive, so a plain search would miss them. The name must exist, because
    // the result is dereferenced unchecked.
    engine::GameObject& PopUp(const char* name) {
        return *world.engine().FindIncludingInactive(std::string("PopUps/") + name);
    }
    World world{GardenContent};
};

TEST_F(GardenTemplate, APopUpPlaysItsSoundAtOnceAndHidesOnePointTwoSecondsAfterClosing) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenLevel"));
    Manager().ShowPopUpMenu(PopUp("PopUpSettings"));
    auto* sounds = CleaningGarden::SoundManager::Instance(world.engine());
    // No frame is stepped between the call and this check, so the sound has to start inside the
    // call.
    EXPECT_TRUE(sounds->popUp->isPlaying());
    EXPECT_TRUE(world.log.Contains("SoundPlay"));
    EXPECT_TRUE(PopUp("PopUpSettings").GetComponent<CleaningGarden::Menu>()->IsOpen());

    Manager().ClosePopUpMenu(PopUp("PopUpSettings"));
    EXPECT_TRUE(sounds->buttonClick->isPlaying());
    EXPECT_FALSE(PopUp("PopUpSettings").GetComponent<CleaningGarden::Menu>()->IsOpen());
    // At 1.1 s the pop-up is still active for its closing animation; 0.2 s more passes the 1.2 s
    // mark and it is hidden.
    world.Step(1.1f);
    EXPECT_TRUE(PopUp("PopUpSettings").activeSelf());
    world.Step(0.2f);
    EXPECT_FALSE(PopUp("PopUpSettings").activeSelf());
}

TEST_F(GardenTemplate, TheHomeNeverOffersTheRateByItself) {
    for (const int started : {0, 2, 4, 9}) {
        SCOPED_TRACE(testing::Message() << started << " starts before");
        // Set before the load, so an offer made on entering the home would see this count.
        world.preferences().SetInt("appStartedNumber", started);
        ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
        world.Step(1.0f);
        // Looked for under both parents, so an offer is noticed wherever the pop-up sits.
        EXPECT_EQ(world.Find("PopUps/PopUpRate"), nullptr);
        EXPECT_EQ(world.Find("Canvas/PopUps/PopUpRate"), nullptr);
    }
}

TEST_F(GardenTemplate, OtherGardenScenesMakeNoOffer) {
    world.preferences().SetInt("appStartedNumber", 7);
    ASSERT_TRUE(world.LoadScene("CleaningGardenLevel"));
    world.Step(0.5f);
    EXPECT_EQ(world.Find("PopUps/PopUpRate"), nullptr);
    // Entering a garden scene is not a start of the app, so the count stays at 7.
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber"), 7);
}

TEST_F(GardenTemplate, SoundToggleMutesTheGardenSourcesAndStoresTheSwitch) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenLevel"));
    auto& toggle =
        world.engine().CreateObject("Toggle").AddComponent<CleaningGarden::SoundSettings>();
    auto* sounds = CleaningGarden::SoundManager::Instance(world.engine());
    toggle.MuteUnMute();
    // The fallback of -1 separates a stored 0 from a preference that was never written.
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 0);
    EXPECT_TRUE(sounds->popUp->mute);
    toggle.MuteUnMute();
    EXPECT_EQ(world.preferences().GetInt("SoundOn"), 1);
    EXPECT_FALSE(sounds->popUp->mute);
}

TEST_F(GardenTemplate, LeavingAMinigameRestoresTimeAndLoadsTheLoadingSceneAfterTwoSeconds) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenLevel"));
    auto* minigame = CleaningGarden::MiniGameManager::Instance(world.engine());
    minigame->StartMeasuring();
    world.Step(3.2f);
    // Slowed down after the measuring, so leaving has something to restore and the 3.2 s were
    // counted at full speed.
    world.engine().time().timeScale = 0.5f;
    minigame->ExitMiniGame();
    EXPECT_EQ(world.engine().time().timeScale, 1.0f);
    // Whole seconds are counted, so 3.2 s gives 3.
    EXPECT_EQ(minigame->measuredSeconds, 3);
    // 1.9 s after leaving the old scene is still active; at 2.1 s the loading scene has replaced
    // it.
    world.Step(1.9f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenLevel");
    world.Step(0.2f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "LoadingAfterMiniGame");
}

TEST_F(GardenTemplate, TheHomeSceneLeadsBackToTheHub) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    ASSERT_TRUE(world.Tap("Canvas/Home/AnimationHolder/Body/ButtonHub"));
    world.Step(0.1f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "MainScene");
}

}  // namespace
