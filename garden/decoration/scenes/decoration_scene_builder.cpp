// The decoration gardens: a cleaned garden whose slots (flower bed, tree, friend, pond, lantern,
// toy) each cycle through four pictures from a row of big buttons, one button per slot.
#include <algorithm>
#include <string>
#include <vector>

#include "garden/back_to_map_on_click.h"
#include "garden/decoration/change_decoration.h"
#include "garden/decoration/decoration_done.h"
#include "garden/gallery/dialog_save_picture_manager.h"
#include "garden/gallery/screen_shot.h"
#include "garden/garden_template.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/level_design.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kDone = "\xE2\x9C\x85";                           // ✅
constexpr const char* kHouse = "\xF0\x9F\x8F\xA1";                      // 🏡
constexpr const char* kCamera = "\xF0\x9F\x93\xB7";                     // 📷
constexpr const char* kFramedPicture = "\xF0\x9F\x96\xBC\xEF\xB8\x8F";  // 🖼️
constexpr const char* kStar = "\xF0\x9F\x8C\x9F";                       // 🌟
constexpr const char* kSparkles = "\xE2\x9C\xA8";                       // ✨
constexpr const char* kSave = "\xE2\x9C\x94\xEF\xB8\x8F";               // ✔️
constexpr const char* kNo = "\xE2\x9C\x96\xEF\xB8\x8F";                 // ✖️

// One decoration slot: its place in the garden and the pictures it cycles through. A picture's
// position in the list is the number stored for the slot, so reordering the list changes what an
// already saved garden shows. A stored number is one digit, which limits a slot to ten pictures.
struct SlotLook {
    const char* name;
    std::vector<const char*> pictures;  // emoji, picture 0 to last
    Vec2 position;                      // in the garden
    float size;
};

// The order of the rows matters, because a garden uses the first ones up to its slot count: with
// four slots it gets FlowerBed, Tree, Friend and Pond, and a fifth adds Lantern. The saved row
// follows the same order, so a new slot belongs at the end. The table is built on the first call
// and lives on, which keeps the returned reference valid.
const std::vector<SlotLook>& SlotLooks() {
    static const std::vector<SlotLook> looks = {
        {"FlowerBed",
         {"\xF0\x9F\x8C\xB7", "\xF0\x9F\x8C\xB9", "\xF0\x9F\x8C\xBB", "\xF0\x9F\x8C\xBC"},
         {-420.0f, -60.0f},
         230.0f},
        {"Tree",
         {"\xF0\x9F\x8C\xB3", "\xF0\x9F\x8C\xB2", "\xF0\x9F\x8C\xB4", "\xF0\x9F\x8C\xB5"},
         {420.0f, 120.0f},
         330.0f},
        {"Friend",
         {"\xF0\x9F\x90\xB6", "\xF0\x9F\x90\xB1", "\xF0\x9F\x90\xB0", "\xF0\x9F\xA6\x94"},
         {80.0f, -90.0f},
         200.0f},
        {"Pond",
         {"\xE2\x9B\xB2", "\xF0\x9F\xA6\x86", "\xF0\x9F\x90\xB8", "\xF0\x9F\x90\xA2"},
         {-760.0f, -120.0f},
         210.0f},
        {"Lantern",
         {"\xF0\x9F\x8F\xAE", "\xF0\x9F\x92\xA1", "\xE2\xAD\x90", "\xF0\x9F\x8C\x99"},
         {760.0f, 200.0f},
         170.0f},
        {"Toy",
         {"\xF0\x9F\x8E\x88", "\xE2\x9A\xBD", "\xF0\x9F\xAA\x81", "\xF0\x9F\xA7\xB8"},
         {-120.0f, 170.0f},
         170.0f},
    };
    return looks;
}

// Position is the offset of the object's centre from the anchor, which is the middle of the parent
// unless the caller gives another. An anchor of {0.5, 0} with y = 140 therefore puts the centre
// 140 above the parent's bottom edge.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

// Touches are off by default, so that mere decoration does not take part in hit tests; only a
// button's face asks for them. The sprite may be null for a picture that is filled in later, as
// the photo in the save dialog is.
engine::Image& Picture(GameObject& object, engine::SpritePtr sprite, bool takesTouches = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = takesTouches;
    return image;
}

