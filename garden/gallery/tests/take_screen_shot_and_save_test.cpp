// The second garden camera on a decoration garden: a shot without the level's buttons, a shot of
// the screen as it is without the shooting menu but with the photo logo, the answers of the save
// dialog and a gallery that refuses the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "garden/gallery/dialog_save_picture_manager.h"
#include "garden/gallery/take_screen_shot_and_save.h"
#include "garden/tests/garden_test_world.h"
#include "kit/scenes/scene_kit.h"
#include "platform/app/frame_capture.h"
#include "platform/testing/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::TakeScreenShotAndSave;
using engine::testing::World;
using garden_testing::Manager;

constexpr const char* kUi = "Canvas/GardenDecoration/AnimationHolder/Body/UI/";
constexpr const char* kDialog = "Canvas/PopUps/PopUpDialogSavePicture";

// Reports a refusal through the empty path; the text differs from an accepted save and is looked
// for in the log.
class RefusingGallery final : public engine::Gallery {
  public:
    engine::GallerySaveResult Save(const engine::Picture&, std::string_view) override {
        return {std::nullopt, "no room"};
    }
};

// The scene is used as loaded, and the camera under test, its logo and its one shooting button are
// added by hand in SetUp.
class TakeScreenShotAndSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        Manager(world).levelType = CleaningGarden::LevelType::GardenDecoration;
        Manager(world).levelNumber = 2;
        Manager(world).RegisterOnSceneLoaded();
        ASSERT_TRUE(world.LoadScene("GardenDecoration2"));
        engine::GameObject& holder = *world.Find(CleaningGarden::kDialogSavePictureManager);
        // Placed on the dialog's object because the camera button looks there, and prefers this
        // component to a ScreenShot.
        camera = &holder.AddComponent<TakeScreenShotAndSave>();
        engine::GameObject& logo = BuildPicture(*world.Find("Canvas"), {.name = "PhotoLogo"});
        // Off from the start, as the logo belongs on photos and has to be switched on by the shot.
        logo.SetActive(false);
        camera->logo = &logo;
        engine::GameObject& button = *world.Find(std::string(kUi) + "ButtonCamera");
        // ButtonCamera is the whole shooting menu here. ButtonRestart is left out of it, which
        // lets the tests tell the two kinds of shot apart.
        camera->buttons.push_back(&button.AddComponent<engine::CanvasGroup>());
        world.Step(0.5f);
    }
    // Flips y, since picture rows run from the top. The object must be findable at the time of the
    // call, because the lookup is dereferenced.
    engine::Rgba8 ScreenAt(const engine::Picture& picture, const std::string& path) {
        const engine::Vec2 point = world.ScreenPointOf(*world.Find(path));
        return picture.At(static_cast<int>(point.x),
                          picture.Height() - 1 - static_cast<int>(point.y));
    }
    static bool Same(engine::Rgba8 a, engine::Rgba8 b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
    std::string Answer(const char* button) {
        return std::string(kDialog) + "/AnimationHolder/Body/ButtonsHolder/" + button;
    }

    World world{garden_testing::GardenWorldOptions()};
    TakeScreenShotAndSave* camera = nullptr;
};

