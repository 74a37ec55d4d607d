/*
 * Builds the leafy wipe shown between two screens. A staggered grid of 28 leaf images hangs under
 * one parent object, and a single animator slides that parent in from the left, so the leaves need
 * no animation of their own. TransitionScene sits on the camera, and the base is built with its
 * screen view turned off.
 */
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/transition_scene.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CleaningGarden {

namespace {

constexpr const char* kLeaves[] = {"\xF0\x9F\x8D\x83", "\xF0\x9F\x8C\xBF", "\xF0\x9F\x8D\x80"};
constexpr float kWipeSeconds = 0.45f;

// The leaves sweep from the left edge over the whole screen while the next scene is chosen.
engine::AnimatorControllerPtr LeafyWipe() {
    // The start offset must hide even the rightmost leaf. Its centre is at 1050 and its right edge
    // at 1200; shifted by -2300 that edge is at -1100, beyond the left edge (-960) of the
    // 1920-wide wipe area.
    return engine::AnimatorController::Builder("GardenLeafyWipe")
        .State("Wipe", kWipeSeconds)
        .Relative()
        .Position(0.0f, {-2300.0f, 0.0f})
        .Position(kWipeSeconds, {0.0f, 0.0f}, engine::Ease::OutQuad)
        .Default("Wipe")
        .Build();
}

}  // namespace

void BuildGardenTransitionScene(engine::Engine& engine) {
    // A wipe between two screens is not a screen of its own.
    GardenScene scene = BuildGardenSceneBase(engine, {.top = engine::palette::kGrass,
                                                      .bottom = engine::palette::kGrassDark,
                                                      .screenView = false});
    scene.camera->AddComponent<TransitionScene>();
    engine::GameObject& wipe = engine::CreateUIObject(engine, "Leaves", &scene.canvas->transform());
    wipe.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                    {1920.0f, 1080.0f});
    wipe.AddComponent<engine::Animator>(LeafyWipe());
    int index = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column, ++index) {
            engine::GameObject& leaf = engine::CreateUIObject(engine, "Leaf", &wipe.transform());
            // Odd rows shift right by half a leaf, so that the columns don't line up: row 0 runs
            // from -900 to 900, row 1 from -750 to 1050. Rows are 270 apart and leaves 300 high,
            // so neighbouring rows overlap by 30.
            const float x = -900.0f + static_cast<float>(column) * 300.0f + (row % 2) * 150.0f;
            const float y = 400.0f - static_cast<float>(row) * 270.0f;
            leaf.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y},
                                                            {300.0f, 300.0f});
            auto& image = leaf.AddComponent<engine::Image>();
            // The index runs on across rows. As 7 is not a multiple of 3, rows 0, 1 and 2 begin
            // with pictures 0, 1 and 2, and row 3 (index 21) begins with 0 again.
            image.sprite = GardenEmoji(engine, kLeaves[index % 3], 256);
            image.raycastTarget = false;
        }
    }
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
