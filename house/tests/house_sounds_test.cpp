/*
 * Checks the sounds of the house from three sides. Each house name is registered in a fresh engine
 * and its clip examined alone; the recipes of house and hub are synthesized directly and compared
 * pair by pair; and the content registration of a room must by itself fill the clip slots listed
 * in the last test.
 */
#include "house/scenes/sounds.h"

#include <gtest/gtest.h>

#include <set>

#include "house/house_content.h"
#include "kit/scenes/sounds.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/testing/sound_checks.h"

namespace {

class HouseSound : public ::testing::TestWithParam<std::string> {};

TEST_P(HouseSound, IsAShortAudibleEffectRegisteredUnderItsName) {
    engine::Engine engine(1);
    RegisterHouseSounds(engine);
    const engine::AudioClipPtr clip = engine::ClipLibrary::Of(engine).Get("sfx/" + GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "sfx/" + GetParam());
    // The check answers with a text, so a failure prints what is wrong with the clip; an empty
    // text means no problem.
    EXPECT_EQ(engine::testing::EffectProblem(*clip), "");
}

INSTANTIATE_TEST_SUITE_P(House, HouseSound, ::testing::ValuesIn(HouseSoundNames()),
                         [](const auto& info) { return info.param; });

TEST(HouseSounds, EverySoundOfTheHouseAndTheHubIsItsOwn) {
    std::vector<std::string> names;
    std::vector<std::vector<double>> prints;
    for (const std::string& name : HubSoundNames()) {
        names.push_back(name);
        prints.push_back(
            engine::testing::SoundFingerprint(engine::Synthesize(*HubSoundRecipe(name))));
    }
    // Appended after the hub's, with names and prints growing together, so prints[i] belongs to
    // names[i].
    for (const std::string& name : HouseSoundNames()) {
        names.push_back(name);
        prints.push_back(
            engine::testing::SoundFingerprint(engine::Synthesize(*HouseSoundRecipe(name))));
    }
    // A set drops repeats, so the two sizes differ as soon as one name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "a name in both tables";
    // Starting j at i + 1 compares a pair once and no sound with itself: three sounds give 0-1,
    // 0-2 and 1-2.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_GT(engine::testing::FingerprintDistance(prints[i], prints[j]), 1.0)
                << names[i] << " vs " << names[j];
        }
    }
}

TEST(HouseSounds, RoomContentBringsTheSoundsTheRoomNamesAndTheTemplates) {
    engine::Engine engine(1);
    RegisterHouseRoomContent(engine);
    engine::ClipLibrary& clips = engine::ClipLibrary::Of(engine);
    for (const char* slot : {"sfx/cheer", "sfx/star", "sfx/click", "sfx/error", "sfx/success",
                             "sfx/popup_show", "music/frere_jacques"}) {
        EXPECT_TRUE(clips.Get(slot)) << slot;
    }
}

}  // namespace
