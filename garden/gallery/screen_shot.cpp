#include "garden/gallery/screen_shot.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "garden/gallery/dialog_save_picture_manager.h"
#include "platform/app/frame_capture.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/png_file.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"

namespace CleaningGarden {

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr const char* kFilePrefix = "Garden Decoration ";
constexpr const char* kDialogTitle = "Save to Gallery";

void SetActive(engine::Engine& engine, const char* path, bool active) {
    if (engine::GameObject* object = engine.FindIncludingInactive(path)) {
        object->SetActive(active);
    }
}

}  // namespace

std::string ScreenShot::DateTimeText(long long secondsSinceEpoch) {
    const std::time_t when = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y %H-%M-%S", &local);
    return text;
}

void ScreenShot::Awake() {
    const engine::Services* services = engine().services().Find<engine::Services>();
    const std::filesystem::path data =
        services != nullptr ? services->dataFolder : std::filesystem::path{};
    screenShotPath = data / directory;
    albumPath = ReturnGalleryFolder() + directory + "/";
    std::error_code ignored;
    std::filesystem::create_directories(screenShotPath, ignored);
}

void ScreenShot::ScreenShotStart() {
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
    co_await engine::EndOfFrame();
    engine::FrameCapture* capture = e.services().Find<engine::FrameCapture>();
    screenshot = capture != nullptr ? capture->CaptureFrame() : nullptr;
    co_await engine::EndOfFrame();
    SetActive(e, kDecorationButtonsPath, true);
    if (banner != nullptr) {
        banner->SetActive(true);
    }
    co_await engine::Wait(kSettleSeconds);
    if (screenshot == nullptr) {
        engine::Log::Write("Garden picture: the screen could not be captured");
        co_return;
    }
    if (auto* dialog = gameObject().GetComponent<DialogSavePictureManager>()) {
        dialog->ShowDialog(kDialogTitle, screenshot);
    }
    fileName = kFilePrefix + dateTime + ".png";
    lastImageName = screenShotPath / fileName;
    if (!engine::SavePng(*screenshot, lastImageName.string())) {
        engine::Log::Write("Garden picture: could not keep " + lastImageName.string());
    }
    co_await engine::Wait(kSettleSeconds);
}

void ScreenShot::CheckForPermission() {
    engine::Log::Write("Garden picture: no permission to ask for on this system");
    CopyScreenShot();
}

void ScreenShot::CopyScreenShot() {
    engine::Log::Write("ALBUM PATH!!!!!      " + albumPath);
    if (screenshot == nullptr) {
        return;
    }
    // The gallery gives the picture its own dated name after the prefix.
    const engine::GallerySaveResult saved =
        engine::GalleryOf(engine()).Save(*screenshot, kFilePrefix);
    if (!saved.path) {
        engine::Log::Write("Garden picture: the gallery refused it (" + saved.error +
                           "); kept in " + lastImageName.string());
        return;
    }
    RefreshGalleryFolder(saved.path->string());
    DeleteScreenShot();
}

void ScreenShot::DeleteScreenShot() {
    std::error_code ignored;
    if (!lastImageName.empty() && std::filesystem::exists(lastImageName, ignored)) {
        std::filesystem::remove(lastImageName, ignored);
    }
}

const engine::MessageTable& ScreenShot::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ScreenShotStart", &ScreenShot::ScreenShotStart);
        t.On("DeleteScreenShot", &ScreenShot::DeleteScreenShot);
        t.On("CopyScreenShot", &ScreenShot::CopyScreenShot);
        t.On("CheckForPermission", &ScreenShot::CheckForPermission);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
