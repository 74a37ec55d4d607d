// The house tutorial in room 1: each lesson accepts only its own gesture, repeats itself after
// 5 s without success (never under the child's finger), keeps the clock still, and ends for good
// with "TUTORIAL" = 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "house/game_data.h"
#include "house/house_content.h"
#include "house/room/cleaning_tool.h"
#include "house/room/item.h"
#include "house/room/room_links.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "launcher/content.h"
#include "platform/render/screen.h"
#include "platform/testing/recording_mixer.h"
#include "platform/testing/world.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace {

// Passed to the world's constructor, so the scenes and content are registered before a test loads
// "Room".
void RegisterHouse(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    engine.scenes().Register(kHouseMapScene, BuildMapScene);
    engine.scenes().Register(kHouseRoomScene, BuildRoomScene);
    RegisterHouseRoomContent(engine);
    RegisterHouseMapContent(engine);
}

// Opens room 1 and plays it through pointer events. The helpers take world positions, so tests can
// aim straight at items, tools and anchors, and convert them on the way to the screen.
class TutorialTest : public ::testing::Test {
  public:
    TutorialTest() : world(RegisterHouse) {}

    void OpenRoom1() {
        // Chosen before the load, because the room scene is built during it.
        RoomScene::selectedRoom(world.engine()) = 1;
        ASSERT_TRUE(world.LoadScene("Room"));
        ASSERT_TRUE(Tutorial::Instance(world.engine()));
    }
    // Steps until the tutorial reaches `phase` (at most `seconds`).
    bool StepUntilPhase(int phase, float seconds = 12.0f) {
        // The phase is looked at before each frame, so a phase already reached costs no time; the
        // check after the loop covers the last frame.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (Tutorial::TutorialPhase(world.engine()) == phase) {
                return true;
            }
            world.StepFrames(1);
        }
        return Tutorial::TutorialPhase(world.engine()) == phase;
    }
    // Needs a room whose tutorial exists, which OpenRoom1 checks.
    Tutorial& Lessons() { return *Tutorial::Instance(world.engine()).Get(); }
    // An item sits as the first child of its anchor. Null for a missing or empty anchor, so a test
    // can assert on the result.
    engine::GameObject* FirstChild(engine::GameObject* object) {
        if (object == nullptr || object->transform().children().empty()) {
            return nullptr;
        }
        return &object->transform().children().front()->gameObject();
    }
    engine::Vec2 Design(engine::Vec2 worldPoint) {
        return world.engine().GetSystem<engine::Screen>().WorldToDesign(worldPoint);
    }
    // Sends one event and runs one frame, so the game handles it before the next one comes; a
    // series of calls therefore takes one frame each. The same pointer number 0 makes Down, Move
    // and Up one gesture.
    void Pointer(engine::PointerPhase phase, engine::Vec2 worldPoint) {
        engine::Engine& e = world.engine();
        const engine::Vec2 window =
            e.GetSystem<engine::Screen>().DesignToWindow(Design(worldPoint));
        e.GetSystem<engine::EventSystem>().PushPointer(phase, 0, window);
        world.StepFrames(1);
    }
    // Drags from `from` to `to`, then scrubs around `to` for `seconds` before letting go.
    void Scrub(engine::Vec2 from, engine::Vec2 to, float seconds) {
        Pointer(engine::PointerPhase::Down, from);
        // Twelve small moves, about 0.2 s, instead of one jump to the target.
        for (int i = 1; i <= 12; ++i) {
            Pointer(engine::PointerPhase::Move, engine::Vec2::Lerp(from, to, i / 12.0f));
        }
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            // Sways up to 0.2 units to either side, so the pointer keeps rubbing instead of
            // resting on the spot.
            Pointer(engine::PointerPhase::Move,
                    to + engine::Vec2{0.2f * std::sin(t * 20.0f), 0.0f});
        }
        Pointer(engine::PointerPhase::Up, to);
    }
    // The extra 0.3 s lets the game react to the drop before the test looks at the result.
    void Carry(engine::Vec2 from, engine::Vec2 to) {
        world.DragAt(Design(from), Design(to), 0.4f);
        world.Step(0.3f);
    }
    void TapAt(engine::Vec2 worldPoint) {
        world.TapAt(Design(worldPoint));
        world.Step(0.3f);
    }
    CleaningTool* Tool(int slot) {
        for (CleaningTool* tool : world.engine().FindObjectsOfType<CleaningTool>()) {
            if (tool->ToolNo == slot) {
                return tool;
            }
        }
        return nullptr;
    }
    // The open dirt item of tool slot 1 nearest to the lesson's end point.
    Item* LessonDirt() {
        const int layer = world.engine().layers().NameToLayer("Tool1Interact");
        Item* nearest = nullptr;
        float best = 1e9f;
        for (Item* item : world.engine().FindObjectsOfType<Item>()) {
            if (item->bTaskCompleted || item->gameObject().layer() != layer) {
                continue;
            }
            const float d = engine::Vec2::Distance(item->transform().position(),
                                                   Lessons().F1End->transform().position());
            if (d < best) {
                best = d;
                nearest = item;
            }
        }
        return nearest;
    }

    engine::testing::World world;
    // Declared after world because its initializer uses the world's engine, and members are
    // initialized in the order of declaration.
    engine::testing::RecordingMixer& mixer =
        engine::testing::RecordingMixer::Install(world.engine());
};

