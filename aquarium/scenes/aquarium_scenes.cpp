/*
 * Builds the aquarium's splash scene and its main menu scene from the shared kit plus a few
 * decorations defined here. The splash scene is a plain canvas with looping animations and no
 * buttons, and its SplashScene component sits on the camera. The main scene follows the kit's
 * order of canvas, content and finishing layers, and its buttons send named operations to the
 * canvas. Both scenes make sure the session objects exist, so either can be the first one opened.
 */
#include "aquarium/scenes/aquarium_scenes.h"

#include "aquarium/scenes/aquarium_art.h"
#include "aquarium/scenes/aquarium_scene_kit.h"
#include "aquarium/splash_scene.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Aquarium {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

// A bubble that rises from the bottom to the top of the screen again and again.
void AddRisingBubble(GameObject& canvas, const std::string& name, float x, float size,
                     float seconds, float delay) {
    // The lane stays fixed on the bottom edge at x, and the bubble moves inside it, so the
    // animation can use the same local positions for every bubble.
    GameObject& lane = engine::CreateUIObject(canvas.engine(), name, &canvas.transform());
    lane.GetComponent<engine::RectTransform>()->Set({0.0f, 0.0f}, {0.5f, 0.5f}, {x, 0.0f},
                                                    {size, size});
    GameObject& bubble = AddEmoji(lane, "Bubble", glyph::kBubbles, {0.0f, 0.0f}, size);
    // The delay is part of the loop and so repeats on each round. With seconds 3.2 and delay 1.1,
    // the bubble waits at -200, below the bottom edge, until 1.1 s, then rises to 1300 while
    // drifting 30 sideways, and starts over at 4.3 s.
    bubble.AddComponent<engine::Animator>(
        engine::AnimatorController::Builder("RisingBubble")
            .State("Rise", seconds + delay, true)
            .Position(0.0f, {0.0f, -200.0f})
            .Position(delay, {0.0f, -200.0f})
            .Position(seconds + delay, {30.0f, 1300.0f}, engine::Ease::InOutSine)
            .Build());
}

// A fish that wiggles as if waving hello.
void AddWavingFish(GameObject& canvas, const std::string& name, const char* emoji, Vec2 position,
                   float size) {
    GameObject& holder = AddEmoji(canvas, name, emoji, position, size);
    // The last key repeats the first angle, -10, so the loop closes without a jump. Only the
    // rotation is animated, which leaves the position given by the caller alone.
    holder.AddComponent<engine::Animator>(engine::AnimatorController::Builder("WavingFish")
                                              .State("Wave", 1.2f, true)
                                              .Rotation(0.0f, -10.0f, engine::Ease::InOutSine)
                                              .Rotation(0.6f, 12.0f, engine::Ease::InOutSine)
                                              .Rotation(1.2f, -10.0f)
                                              .Build());
}

// The anchors span the whole bottom edge, so a width delta of 0 means full canvas width, and the
// bottom pivot makes the 170 units of height grow upwards. The shell is placed from the left
// corner and the plant from the right one, so they keep their distance from the sides at any
// width.
void AddSandFloor(GameObject& canvas) {
    GameObject& sand = engine::CreateUIObject(canvas.engine(), "Sand", &canvas.transform());
    auto* rect = sand.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, 170.0f});
    auto& image = sand.AddComponent<engine::Image>();
    image.sprite = GradientSprite(canvas.engine(), palette::kSand, Color::Hex(0xD9B26F));
    image.raycastTarget = false;
    AddEmoji(sand, "Shell", glyph::kShell, {260.0f, 90.0f}, 110.0f, {0.0f, 0.0f});
    AddEmoji(sand, "Plant", glyph::kPlant, {-240.0f, 120.0f}, 170.0f, {1.0f, 0.0f});
}

