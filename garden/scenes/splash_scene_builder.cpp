/*
 * Builds the splash scene in code. The shared base supplies camera and canvas, GardenSplash goes
 * on the camera, and emoji pictures decorate the canvas above a progress bar made of two nested
 * images. FinishGardenScene is called last, when the whole object tree is in place.
 */
#include "garden/garden_splash.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CleaningGarden {

namespace {
constexpr const char* kSunflower = "\xF0\x9F\x8C\xBB";  // 🌻
constexpr const char* kBee = "\xF0\x9F\x90\x9D";        // 🐝
constexpr const char* kTulip = "\xF0\x9F\x8C\xB7";      // 🌷
constexpr const char* kSprout = "\xF0\x9F\x8C\xB1";     // 🌱
}  // namespace

void BuildGardenSplashScene(engine::Engine& engine) {
    GardenScene scene =
        BuildGardenSceneBase(engine, {engine::palette::kSky, engine::palette::kGrass});
    scene.camera->AddComponent<GardenSplash>();
    engine::GameObject& canvas = *scene.canvas;
    // The sunflower and the bee get a motion helper, while the tulip and the sprout stay as
    // placed.
    AddPulse(AddEmoji(canvas, "Sunflower", kSunflower, {0.0f, 130.0f}, 480.0f), 1.2f, 1.06f);
    engine::GameObject& bee = AddEmoji(canvas, "Bee", kBee, {-360.0f, 260.0f}, 190.0f);
    AddBounce(bee, 1.0f, 22.0f);
    AddEmoji(canvas, "Tulip", kTulip, {360.0f, 40.0f}, 240.0f);
    AddEmoji(canvas, "Sprout", kSprout, {-330.0f, -20.0f}, 200.0f);

    engine::GameObject& frame =
        engine::CreateUIObject(engine, "ProgressFrame", &canvas.transform());
    frame.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -340.0f},
                                                     {1000.0f, 110.0f});
    auto& frameImage = frame.AddComponent<engine::Image>();
    frameImage.sprite = ProgressFrameSprite(engine);
    frameImage.raycastTarget = false;
    engine::GameObject& bar = engine::CreateUIObject(engine, "ProgressBar", &frame.transform());
    // The bar is a child of the frame, so it moves with it. The sizes leave an even rim: (1000 -
    // 968) / 2 = 16 at the sides and (110 - 78) / 2 = 16 above and below.
    bar.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                   {968.0f, 78.0f});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.sprite = ProgressFillSprite(engine);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty; progress shows by raising fillAmount, not by resizing the bar.
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