// Plays the tool lesson: rubs the lesson's dirt with the first tool once it is asked for.
void PlayToolLesson(TutorialTest& t);

TEST_F(TutorialTest, StartsInRoom1WithTheClockStill) {
    OpenRoom1();
    EXPECT_TRUE(Tutorial::bTutorial(world.engine()));
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 1);
    ASSERT_NE(world.Find("TutorialOverlay/Pointer"), nullptr);
    EXPECT_TRUE(StepUntilPhase(2));
    world.Step(4.0f);
    // The demonstration and 4 s more have passed, so a running clock would show less by now.
    EXPECT_EQ(GameData::TimeLeft(world.engine()), 285);
    EXPECT_FALSE(world.engine()
                     .FindIncludingInactive("BtnHint")
                     ->GetComponent<engine::Button>()
                     ->interactable);
    // Exactly one event so far; once the tutorial is over the list holds a second one.
    EXPECT_EQ(world.attribution().Tokens(), std::vector<std::string>{"f9gu3y"});
}

// Phase 1 shows the tool gesture and phase 2 waits for it. A tap, a carried item and another tool
// are tried in turn, and none may change its object or the phase.
TEST_F(TutorialTest, ToolLessonRefusesEverythingElseAndRepeatsWhenIdle) {
    OpenRoom1();
    ASSERT_TRUE(StepUntilPhase(2));
    engine::GameObject* tapItem = FirstChild(Lessons().F2Start.Get());
    engine::GameObject* dragItem = FirstChild(Lessons().F3Start.Get());
    ASSERT_NE(tapItem, nullptr);
    ASSERT_NE(dragItem, nullptr);
    TapAt(tapItem->transform().position());
    EXPECT_FALSE(tapItem->GetComponent<Item>()->bTaskCompleted);
    Carry(dragItem->transform().position(), Lessons().F3End->transform().position());
    // Still the first child of its start anchor, so the refused carry has not taken it from its
    // place.
    EXPECT_EQ(FirstChild(Lessons().F3Start.Get()), dragItem);
    EXPECT_FALSE(dragItem->GetComponent<Item>()->bTaskCompleted);
    const engine::Vec2 sponge = Tool(3)->transform().position();
    Carry(sponge, sponge + engine::Vec2{-3.0f, 0.0f});
    EXPECT_EQ(Tool(3)->transform().position(), sponge);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 2);

    // Holding the tool away from the dirt keeps the lesson waiting.
    const engine::Vec2 duster = Tool(1)->transform().position();
    // Six seconds are longer than the 5 s wait, so this fails if the wait runs on while the tool
    // is held.
    Scrub(duster, duster + engine::Vec2{-2.0f, -1.0f}, 6.0f);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 2);
    // The wait counts from letting go: after 4.5 s the lesson is still waiting, and one second
    // more, 5.5 s in all, brings the demonstration back.
    world.Step(4.5f);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 2);
    world.Step(1.0f);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 1);
    EXPECT_TRUE(StepUntilPhase(2));
}