TEST_F(TakeScreenShotAndSaveTest, AShotLeavesTheLevelsButtonsOutAndYesMovesItToTheGallery) {
    // The reference frame, taken while the level's buttons are still showing.
    const engine::PicturePtr screen =
        world.engine().services().Find<engine::FrameCapture>()->CaptureFrame();
    // The camera button starts this camera's shot.
    ASSERT_TRUE(world.Tap(std::string(kUi) + "ButtonCamera"));
    world.Step(1.5f);
    ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpDialogSavePicture"));
    EXPECT_EQ(world.Find(std::string(kDialog) + "/AnimationHolder/Body/HeaderHolder/TextHeader")
                  ->GetComponent<engine::Text>()
                  ->text,
              "Save picture to gallery");
    ASSERT_NE(camera->screenShotImage, nullptr);
    const std::string button = std::string(kUi) + "ButtonRestart";
    // ButtonRestart is back on screen by now, so its position can be looked up, but the photo must
    // show something else there.
    EXPECT_FALSE(Same(ScreenAt(*screen, button), ScreenAt(*camera->screenShotImage, button)));
    // No space between the prefix and the day: this is the form of a plain shot.
    EXPECT_TRUE(std::regex_match(
        camera->fileName, std::regex(R"(GardenDecoration\d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.png)")))
        << camera->fileName;
    const std::filesystem::path kept = camera->lastImageName;
    EXPECT_EQ(kept.parent_path(), world.dataFolder() / "ScreenShots");
    EXPECT_TRUE(std::filesystem::exists(kept));

    ASSERT_TRUE(world.Tap(Answer("ButtonYes")));
    ASSERT_EQ(world.gallery().Saved().size(), 1u);
    // The gallery is given the prefix matching the shot, which CopyScreenShot reads from fileName.
    EXPECT_EQ(world.gallery().Saved()[0].first.rfind("GardenDecoration", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(camera->wpSavedPicture);
}

TEST_F(TakeScreenShotAndSaveTest, ALastScreenShotHidesOnlyTheShootingMenuAndNoDeletesIt) {
    const engine::PicturePtr screen =
        world.engine().services().Find<engine::FrameCapture>()->CaptureFrame();
    camera->TakeShotLastScreen();
    // Just past the first 0.2 s wait: the menu is already hidden, and it cannot be back yet
    // because another 0.2 s wait follows the grab.
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(camera->buttons[0].Get()->alpha, 0.0f);
    EXPECT_FALSE(camera->buttons[0].Get()->interactable);
    EXPECT_TRUE(world.Find("Canvas/PhotoLogo") != nullptr) << "the logo is on the photo";
    // Brings the total to 1.25 s, beyond the three waits of 0.2 s, so the routine has ended and
    // restored the menu.
    world.Step(1.0f);
    ASSERT_NE(camera->screenShotImage, nullptr);
    const std::string button = std::string(kUi) + "ButtonRestart";
    // Equal colours show that this kind of shot leaves the level's own buttons alone.
    EXPECT_TRUE(Same(ScreenAt(*screen, button), ScreenAt(*camera->screenShotImage, button)))
        << "the level's buttons stay on a last-screen shot";
    EXPECT_EQ(camera->fileName.rfind("Garden Decoration ", 0), 0u);
    EXPECT_FLOAT_EQ(camera->buttons[0].Get()->alpha, 1.0f);
    EXPECT_TRUE(camera->buttons[0].Get()->interactable);
    // The logo goes off again in the same step that brings the menu back.
    EXPECT_EQ(world.Find("Canvas/PhotoLogo"), nullptr);

    const std::filesystem::path kept = camera->lastImageName;
    // Confirms that the file was there, so its absence after the answer is due to the deletion.
    ASSERT_TRUE(std::filesystem::exists(kept));
    ASSERT_TRUE(world.Tap(Answer("ButtonNo")));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(world.gallery().Saved().empty());
}

TEST_F(TakeScreenShotAndSaveTest, AGalleryThatRefusesIsLoggedAndThePictureKept) {
    world.engine().services().Provide<engine::Gallery>(std::make_shared<RefusingGallery>());
    camera->TakeShot();
    world.Step(1.5f);
    const std::filesystem::path kept = camera->lastImageName;
    // Called directly instead of through the dialog's button, so the test covers the camera's own
    // save path.
    camera->SaveScreenShot();
    EXPECT_TRUE(world.log.Contains("the gallery refused it (no room)"));
    EXPECT_TRUE(std::filesystem::exists(kept));
    // The flag must stay false, since CopyScreenShot returns on a refusal before setting it.
    EXPECT_FALSE(camera->wpSavedPicture);
}

}  // namespace
