// Photographing a decorated garden: the buttons are left out of the picture, the save dialog
// shows it, "no" deletes the kept file, "yes" hands it to the gallery, a failing gallery keeps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "garden/gallery/dialog_save_picture_manager.h"
#include "garden/gallery/screen_shot.h"
#include "garden/tests/garden_test_world.h"
#include "platform/app/frame_capture.h"
#include "platform/render/sprite.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using engine::testing::World;
using garden_testing::Manager;

// Ends in a slash so that a button's name can be appended directly.
constexpr const char* kUi = "Canvas/GardenDecoration/AnimationHolder/Body/UI/";
constexpr const char* kDialog = "Canvas/PopUps/PopUpDialogSavePicture";

// An empty path is what CopyScreenShot takes as a refusal; the text beside it ends up in brackets
// in the log.
class RefusingGallery final : public engine::Gallery {
  public:
    engine::GallerySaveResult Save(const engine::Picture&, std::string_view) override {
        return {std::nullopt, "disk full"};
    }
};

// GoogleTest builds a new fixture for each test, so the world, its log and its gallery start
// afresh.
class GardenPictureTest : public ::testing::Test {
  protected:
    // The level type and number are set and the manager is registered before the decoration scene
    // loads, so they are in place when it does. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        Manager(world).levelType = CleaningGarden::LevelType::GardenDecoration;
        Manager(world).levelNumber = 1;
        Manager(world).RegisterOnSceneLoaded();
        ASSERT_TRUE(world.LoadScene("GardenDecoration1"));
        world.Step(0.5f);
    }
    // Looks the component up on the dialog's object at each call. The result is dereferenced
    // unchecked, so the scene must be loaded.
    CleaningGarden::ScreenShot& Shot() {
        return *world.Find(CleaningGarden::kDialogSavePictureManager)
                    ->GetComponent<CleaningGarden::ScreenShot>();
    }
    // Taps the camera and waits for the save dialog.
    void TakePhoto() {
        ASSERT_TRUE(world.Tap(std::string(kUi) + "ButtonCamera"));
        // Long enough for the capture's three waits of 0.2 s, with time left for the dialog to
        // open.
        world.Step(1.5f);
        // A failed ASSERT in a helper ends the helper and not the calling test, though the test is
        // still marked as failed.
        ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpDialogSavePicture"));
    }
    std::string Answer(const char* button) {
        return std::string(kDialog) + "/AnimationHolder/Body/ButtonsHolder/" + button;
    }

    World world{garden_testing::GardenWorldOptions()};
};

TEST_F(GardenPictureTest, ThePhotoLeavesTheButtonsOutAndIsKeptUntilAnswered) {
    // Taken before the tap, as the reference in which the camera button is still visible.
    engine::PicturePtr withButtons =
        world.engine().services().Find<engine::FrameCapture>()->CaptureFrame();
    TakePhoto();
    const engine::PicturePtr& photo = Shot().screenshot;
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(world.Find(std::string(kUi) + "ButtonCamera") != nullptr) << "buttons are back";
    // The camera button's centre (top left) shows the garden in the photo, the button on screen.
    const engine::Vec2 camera = world.ScreenPointOf(*world.Find(std::string(kUi) + "ButtonCamera"));
    const int x = static_cast<int>(camera.x);
    // Screen points count from the bottom and picture rows from the top: in a picture 1080 high, a
    // point at y 1000 is row 1080 - 1 - 1000 = 79.
    const int y = photo->Height() - 1 - static_cast<int>(camera.y);  // pictures run top down
    const engine::Rgba8 onScreen = withButtons->At(x, y);
    const engine::Rgba8 inPhoto = photo->At(x, y);
    // One differing colour channel is enough to show that the button is not in the photo.
    EXPECT_TRUE(onScreen.r != inPhoto.r || onScreen.g != inPhoto.g || onScreen.b != inPhoto.b);
    EXPECT_TRUE(std::regex_match(
        Shot().fileName, std::regex(R"(Garden Decoration \d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.png)")))
        << Shot().fileName;
    EXPECT_TRUE(std::filesystem::exists(Shot().lastImageName));
    EXPECT_EQ(Shot().lastImageName.parent_path(), world.dataFolder() / "ScreenShots");
}

TEST_F(GardenPictureTest, NoDeletesThePictureAndSavesNothing) {
    TakePhoto();
    // Copied before the answer, so the check does not depend on what the component holds
    // afterwards.
    const std::filesystem::path kept = Shot().lastImageName;
    ASSERT_TRUE(world.Tap(Answer("ButtonNo")));
    world.Step(1.5f);
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(world.gallery().Saved().empty());
    EXPECT_FALSE(garden_testing::PopUpShown(world, "PopUpDialogSavePicture"));
}

