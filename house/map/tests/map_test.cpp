// The house map: room buttons locked and clean as the stored keys say, choosing a room, the
// other games, the sound switch and leaving for the hub only after the child confirms.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "house/game_data.h"
#include "house/house_content.h"
#include "house/map/scenes/map_art.h"
#include "house/room/items_data.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "kit/game_session.h"
#include "launcher/content.h"
#include "platform/core/engine.h"
#include "platform/testing/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

// Room() appends the number and the part, so room 3 and "on" give "Canvas/House/Rooms/Room3/on".
constexpr const char* kRooms = "Canvas/House/Rooms/Room";
constexpr const char* kSure = "PopUps/PopUpAreYouSure";

// The world is constructed with this function, so the scenes that the tests travel between are
// registered before a test body runs.
void RegisterHouse(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    engine.scenes().Register(kHouseMapScene, BuildMapScene);
    engine.scenes().Register(kHouseRoomScene, BuildRoomScene);
    RegisterHouseRoomContent(engine);
    RegisterHouseMapContent(engine);
    // Stands in for the garden game's entry scene.
    engine.scenes().Register("CleaningGardenSplash",
                             [](engine::Engine& e) { e.CreateObject("Main Camera"); });
}

class MapTest : public ::testing::Test {
  protected:
    MapTest() : world(RegisterHouse) {}
    // This returns void because ASSERT_TRUE needs a void function. Tests store their preferences
    // before calling it, so that the map is built from them.
    void OpenMap() {
        ASSERT_TRUE(world.LoadScene("Map"));
        world.Step(0.6f);
    }
    std::string Room(int room, const char* part) {
        return kRooms + std::to_string(room) + "/" + part;
    }
    std::string Scene() { return world.engine().scenes().ActiveSceneName(); }
    // A part counts as shown when Find returns it. The checks on the "off" marks and on closed
    // pop-ups rest on this.
    bool Shown(const std::string& path) { return world.Find(path) != nullptr; }

    engine::testing::World world;
};

// One set of stored keys with the look it must produce. Both arrays are indexed by room - 1.
struct LookCase {
    const char* name;
    int tutorial;
    std::vector<std::pair<int, int>> levels;  // room, stored "Level_" value
    std::array<bool, 8> locked;
    std::array<bool, 8> clean;

    // GoogleTest prints a failing parameter through this, so the report shows the case name and
    // not the raw bytes of the struct.
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class MapLookTest : public MapTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MapLookTest, ButtonsShowTheStoredProgress) {
    const LookCase& c = GetParam();
    world.preferences().SetInt("TUTORIAL", c.tutorial);
    for (const auto& [room, value] : c.levels) {
        world.preferences().SetInt(GameData::LevelKey(room), value);
    }
    OpenMap();
    for (int room = 1; room <= 8; ++room) {
        const std::size_t k = static_cast<std::size_t>(room - 1);
        SCOPED_TRACE("room " + std::to_string(room));
        // The "off" part is present just while the room is locked. The "on" part must be there in
        // both states and only changes whether it can be pressed.
        EXPECT_EQ(Shown(Room(room, "off")), c.locked[k]);
        engine::GameObject* on = world.Find(Room(room, "on"));
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->GetComponent<engine::Button>()->interactable, !c.locked[k]);
        EXPECT_EQ(on->GetComponent<engine::Image>()->sprite,
                  c.clean[k] ? CleanRoomSprite(world.engine(), room)
                             : DirtyRoomSprite(world.engine(), room));
    }
    // The other games open with the tutorial alone, so the rooms' levels play no part in what is
    // expected here.
    for (const char* game : {"Garden", "Baby", "Aquarium"}) {
        EXPECT_EQ(Shown(std::string("Canvas/OtherGames/") + game + "/off"), c.tutorial == 0)
            << game;
    }
    EXPECT_EQ(Shown("Canvas/TutorialHand"), c.tutorial == 0);
}

// The empty braces make all eight entries false.
constexpr std::array<bool, 8> kNone{};
constexpr std::array<bool, 8> kAllButFirst{false, true, true, true, true, true, true, true};

