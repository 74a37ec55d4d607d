/*
 * Connects the baby-sitter game to the engine through plain global functions. The scene builders
 * pass the engine on to the builder of the same scene in the BabySitter namespace.
 * RegisterBabySitterScenes puts those wrappers into the engine's scene list by name, while
 * RegisterBabySitterContent supplies the art, sounds, menu templates and bots. Neither
 * registration calls the other, so a caller that needs both must call both.
 */
#include "babysitter/babysitter_content.h"

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/bathing/scenes/minigame2_scene.h"
#include "babysitter/bot.h"
#include "babysitter/diaper/scenes/minigame4_scene.h"
#include "babysitter/dressing/scenes/minigame1_scene.h"
#include "babysitter/feeding/scenes/minigame5a_scene.h"
#include "babysitter/feeding/scenes/minigame5b_scene.h"
#include "babysitter/items/scenes/top_menu_templates.h"
#include "babysitter/mosquitoes/scenes/minigame7_scene.h"
#include "babysitter/music/scenes/minigame8_scene.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/sounds.h"
#include "babysitter/selection/scenes/selection_scene_builder.h"
#include "babysitter/sleeping/scenes/minigame3_scene.h"
#include "babysitter/toys/scenes/minigame6_scene.h"
#include "kit/scene_names.h"
#include "platform/audio/audio_clip.h"
#include "platform/bot/autoplay.h"

void BuildBabySitterSplashScene(engine::Engine& engine) {
    // The BabySitter:: prefix is essential here: without it the name would mean this global
    // function, which would call itself without end. The transition and home wrappers below depend
    // on it in the same way.
    BabySitter::BuildBabySitterSplashScene(engine);
}
void BuildBabySitterSelectScene(engine::Engine& engine) {
    BabySitter::BuildSelectMinigameScene(engine);
}
void BuildBabySitterTransitionScene(engine::Engine& engine) {
    BabySitter::BuildBabySitterTransitionScene(engine);
}
void BuildBabySitterHomeScene(engine::Engine& engine) {
    BabySitter::BuildBabySitterHomeScene(engine);
}
void BuildBabySitterMinigame1Scene(engine::Engine& engine) {
    BabySitter::BuildMiniGame1Scene(engine);
}
void BuildBabySitterMinigame2Scene(engine::Engine& engine) {
    BabySitter::BuildMinigame2Scene(engine);
}
void BuildBabySitterMinigame3Scene(engine::Engine& engine) {
    BabySitter::BuildMinigame3Scene(engine);
}
void BuildBabySitterMinigame4Scene(engine::Engine& engine) {
    BabySitter::BuildMinigame4Scene(engine);
}
// Minigame 5 is split into two scenes, 5A and 5B, each with its own builder and name, so eight
// minigames make nine scenes.
void BuildBabySitterMinigame5AScene(engine::Engine& engine) {
    BabySitter::BuildMinigame5AScene(engine);
}
void BuildBabySitterMinigame5BScene(engine::Engine& engine) {
    BabySitter::BuildMinigame5BScene(engine);
}
void BuildBabySitterMinigame6Scene(engine::Engine& engine) {
    BabySitter::BuildMinigame6Scene(engine);
}
void BuildBabySitterMinigame7Scene(engine::Engine& engine) {
    BabySitter::BuildMinigame7Scene(engine);
}
void BuildBabySitterMinigame8Scene(engine::Engine& engine) {
    BabySitter::BuildMinigame8Scene(engine);
}

void RegisterBabySitterContent(engine::Engine& engine) {
    BabySitter::RegisterBabySitterArt(BabySitter::BabySprites(engine));
    BabySitter::RegisterBabySitterSounds(engine::ClipLibrary::Of(engine));
    BabySitter::RegisterTopMenuTemplates(engine);
    // The same bot is registered under two names, "babysitter" here and "baby" below. Each factory
    // call makes a new bot, so no state passes from one run to the next.
    engine.GetSystem<engine::AutoplayRegistry>().Register(
        "babysitter", [] { return std::make_unique<BabySitter::BabySitterBot>(); });
    engine.GetSystem<engine::AutoplayRegistry>().Register(
        "baby", [] { return std::make_unique<BabySitter::BabySitterBot>(); });
}

// A new scene needs a row here as well as its wrapper and its name constant, or it cannot be
// loaded by name in an engine set up through this function.
void RegisterBabySitterScenes(engine::Engine& engine) {
    const struct {
        const char* name;
        void (*build)(engine::Engine&);
    } scenes[] = {
        {kBabySitterEntryScene, BuildBabySitterSplashScene},
        {kBabySitterSelectScene, BuildBabySitterSelectScene},
        {kBabySitterTransitionScene, BuildBabySitterTransitionScene},
        {kBabySitterHomeScene, BuildBabySitterHomeScene},
        {kBabySitterMinigame1Scene, BuildBabySitterMinigame1Scene},
        {kBabySitterMinigame2Scene, BuildBabySitterMinigame2Scene},
        {kBabySitterMinigame3Scene, BuildBabySitterMinigame3Scene},
        {kBabySitterMinigame4Scene, BuildBabySitterMinigame4Scene},
        {kBabySitterMinigame5AScene, BuildBabySitterMinigame5AScene},
        {kBabySitterMinigame5BScene, BuildBabySitterMinigame5BScene},
        {kBabySitterMinigame6Scene, BuildBabySitterMinigame6Scene},
        {kBabySitterMinigame7Scene, BuildBabySitterMinigame7Scene},
        {kBabySitterMinigame8Scene, BuildBabySitterMinigame8Scene},
    };
    // Only the name and the function pointer are handed over; no builder is called here.
    for (const auto& scene : scenes) {
        engine.scenes().Register(scene.name, scene.build);
    }
}