// Builds the two halves of a slot, which live in different branches of the scene: the picture
// under the garden, where a photo includes it, and its button under the UI, which a photo leaves
// out. The ChangeDecoration on the button is the link between them.
void AddSlot(GameObject& garden, GameObject& buttons, const SlotLook& look, int count, int index) {
    engine::Engine& engine = garden.engine();
    GameObject& shown = Place(garden, look.name, look.position, {look.size, look.size});
    // The scene shows a slot's last picture until the child picks another.
    engine::Image& picture = Picture(shown, GardenEmoji(engine, look.pictures.back(), 256));

    // Buttons stand 250 apart and are centred on the row: four slots give x = -375, -125, 125 and
    // 375. At a width of 230 this leaves gaps of 20, and six slots span 1480, which still fits the
    // row's 1600.
    const float width = 230.0f;
    const float x =
        (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) * 0.5f) * 250.0f;
    // The name is part of the path by which the tests find a slot, for example "ChangeFlowerBed".
    GameObject& button =
        Place(buttons, "Change" + std::string(look.name), {x, 0.0f}, {width, 200.0f});
    auto& face = Picture(button, ButtonSprite(engine, palette::kButtonPurple), true);
    face.type = engine::ImageType::Sliced;
    // The icon is the first picture while the garden starts on the last, so on an untouched garden
    // the button shows what its first tap will bring.
    Picture(Place(button, "Icon", {0.0f, 6.0f}, {140.0f, 140.0f}),
            GardenEmoji(engine, look.pictures.front(), 192));
    auto& slot = button.AddComponent<ChangeDecoration>();
    slot.image = &picture;
    // Pushed in table order, so that an index into images equals an index into pictures.
    for (const char* emoji : look.pictures) {
        slot.images.push_back(GardenEmoji(engine, emoji, 256));
    }
    // The message goes to the button's own object, where the ChangeDecoration added above receives
    // it.
    button.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(&button),
                                                              "ChangeImage");
}

// The save-picture dialog with the photo and a yes and a no button, and the object that takes
// the photos.
GameObject& BuildPhotoDialog(GardenScene& scene) {
    engine::Engine& engine = scene.canvas->engine();
    // This object is made by the engine directly and not under the canvas. It carries both the
    // camera and the dialog's manager, and it is returned because the camera button and the
    // "saved" cheer both need it.
    GameObject& photographer = engine.CreateObject(kDialogSavePictureManager);
    photographer.AddComponent<ScreenShot>();
    auto& dialog = photographer.AddComponent<DialogSavePictureManager>();
    GameObject& answers = AddHandler<DialogBackPressResult>(engine, "DialogAnswers");

    GameObject& popUp = BuildPopUp(*scene.canvas,
                                   {.name = "PopUpDialogSavePicture",
                                    .title = "Save picture",
                                    .panel = palette::kCream,
                                    .size = {1100.0f, 820.0f}},
                                   QuietGardenParts());
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& photo = Place(content, "Photo", {0.0f, 20.0f}, {640.0f, 360.0f});
    // The photo frame starts without a sprite, since no picture has been taken when the scene is
    // built.
    dialog.dialogContent = &Picture(photo, nullptr);
    // Relies on BuildPopUp having made a text header at exactly this path, so a renamed holder
    // there needs the same change here.
    dialog.dialogTitle = popUp.transform()
                             .Find("AnimationHolder/Body/HeaderHolder/TextHeader")
                             ->gameObject()
                             .GetComponent<engine::Text>();
    dialog.savePictureDialog = &popUp;
    // The number is what the button hands to SetResult: 0 for no, 1 for yes.
    const struct {
        const char* name;
        const char* emoji;
        int result;
        engine::Color color;
    } choices[] = {{"ButtonNo", kNo, 0, palette::kButtonRed},
                   {"ButtonYes", kSave, 1, palette::kButtonGreen}};
    for (const auto& choice : choices) {
        GameObject& button = AddPopUpButton(popUp, choice.name, choice.emoji, answers, "SetResult",
                                            choice.result, choice.color, GardenTemplateParts());
        // Each answer sends two messages to the same handler: SetResult, wired by AddPopUpButton
        // with the choice, and then SetState with 0, which is the same for both buttons.
        button.GetComponent<engine::Button>()->onClick.AddListener(
            engine::Ref<GameObject>(&answers), "SetState", 0);
    }
    return photographer;
}

// The short "saved" cheer: a framed picture with sparkles, over the garden and not in any photo
// (a photo is only saved after it was taken).
void BuildPictureSaved(GameObject& canvas, ScreenShot& camera) {
    engine::Engine& engine = canvas.engine();
    GameObject& cheer = Place(canvas, "PictureSaved", {0.0f, 40.0f}, {520.0f, 420.0f});
    auto& face = Picture(cheer, PanelSprite(engine));
    face.type = engine::ImageType::Sliced;
    face.color = palette::kCream;
    face.raycastTarget = false;
    AddEmoji(cheer, "Picture", kFramedPicture, {0.0f, -10.0f}, 300.0f);
    AddEmoji(cheer, "Sparkles", kSparkles, {170.0f, 130.0f}, 150.0f);
    AddPulse(cheer, 0.5f, 1.08f);
    // Hidden only once all its parts are in place. The ScreenShot gets the reference below,
    // through which it can reach the cheer while it is inactive.
    cheer.SetActive(false);
    camera.savedCelebration = &cheer;
}

