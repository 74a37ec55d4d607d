/*
 * Tests four small menu components, each one built by hand on bare objects in a fresh World
 * instead of being loaded with a real scene. In each test the components get their references
 * first, and then a frame runs so that they can act on them. After that the tests read plain
 * public state such as a sprite, an enabled flag or a resolution. Stepping before the references
 * are set would leave the components nothing to work on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hub/locked_game_controller.h"
#include "kit/menu_animation.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animator.h"
#include "platform/render/screen.h"
#include "platform/testing/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::testing::World;

// Each sprite count runs with twenty seeds, so a pick that only sometimes lands on the last sprite
// still shows up. With two sprites the last is excluded, which leaves index 0 as the one possible
// answer.
TEST(ChooseRandomSprite, NeverPicksTheLastOfSeveralSprites) {
    const struct {
        int count;
        int onlyPossible;  // -1: any but the last
    } cases[] = {{1, 0}, {2, 0}, {4, -1}};
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::testing::WorldOptions options;
            options.seed = seed;
            World world(options);
            engine::GameObject& object = engine::CreateUIObject(world.engine(), "Picture");
            auto& picker = object.AddComponent<ChooseRandomSprite>();
            picker.imageSprite = &object.AddComponent<engine::Image>();
            for (int i = 0; i < c.count; ++i) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = "Sprite" + std::to_string(i);
                picker.sprites.push_back(sprite);
            }
            world.StepFrames(1);
            const auto shown = picker.imageSprite->sprite;
            // A sprite that is not in the list gives the list's size as its index. With four
            // sprites that is 4, which fails the check for less than 3, so a missing pick cannot
            // pass as a valid one.
            const auto index = std::find(picker.sprites.begin(), picker.sprites.end(), shown) -
                               picker.sprites.begin();
            if (c.onlyPossible >= 0) {
                EXPECT_EQ(index, c.onlyPossible) << c.count << " sprites";
            } else {
                EXPECT_LT(index, c.count - 1) << c.count << " sprites";
            }
        }
    }
}

// After the first frame the characters must be disabled, and the message alone wakes them. No
// frame runs between the message and the checks, so the change has to happen inside the call.
TEST(MenuAnimation, CharactersWakeWhenTheIntroEnds) {
    World world;
    engine::Engine& engine = world.engine();
    engine::GameObject& menu = engine.CreateObject("Menu");
    auto& animation = menu.AddComponent<MenuAnimation>();
    animation.boyBtn = &engine::CreateUIObject(engine, "Boy").AddComponent<engine::Button>();
    animation.girlBtn = &engine::CreateUIObject(engine, "Girl").AddComponent<engine::Button>();
    animation.boyAnim = &engine.CreateObject("BoyAnim").AddComponent<engine::Animator>();
    animation.girlAnim = &engine.CreateObject("GirlAnim").AddComponent<engine::Animator>();
    world.StepFrames(1);
    EXPECT_FALSE(animation.boyBtn->enabled());
    EXPECT_FALSE(animation.girlAnim->enabled());
    menu.SendMessage("EnableObjectAnimation");
    EXPECT_TRUE(animation.boyBtn->enabled());
    EXPECT_TRUE(animation.girlBtn->enabled());
    EXPECT_TRUE(animation.boyAnim->enabled());
    EXPECT_TRUE(animation.girlAnim->enabled());
    // Messages are matched by name, so the spelling here has to stay the same as the component's.
    menu.SendMessage("PLaySound");  // no audio source: nothing happens
}

// The wide window expects a 1920 by 1080 reference, and the tall 800 by 1400 one expects the sides
// swapped. The window is sized before the components exist, so their first frame already sees the
// right shape.
TEST(PageScaler, FollowsTheScreenOrientation) {
    const struct {
        engine::Vec2 window;
        engine::Vec2 reference;
    } cases[] = {{{1920, 1080}, {1920, 1080}}, {{800, 1400}, {1080, 1920}}};
    for (const auto& c : cases) {
        World world;
        world.engine().GetSystem<engine::Screen>().SetWindowSize(c.window);
        engine::GameObject& canvas = engine::CreateUIObject(world.engine(), "Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<PageScaler>().ResolutionCanvas = &scaler;
        world.StepFrames(1);
        EXPECT_EQ(scaler.referenceResolution.x, c.reference.x);
        EXPECT_EQ(scaler.referenceResolution.y, c.reference.y);
        EXPECT_EQ(scaler.matchWidthOrHeight, 0.5f);
    }
}

TEST(LockedGameController, ShowsEveryGameOpenAndALockedOneDoesNothing) {
    World world;
    engine::Engine& engine = world.engine();
    // Both scenes are registered with empty builders. The target is therefore a known scene, and
    // staying on Start later cannot be put down to an unknown name.
    engine.scenes().Register("Start", [](engine::Engine&) {});
    engine.scenes().Register("GameSplash", [](engine::Engine&) {});
    ASSERT_TRUE(world.LoadScene("Start"));
    engine::GameObject& picture = engine::CreateUIObject(engine, "Picture");
    engine::GameObject& lock = engine::CreateUIObject(engine, "Lock", &picture.transform());
    auto& controller = engine.CreateObject("Button").AddComponent<LockedGameController>();
    controller.buttonImage = &picture.AddComponent<engine::Image>();
    controller.playButton = StarSprite(engine, true);
    controller.gameName = "GameSplash";
    // Although the game is marked as locked, the picture must show the play sprite and the lock
    // must be hidden after one frame. The flag only shows in LoadScene, which must do nothing.
    controller.isUnlock = false;
    world.StepFrames(1);
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_EQ(controller.buttonImage->sprite, controller.playButton);
    controller.LoadScene();
    // Two frames give a requested scene change time to happen before the test checks that none
    // did.
    world.StepFrames(2);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Start");
    EXPECT_TRUE(world.attribution().Tokens().empty());
}

}  // namespace