TEST_F(GardenPictureTest, YesMovesThePictureIntoTheGallery) {
    TakePhoto();
    const std::filesystem::path kept = Shot().lastImageName;
    ASSERT_TRUE(world.Tap(Answer("ButtonYes")));
    // Must be an ASSERT, because the next checks read element 0.
    ASSERT_EQ(world.gallery().Saved().size(), 1u);
    // rfind with position 0 returns 0 just when the name begins with the prefix that
    // CopyScreenShot passes on.
    EXPECT_EQ(world.gallery().Saved()[0].first.rfind("Garden Decoration ", 0), 0u);
    EXPECT_EQ(world.gallery().Saved()[0].second.Width(), Shot().screenshot->Width());
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(GardenPictureTest, AFailingGalleryIsLoggedAndThePictureKept) {
    // Replacing the service after the scene has loaded works because CopyScreenShot asks for the
    // gallery at the moment of saving.
    world.engine().services().Provide<engine::Gallery>(std::make_shared<RefusingGallery>());
    TakePhoto();
    const std::filesystem::path kept = Shot().lastImageName;
    ASSERT_TRUE(world.Tap(Answer("ButtonYes")));
    EXPECT_TRUE(world.log.Contains("the gallery refused it (disk full)"));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST_F(GardenPictureTest, FourQuickCameraTapsMakeOnePictureWithNoDialogInIt) {
    // The point is worked out once, before the first tap, because the capture hides the button and
    // it could not be looked up then.
    const engine::Vec2 camera = world.ScreenPointOf(*world.Find(std::string(kUi) + "ButtonCamera"));
    // The taps are 5 frames apart, 20 frames in all. The first starts the capture, and those that
    // arrive while it runs must be refused by Busy().
    for (int tap = 0; tap < 4; ++tap) {
        world.TapAt(camera);
        world.StepFrames(5);  // a child taps again and again
    }
    world.Step(1.5f);
    ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpDialogSavePicture"));
    world.TapAt(camera);  // behind the open dialog
    world.Step(1.5f);
    int kept = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(world.dataFolder() / "ScreenShots")) {
        // Counts by extension, so other entries in the folder would not disturb the result.
        kept += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);

    // Not one pixel of the dialog's panel colour in the photo, not even of a half-open dialog.
    engine::PicturePtr withDialog =
        world.engine().services().Find<engine::FrameCapture>()->CaptureFrame();
    const engine::PicturePtr photo = Shot().screenshot;
    ASSERT_NE(photo, nullptr);
    // A point 520 to the left of the dialog body's own point, read from a frame with the dialog
    // open, supplies the panel colour.
    const engine::Vec2 body =
        world.ScreenPointOf(*world.Find(std::string(kDialog) + "/AnimationHolder/Body")) +
        engine::Vec2{-520.0f, 0.0f};
    const engine::Rgba8 panel =
        withDialog->At(static_cast<int>(body.x), photo->Height() - 1 - static_cast<int>(body.y));
    int panelPixels = 0;
    for (int y = 0; y < photo->Height(); ++y) {
        for (int x = 0; x < photo->Width(); ++x) {
            const engine::Rgba8 pixel = photo->At(x, y);
            panelPixels += pixel.r == panel.r && pixel.g == panel.g && pixel.b == panel.b ? 1 : 0;
        }
    }
    // The comparison goes by colour alone, so garden pixels that happen to match are counted too;
    // up to 99 of them are accepted.
    EXPECT_LT(panelPixels, 100);

    ASSERT_TRUE(world.Tap(Answer("ButtonYes")));
    // The refused taps must not leave extra saves behind either.
    EXPECT_EQ(world.gallery().Saved().size(), 1u);
}

TEST_F(GardenPictureTest, YesPutsThePictureInTheAlbumUnderItsNameAndCheers) {
    const std::filesystem::path pictures = world.dataFolder() / "pictures";
    // This gallery arrives after Awake, so the test also covers MoveIntoAlbum working out the
    // album path again.
    world.engine().services().Provide<engine::Gallery>(
        std::make_shared<engine::FolderGallery>(pictures));
    TakePhoto();
    const std::filesystem::path album = pictures / "Little Helpers" / "ScreenShots";
    const std::string name = Shot().fileName;
    // Shows that the cheer is off before the answer, so finding it later is due to the save.
    EXPECT_FALSE(garden_testing::PopUpShown(world, "PictureSaved"));
    ASSERT_TRUE(world.Tap(Answer("ButtonYes")));
    EXPECT_TRUE(std::filesystem::is_regular_file(album / name)) << (album / name);
    EXPECT_GT(std::filesystem::file_size(album / name), 0u);
    EXPECT_TRUE(world.log.Contains("ALBUM PATH!!!!!      " + album.string() + "/"));
    EXPECT_TRUE(world.log.Contains("Garden picture: saved as " + (album / name).string()));
    // The ScreenShots folder is itself an entry here but not a regular file. A count above 0 would
    // mean that the gallery's file was not moved away.
    int loose = 0;  // nothing left beside the album
    for (const auto& entry : std::filesystem::directory_iterator(pictures / "Little Helpers")) {
        loose += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(loose, 0);
    engine::GameObject* cheer = world.Find("Canvas/PictureSaved");
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(cheer->activeInHierarchy());
    // Longer than the 1.6 s countdown. EndCelebration only switches the object off, and the null
    // result relies on Find passing over inactive objects.
    world.Step(2.0f);
    EXPECT_EQ(world.Find("Canvas/PictureSaved"), nullptr) << "the cheer is short";
}

// Drives the dialog's capture directly. The title "Save picture" tells it apart from ScreenShot's
// route, which uses "Save to Gallery".
TEST_F(GardenPictureTest, TheDialogsOwnCaptureShowsThePictureAndWritesNoFile) {
    engine::GameObject* photographer = world.Find(CleaningGarden::kDialogSavePictureManager);
    ASSERT_NE(photographer, nullptr);
    photographer->SendMessage("CaptureScreen");
    // Sent with no step in between, so the first capture is still running and the refusal has to
    // appear in the log.
    photographer->SendMessage("CaptureScreen");  // a second one while the first runs
    world.Step(1.5f);
    ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpDialogSavePicture"));
    EXPECT_EQ(world.Find(std::string(kDialog) + "/AnimationHolder/Body/HeaderHolder/TextHeader")
                  ->GetComponent<engine::Text>()
                  ->text,
              "Save picture");
    EXPECT_TRUE(world.log.Contains("Garden picture: a picture is already being taken"));
    EXPECT_TRUE(std::filesystem::is_empty(world.dataFolder() / "ScreenShots"));
}

}  // namespace
