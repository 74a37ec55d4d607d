// CleaningGarden::TakeScreenShotAndSave: the second garden camera. TakeShot photographs the
// decorated garden without the level's buttons ("GardenDecoration/AnimationHolder/Body/UI");
// TakeShotLastScreen photographs the screen as it is but without the shooting menu (its buttons
// turn see-through and untouchable) and with the `logo` that only photos carry. Either shows the
// picture in the save dialog ("DialogSavePictureManager") and keeps it as a PNG in the app's own
// folder until it is answered: SaveScreenShot hands it to the gallery service and removes the
// private copy, DeleteScreenShot removes it. Off Android no permission is asked; a failing
// gallery is logged and the picture stays in the private folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/picture.h"

namespace engine {
class CanvasGroup;
}

namespace CleaningGarden {

class MenuManager;

class TakeScreenShotAndSave : public engine::Component {
  public:
    std::string directoryName = "ScreenShots";
    std::filesystem::path screenshotsPath;  // the app's own folder for captures
    std::string albumPath;                  // the gallery folder (empty off Android) + directory
    std::string fileName;
    std::filesystem::path lastImageName;  // full path of the last capture
    engine::Ref<engine::GameObject> CameraScreenshotPopUp;
    engine::Ref<MenuManager> menuManager;
    std::vector<engine::Ref<engine::CanvasGroup>> buttons;  // the shooting menu
    engine::Ref<engine::GameObject> logo;
    bool wpSavedPicture = false;
    engine::PicturePtr screenShotImage;
    bool inhouseBannerActive = false;

    void Awake() override;
    void TakeShot();
    void TakeShotLastScreen();
    void SaveScreenShot();
    void CopyScreenShot();
    void DeleteScreenShot();
    void HideShootingMenu();
    void ShowShootingMenu();
    void OpenCameraScreenshotPopUp();
    // The gallery folder of the device; empty off Android.
    std::string ReturnGalleryFolder() const { return {}; }
    // Off Android the gallery service itself makes new pictures visible.
    void RefreshGalleryFolder(const std::string& /*path*/) {}
    void CheckForPermission();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.TakeScreenShotAndSave"; }

  private:
    engine::Routine Capture(bool lastScreen);
    void SetShootingMenuShown(bool shown);
};

}  // namespace CleaningGarden