// The cheer of a finished garden: a big star and sparkles over the whole garden.
GameObject& BuildGardenCheer(GameObject& canvas) {
    // Sits directly on the canvas, outside "GardenDecoration", and stays inactive until
    // DecorationDone::OnClick switches it on.
    GameObject& cheer = Place(canvas, "GardenDone", {0.0f, 60.0f}, {700.0f, 600.0f});
    AddEmoji(cheer, "Star", kStar, {0.0f, 0.0f}, 420.0f);
    AddEmoji(cheer, "SparklesLeft", kSparkles, {-280.0f, 180.0f}, 180.0f);
    AddEmoji(cheer, "SparklesRight", kSparkles, {280.0f, -150.0f}, 180.0f);
    AddPulse(cheer, 0.45f, 1.12f);
    cheer.SetActive(false);
    return cheer;
}

}  // namespace

// Builds the scene from the back forward: base, garden, controls, then dialogs and cheers. The
// order follows the references: handlers and targets have to exist before the buttons that message
// them, and FinishGardenScene comes last, when everything is in place.
void BuildGardenDecorationScene(engine::Engine& engine, int level) {
    GardenScene scene = BuildGardenSceneBase(engine, {palette::kSky, palette::kGrass});
    GameObject& canvas = *scene.canvas;
    GameObject& view = Place(canvas, "GardenDecoration", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    GameObject& body = Place(Place(view, "AnimationHolder", {0.0f, 0.0f}, {1920.0f, 1080.0f}),
                             "Body", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    GameObject& garden = Place(body, "Garden", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    Picture(Place(garden, "Lawn", {0.0f, -150.0f}, {1920.0f, 780.0f}),
            GradientSprite(engine, palette::kGrass, palette::kGrassDark));
    // The house shifts with the level so that neighbouring gardens differ: x is 10 for level 1,
    // 100 for level 2 and -80 for level 3, and then the pattern repeats.
    AddEmoji(garden, "House", kHouse, {-80.0f + 90.0f * static_cast<float>(level % 3), 300.0f},
             300.0f);

    // Everything the child taps lies under "UI", which a photo leaves out.
    GameObject& ui = Place(body, "UI", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    GameObject& buttons =
        Place(ui, "ChangeButtons", {0.0f, 140.0f}, {1600.0f, 220.0f}, {0.5f, 0.0f});
    buttons.SetTag(kChangeButtonsTag);
    // The smaller number wins, so a level that asks for more slots than the table has rows gets
    // six and the loop never indexes past the end.
    const int count = std::min(DecorationSlotCount(level), static_cast<int>(SlotLooks().size()));
    for (int i = 0; i < count; ++i) {
        AddSlot(garden, buttons, SlotLooks()[static_cast<std::size_t>(i)], count, i);
    }

    const LevelHandlers handlers = AddLevelCornerButtons(ui);
    GameObject& toMap = handlers.toMap;
    GameObject& restart = handlers.restart;
    // Leaving a decoration garden is what finishes it, with a cheer first.
    GameObject& done = AddHandler<DecorationDone>(engine, "DecorationDone");
    // Only the way back is known at this point; the celebration is set further down, once the
    // cheer has been built.
    done.GetComponent<DecorationDone>()->toMap = &toMap;
    // Anchored to the top right corner, with the centre 370 to the left and 110 down. The camera
    // button mirrors it from the top left.
    AddGardenButton(ui,
                    {.name = "ButtonDone",
                     .emoji = kDone,
                     .position = {-370.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonGreen,
                     .anchor = {1.0f, 1.0f}},
                    done, "OnClick");
    // Has to come before the camera button, which sends TakeScreenShot to the object returned
    // here.
    GameObject& photographer = BuildPhotoDialog(scene);
    AddGardenButton(ui,
                    {.name = "ButtonCamera",
                     .emoji = kCamera,
                     .position = {370.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonPurple,
                     .anchor = {0.0f, 1.0f}},
                    photographer, "TakeScreenShot");
    // Depends on BuildPhotoDialog having put a ScreenShot on the photographer.
    BuildPictureSaved(canvas, *photographer.GetComponent<ScreenShot>());
    done.GetComponent<DecorationDone>()->celebration = &BuildGardenCheer(canvas);
    BuildLevelPopUps(scene, toMap, restart);
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
