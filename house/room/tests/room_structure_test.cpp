// The room's scene as built: one tutorial, one canvas whose menu manager opens and closes the
// room's pop-ups, the cheer of a won room, the end event of a room that is left or lost, and two
// engines in one process that play rooms without touching each other's state.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

#include "house/room/items_data.h"
#include "house/room/tests/room_fixture.h"
#include "kit/menu.h"
#include "kit/menu_manager.h"
#include "platform/anim/animator.h"
#include "platform/app/scene_dump.h"
#include "platform/ui/canvas_group.h"

namespace {

// Every object of the dump (depth first) for which `match` holds.
int CountObjects(const nlohmann::json& objects,
                 const std::function<bool(const nlohmann::json&)>& match) {
    int count = 0;
    for (const nlohmann::json& object : objects) {
        count += match(object) ? 1 : 0;
        // An object is tested and then searched, so a match inside another match counts as well.
        // The const json operator[] needs the key to exist, so a leaf must be dumped with an empty
        // "children" list rather than none.
        count += CountObjects(object["children"], match);
    }
    return count;
}

bool HasComponent(const nlohmann::json& object, const std::string& type) {
    for (const nlohmann::json& component : object["components"]) {
        if (component == type) {
            return true;
        }
    }
    return false;
}

bool Blocking(engine::testing::World& world, const char* path) {
    // Find passes over hidden objects, so a blocker that is absent or inactive reads as not
    // blocking. One that is found must carry a CanvasGroup, as that pointer is used unchecked.
    engine::GameObject* blocker = world.Find(path);
    return blocker != nullptr && blocker->GetComponent<engine::CanvasGroup>()->blocksRaycasts;
}

TEST_F(RoomFixture, TheDumpShowsOneTutorialAndOneCanvasWithTheMenuManager) {
    world.preferences().SetInt("TUTORIAL", 0);  // the first visit, when the tutorial runs
    Open(1);
    const nlohmann::json dump = nlohmann::json::parse(engine::DumpSceneJson(world.engine()));
    const nlohmann::json& objects = dump["objects"];
    EXPECT_EQ(CountObjects(objects, [](const auto& o) { return HasComponent(o, "Tutorial"); }), 1);
    EXPECT_EQ(CountObjects(objects, [](const auto& o) { return o["name"] == "TutorialOverlay"; }),
              1);
    EXPECT_EQ(CountObjects(objects,
                           [](const auto& o) {
                               return o["name"] == "Canvas" && HasComponent(o, "MenuManager");
                           }),
              1);
    // With the count before it, this shows that the single manager is the one on the canvas;
    // another one elsewhere would make this 2.
    EXPECT_EQ(CountObjects(objects, [](const auto& o) { return HasComponent(o, "MenuManager"); }),
              1);
    // Every pop-up of the room is a template pop-up on that canvas.
    for (const char* popUp :
         {"PopUpPause", "PopUpLevelCompleted", "PopUpLevelFailed", "PopUpWatchVideoForTime",
          "PopUpVideoNotAvailable", "PopUpCrossPromotion"}) {
        // The pop-ups are still closed here, and a plain Find would not see them.
        engine::GameObject* object =
            world.engine().FindIncludingInactive(std::string("Canvas/PopUps/") + popUp);
        ASSERT_NE(object, nullptr) << popUp;
        EXPECT_NE(object->GetComponent<Menu>(), nullptr) << popUp;
    }
}

TEST_F(RoomFixture, PausePopUpOpensAndClosesThroughTheMenuManager) {
    Open(1);
    mixer.Clear();
    ASSERT_TRUE(world.Tap("Canvas/BtnPause"));
    engine::GameObject* pause = world.Find("Canvas/PopUps/PopUpPause");
    ASSERT_NE(pause, nullptr);
    auto* animator = pause->GetComponent<engine::Animator>();
    EXPECT_EQ(MenuManager::activeMenu(world.engine()), "PopUpPause");
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_TRUE(Blocking(world, "Canvas/BlockAll"));  // while it animates
    world.Step(0.5f);
    EXPECT_FALSE(Blocking(world, "Canvas/BlockAll"));
    EXPECT_TRUE(world.log.Contains("Menu opened"));
    EXPECT_EQ(mixer.Count("sfx/popup_show"), 1);
    EXPECT_TRUE(PopUpIsOpen(world.engine()));

    world.Step(3.0f);  // the room's own blocker stays up for a moment after a pop-up opens
    // Drops the opening sound, so that the counts below are about closing alone.
    mixer.Clear();
    ASSERT_TRUE(world.Tap("PopUpPause/AnimationHolder/Body/ButtonsHolder/ButtonResume"));
    // The state and the active menu change on the tap itself, before time is stepped. Closing
    // hides the object and does not destroy it, so `animator` is still usable.
    EXPECT_EQ(animator->currentStateName(), "Close");
    EXPECT_TRUE(MenuManager::activeMenu(world.engine()).empty());
    world.Step(0.3f);
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpPause"), nullptr);  // hidden when closed
    EXPECT_EQ(mixer.Count("sfx/popup_show"), 0);                 // the close sound waits 0.4 s
    // 0.3 + 0.2 = 0.5 s since the tap, past the 0.4 s that the sound waits.
    world.Step(0.2f);
    EXPECT_EQ(mixer.Count("sfx/popup_show"), 1);
    EXPECT_TRUE(world.log.Contains("Menu closed"));
}

TEST_F(RoomFixture, AWonRoomCheers) {
    Open(1);
    // Reports as many tasks as the room counts, without touching its items; the last report wins
    // the room.
    for (int task = 0; task < GameData::TotalTasks(world.engine()); ++task) {
        Room().TaskCompleted({0.0f, 0.0f});
    }
    world.StepFrames(2);
    EXPECT_NE(world.Find("Canvas/CheersPanel"), nullptr);
    EXPECT_EQ(mixer.Count("sfx/cheer"), 1);
}

TEST_F(RoomFixture, SoundOffSilencesTheCheer) {
    Open(1);
    SetSoundOn(world.engine(), false);
    for (int task = 0; task < GameData::TotalTasks(world.engine()); ++task) {
        Room().TaskCompleted({0.0f, 0.0f});
    }
    world.StepFrames(2);
    EXPECT_EQ(mixer.Count("sfx/cheer"), 0);
}

// The end event of a room that is not won: its six parameters say "UnFinished", sent once.
void ExpectUnfinishedEnd(engine::testing::World& world, int room, int completed) {
    const std::string end = "Level" + std::to_string(room) + "End";
    int ends = 0;
    for (const engine::AnalyticsEvent& event : world.analytics().Events()) {
        if (event.name != end) {
            continue;
        }
        ++ends;
        // Guards the indexing below. A failed ASSERT leaves this helper only, so the calling test
        // still runs on.
        ASSERT_EQ(event.parameters.size(), 6u);
        // The expected value is built in the parameter's own type, which takes text as well as
        // numbers. That is why `completed` is widened to 64 bits below: the kind of value has to
        // match too.
        EXPECT_EQ(event.parameters[1].value, (decltype(event.parameters[1].value){"UnFinished"}));
        EXPECT_EQ(event.parameters[2].value,
                  (decltype(event.parameters[2].value){std::int64_t{completed}}));
    }
    EXPECT_EQ(ends, 1);
    // A second event goes with the first: room 2 sends both "Level2End" and "Level2UnFinished",
    // once each.
    const auto names = world.analytics().EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Level" + std::to_string(room) + "UnFinished"),
              1);
}

