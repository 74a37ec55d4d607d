/*
 * Gives minigame scenes a night lamp, the corner buttons with bar and celebration, and small
 * helpers for placing objects and showing pictures. PlaceObject makes the object and ShowPicture
 * puts an image on it, with the sprite coming from SceneSprite or from an emoji; BuildNightLamp
 * chains all of them. BuildMinigameCorners stores what it builds in the controller it is given, so
 * the controller must exist first.
 */
#include "babysitter/scenes/minigame_scene_kit.h"

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/items/item_action.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/progress_bar.h"
#include "babysitter/scenes/frame_builders.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

constexpr const char* kHomeEmoji = "\xF0\x9F\x8F\xA0";          // 🏠
constexpr const char* kNextEmoji = "\xE2\x96\xB6\xEF\xB8\x8F";  // ▶️
constexpr const char* kBulbEmoji = "\xF0\x9F\x92\xA1";          // 💡

engine::Picture LampGlow() {
    engine::ShapeStyle glow;
    glow.fill = engine::palette::kLemon.WithAlpha(0.45f);
    return engine::Circle(400, glow);
}

// "On" fades the glow in over 0.2 s, while "Off" has a single key at zero and so darkens it at
// once. There are no transitions: the lamp stays in a state until code plays the other.
engine::AnimatorControllerPtr LampController() {
    engine::AnimatorController::Builder b("Lamp");
    b.State("Off", 0.2f).Child("Glow").Alpha(0.0f, 0.0f);
    b.State("On", 0.2f).Child("Glow").Alpha(0.0f, 0.0f).Alpha(0.2f, 1.0f);
    b.Default("Off");
    return b.Build();
}

}  // namespace

// The animator sits on "Lamp", the parent of both parts, because it addresses "Glow" as a child.
// The 420 wide glow reaches far beyond the 200 wide bulb, so it is left untouchable and a tap
// counts on the bulb alone. To switch the light from the returned bulb, go to its parent.
engine::GameObject& BuildNightLamp(engine::GameObject& canvas, engine::Vec2 position) {
    engine::Engine& engine = canvas.engine();
    engine::GameObject& lamp = PlaceObject(canvas, "Lamp", position, {200.0f, 200.0f});
    engine::GameObject& glow = PlaceObject(lamp, "Glow", {}, {420.0f, 420.0f});
    ShowPicture(glow, SceneSprite(engine, "BabySitter/LampGlow", LampGlow));
    engine::GameObject& handle = PlaceObject(lamp, "LampHandle", {}, {200.0f, 200.0f});
    ShowPicture(handle, BabyEmoji(engine, kBulbEmoji, 200), true);
    lamp.AddComponent<engine::Animator>(LampController());
    auto& item = handle.AddComponent<ItemAction>();
    item.gamePhaseState = "LampHandle";
    item.bClickForAction = true;
    return handle;
}

// Home and Next send their operations to `camera`, so pass the object whose components handle
// "ButtonHomeClicked" and "ButtonNextClicked".
void BuildMinigameCorners(engine::GameObject& canvas, engine::GameObject& camera,
                          MinigameController& controller) {
    namespace palette = engine::palette;
    controller.progressBar = engine::Ref<ProgressBar>(BuildProgressBar(canvas));
    controller.ButtonHome =
        engine::Ref<engine::GameObject>(AddBabyButton(canvas, camera,
                                                      {.name = "ButtonHome",
                                                       .emoji = kHomeEmoji,
                                                       .position = {140.0f, -130.0f},
                                                       .operation = "ButtonHomeClicked"},
                                                      palette::kButtonOrange));
    engine::GameObject& next = AddBabyButton(canvas, camera,
                                             {.name = "ButtonNext",
                                              .emoji = kNextEmoji,
                                              .position = {-200.0f, 190.0f},
                                              .anchor = {1.0f, 0.0f},
                                              .size = {300.0f, 280.0f},
                                              .operation = "ButtonNextClicked"},
                                             palette::kButtonGreen);
    next.AddComponent<engine::Animator>(
        engine::LoopController(engine::PulseState("Pulse", 0.9f, 1.12f)));
    controller.ButtonNext = engine::Ref<engine::GameObject>(next);
    controller.psLevelCompleted = engine::Ref<engine::GameObject>(BuildCelebration(canvas));
}

// `path` alone identifies the picture. Once it is registered, a later call with another `make`
// still gets the first drawing, so two different pictures need two paths.
engine::SpritePtr SceneSprite(engine::Engine& engine, const std::string& path,
                              const std::function<engine::Picture()>& make) {
    engine::SpriteLibrary& library = BabySprites(engine);
    if (!library.Has(path)) {
        engine::RegisterPicture(library, path, make);
    }
    return library.Get(path);
}

// Both anchor and pivot are centred, so {0, 0} puts the object right in the middle of its parent.
engine::GameObject& PlaceObject(engine::GameObject& parent, const std::string& name,
                                engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

// Each call adds an Image, so call it once per object and use the returned image for later
// changes. The sprite fills the object's whole box here, as no aspect setting is made.
engine::Image& ShowPicture(engine::GameObject& object, engine::SpritePtr sprite, bool touchable) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = touchable;
    return image;
}

}  // namespace BabySitter
