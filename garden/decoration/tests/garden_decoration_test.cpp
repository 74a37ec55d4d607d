// Decoration gardens: slots cycle through their pictures by taps, the row of choices is stored
// under "GD" + level and shown again when the garden is reopened.
#include <gtest/gtest.h>

#include <string>

#include "garden/decoration/change_decoration.h"
#include "garden/scenes/level_design.h"
#include "garden/tests/garden_test_world.h"
#include "platform/testing/world.h"

namespace {

using CleaningGarden::ChangeDecoration;
using engine::testing::World;
using garden_testing::Manager;

constexpr const char* kButtons = "Canvas/GardenDecoration/AnimationHolder/Body/UI/ChangeButtons/";

// Opens decoration level `level` the way the map does: through the level set-up on scene load.
bool OpenDecoration(World& world, int level) {
    // The map comes first because the manager is configured there. Level type and number must be
    // set before the garden loads, and RegisterOnSceneLoaded must run before that load too, or the
    // set-up would miss it.
    if (!world.LoadScene("CleaningGardenMap")) {
        return false;
    }
    Manager(world).levelType = CleaningGarden::LevelType::GardenDecoration;
    Manager(world).levelNumber = level;
    Manager(world).RegisterOnSceneLoaded();
    return world.LoadScene("GardenDecoration" + std::to_string(level));
}

// Takes the button's name, such as "ChangeTree", not the slot's "Tree". The garden must be open
// and have that slot, as the lookup is not checked.
ChangeDecoration& Slot(World& world, const std::string& name) {
    return *world.Find(kButtons + name)->GetComponent<ChangeDecoration>();
}

// The picture the garden shows in `slot`, as an index into its pictures.
int ShownPicture(World& world, const std::string& name) {
    // Finds the index by comparing the shown sprite with the slot's list; -1 means that the garden
    // shows something outside the list, or nothing.
    ChangeDecoration& slot = Slot(world, name);
    for (std::size_t i = 0; i < slot.images.size(); ++i) {
        if (slot.image->sprite == slot.images[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Starting from picture 3, five taps give 0, 1, 2, 3 and 0, which covers the wrap at both the
// first and the fourth tap.
TEST(GardenDecoration, TapsCycleASlotThroughItsPicturesAndStoreTheWholeRow) {
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(OpenDecoration(world, 1));
    EXPECT_EQ(ShownPicture(world, "ChangeFlowerBed"), 3) << "an undecorated garden shows the last";
    // Opening a garden must not store anything; the key appears with the first tap.
    EXPECT_FALSE(world.preferences().HasKey("GD1"));
    const int expected[] = {0, 1, 2, 3, 0};
    for (int shown : expected) {
        ASSERT_TRUE(world.Tap(std::string(kButtons) + "ChangeFlowerBed"));
        EXPECT_EQ(ShownPicture(world, "ChangeFlowerBed"), shown);
    }
    // Slots that were never tapped are written with the picture they show, hence the three 3s.
    EXPECT_EQ(world.preferences().GetString("GD1"), "0,3,3,3,");
}

TEST(GardenDecoration, LeavingADecoratedGardenCheersBeforeTheMap) {
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(OpenDecoration(world, 1));
    // Deliberately different from level number 1, so that the "2," expected below proves that the
    // map's number is the one recorded.
    Manager(world).mapLevelNumber = 2;
    ASSERT_TRUE(world.Tap(std::string(kButtons) + "ChangeFlowerBed"));
    ASSERT_TRUE(world.Tap("Canvas/GardenDecoration/AnimationHolder/Body/UI/ButtonDone"));
    // Well inside the 1.4 seconds of the cheer, so the garden has not been left yet.
    world.Step(0.3f);
    EXPECT_NE(world.Find("Canvas/GardenDone"), nullptr) << "the cheer shows";
    EXPECT_TRUE(world.log.Contains("SoundPlay"));
    world.Tap("Canvas/GardenDecoration/AnimationHolder/Body/UI/ButtonDone");  // again, mid-cheer
    // Brings the total to 2.8 seconds, past the end of the cheer. The single entry in "Finished"
    // also shows that the second tap did not record the garden twice.
    world.Step(2.5f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenMap");
    EXPECT_EQ(world.preferences().GetString("Finished"), "2,");
}

TEST(GardenDecoration, AReopenedGardenShowsTheSavedPicturesInEverySlot) {
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(OpenDecoration(world, 1));
    // Two taps take the tree from 3 over 0 to 1, a value that differs from the default and so can
    // only come from the stored row.
    world.Tap(std::string(kButtons) + "ChangeTree");
    world.Tap(std::string(kButtons) + "ChangeTree");
    ASSERT_TRUE(OpenDecoration(world, 1));
    EXPECT_EQ(ShownPicture(world, "ChangeTree"), 1);
    EXPECT_EQ(ShownPicture(world, "ChangeFlowerBed"), 3);
    EXPECT_TRUE(Manager(world).currentGDLevel.decorated);

    // Another garden keeps its own key.
    ASSERT_TRUE(OpenDecoration(world, 3));
    EXPECT_EQ(ShownPicture(world, "ChangeTree"), 3);
    world.Tap(std::string(kButtons) + "ChangeFriend");
    EXPECT_EQ(world.preferences().GetString("GD3"), "3,3,0,3,3,");
    EXPECT_EQ(world.preferences().GetString("GD1"), "3,1,3,3,");
}

// In the first case the digits 2, 1 and 0 fill the first three slots in turn; the letter and the
// separators take up no slot, and the pond, left without a digit, falls back to 3.
TEST(GardenDecoration, AStoredRowIsReadByItsDigitsAndNeverShowsAPictureThatIsNotThere) {
    const struct {
        const char* stored;
        int flowerBed, tree, friendSlot, pond;
    } cases[] = {
        {"2,x,1;0,", 2, 1, 0, 3},  // stray characters ignored
        {"1,", 1, 3, 3, 3},        // a short row: the rest show their last picture
        {"9,0,0,0,", 3, 0, 0, 0},  // a picture the slot lacks: its last one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new world for each case keeps one stored row from reaching the next.
        World world(garden_testing::GardenWorldOptions());
        world.preferences().SetString("GD2", c.stored);
        ASSERT_TRUE(OpenDecoration(world, 2));
        EXPECT_EQ(ShownPicture(world, "ChangeFlowerBed"), c.flowerBed);
        EXPECT_EQ(ShownPicture(world, "ChangeTree"), c.tree);
        EXPECT_EQ(ShownPicture(world, "ChangeFriend"), c.friendSlot);
        EXPECT_EQ(ShownPicture(world, "ChangePond"), c.pond);
    }
}

TEST(GardenDecoration, EveryGardenHasFourToSixSlotsOfAtLeastFourPictures) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        World world(garden_testing::GardenWorldOptions());
        ASSERT_TRUE(OpenDecoration(world, level));
        engine::GameObject* buttons = world.engine().FindWithTag(CleaningGarden::kChangeButtonsTag);
        ASSERT_NE(buttons, nullptr);
        const int slots = buttons->transform().childCount();
        EXPECT_GE(slots, 4);
        EXPECT_LE(slots, 6);
        EXPECT_EQ(slots, CleaningGarden::DecorationSlotCount(level));
        // The level data must hold one index per slot, or the saved row and the buttons would not
        // line up. Levels count from 1, the list from 0.
        EXPECT_EQ(static_cast<int>(
                      Manager(world).gardenDecorationLevels[level - 1].indexesOfSprites.size()),
                  slots);
        for (engine::Transform* child : buttons->transform().children()) {
            auto* slot = child->gameObject().GetComponent<ChangeDecoration>();
            ASSERT_NE(slot, nullptr);
            EXPECT_GE(slot->images.size(), 4u);
            EXPECT_LE(slot->images.size(), 10u) << "stored as one digit";
        }
    }
}

}  // namespace
