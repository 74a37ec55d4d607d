/*
 * Checks the back key against the stack of operations kept by EscapeButtonManager. Each test loads
 * a template scene, presses the key or opens and closes pop-ups, then compares the stack with the
 * calls noted by CameraRecorder. The four scenes share one builder, so differences between them
 * come from the scene name alone.
 */
#include <gtest/gtest.h>

#include "hub/tests/hub_test_scenes.h"
#include "kit/escape_button_manager.h"
#include "kit/menu_manager.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

class BackKey : public ::testing::Test {
  protected:
    // The recorder's list is static and outlives each test's world, so leftovers from an earlier
    // test would spoil the counts.
    void SetUp() override { CameraRecorder::calls().clear(); }

    // Returns the live stack, so every call sees the current state.
    std::vector<std::string>& Stack() {
        return EscapeButtonManager::EscapeButonFunctionStack(world.engine());
    }
    MenuManager& Manager() { return *world.Find("Canvas")->GetComponent<MenuManager>(); }
    // The pop-up is still inactive here, hence the search that includes inactive objects. The half
    // second lets it finish opening.
    void Open(const char* name) {
        Manager().ShowPopUpMenu(
            *world.engine().FindIncludingInactive(std::string("PopUps/") + name));
        world.Step(0.5f);
    }
    // Presses the back key and lets the 2 s lock run out.
    void Press() {
        world.Back();
        world.Step(2.1f);
    }

    World world{RegisterTestContent};
};

TEST_F(BackKey, EachSceneStartsWithItsBaseAction) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"Home", {"ExitGame"}},
                                                                      {"Map", {"btnBackClick"}},
                                                                      {"Room", {"btnPauseClick"}},
                                                                      {"Plain", {}}};
    // One world serves all four scenes, so this also shows that a load replaces the previous
    // scene's base action.
    for (const auto& [scene, base] : cases) {
        ASSERT_TRUE(world.LoadScene(scene));
        EXPECT_EQ(Stack(), base) << scene;
    }
}

TEST_F(BackKey, InTheRoomThePauseRunsOnEveryPressAndStays) {
    ASSERT_TRUE(world.LoadScene("Room"));
    Press();
    Press();
    EXPECT_EQ(CameraRecorder::calls(),
              (std::vector<std::string>{"btnPauseClick", "btnPauseClick"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"btnPauseClick"}));
}

// Uses Back directly because Press would wait out the lock; the second key comes after 1 s, inside
// the 2 s.
TEST_F(BackKey, ASecondPressWithinTwoSecondsIsIgnored) {
    ASSERT_TRUE(world.LoadScene("Room"));
    world.Back();
    world.Step(1.0f);
    world.Back();
    world.Step(0.5f);
    EXPECT_EQ(CameraRecorder::calls().size(), 1u);
}

// Unlike the pause in the room, this action leaves the stack when it runs, so the second press
// finds nothing to do.
TEST_F(BackKey, InTheMapTheBackActionRunsOnceAndIsPopped) {
    ASSERT_TRUE(world.LoadScene("Map"));
    Press();
    Press();
    EXPECT_EQ(CameraRecorder::calls(), (std::vector<std::string>{"btnBackClick"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(BackKey, APopUpInTheMapIsClosedByTheKeyAndTheBaseComesBack) {
    ASSERT_TRUE(world.LoadScene("Map"));
    Open("PopUpPause");
    // An entry may carry an argument after the star: here the operation is ClosePopUpMenuEsc and
    // the argument PopUpPause.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"btnBackClick", "ClosePopUpMenuEsc*PopUpPause"}));
    Press();
    EXPECT_EQ(world.Find("PopUps/PopUpPause"), nullptr)
        << "closed and hidden by its close animation";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"btnBackClick"}));
    // Only the top entry ran; the base action below it was uncovered, not called.
    EXPECT_TRUE(CameraRecorder::calls().empty());
}

TEST_F(BackKey, APopUpInTheRoomPushesAndPopsNothing) {
    ASSERT_TRUE(world.LoadScene("Room"));
    Open("PopUpPause");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"btnPauseClick"}));
    Manager().ClosePopUpMenu(*world.Find("PopUps/PopUpPause"));
    world.Step(0.5f);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"btnPauseClick"}));
}

TEST_F(BackKey, ClosingWithAnEmptyStackLeavesItEmpty) {
    ASSERT_TRUE(world.LoadScene("Plain"));
    // Activated directly instead of through ShowPopUpMenu, so nothing was pushed and the close has
    // no entry to pop.
    world.engine().FindIncludingInactive("PopUps/PopUpHelp")->SetActive(true);
    world.Step(0.1f);
    Manager().ClosePopUpMenu(*world.Find("PopUps/PopUpHelp"));
    EXPECT_TRUE(Stack().empty());
    Manager().ClosePopUpMenuEsc("NoSuchPopUp");
    world.Step(0.5f);
    EXPECT_TRUE(Stack().empty());
}

// Both scene builders ask for a manager, yet one remains. A second one would answer the same key
// press twice, which the last check rules out.
TEST_F(BackKey, TheManagerSurvivesLoadsAndADuplicateRemovesItself) {
    ASSERT_TRUE(world.LoadScene("Map"));
    ASSERT_TRUE(world.LoadScene("Room"));
    EXPECT_EQ(world.engine().FindObjectsOfType<EscapeButtonManager>().size(), 1u);
    world.engine().CreateObject("Another").AddComponent<EscapeButtonManager>();
    world.Step(0.1f);
    EXPECT_EQ(world.engine().FindObjectsOfType<EscapeButtonManager>().size(), 1u);
    Press();
    EXPECT_EQ(CameraRecorder::calls().size(), 1u) << "one press, one action";
}

}  // namespace
