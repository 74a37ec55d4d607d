/*
 * Drives the engine's scene table and loading, object lookup, templates and transform hierarchy
 * through their public calls, with a fresh engine for each test. A scene request is only noted
 * when made and is carried out by the next Frame, so the tests ask, step one frame and then look
 * for the root object that the scene's builder creates. Refusals are checked by their result and,
 * in several tests, by the line they leave in a captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

using engine::Engine;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// Registers without numbers, so they follow the order of the list: Splash 0, MainScene 1, Room 2.
// The builder captures the name pointer by value, which stays valid after the loop because it
// points to a string literal.
void RegisterThreeScenes(Engine& engine) {
    for (const char* name : {"Splash", "MainScene", "Room"}) {
        engine.scenes().Register(name,
                                 [name](Engine& e) { e.CreateObject(std::string(name) + "Root"); });
    }
}

TEST(Scenes, LoadIsAppliedAtTheStartOfTheNextFrame) {
    Engine engine;
    RegisterThreeScenes(engine);
    ASSERT_TRUE(engine.scenes().LoadScene("MainScene"));
    // The request alone changes nothing: the unnamed starting scene is still the active one until
    // Frame runs.
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Untitled");
    engine.Frame(kFrame);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainScene");
    EXPECT_EQ(engine.scenes().ActiveSceneBuildIndex(), 1);
    EXPECT_NE(engine.Find("MainSceneRoot"), nullptr);
}

TEST(Scenes, TheLaterOfTwoLoadsInOneFrameWins) {
    Engine engine;
    RegisterThreeScenes(engine);
    engine.scenes().LoadScene("Room");
    // Index 1 is MainScene. It replaces the waiting request for Room, whose builder therefore does
    // not run at all.
    engine.scenes().LoadScene(1);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainScene");
    EXPECT_EQ(engine.Find("RoomRoot"), nullptr);
}

TEST(Scenes, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    Engine engine;
    RegisterThreeScenes(engine);
    engine.scenes().LoadScene("Splash");
    engine.Frame(kFrame);
    // Both requests are made before the loop body starts, one by unknown name and one by a number
    // beyond the registered 0 to 2.
    for (const auto& result :
         {engine.scenes().LoadScene("Nowhere"), engine.scenes().LoadScene(7)}) {
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
    }
    engine.Frame(kFrame);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Splash");
    EXPECT_NE(engine.Find("SplashRoot"), nullptr);
}

TEST(Scenes, APreparationRunsWhenTheSceneIsAskedForBeforeItIsBuilt) {
    Engine engine;
    RegisterThreeScenes(engine);
    std::vector<std::string> steps;
    // Tells from the presence of RoomRoot whether it was called before or after the scene was
    // built.
    const auto prepare = [&] {
        steps.push_back(engine.Find("RoomRoot") != nullptr ? "prepared after building"
                                                           : "prepared before building");
    };
    EXPECT_TRUE(engine.scenes().PrepareWith("Room", prepare));
    EXPECT_FALSE(engine.scenes().PrepareWith("Nowhere", prepare));
    engine.scenes().LoadScene("MainScene");
    EXPECT_TRUE(steps.empty()) << "only the prepared scene runs it";
    engine.scenes().LoadScene("Room");
    // The preparation ran inside LoadScene itself, with no frame in between.
    EXPECT_EQ(steps, std::vector<std::string>{"prepared before building"});
    engine.Frame(kFrame);
    EXPECT_NE(engine.Find("RoomRoot"), nullptr);
    // A scene registered again keeps its preparation, and every request runs it.
    engine.scenes().Register("Room", 2, [](Engine& e) { e.CreateObject("RoomRoot"); });
    // Asking by number runs the preparation as well. RoomRoot from the first load still stands, so
    // the second entry reads differently from the first, and only the count is checked.
    engine.scenes().LoadScene(2);
    EXPECT_EQ(steps.size(), 2u);
}

TEST(Scenes, AWrittenTableKeepsItsNumbersAndLeavesTheGapsFree) {
    Engine engine;
    const auto build = [](Engine& e) { e.CreateObject("Built"); };
    ASSERT_TRUE(engine.scenes().RegisterTable(
        {{"Splash", 0, build}, {"MainScene", 1, build}, {"Room", 12, build}}));
    EXPECT_EQ(engine.scenes().IndexOf("Room"), 12);
    // An unused number gives an empty name, and loading it is refused like an unknown scene.
    EXPECT_EQ(engine.scenes().NameAt(5), "");
    EXPECT_FALSE(engine.scenes().LoadScene(5).ok);
    // A scene without a number goes after the highest one in use, 12 + 1 = 13, and not into the
    // gap between 1 and 12.
    EXPECT_EQ(engine.scenes().Register("Extra", build), 13);
    ASSERT_TRUE(engine.scenes().LoadScene(12));
    engine.Frame(kFrame);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Room");
}

// Each row breaks one rule against a table of Splash 0 and MainScene 1. The table is built anew
// for each case, so a row cannot be refused because of an earlier one.
TEST(Scenes, TableMistakesAreRefusedWithALogLine) {
    struct Case {
        const char* what;
        engine::SceneTableRow row;
    };
    const std::vector<Case> cases = {
        {"number taken by another scene", {"Other", 1, {}}},
        {"name already at another number", {"Splash", 4, {}}},
        {"negative number", {"Lost", -1, {}}},
        {"empty name", {"", 6, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        engine.scenes().RegisterTable({{"Splash", 0, {}}, {"MainScene", 1, {}}});
        // Capturing starts after the valid table is registered, so the line found below comes from
        // the refused row.
        engine::Log::Capture log;
        EXPECT_FALSE(engine.scenes().Register(c.row.name, c.row.buildIndex, c.row.builder));
        EXPECT_TRUE(log.Contains("Scene table:"));
        // A refusal leaves both existing entries as they were.
        EXPECT_EQ(engine.scenes().NameAt(0), "Splash");
        EXPECT_EQ(engine.scenes().NameAt(1), "MainScene");
    }
}

TEST(Scenes, SurvivorsLastAcrossTwoLoadsOthersGo) {
    Engine engine;
    RegisterThreeScenes(engine);
    engine.scenes().LoadScene("Splash");
    engine.Frame(kFrame);
    // Created after Splash has loaded, so both objects belong to a scene that the next load
    // replaces. Only the parent is marked to survive, and the child has to follow it.
    GameObject& keeper = engine.CreateObject("Keeper");
    engine.CreateObject("KeeperChild", &keeper.transform());
    engine.DontDestroyOnLoad(keeper);
    // A Ref tests false once its object is gone, where a plain pointer would be left dangling.
    engine::Ref<GameObject> splashRoot(engine.Find("SplashRoot"));
    for (const char* next : {"MainScene", "Room"}) {
        engine.scenes().LoadScene(next);
        engine.Frame(kFrame);
    }
    EXPECT_FALSE(splashRoot);
    EXPECT_NE(engine.Find("Keeper/KeeperChild"), nullptr);
    EXPECT_EQ(engine.Find("MainSceneRoot"), nullptr);
    EXPECT_NE(engine.Find("RoomRoot"), nullptr);
}

TEST(Scenes, NotifiesLoadedAndActiveChanged) {
    Engine engine;
    RegisterThreeScenes(engine);
    std::vector<std::string> events;
    auto loaded = engine.scenes().sceneLoaded.Connect(
        [&](engine::Scene& s) { events.push_back("loaded " + s.name()); });
    auto changed =
        engine.scenes().activeSceneChanged.Connect([&](engine::Scene& from, engine::Scene& to) {
            events.push_back(from.name() + "->" + to.name());
        });
    engine.scenes().LoadScene("Room");
    engine.Frame(kFrame);
    // The change of active scene is announced before the load, and each event is expected exactly
    // once.
    EXPECT_EQ(events, (std::vector<std::string>{"Untitled->Room", "loaded Room"}));
    auto operation = engine.scenes().LoadSceneAsync("Splash").operation;
    ASSERT_TRUE(operation);
    // The operation object is handed out at once but completes only when the frame applies the
    // load.
    EXPECT_FALSE(operation->isDone);
    engine.Frame(kFrame);
    EXPECT_TRUE(operation->isDone);
}

TEST(Finding, ByNamePathTagAndTypeSkippingInactiveAndDestroyed) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("Canvas");
    GameObject& panel = engine.CreateObject("Panel", &canvas.transform());
    GameObject& button = engine.CreateObject("Button", &panel.transform());
    button.SetTag("Player");
    EXPECT_EQ(engine.Find("Button"), &button);
    EXPECT_EQ(engine.Find("Canvas/Panel/Button"), &button);
    EXPECT_EQ(engine.Find("/Canvas/Panel"), &panel);
    // A leading slash ties the path to the roots, and Panel lies under Canvas. A bare name, as in
    // the first lookup, matches at any depth.
    EXPECT_EQ(engine.Find("/Panel"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Player"), &button);
    // Searched from a transform, the path starts at its children, so Canvas itself is not part of
    // it.
    EXPECT_EQ(canvas.transform().Find("Panel/Button"), &button.transform());

    panel.SetActive(false);
    // Button itself was not switched off; its inactive parent is enough to hide it from Find.
    EXPECT_EQ(engine.Find("Button"), nullptr);
    EXPECT_EQ(engine.FindIncludingInactive("Canvas/Panel/Button"), &button);
    panel.SetActive(true);
    // No frame runs after this, so a destroyed object and its children must drop out of both kinds
    // of lookup at once.
    engine.Destroy(&panel);
    EXPECT_EQ(engine.Find("Button"), nullptr);
    EXPECT_EQ(engine.FindIncludingInactive("Button"), nullptr);
}

TEST(Templates, InstantiateBuildsAFreshCopyOrLogsAMissingPath) {
    Engine engine;
    engine.templates().Register("Items/Room1/Cup", [](GameObject& root) {
        root.engine().CreateObject("Handle", &root.transform());
    });
    // The builder receives a root that already exists and adds its parts. The root is named after
    // the last part of the path, here Cup.
    GameObject* first = engine.Instantiate("Items/Room1/Cup", engine::Vec2{2, 3});
    GameObject* second = engine.Instantiate("Items/Room1/Cup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Cup");
    EXPECT_EQ(first->transform().position(), (engine::Vec2{2, 3}));
    EXPECT_NE(first->transform().Find("Handle"), nullptr);

    engine::Log::Capture log;
    EXPECT_EQ(engine.Instantiate("Items/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Template not found: Items/Nothing"));
}

TEST(Transform, WorldPlacementThroughParentsAndReparenting) {
    Engine engine;
    GameObject& parent = engine.CreateObject("P");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2});
    GameObject& child = engine.CreateObject("C", &parent.transform());
    child.transform().SetLocalPosition({1, 0});
    // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved
    // by (10, 0), which gives (10, 2).
    EXPECT_NEAR(child.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(child.transform().position().y, 2, 1e-4);
    EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-4);

    // Keeping the world placement turns (10, 2) and 90 degrees into the child's local values, as
    // it now has no parent.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().y, 2, 1e-4);
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
    // Without keeping the place, the local values stay and the world ones change. Local y remains
    // 2; had the place been kept it would have gone back to 0.
    child.transform().SetParent(&parent.transform(), false);
    EXPECT_NEAR(child.transform().localPosition().y, 2, 1e-4);

    GameObject& second = engine.CreateObject("S", &parent.transform());
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &second.transform());
    EXPECT_EQ(child.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent.transform().GetChild(5), nullptr);

    engine::Log::Capture log;
    // The child is under the parent at this point, so this would close a loop. It is refused, and
    // the parent stays a root.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains("Cannot parent"));
}

}  // namespace