// "CleanMarksWaitForTheTutorial" stores room 1 as clean but still expects it dirty, because the
// tutorial key is 0. "OnlyOneMeansClean" shows that 2, 0 and -1 all leave a room dirty.
// "TwoRoomsClean" lists five flags and the other three default to false; rooms 2 and 5 sit at
// indexes 1 and 4. The last argument turns case names into test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    StoredKeys, MapLookTest,
    ::testing::Values(
        LookCase{"FirstVisit", 0, {}, kAllButFirst, kNone},
        LookCase{"CleanMarksWaitForTheTutorial", 0, {{1, 1}}, kAllButFirst, kNone},
        LookCase{"TutorialDone", 1, {}, kNone, kNone},
        LookCase{"TwoRoomsClean", 1, {{2, 1}, {5, 1}}, kNone, {false, true, false, false, true}},
        LookCase{"OnlyOneMeansClean", 1, {{3, 2}, {4, 0}, {6, -1}}, kNone, kNone},
        LookCase{"AllClean",
                 1,
                 {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
                 kNone,
                 {true, true, true, true, true, true, true, true}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(MapTest, BeforeTheTutorialOnlyRoom1Opens) {
    OpenMap();
    // The tap must land even though the room is locked, so its result tells nothing about whether
    // the button reacted. The scene check does that.
    ASSERT_TRUE(world.Tap(Room(3, "on")));
    // This wait is longer than the 0.6 s in which room 1 loads below, so a late load of room 3
    // would be noticed.
    world.Step(1.0f);
    EXPECT_EQ(Scene(), "Map");
    ASSERT_TRUE(world.Tap(Room(1, "on")));
    world.Step(0.6f);
    EXPECT_EQ(Scene(), "Room");
    EXPECT_EQ(RoomScene::selectedRoom(world.engine()), 1);
}

TEST_F(MapTest, ChosenRoomLoadsEvenWithAnotherRoomCached) {
    world.preferences().SetInt("TUTORIAL", 1);
    // Room 2's items are prepared first, to prove that the room chosen by the tap wins over the
    // one already loaded.
    ItemsData::Init(world.engine(), 2);
    OpenMap();
    ASSERT_TRUE(world.Tap(Room(4, "on")));
    world.Step(0.2f);
    EXPECT_EQ(Scene(), "Map");  // the load waits 0.3 s behind the blocker
    // This makes 0.6 s since the tap, past the 0.3 s wait.
    world.Step(0.4f);
    EXPECT_EQ(Scene(), "Room");
    EXPECT_EQ(RoomScene::selectedRoom(world.engine()), 4);
    EXPECT_EQ(GameData::CurrentLevel(world.engine()), 4);
    EXPECT_NE(world.Find("ImageBG/Room4"), nullptr);
}

TEST_F(MapTest, BackButtonAsksBeforeLeaving) {
    // Any value but 1 would do: it must survive the answer No and become 1 once the child has
    // really left.
    GameData::LastLevel(world.engine()) = 5;
    OpenMap();
    ASSERT_TRUE(world.Tap("Canvas/ButtonBack"));
    world.Step(0.6f);
    ASSERT_TRUE(Shown(kSure));
    ASSERT_TRUE(world.Tap(std::string(kSure) + "/AnimationHolder/Body/ButtonsHolder/ButtonNo"));
    world.Step(2.0f);
    EXPECT_FALSE(Shown(kSure));
    EXPECT_EQ(Scene(), "Map");
    EXPECT_EQ(GameData::LastLevel(world.engine()), 5);

    ASSERT_TRUE(world.Tap("Canvas/ButtonBack"));
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap(std::string(kSure) + "/AnimationHolder/Body/ButtonsHolder/ButtonYes"));
    // The map is still up 0.5 s after Yes, and the hub must have replaced it by 1.1 s.
    world.Step(0.5f);
    EXPECT_EQ(Scene(), "Map");
    world.Step(0.6f);
    EXPECT_EQ(Scene(), "MainScene");
    EXPECT_EQ(GameData::LastLevel(world.engine()), 1);
}

TEST_F(MapTest, BackKeyClosesTheOpenPopUpFirstThenLeaves) {
    OpenMap();
    ASSERT_TRUE(world.Tap("Canvas/ButtonBack"));
    world.Step(0.6f);
    ASSERT_TRUE(Shown(kSure));
    world.Back();
    world.Step(1.0f);
    EXPECT_FALSE(Shown(kSure));
    EXPECT_EQ(Scene(), "Map");

    // With the second stepped above, 3 s have passed since the first press, so the next one is
    // accepted.
    world.Step(2.0f);  // the back key rests 2 s after each press
    world.Back();
    // No question is asked this time: the key leaves by itself, with the same timing as the Yes
    // button, still on the map at 0.5 s and gone by 1.1 s.
    world.Step(0.5f);
    EXPECT_EQ(Scene(), "Map");
    world.Step(0.6f);
    EXPECT_EQ(Scene(), "MainScene");
}

TEST_F(MapTest, SoundButtonSwitchesAndStores) {
    OpenMap();
    // The icon is looked up anew on each call, so the comparison sees the sprite of that moment.
    auto icon = [&] {
        return world.Find("Canvas/ButtonSound/Icon")->GetComponent<engine::Image>()->sprite;
    };
    const engine::SpritePtr on = icon();
    ASSERT_TRUE(world.Tap("Canvas/ButtonSound"));
    // The fallback of 1 is the opposite of the expected 0, so a key that was never stored fails
    // the test. The check for 1 below uses 0 for the same reason.
    EXPECT_EQ(world.preferences().GetInt("SoundOn", 1), 0);
    EXPECT_NE(icon(), on);
    ASSERT_TRUE(world.Tap("Canvas/ButtonSound"));
    EXPECT_EQ(world.preferences().GetInt("SoundOn", 0), 1);
    EXPECT_EQ(icon(), on);
}

TEST_F(MapTest, OtherGameLeavesTheHouseGame) {
    // Without this the Garden button would be locked, as the look test expects for a first visit.
    world.preferences().SetInt("TUTORIAL", 1);
    OpenMap();
    // The sound manager must exist first, or finding none after the switch would prove nothing.
    ASSERT_NE(GameObjectOf(world.engine(), GameKind::House, GameRole::SoundManager), nullptr);
    ASSERT_TRUE(world.Tap("Canvas/OtherGames/Garden/on"));
    world.Step(0.3f);
    EXPECT_EQ(Scene(), "CleaningGardenSplash");
    EXPECT_EQ(GameObjectOf(world.engine(), GameKind::House, GameRole::SoundManager), nullptr);
}

// No tutorial key is stored here, so this pop-up has to work on a first visit too.
TEST_F(MapTest, MoreGamesPopUpOpensAndCloses) {
    OpenMap();
    ASSERT_TRUE(world.Tap("Canvas/ButtonMoreGames"));
    world.Step(0.6f);
    ASSERT_TRUE(Shown("PopUps/PopUpCrossPromotion"));
    ASSERT_TRUE(
        world.Tap("PopUps/PopUpCrossPromotion/AnimationHolder/Body/ButtonsHolder/ButtonClose"));
    world.Step(0.6f);
    EXPECT_FALSE(Shown("PopUps/PopUpCrossPromotion"));
}

}  // namespace