TEST_F(RoomFixture, LosingARoomSendsItsUnfinishedEnd) {
    Open(2);
    Room().TaskCompleted({0.0f, 0.0f});
    // One second left and 1.5 s stepped, so the clock runs out inside this step.
    GameData::TimeLeft(world.engine()) = 1;
    world.Step(1.5f);
    ASSERT_NE(world.Find("PopUpLevelFailed"), nullptr);
    ExpectUnfinishedEnd(world, 2, 1);
    // Replaying from the lost pop-up does not end the room a second time.
    world.Step(3.0f);
    ASSERT_TRUE(world.Tap("PopUpLevelFailed/AnimationHolder/Body/ButtonsHolder/ButtonReplay"));
    world.Step(0.5f);
    // The log still holds the events from before the replay, so a count of 1 means that nothing
    // was added.
    ExpectUnfinishedEnd(world, 2, 1);
}

TEST_F(RoomFixture, LeavingARoomForTheMapSendsItsUnfinishedEnd) {
    Open(3);
    // No frame is stepped afterwards: the events must go out within the click itself, with 0 tasks
    // done.
    Room().btnHomeClick();
    ExpectUnfinishedEnd(world, 3, 0);
}

// Handed to a World to fill its engine. The builder makes the scene and the content call supplies
// the sprites and templates it uses, so both come before the scene is loaded.
void RegisterRoom(engine::Engine& engine) {
    engine.scenes().Register(kHouseRoomScene, BuildRoomScene);
    RegisterHouseRoomContent(engine);
}

TEST(TwoEngines, PlayRoomsIndependently) {
    engine::testing::World first({.registerContent = RegisterRoom});
    engine::testing::World second({.registerContent = RegisterRoom});
    for (engine::testing::World* world : {&first, &second}) {
        world->preferences().SetInt("TUTORIAL", 1);
    }
    // selectedRoom gives a reference into the state of the engine passed in. It is set before
    // loading, because the scene is built for the room selected at that time.
    RoomScene::selectedRoom(first.engine()) = 2;
    RoomScene::selectedRoom(second.engine()) = 5;
    ASSERT_TRUE(first.LoadScene("Room"));
    ASSERT_TRUE(second.LoadScene("Room"));
    first.Step(2.1f);
    second.Step(2.1f);
    EXPECT_EQ(GameData::CurrentLevel(first.engine()), 2);
    EXPECT_EQ(GameData::CurrentLevel(second.engine()), 5);
    // Addresses are compared: the active room has to be the table itself, not an equal copy.
    EXPECT_EQ(&ItemsData::ActiveRoom(first.engine()), ItemsData::Room(2));
    EXPECT_EQ(&ItemsData::ActiveRoom(second.engine()), ItemsData::Room(5));

    RoomScene::Current(first.engine())->TaskCompleted({0.0f, 0.0f});
    RoomScene::Current(first.engine())->btnPauseClick();
    // What was done to the first engine must show there and not in the second; a static shared by
    // both would make these pairs equal.
    EXPECT_EQ(GameData::CompletedTasks(first.engine()), 1);
    EXPECT_EQ(GameData::CompletedTasks(second.engine()), 0);
    EXPECT_TRUE(RoomScene::bPause(first.engine()));
    EXPECT_FALSE(RoomScene::bPause(second.engine()));
    EXPECT_EQ(MenuManager::activeMenu(first.engine()), "PopUpPause");
    EXPECT_TRUE(MenuManager::activeMenu(second.engine()).empty());

    // The second room's clock runs while the first stands paused.
    const int firstTime = GameData::TimeLeft(first.engine());
    const int secondTime = GameData::TimeLeft(second.engine());
    first.Step(2.0f);
    second.Step(2.0f);
    EXPECT_EQ(GameData::TimeLeft(first.engine()), firstTime);
    EXPECT_LT(GameData::TimeLeft(second.engine()), secondTime);
}

}  // namespace
