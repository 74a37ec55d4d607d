/*
 * Runs the save-picture dialog: takes a picture of the screen, shows it in a pop-up and acts on
 * the answer. When the object carries a TakeScreenShotAndSave or a ScreenShot, taking, saving and
 * deleting go to that component; otherwise the Capture routine takes the picture and calls
 * ShowDialog. DialogBackPressResult passes on answers that arrive as messages. The result has to
 * be set before the state is set to false, because closing acts on the result stored by then.
 */
#include "garden/gallery/dialog_save_picture_manager.h"

#include "garden/gallery/screen_shot.h"
#include "garden/gallery/take_screen_shot_and_save.h"
#include "garden/menu_manager.h"
#include "platform/app/frame_capture.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr const char* kOwnTitle = "Save picture";

MenuManager* CanvasMenus(engine::Engine& engine) {
    engine::GameObject* canvas = engine.Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
}

}  // namespace

void DialogSavePictureManager::ShowDialog(const std::string& title,
                                          const engine::PicturePtr& picture) {
    if (engine::Image* content = dialogContent.Get()) {
        content->sprite = engine::MakeSprite(picture, "Garden/Photo");
    }
    if (engine::Text* header = dialogTitle.Get()) {
        header->text = title;
    }
    MenuManager* menus = CanvasMenus(engine());
    if (menus != nullptr && savePictureDialog.Get() != nullptr) {
        menus->ShowPopUpMenu(*savePictureDialog);
    }
    // While this is true CaptureScreen refuses a new picture; SetDialogState(false) clears it.
    dialogState = true;
}

void DialogSavePictureManager::SetDialogResult(bool result) {
    dialogResult = result;
}

// Opening just records the state. Closing takes down the pop-up and then saves or deletes the
// picture, depending on dialogResult.
void DialogSavePictureManager::SetDialogState(bool state) {
    dialogState = state;
    if (state) {
        return;
    }
    MenuManager* menus = CanvasMenus(engine());
    if (menus != nullptr && savePictureDialog.Get() != nullptr) {
        menus->ClosePopUpMenu(*savePictureDialog);
    }
    if (dialogResult) {
        CallSavePicture();
    } else if (auto* camera = gameObject().GetComponent<TakeScreenShotAndSave>()) {
        camera->DeleteScreenShot();
    } else if (auto* shot = gameObject().GetComponent<ScreenShot>()) {
        shot->DeleteScreenShot();
    }
}

// The dialog answers for the camera on its object: a TakeScreenShotAndSave when it has one, else
// its ScreenShot.
void DialogSavePictureManager::CallSavePicture() {
    if (auto* camera = gameObject().GetComponent<TakeScreenShotAndSave>()) {
        camera->SaveScreenShot();
    } else if (auto* shot = gameObject().GetComponent<ScreenShot>()) {
        shot->CheckForPermission();
    }
}

void DialogSavePictureManager::TakeScreenShot() {
    if (auto* camera = gameObject().GetComponent<TakeScreenShotAndSave>()) {
        camera->TakeShot();
    } else if (auto* shot = gameObject().GetComponent<ScreenShot>()) {
        shot->ScreenShotStart();
    } else {
        CaptureScreen();
    }
}

void DialogSavePictureManager::CaptureScreen() {
    // The two flags cover different times: capturing_ while the routine runs, dialogState while a
    // picture waits for its answer.
    if (capturing_ || dialogState) {
        engine::Log::Write("Garden picture: a picture is already being taken");
        return;
    }
    capturing_ = true;
    StartRoutine(Capture());
}

engine::Routine DialogSavePictureManager::Capture() {
    co_await engine::Wait(kSettleSeconds);
    engine::Engine& e = engine();
    engine::GameObject* buttons = e.FindIncludingInactive(kDecorationButtonsPath);
    if (buttons != nullptr) {
        buttons->SetActive(false);
    }
    // Hiding the buttons shows only in a newly drawn frame, so the capture waits until a frame
    // without them is complete.
    co_await engine::EndOfFrame();
    engine::FrameCapture* capture = e.services().Find<engine::FrameCapture>();
    engine::PicturePtr picture = capture != nullptr ? capture->CaptureFrame() : nullptr;
    co_await engine::EndOfFrame();
    if (buttons != nullptr) {
        buttons->SetActive(true);
    }
    co_await engine::Wait(kSettleSeconds);
    // Cleared before the picture is checked, so a failed capture does not block the next try.
    capturing_ = false;
    if (picture == nullptr) {
        engine::Log::Write("Garden picture: the screen could not be captured");
        co_return;
    }
    ShowDialog(kOwnTitle, picture);
}

void DialogSavePictureManager::OnDisable() {
    capturing_ = false;  // the routine ends with the object
}

const engine::MessageTable& DialogSavePictureManager::Messages() const {
    // Built once, on the first call, and shared by all instances. A method can be called by name
    // only if it is listed here.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TakeScreenShot", &DialogSavePictureManager::TakeScreenShot);
        t.On("CaptureScreen", &DialogSavePictureManager::CaptureScreen);
        t.On("CallSavePicture", &DialogSavePictureManager::CallSavePicture);
        return t;
    }();
    return table;
}

// Looked up anew for each message, so no pointer to a dialog is kept; without one the message does
// nothing.
DialogSavePictureManager* DialogBackPressResult::Dialog() const {
    engine::GameObject* object = engine().Find(kDialogSavePictureManager);
    return object != nullptr ? object->GetComponent<DialogSavePictureManager>() : nullptr;
}

// Messages carry the answer as a number, where anything but 0 means true: SetResult(1) followed by
// SetState(0) closes the dialog and saves.
void DialogBackPressResult::SetResult(int result) {
    if (DialogSavePictureManager* dialog = Dialog()) {
        dialog->SetDialogResult(result != 0);
    }
}

void DialogBackPressResult::SetState(int state) {
    if (DialogSavePictureManager* dialog = Dialog()) {
        dialog->SetDialogState(state != 0);
    }
}

const engine::MessageTable& DialogBackPressResult::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetResult", &DialogBackPressResult::SetResult);
        t.On("SetState", &DialogBackPressResult::SetState);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
