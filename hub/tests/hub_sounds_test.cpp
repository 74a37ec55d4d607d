/*
 * Checks the sounds the hub registers, first as clips in the library and then as wired into the
 * template's sound manager. The library tests need only a bare engine and RegisterHubSounds; the
 * slot test loads a whole scene, because the manager is created by the scene builder.
 */
#include "kit/scenes/sounds.h"

#include <gtest/gtest.h>

#include "hub/tests/hub_test_scenes.h"
#include "kit/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/testing/sound_checks.h"
#include "platform/testing/world.h"

namespace {

class HubSound : public ::testing::TestWithParam<std::string> {};

TEST_P(HubSound, IsAShortAudibleEffectRegisteredUnderItsName) {
    engine::Engine engine(1);
    RegisterHubSounds(engine);
    const engine::AudioClipPtr clip = engine::ClipLibrary::Of(engine).Get("sfx/" + GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "sfx/" + GetParam());
    // EffectProblem answers with a description, so an empty string means the clip passed and a
    // failure prints its reason.
    EXPECT_EQ(engine::testing::EffectProblem(*clip), "");
}

// Each sound name becomes a test name, and GoogleTest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Hub, HubSound, ::testing::ValuesIn(HubSoundNames()),
                         [](const auto& info) { return info.param; });

TEST(HubSounds, EverySlotOfTheTemplateSoundManagerHasAClip) {
    engine::testing::World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("Plain"));
    SoundManager* manager = SoundManager::Instance(world.engine());
    ASSERT_NE(manager, nullptr);
    int slots = 0;
    for (engine::Transform* child : manager->transform().children()) {
        auto* source = child->gameObject().GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr) << child->gameObject().name();
        EXPECT_TRUE(source->clip) << child->gameObject().name() << " has no clip";
        ++slots;
    }
    // Guards the loop above: with no children it would check nothing and still pass.
    EXPECT_GE(slots, 8);
}

TEST(HubSounds, TunesRegisterAsMusicAndUnknownNamesHaveNoRecipe) {
    engine::Engine engine(1);
    RegisterHubSounds(engine);
    for (const std::string& tune : engine::TuneNames()) {
        EXPECT_TRUE(engine::ClipLibrary::Of(engine).Has("music/" + tune)) << tune;
    }
    // Has only asks about the name; fetching one tune also proves that a clip comes back under its
    // full name.
    const engine::AudioClipPtr twinkle = engine::ClipLibrary::Of(engine).Get("music/twinkle");
    ASSERT_TRUE(twinkle);
    EXPECT_EQ(twinkle->name, "music/twinkle");
    EXPECT_FALSE(HubSoundRecipe("no_such_sound").has_value());
}

}  // namespace
