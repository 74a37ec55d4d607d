// The name-based handler of world-space buttons: press and release on the same object, the
// actions by name, and the one-time internet check that asks only a configured address.
#include <gtest/gtest.h>

#include "garden/buttons_script.h"
#include "garden/tests/garden_test_world.h"
#include "kit/scenes/scene_kit.h"
#include "platform/physics/collider2d.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

// A scene with the handler and world buttons tagged "Button", side by side.
void ButtonsScene(engine::Engine& engine) {
    BuildMainCamera(engine);
    engine.CreateObject("Handler").AddComponent<CleaningGarden::ButtonsScript>();
    // Centres at -3, 0 and 3 with boxes 1.5 wide leave gaps of 1.5 (the first box ends at -2.25,
    // the second starts at -0.75), so a tap on one centre can't hit a neighbour.
    float x = -3.0f;
    for (const char* name : {"RestartGameButton", "PauseScreenButton", "SettingsButton"}) {
        engine::GameObject& button = engine.CreateObject(name);
        button.SetTag("Button");
        button.transform().SetLocalPosition({x, 0.0f});
        button.AddComponent<engine::BoxCollider2D>().size = {1.5f, 1.5f};
        x += 3.0f;
    }
    // Starts hidden, so that finding it active later shows that the pause button opened it.
    engine.CreateObject("PausePopUpHolder").SetActive(false);
}

engine::testing::WorldOptions Options(const std::string& checkAddress) {
    engine::testing::WorldOptions options;
    options.registerContent = [](engine::Engine& engine) {
        engine.scenes().Register("ButtonsScene", ButtonsScene);
    };
    // An empty argument leaves the setting out altogether instead of storing an empty address.
    if (!checkAddress.empty()) {
        options.settings.Set(CleaningGarden::kInternetCheckSetting, checkAddress);
    }
    return options;
}

// Looks the handler up on each call, since a restart loads the scene again and replaces it; don't
// keep the reference across a reload. It dereferences without a check, so the scene has to be
// loaded first.
CleaningGarden::ButtonsScript& Handler(World& world) {
    return *CleaningGarden::ButtonsScript::instance(world.engine());
}

TEST(GardenButtonsScript, AReleaseOnThePressedButtonActsByItsName) {
    World world(Options(""));
    ASSERT_TRUE(world.LoadScene("ButtonsScene"));
    // Any value but 0 would do; it makes the later check for 0 prove that the restart reset the
    // score.
    CleaningGarden::ButtonsScript::playerScore(world.engine()) = 7;
    // Kept only to compare addresses. After the reload the old object is gone, so this pointer
    // must not be dereferenced there.
    engine::GameObject* restart = world.Find("RestartGameButton");
    ASSERT_TRUE(world.Tap("RestartGameButton"));
    world.Step(0.1f);
    EXPECT_NE(world.Find("RestartGameButton"), restart) << "the scene was loaded again";
    EXPECT_EQ(CleaningGarden::ButtonsScript::playerScore(world.engine()), 0);
    EXPECT_EQ(Handler(world).nextScene, "game");
    EXPECT_EQ(world.Find("RestartGameButton")->transform().localScale().x, 1.0f);
}

TEST(GardenButtonsScript, PressAndReleaseOnDifferentButtonsDoNothing) {
    World world(Options(""));
    ASSERT_TRUE(world.LoadScene("ButtonsScene"));
    engine::GameObject* restart = world.Find("RestartGameButton");
    // The finger goes down on one button and up on another. The unchanged object pointer shows
    // that no restart took place, and the scale of 1 that the pressed button doesn't stay resized.
    world.DragAt(world.ScreenPointOf(*restart), world.ScreenPointOf(*world.Find("SettingsButton")));
    world.Step(0.1f);
    EXPECT_EQ(world.Find("RestartGameButton"), restart);
    EXPECT_FLOAT_EQ(restart->transform().localScale().x, 1.0f);
}

TEST(GardenButtonsScript, ThePauseButtonPausesAndMovesButtonsOutOfReach) {
    World world(Options(""));
    ASSERT_TRUE(world.LoadScene("ButtonsScene"));
    Handler(world).InitializeGame();
    world.Step(0.1f);
    ASSERT_TRUE(world.Tap("PauseScreenButton"));
    EXPECT_FALSE(Handler(world).canPlay);
    // World buttons and the pop-up need different lookups here: the pop-up began inactive, so the
    // search has to include inactive objects.
    EXPECT_TRUE(world.engine().FindIncludingInactive("PausePopUpHolder")->activeSelf());
    // Pausing moves the other buttons to a layer that raycasts skip, and ResumeGame puts them back
    // on the default one. The object itself stays active and can still be found by name.
    EXPECT_EQ(world.Find("RestartGameButton")->layer(), engine::Layers::kIgnoreRaycast);
    engine::GameObject* restart = world.Find("RestartGameButton");
    world.Tap("RestartGameButton");
    EXPECT_EQ(world.Find("RestartGameButton"), restart) << "out of reach while paused";
    Handler(world).ResumeGame();
    EXPECT_TRUE(Handler(world).canPlay);
    EXPECT_EQ(world.Find("RestartGameButton")->layer(), engine::Layers::kDefault);
}

TEST(GardenButtonsScript, WithNoCheckAddressNothingIsAskedAndTheInternetCountsAsAbsent) {
    World world(Options(""));
    ASSERT_TRUE(world.LoadScene("ButtonsScene"));
    world.Step(0.2f);
    // Checks the requests themselves as well as the flag, because internetOK would also be false
    // after a request that failed.
    EXPECT_TRUE(world.http().RequestedUrls().empty());
    EXPECT_FALSE(Handler(world).internetOK);
}

TEST(GardenButtonsScript, TheInternetCheckReportsWhetherTheAddressAnswered) {
    // Each pass builds its own world, so neither the recorded requests nor the handler's flags
    // carry over from the first case to the second.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers);
        World world(Options("http://127.0.0.1:9/check"));
        if (answers) {
            world.http().SetBody("http://127.0.0.1:9/check", "ok");
        }
        ASSERT_TRUE(world.LoadScene("ButtonsScene"));
        world.Step(0.2f);
        // One request in both cases: a failed check is not repeated within the 0.2 seconds
        // stepped. internetCheckDone is also true in both, so only internetOK tells the outcomes
        // apart.
        EXPECT_EQ(world.http().RequestedUrls().size(), 1u);
        EXPECT_TRUE(Handler(world).internetCheckDone);
        EXPECT_EQ(Handler(world).internetOK, answers);
    }
}

}  // namespace