// Phase 4 waits for the tap. Another item and the tool of the lesson before are refused first,
// then the right item is tapped.
TEST_F(TutorialTest, TapLessonAcceptsOnlyItsItem) {
    OpenRoom1();
    PlayToolLesson(*this);
    ASSERT_TRUE(StepUntilPhase(4));
    engine::GameObject* other = FirstChild(world.Find("ImageBG/Room1/A25"));  // LampShade_A
    ASSERT_NE(other, nullptr);
    TapAt(other->transform().position());
    EXPECT_FALSE(other->GetComponent<Item>()->bTaskCompleted);
    const engine::Vec2 duster = Tool(1)->transform().position();
    // Rubs dirt that is still open for 1.5 s, as long as in the tool lesson, so only the
    // tutorial's refusal keeps the tool at home.
    Scrub(duster, LessonDirt()->transform().position(), 1.5f);
    EXPECT_EQ(Tool(1)->transform().position(), duster);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 4);

    engine::GameObject* item = FirstChild(Lessons().F2Start.Get());
    TapAt(item->transform().position());
    // The tap moves the lesson to phase 5, which passes to the drag demonstration, phase 6,
    // without further input.
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 5);
    EXPECT_TRUE(StepUntilPhase(6, 2.0f));
}

TEST_F(TutorialTest, DragLessonRepeatsAfterAMissAndTheTutorialEndsForGood) {
    OpenRoom1();
    PlayToolLesson(*this);
    ASSERT_TRUE(StepUntilPhase(4));
    TapAt(FirstChild(Lessons().F2Start.Get())->transform().position());
    // Passes through the demonstration in phase 6; phase 7 waits for the child's own drag.
    ASSERT_TRUE(StepUntilPhase(7));

    engine::GameObject* item = FirstChild(Lessons().F3Start.Get());
    ASSERT_NE(item, nullptr);
    engine::GameObject* picture =
        FirstChild(world.Find("ImageBG/Room1/A15"));  // Picture1 turns when tapped
    ASSERT_NE(picture, nullptr);
    TapAt(picture->transform().position());
    EXPECT_FALSE(picture->GetComponent<Item>()->bTaskCompleted);
    const engine::Vec2 duster = Tool(1)->transform().position();
    Scrub(duster, duster + engine::Vec2{-3.0f, 0.0f}, 0.5f);
    EXPECT_EQ(Tool(1)->transform().position(), duster);
    // Forgets the sounds of the earlier refusals, so the error sound counted below belongs to the
    // missed drop.
    mixer.Clear();
    Carry(item->transform().position(), item->transform().position() + engine::Vec2{3.0f, 2.0f});
    world.Step(0.5f);
    EXPECT_GE(mixer.Count("sfx/error"), 1);
    EXPECT_EQ(FirstChild(Lessons().F3Start.Get()), item);
    // The local position is relative to the start anchor, so a length near zero means the item is
    // back in its place.
    EXPECT_LT(item->transform().localPosition().Length(), 0.01f);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 7);
    // After the miss the lesson waits its 5 s and shows the gesture again; 5.5 s leaves a little
    // room for that.
    EXPECT_TRUE(StepUntilPhase(6, 5.5f));
    ASSERT_TRUE(StepUntilPhase(7));

    Carry(item->transform().position(), Lessons().F3End->transform().position());
    world.Step(2.0f);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 100);
    EXPECT_FALSE(Tutorial::bTutorial(world.engine()));
    // The stored mark is checked beside the running state, because it is what a later room start
    // reads.
    EXPECT_EQ(world.preferences().GetInt("TUTORIAL", 0), 1);
    EXPECT_TRUE(world.Find("BtnHint")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(world.attribution().Tokens(), (std::vector<std::string>{"f9gu3y", "e2hs6v"}));
    // With the tutorial over the clock must run again: 2 s later less time is left.
    const int time = GameData::TimeLeft(world.engine());
    world.Step(2.0f);
    EXPECT_LT(GameData::TimeLeft(world.engine()), time);

    // A fresh load of the same room must heed the stored mark and come up without the lessons or
    // their overlay.
    ASSERT_TRUE(world.LoadScene("Room"));
    world.Step(1.0f);
    EXPECT_FALSE(Tutorial::bTutorial(world.engine()));
    EXPECT_EQ(world.Find("TutorialOverlay"), nullptr);
}