// The scene name travels as the argument of the operation sent to the canvas. A null badge leaves
// the button with its main emoji alone.
void AddModeButton(GameObject& canvas, const std::string& name, const char* emoji, float x,
                   Color face, const char* scene, const char* badge = nullptr) {
    GameObject& button =
        AddPictureButton(canvas, name, emoji, {x, -40.0f}, {460.0f, 460.0f}, face, canvas,
                         "LoadSceneAndShowTransitionScreen", std::string(scene));
    if (badge != nullptr) {
        // The badge hangs on the "Icon" child that AddPictureButton creates, so it moves with the
        // picture.
        GameObject& icon = RequireChild(button, "Icon");
        AddEmoji(icon, "Badge", badge, {70.0f, 60.0f}, 150.0f);
    }
    // Derives the pulse value from the position so that neighbouring buttons differ: x of -560, 0
    // and 560 give 1.36, 1.5 and 1.64.
    AddPulse(button, 1.5f + x / 4000.0f, 1.04f);
}

}  // namespace

void BuildAquariumSplashScene(engine::Engine& engine) {
    GameObject& camera = BuildMainCamera(engine, palette::kWaterDeep);
    camera.AddComponent<SplashScene>();
    EnsureAquariumSession(engine);
    // Uses empty template parts and skips FinishAquariumCanvas, so this scene gets neither the
    // aquarium's pop-ups nor its transition screen.
    GameObject& canvas = BuildTemplateCanvas(engine, {}, {});
    AddBackground(canvas, palette::kWaterLight, palette::kWaterDeep);
    AddSandFloor(canvas);
    const struct {
        // Here x counts from the left edge of the canvas. Varied times and delays keep the bubbles
        // from rising in step.
        float x, size, seconds, delay;
    } bubbles[] = {{220, 90, 4.0f, 0.0f},  {520, 60, 3.2f, 1.1f},   {860, 110, 4.6f, 0.4f},
                   {1180, 70, 3.6f, 1.8f}, {1480, 100, 4.2f, 0.8f}, {1740, 64, 3.4f, 2.2f}};
    int index = 0;
    for (const auto& bubble : bubbles) {
        AddRisingBubble(canvas, "BubbleLane" + std::to_string(index++), bubble.x, bubble.size,
                        bubble.seconds, bubble.delay);
    }
    AddWavingFish(canvas, "Fish", glyph::kTropicalFish, {0.0f, 60.0f}, 560.0f);
    AddWavingFish(canvas, "FriendLeft", glyph::kOctopus, {-620.0f, -160.0f}, 280.0f);
    AddWavingFish(canvas, "FriendRight", glyph::kBlowfish, {620.0f, -140.0f}, 260.0f);
}

// FinishAquariumCanvas must stay last so that its layers come after the buttons, and it must be
// passed true because the settings button opens a pop-up that is built only then.
void BuildAquariumMainScene(engine::Engine& engine) {
    AddSceneAnalytics(BuildMainCamera(engine, palette::kWaterDeep), false);
    GameObject& canvas = BuildAquariumCanvas(engine);
    AddSandFloor(canvas);
    AddModeButton(canvas, "ButtonCleaning", glyph::kSponge, -560.0f, palette::kButtonGreen,
                  kAquariumCleaningScene, glyph::kBubbles);
    AddModeButton(canvas, "ButtonDecoration", glyph::kCastle, 0.0f, palette::kButtonOrange,
                  kAquariumDecorationScene, glyph::kSparkles);
    AddModeButton(canvas, "ButtonDoctor", glyph::kTropicalFish, 560.0f, palette::kPink,
                  kAquariumDoctorScene, glyph::kBandage);
    AddCoinCounter(canvas);
    // One click on this button sends both BackToHub and ActionHomeClick to the canvas.
    RequestInterstitialOnHome(AddCornerButton(canvas, "ButtonHome", glyph::kHome, "BackToHub", ""),
                              canvas);
    // The button stores only the pop-up's path, which is why it can be created before the pop-up
    // itself.
    AddPictureButton(canvas, "ButtonSettings", glyph::kGear, {140.0f, 130.0f}, {200.0f, 190.0f},
                     palette::kButtonBlue, canvas, "ShowPopUpMenu",
                     std::string("PopUps/PopUpSettings"), {0.0f, 0.0f});
    FinishAquariumCanvas(canvas, true);
}

}  // namespace Aquarium
