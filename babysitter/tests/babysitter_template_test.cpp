/*
 * Tests the baby game's canvas template in small scenes built here: the stack of back-button
 * actions, the pop-up state and the messages sent for pop-up sounds. One builder serves three
 * scene names, so the different stack behaviour comes from the scene's name and not its content.
 * The fixture loads a scene, drives the MenuManager on its canvas and reads the stack. A
 * SoundProbe takes the sound manager's role only in the test that needs it.
 */
#include <gtest/gtest.h>

#include "babysitter/babysitter_content.h"
#include "babysitter/babysitter_template.h"
#include "babysitter/escape_button_manager.h"
#include "babysitter/menu_manager.h"
#include "kit/game_session.h"
#include "kit/scene_names.h"
#include "kit/scenes/scene_kit.h"
#include "launcher/content.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

// Stands in for the baby sound manager: records the operations it is sent.
class SoundProbe : public engine::Component {
  public:
    std::vector<std::string> calls;
    // Takes the sound manager's role in the game session, which is where the menu code looks for
    // its receiver; without it no message would arrive here.
    void Awake() override {
        SetGameObject(engine(), GameKind::BabySitter, GameRole::SoundManager, gameObject());
    }
    // The delay is dropped, so the tests see which operations came and in what order, but not when
    // they were due.
    void Show(float) { calls.push_back("Play_PopUpShow"); }
    void Hide(float) { calls.push_back("Play_PopUpHide"); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = [] {
            engine::MessageTable t;
            t.On("Play_PopUpShow", &SoundProbe::Show);
            t.On("Play_PopUpHide", &SoundProbe::Hide);
            return t;
        }();
        return table;
    }
};

void BabyScene(engine::Engine& engine) {
    BuildMainCamera(engine);
    // Created only when none is found, so a second scene load does not add another beside one that
    // is still there.
    if (engine.FindObjectOfType<BabySitter::EscapeButtonManager>(true) == nullptr) {
        engine.CreateObject("Escape").AddComponent<BabySitter::EscapeButtonManager>();
    }
    engine::GameObject& canvas =
        BuildTemplateCanvas(engine, {}, BabySitter::BabySitterTemplateParts());
    BuildPopUp(canvas, {.name = "PopUpNext"}, BabySitter::BabySitterTemplateParts());
    BuildBlockAll(canvas);
}

void BabyContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    engine.scenes().Register(kBabySitterEntryScene, BuildBabySitterSplashScene);
    for (const char* name : {"HomeScene", "BabySitterRoom", "BabySitterSelectMinigame"}) {
        engine.scenes().Register(name, BabyScene);
    }
}

class BabyTemplate : public ::testing::Test {
  protected:
    // Returns the live stack, so a test can also push entries of its own.
    std::vector<std::string>& Stack() {
        return BabySitter::EscapeButtonManager::EscapeButonFunctionStack(world.engine());
    }
    BabySitter::MenuManager& Manager() {
        return *world.Find("Canvas")->GetComponent<BabySitter::MenuManager>();
    }
    // A closed pop-up is inactive, so the search has to include inactive objects.
    engine::GameObject& PopUp() {
        return *world.engine().FindIncludingInactive("PopUps/PopUpNext");
    }
    World world{BabyContent};
};

TEST_F(BabyTemplate, OnlyAHomeSceneGetsABaseAction) {
    ASSERT_TRUE(world.LoadScene("HomeScene"));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ExitGame"}));
    // The second load also has to drop the "ExitGame" entry that the home scene left.
    ASSERT_TRUE(world.LoadScene("BabySitterSelectMinigame"));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(BabyTemplate, PopUpsUseTheStackOutsideTheRoomAndPlayTheBabySounds) {
    ASSERT_TRUE(world.LoadScene("BabySitterSelectMinigame"));
    auto& probe = world.engine().CreateObject("BabySounds").AddComponent<SoundProbe>();
    Manager().ShowPopUpMenu(PopUp());
    EXPECT_TRUE(BabySitter::MenuManager::bPopUpVisible(world.engine()));
    // The part after the star names the pop-up that the back button closes below.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ClosePopUpMenuEsc*PopUpNext"}));
    world.Step(0.5f);
    world.Back();
    world.Step(0.6f);
    EXPECT_FALSE(PopUp().activeSelf());
    EXPECT_FALSE(BabySitter::MenuManager::bPopUpVisible(world.engine()));
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Play_PopUpShow", "Play_PopUpHide"}));
}

TEST_F(BabyTemplate, InTheRoomAPopUpPushesNothingButClosingPopsAnEntry) {
    ASSERT_TRUE(world.LoadScene("BabySitterRoom"));
    // Closing pops the top entry even though the pop-up pushed none: the size stays 1 on showing
    // and falls to 0 on closing.
    Stack().push_back("btnPauseClick");
    Manager().ShowPopUpMenu(PopUp());
    EXPECT_EQ(Stack().size(), 1u);
    Manager().ClosePopUpMenu(PopUp());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(BabyTemplate, WithoutABabySoundManagerPopUpsStaySilentAndWork) {
    ASSERT_TRUE(world.LoadScene("BabySitterSelectMinigame"));
    // No object holds the sound manager's role here, so the pop-up's sound message has no receiver
    // and must not disturb the opening.
    Manager().ShowPopUpMenu(PopUp());
    world.Step(0.5f);
    EXPECT_TRUE(PopUp().activeSelf());
    EXPECT_FALSE(world.log.Contains("Menu opened")) << "the baby panel writes no log lines";
}

}  // namespace