// A child who grabs the item while the pointer is still showing the way is the one to follow: the
// showing stops, nothing restarts under the finger, and the drag counts.
TEST_F(TutorialTest, DragLessonTakesTheChildsDragWhileItIsShown) {
    OpenRoom1();
    PlayToolLesson(*this);
    ASSERT_TRUE(StepUntilPhase(4));
    TapAt(FirstChild(Lessons().F2Start.Get())->transform().position());
    ASSERT_TRUE(StepUntilPhase(6));
    // Late enough for the pointer to be under way with the item; the assertion after it makes sure
    // the showing has not ended.
    world.Step(4.5f);  // the pointer is carrying the item to its place
    ASSERT_EQ(Tutorial::TutorialPhase(world.engine()), 6);
    engine::GameObject* item = FirstChild(Lessons().F3Start.Get());
    ASSERT_NE(item, nullptr);

    const engine::Vec2 grabbed = item->transform().position();
    Pointer(engine::PointerPhase::Down, grabbed);
    const engine::Vec2 held = grabbed + engine::Vec2{0.3f, -0.3f};
    for (int i = 1; i <= 12; ++i) {
        Pointer(engine::PointerPhase::Move, engine::Vec2::Lerp(grabbed, held, i / 12.0f));
    }
    // Grabbing the item goes from showing to waiting at once, without the demonstration playing to
    // its end.
    EXPECT_TRUE(item->GetComponent<Item>()->bDrag);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 7);
    // Held still for longer than the lesson waits: it stays with the finger.
    for (float t = 0.0f; t < 7.0f; t += 1.0f / 60.0f) {
        Pointer(engine::PointerPhase::Move, held);
    }
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 7);
    EXPECT_LT(engine::Vec2::Distance(item->transform().position(), held), 0.5f);

    const engine::Vec2 place = Lessons().F3End->transform().position();
    // Goes on with the same press: no new Down is sent, so the long hold and the final move are
    // one drag.
    for (int i = 1; i <= 12; ++i) {
        Pointer(engine::PointerPhase::Move, engine::Vec2::Lerp(held, place, i / 12.0f));
    }
    Pointer(engine::PointerPhase::Up, place);
    world.Step(2.0f);
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 100);
    EXPECT_EQ(world.preferences().GetInt("TUTORIAL", 0), 1);
}

// The mark is stored only at the end, so leaving in phase 4 keeps nothing: the stored value stays
// 0 and the reload begins at phase 1.
TEST_F(TutorialTest, LeavingHalfWayStartsAgainFromTheFirstLesson) {
    OpenRoom1();
    PlayToolLesson(*this);
    ASSERT_TRUE(StepUntilPhase(4));
    ASSERT_TRUE(world.LoadScene("Room"));
    EXPECT_EQ(Tutorial::TutorialPhase(world.engine()), 1);
    EXPECT_EQ(world.preferences().GetInt("TUTORIAL", 0), 0);
}

// A failed ASSERT leaves only this function, not the test that called it; the callers go on to
// assert phase 4, which stops them if the lesson was not done.
void PlayToolLesson(TutorialTest& t) {
    ASSERT_TRUE(t.StepUntilPhase(2));
    t.world.Step(0.8f);  // the tool glides home from the demonstration
    Item* dirt = t.LessonDirt();
    ASSERT_NE(dirt, nullptr);
    // The tool's position is read after the glide, because the press has to land on the tool where
    // it rests.
    t.Scrub(t.Tool(1)->transform().position(), dirt->transform().position(), 1.5f);
    EXPECT_EQ(Tutorial::TutorialPhase(t.world.engine()), 3);
}

}  // namespace
