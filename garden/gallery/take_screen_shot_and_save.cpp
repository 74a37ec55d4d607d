/*
 * Takes two kinds of garden photo through one routine and handles the answer afterwards. The flag
 * passed to Capture picks what is hidden, when it comes back and which prefix the file gets. The
 * routine leaves its result in screenShotImage, fileName and lastImageName, and the answer works
 * from these: SaveScreenShot goes through CheckForPermission to CopyScreenShot, and
 * DeleteScreenShot removes the private file. The kind of shot is not stored; CopyScreenShot reads
 * it back from the start of fileName.
 */
#include "garden/gallery/take_screen_shot_and_save.h"

#include <chrono>
#include <system_error>

#include "garden/gallery/dialog_save_picture_manager.h"
#include "garden/gallery/screen_shot.h"
#include "garden/menu_manager.h"
#include "platform/app/frame_capture.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/png_file.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"
#include "platform/ui/canvas_group.h"

namespace CleaningGarden {

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr const char* kDialogTitle = "Save picture to gallery";
constexpr const char* kShotPrefix = "GardenDecoration";
constexpr const char* kLastScreenPrefix = "Garden Decoration ";

// Finds inactive objects as well, since the buttons must be found again after they were switched
// off.
void SetShown(engine::Engine& engine, const char* path, bool shown) {
    if (engine::GameObject* object = engine.FindIncludingInactive(path)) {
        object->SetActive(shown);
    }
}

// Borrows ScreenShot's formatter, so both cameras write the date in the same form.
std::string NowText() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return ScreenShot::DateTimeText(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

void TakeScreenShotAndSave::Awake() {
    const engine::Services* services = engine().services().Find<engine::Services>();
    const std::filesystem::path data =
        services != nullptr ? services->dataFolder : std::filesystem::path{};
    screenshotsPath = data / directoryName;
    // ReturnGalleryFolder gives an empty text here, so this becomes "ScreenShots/". The path
    // serves the log and the check in SaveScreenShot, which does nothing until Awake has filled
    // it.
    albumPath = ReturnGalleryFolder() + directoryName + "/";
    std::error_code ignored;
    std::filesystem::create_directories(screenshotsPath, ignored);
}

void TakeScreenShotAndSave::TakeShot() {
    StartRoutine(Capture(false));
}

void TakeScreenShotAndSave::TakeShotLastScreen() {
    StartRoutine(Capture(true));
}

// Waits 0.2 s, hides what must stay out, grabs the frame after a frame end, waits again, then
// shows the dialog and writes the file. A failed grab skips the dialog and the file.
engine::Routine TakeScreenShotAndSave::Capture(bool lastScreen) {
    co_await engine::Wait(kSettleSeconds);
    engine::Engine& e = engine();
    const std::string dateTime = NowText();
    if (lastScreen) {
        HideShootingMenu();
    } else {
        SetShown(e, kDecorationButtonsPath, false);
    }
    co_await engine::EndOfFrame();
    engine::FrameCapture* capture = e.services().Find<engine::FrameCapture>();
    screenShotImage = capture != nullptr ? capture->CaptureFrame() : nullptr;
    co_await engine::EndOfFrame();
    // The level's buttons return right after the grab, while the shooting menu stays hidden until
    // the routine ends.
    if (!lastScreen) {
        SetShown(e, kDecorationButtonsPath, true);
    }
    co_await engine::Wait(kSettleSeconds);
    if (screenShotImage == nullptr) {
        engine::Log::Write("Garden picture: the screen could not be captured");
    } else {
        // The dialog is looked up by object name, so it may sit on another object; if it is
        // missing, the file is still written.
        if (engine::GameObject* dialog = e.Find(kDialogSavePictureManager)) {
            if (auto* manager = dialog->GetComponent<DialogSavePictureManager>()) {
                manager->ShowDialog(kDialogTitle, screenShotImage);
            }
        }
        // The prefixes differ by their spaces: "GardenDecoration23-12-2026 15-04-09.png" for a
        // plain shot, "Garden Decoration 23-12-2026 15-04-09.png" for a last-screen one.
        fileName = (lastScreen ? kLastScreenPrefix : kShotPrefix) + dateTime + ".png";
        lastImageName = screenshotsPath / fileName;
        if (!engine::SavePng(*screenShotImage, lastImageName.string())) {
            engine::Log::Write("Garden picture: could not keep " + lastImageName.string());
        }
        co_await engine::Wait(kSettleSeconds);
    }
    // Placed after both outcomes, so a failed grab also gives the menu back.
    if (lastScreen) {
        ShowShootingMenu();
    }
}

// Alpha changes the look alone, so interactable is switched with it to keep an unseen button from
// reacting. The logo goes the opposite way, and unset references are skipped.
void TakeScreenShotAndSave::SetShootingMenuShown(bool shown) {
    for (const engine::Ref<engine::CanvasGroup>& button : buttons) {
        if (engine::CanvasGroup* group = button.Get()) {
            group->alpha = shown ? 1.0f : 0.0f;
            group->interactable = shown;
        }
    }
    if (engine::GameObject* mark = logo.Get()) {
        mark->SetActive(!shown);
    }
}

void TakeScreenShotAndSave::HideShootingMenu() {
    SetShootingMenuShown(false);
}

void TakeScreenShotAndSave::ShowShootingMenu() {
    SetShootingMenuShown(true);
}

void TakeScreenShotAndSave::OpenCameraScreenshotPopUp() {
    MenuManager* menus = menuManager.Get();
    engine::GameObject* popUp = CameraScreenshotPopUp.Get();
    if (menus == nullptr || popUp == nullptr) {
        engine::Log::Write("Garden picture: no camera pop-up to open");
        return;
    }
    menus->ShowPopUpMenu(*popUp);
}

// The entry for the "yes" answer; it does nothing while the object is inactive or before Awake has
// set albumPath.
void TakeScreenShotAndSave::SaveScreenShot() {
    if (!gameObject().activeInHierarchy() || albumPath.empty()) {
        return;
    }
    engine::Log::Write("Garden picture: saving to " + albumPath + fileName);
    CheckForPermission();
}

void TakeScreenShotAndSave::CheckForPermission() {
    engine::Log::Write("Garden picture: no permission to ask for on this system");
    CopyScreenShot();
}

void TakeScreenShotAndSave::CopyScreenShot() {
    engine::Log::Write("ALBUM PATH!!!!!      " + albumPath);
    if (screenShotImage == nullptr) {
        return;
    }
    // A match at position 0 means "starts with". "GardenDecoration23-..." has a D where the
    // last-screen prefix has its first space, so it gets kShotPrefix.
    const std::string prefix =
        fileName.rfind(kLastScreenPrefix, 0) == 0 ? kLastScreenPrefix : kShotPrefix;
    const engine::GallerySaveResult saved =
        engine::GalleryOf(engine()).Save(*screenShotImage, prefix);
    if (!saved.path) {
        engine::Log::Write("Garden picture: the gallery refused it (" + saved.error +
                           "); kept in " + lastImageName.string());
        return;
    }
    // Set once the gallery has accepted the picture; nothing in this class sets it back to false.
    wpSavedPicture = true;
    RefreshGalleryFolder(saved.path->string());
    DeleteScreenShot();
}

// The error_code overloads keep a file system failure from throwing, and a file that is already
// gone is simply passed over.
void TakeScreenShotAndSave::DeleteScreenShot() {
    std::error_code ignored;
    if (!lastImageName.empty() && std::filesystem::exists(lastImageName, ignored)) {
        std::filesystem::remove(lastImageName, ignored);
    }
}

// CopyScreenShot and CheckForPermission are not registered, so a save by message enters through
// SaveScreenShot and its checks.
const engine::MessageTable& TakeScreenShotAndSave::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TakeShot", &TakeScreenShotAndSave::TakeShot);
        t.On("TakeShotLastScreen", &TakeScreenShotAndSave::TakeShotLastScreen);
        t.On("SaveScreenShot", &TakeScreenShotAndSave::SaveScreenShot);
        t.On("DeleteScreenShot", &TakeScreenShotAndSave::DeleteScreenShot);
        t.On("HideShootingMenu", &TakeScreenShotAndSave::HideShootingMenu);
        t.On("ShowShootingMenu", &TakeScreenShotAndSave::ShowShootingMenu);
        t.On("OpenCameraScreenshotPopUp", &TakeScreenShotAndSave::OpenCameraScreenshotPopUp);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
