// CleaningGarden::ScreenShot: photographs a decorated garden. The capture hides the level's
// buttons ("GardenDecoration/AnimationHolder/Body/UI") for the captured frame only, shows the
// picture in the save dialog and keeps it as a PNG in the app's own folder ("ScreenShots") until
// the dialog is answered: saving hands it to the gallery service, moves the written file into the
// album ("ScreenShots" in the gallery's folder) as `fileName`, removes the private copy and shows
// `savedCelebration` for a moment with a cheer; cancelling deletes it. Taps while a capture runs
// or its dialog is open take no second picture. Off Android no permission is asked. A failing
// gallery is logged and the picture stays in the private folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/picture.h"

namespace CleaningGarden {

inline constexpr const char* kDecorationButtonsPath = "GardenDecoration/AnimationHolder/Body/UI";

class ScreenShot : public engine::Component {
  public:
    std::string directory = "ScreenShots";
    std::filesystem::path screenShotPath;  // the app's own folder for captures
    std::string albumPath;  // the gallery's folder + directory + "/" (set when a picture is saved)
    std::string fileName;
    std::filesystem::path lastImageName;  // full path of the last capture
    engine::PicturePtr screenshot;
    engine::Ref<engine::GameObject> savedCelebration;  // shown when a picture lands in the album

    // "Garden Decoration 23-12-2026 15-04-09.png" style date and time of `seconds` since epoch.
    static std::string DateTimeText(long long secondsSinceEpoch);

    void Awake() override;
    void ScreenShotStart();
    void CopyScreenShot();
    void DeleteScreenShot();
    // The folder the gallery service writes into, with a trailing "/"; empty when the gallery
    // keeps pictures elsewhere (a test double).
    std::string ReturnGalleryFolder();
    // Off Android the gallery service itself makes new pictures visible.
    void RefreshGalleryFolder(const std::string& /*path*/) {}
    void CheckForPermission();
    void EndCelebration();
    void OnDisable() override;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.ScreenShot"; }

  private:
    engine::Routine Capture();
    // A capture is running or its dialog waits for an answer.
    bool Busy();
    // Moves the gallery's file to the album as `fileName`; where the picture ends up.
    std::filesystem::path MoveIntoAlbum(const std::filesystem::path& written);
    void Celebrate();
    bool capturing_ = false;
};

}  // namespace CleaningGarden
