/*
 * Turns a camera tap into a stored PNG and the later answer into a gallery entry. ScreenShotStart
 * refuses or starts the Capture routine, which spans several frames and fills screenshot, fileName
 * and lastImageName. The answers work from those fields: CopyScreenShot saves the in-memory
 * picture, moves the written file and drops the private copy, while DeleteScreenShot just drops
 * the copy. Before a first capture both leave everything as it is. The capturing_ flag and the
 * dialog's dialogState keep a second capture from replacing the fields while an answer is due.
 */
#include "garden/gallery/screen_shot.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "garden/gallery/dialog_save_picture_manager.h"
#include "garden/sound_manager.h"
#include "platform/app/frame_capture.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/png_file.h"
#include "platform/services/gallery.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"

namespace CleaningGarden {

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr const char* kFilePrefix = "Garden Decoration ";
constexpr const char* kDialogTitle = "Save to Gallery";
constexpr float kCelebrationSeconds = 1.6f;

// Looks among inactive objects too, because the call that shows the buttons again has to find what
// the earlier call switched off.
void SetActive(engine::Engine& engine, const char* path, bool active) {
    if (engine::GameObject* object = engine.FindIncludingInactive(path)) {
        object->SetActive(active);
    }
}

}  // namespace

// Uses local time. Hyphens stand where a clock has colons, so the text can go into a file name;
// its 19 characters and the terminator fit the 32-byte buffer.
std::string ScreenShot::DateTimeText(long long secondsSinceEpoch) {
    const std::time_t when = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y %H-%M-%S", &local);
    return text;
}

// Without Services the data folder is empty and the paths become relative. A folder that cannot be
// created raises nothing here; the failed PNG write is logged later.
void ScreenShot::Awake() {
    const engine::Services* services = engine().services().Find<engine::Services>();
    const std::filesystem::path data =
        services != nullptr ? services->dataFolder : std::filesystem::path{};
    screenShotPath = data / directory;
    albumPath = ReturnGalleryFolder() + directory + "/";
    std::error_code ignored;
    std::filesystem::create_directories(screenShotPath, ignored);
}

std::string ScreenShot::ReturnGalleryFolder() {
    auto* folder = dynamic_cast<engine::FolderGallery*>(&engine::GalleryOf(engine()));
    return folder != nullptr ? folder->Folder().string() + "/" : std::string();
}

// Without a dialog component on this object, the running capture alone decides.
bool ScreenShot::Busy() {
    const auto* dialog = gameObject().GetComponent<DialogSavePictureManager>();
    return capturing_ || (dialog != nullptr && dialog->dialogState);
}

void ScreenShot::ScreenShotStart() {
    // Quick taps on the camera make one picture: a second capture would photograph the first
    // one's dialog.
    if (Busy()) {
        engine::Log::Write("Garden picture: a picture is already being taken");
        return;
    }
    // Set before the routine starts, so a tap during its first wait is already refused.
    capturing_ = true;
    StartRoutine(Capture());
}

