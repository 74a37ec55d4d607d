// CleaningGarden::DialogSavePictureManager: the dialog that asks whether to keep a garden picture
// (object "DialogSavePictureManager"; pop-up "Canvas/PopUps/PopUpDialogSavePicture"). Its buttons
// set the answer and then close the dialog: yes saves through the ScreenShot on the same object,
// no deletes the capture.
//
// DialogBackPressResult: forwards SetResult / SetState (1 or 0) from a button to that object.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/picture.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CleaningGarden {

inline constexpr const char* kDialogSavePictureManager = "DialogSavePictureManager";

class DialogSavePictureManager : public engine::Component {
  public:
    bool dialogState = false;
    bool dialogResult = false;
    engine::Ref<engine::GameObject> savePictureDialog;
    engine::Ref<engine::Image> dialogContent;
    engine::Ref<engine::Text> dialogTitle;

    void ShowDialog(const std::string& title, const engine::PicturePtr& picture);
    void SetDialogResult(bool result);
    void SetDialogState(bool state);
    void CallSavePicture();
    // The camera button: starts a capture by the camera on this object (a TakeScreenShotAndSave,
    // else a ScreenShot), or, with neither, this dialog's own capture.
    void TakeScreenShot();
    // Captures the screen without the level's buttons and shows it under the title
    // "Save picture"; it writes no file. Ignored while a capture runs or the dialog is open.
    void CaptureScreen();
    void OnDisable() override;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.DialogSavePictureManager"; }

  private:
    engine::Routine Capture();
    bool capturing_ = false;
};

class DialogBackPressResult : public engine::Component {
  public:
    void SetResult(int result);
    void SetState(int state);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.DialogBackPressResult"; }

  private:
    DialogSavePictureManager* Dialog() const;
};

}  // namespace CleaningGarden
