// CleaningGarden::ScreenShot: photographs a decorated garden. The capture hides the level's
// buttons ("GardenDecoration/AnimationHolder/Body/UI") for the captured frame only, shows the
// picture in the save dialog and keeps it as a PNG in the app's own folder ("ScreenShots") until
// the dialog is answered: saving hands it to the gallery service and removes the private copy,
// cancelling deletes it. Off Android no permission is asked. A failing gallery is logged and the
// picture stays in the private folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace CleaningGarden {

inline constexpr const char* kDecorationButtonsPath = "GardenDecoration/AnimationHolder/Body/UI";

class ScreenShot : public engine::Component {
  public:
    std::string directory = "ScreenShots";
    std::filesystem::path screenShotPath;  // the app's own folder for captures
    std::string albumPath;                 // the gallery folder (empty off Android) + directory
    std::string fileName;
    std::filesystem::path lastImageName;  // full path of the last capture
    engine::PicturePtr screenshot;

    // "Garden Decoration 23-12-2026 15-04-09.png" style date and time of `seconds` since epoch.
    static std::string DateTimeText(long long secondsSinceEpoch);

    void Awake() override;
    void ScreenShotStart();
    void CopyScreenShot();
    void DeleteScreenShot();
    // The gallery folder of the device; empty off Android.
    std::string ReturnGalleryFolder() const { return {}; }
    // Off Android the gallery service itself makes new pictures visible.
    void RefreshGalleryFolder(const std::string& /*path*/) {}
    void CheckForPermission();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.ScreenShot"; }

  private:
    engine::Routine Capture();
};

}  // namespace CleaningGarden