engine::Routine ScreenShot::Capture() {
    co_await engine::Wait(kSettleSeconds);
    engine::Engine& e = engine();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string dateTime =
        DateTimeText(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    engine::GameObject* banner = e.Find("QuorvaneBanner");
    if (banner != nullptr) {
        banner->SetActive(false);
    }
    SetActive(e, kDecorationButtonsPath, false);
    // The grab comes after the end of a frame, so that the hidden buttons are gone from what is
    // captured.
    co_await engine::EndOfFrame();
    engine::FrameCapture* capture = e.services().Find<engine::FrameCapture>();
    screenshot = capture != nullptr ? capture->CaptureFrame() : nullptr;
    co_await engine::EndOfFrame();
    // Runs before the null check, so a failed grab brings the buttons back as well.
    SetActive(e, kDecorationButtonsPath, true);
    if (banner != nullptr) {
        banner->SetActive(true);
    }
    co_await engine::Wait(kSettleSeconds);
    if (screenshot == nullptr) {
        // This early exit must clear the flag too, or Busy() would refuse all later taps.
        capturing_ = false;
        engine::Log::Write("Garden picture: the screen could not be captured");
        co_return;
    }
    if (auto* dialog = gameObject().GetComponent<DialogSavePictureManager>()) {
        dialog->ShowDialog(kDialogTitle, screenshot);
    }
    // The dialog is already showing, but the routine does not yield before the name and path are
    // set, so an answer finds them filled in.
    fileName = kFilePrefix + dateTime + ".png";
    lastImageName = screenShotPath / fileName;
    if (!engine::SavePng(*screenshot, lastImageName.string())) {
        engine::Log::Write("Garden picture: could not keep " + lastImageName.string());
    }
    co_await engine::Wait(kSettleSeconds);
    capturing_ = false;
}

// Capture's last step is not reached when the object goes off midway; without this reset the
// camera would stay busy after it comes back.
void ScreenShot::OnDisable() {
    capturing_ = false;  // the routine ends with the object
}

void ScreenShot::CheckForPermission() {
    engine::Log::Write("Garden picture: no permission to ask for on this system");
    CopyScreenShot();
}

// Saves from memory, so it works even if the private PNG could not be written. The private copy
// goes after the gallery has accepted the picture, and a refusal returns before that.
void ScreenShot::CopyScreenShot() {
    if (screenshot == nullptr) {
        return;
    }
    // The gallery service writes and checks the file; it then moves into the album under the
    // name the capture gave it.
    const engine::GallerySaveResult saved =
        engine::GalleryOf(engine()).Save(*screenshot, kFilePrefix);
    if (!saved.path) {
        engine::Log::Write("Garden picture: the gallery refused it (" + saved.error +
                           "); kept in " + lastImageName.string());
        return;
    }
    const std::filesystem::path inAlbum = MoveIntoAlbum(*saved.path);
    RefreshGalleryFolder(inAlbum.string());
    DeleteScreenShot();
    Celebrate();
}

// Returns the path where the caller can find the picture: the album file, or the gallery's own
// file when there is no folder or the move fails.
std::filesystem::path ScreenShot::MoveIntoAlbum(const std::filesystem::path& written) {
    std::error_code error;
    if (ReturnGalleryFolder().empty() || !std::filesystem::is_regular_file(written, error)) {
        engine::Log::Write("Garden picture: saved as " + written.string());
        return written;
    }
    // Worked out again because the gallery service can have been replaced since Awake.
    albumPath = ReturnGalleryFolder() + directory + "/";
    engine::Log::Write("ALBUM PATH!!!!!      " + albumPath);
    const std::filesystem::path album(albumPath);
    // A failure here stays in error, which skips the rename and leads to the fallback below.
    std::filesystem::create_directories(album, error);
    const std::filesystem::path target = album / fileName;
    if (!error && !std::filesystem::exists(target, error)) {
        std::filesystem::rename(written, target, error);
    }
    if (error || !std::filesystem::is_regular_file(target, error)) {
        engine::Log::Write("Garden picture: kept as " + written.string() + ", not moved to " +
                           target.string());
        return written;
    }
    engine::Log::Write("Garden picture: saved as " + target.string());
    return target;
}

void ScreenShot::Celebrate() {
    engine::GameObject* cheer = savedCelebration.Get();
    if (cheer == nullptr) {
        return;
    }
    cheer->SetActive(true);
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->particle);
    }
    // Restarts the countdown: with a second save 1.0 s after the first, the cheer ends at 2.6 s
    // instead of being cut off at 1.6 s.
    CancelInvoke("EndCelebration");
    Invoke("EndCelebration", kCelebrationSeconds);
}

void ScreenShot::EndCelebration() {
    if (engine::GameObject* cheer = savedCelebration.Get()) {
        cheer->SetActive(false);
    }
}

void ScreenShot::DeleteScreenShot() {
    std::error_code ignored;
    if (!lastImageName.empty() && std::filesystem::exists(lastImageName, ignored)) {
        std::filesystem::remove(lastImageName, ignored);
    }
}

// Built once, on the first call, and shared by all instances; senders reach the methods by these
// exact strings.
const engine::MessageTable& ScreenShot::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ScreenShotStart", &ScreenShot::ScreenShotStart);
        t.On("DeleteScreenShot", &ScreenShot::DeleteScreenShot);
        t.On("CopyScreenShot", &ScreenShot::CopyScreenShot);
        t.On("CheckForPermission", &ScreenShot::CheckForPermission);
        t.On("EndCelebration", &ScreenShot::EndCelebration);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
