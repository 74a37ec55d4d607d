#include "garden/gallery/dialog_save_picture_manager.h"

#include "garden/gallery/screen_shot.h"
#include "garden/gallery/take_screen_shot_and_save.h"
#include "garden/menu_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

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
    dialogState = true;
}

void DialogSavePictureManager::SetDialogResult(bool result) {
    dialogResult = result;
}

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
    }
}

const engine::MessageTable& DialogSavePictureManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TakeScreenShot", &DialogSavePictureManager::TakeScreenShot);
        t.On("CallSavePicture", &DialogSavePictureManager::CallSavePicture);
        return t;
    }();
    return table;
}

DialogSavePictureManager* DialogBackPressResult::Dialog() const {
    engine::GameObject* object = engine().Find(kDialogSavePictureManager);
    return object != nullptr ? object->GetComponent<DialogSavePictureManager>() : nullptr;
}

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
