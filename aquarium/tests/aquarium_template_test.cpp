/*
 * Tests the pop-ups and back key of the canvas template on a small scene made for the purpose
 * instead of the full game scenes. One builder assembles camera, canvas, message and dialog, and
 * the content function registers it under two scene names next to the hub's scenes. The tests then
 * drive the menu manager directly and step simulated time to see what is shown.
 */
#include <gtest/gtest.h>

#include "aquarium/aquarium_content.h"
#include "aquarium/aquarium_template.h"
#include "aquarium/menu.h"
#include "aquarium/menu_manager.h"
#include "kit/scene_names.h"
#include "kit/scenes/scene_kit.h"
#include "launcher/content.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using engine::testing::World;

void AquariumScene(engine::Engine& engine) {
    BuildMainCamera(engine);
    engine::GameObject& canvas = BuildTemplateCanvas(engine, {}, Aquarium::AquariumTemplateParts());
    engine::GameObject& message = BuildMessagePopUp(canvas, Aquarium::AquariumTemplateParts());
    engine::GameObject& dialog =
        BuildPopUp(canvas, {.name = "PopUpDialog"}, Aquarium::AquariumTemplateParts());
    // The dialog's text object has to sit under this node and be called "TextDialog", because the
    // dialog test reads the text back by that full path.
    engine::Transform* textBG =
        dialog.transform().Find("AnimationHolder/Body/ContentHolder/TextBG");
    engine::CreateUIObject(engine, "TextDialog", textBG).AddComponent<engine::Text>();
    auto* manager = canvas.GetComponent<Aquarium::MenuManager>();
    manager->disabledObjects = {engine::Ref<engine::GameObject>(message),
                                engine::Ref<engine::GameObject>(dialog)};
}

void AquariumContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    engine.scenes().Register(kAquariumEntryScene, Aquarium::BuildAquariumSplashScene);
    // The same builder serves both names: the tests start in the cleaning scene and need a real
    // main scene for the back key to lead to.
    for (const char* name : {"AquariumMainScene", "AquariumCleaning"}) {
        engine.scenes().Register(name, AquariumScene);
    }
}

class AquariumTemplate : public ::testing::Test {
  protected:
    Aquarium::MenuManager& Manager() {
        return *world.Find("Canvas")->GetComponent<Aquarium::MenuManager>();
    }
    // Includes inactive objects in the search, because tests also ask for a pop-up that is hidden.
    engine::GameObject& PopUp(const char* name) {
        return *world.engine().FindIncludingInactive(std::string("PopUps/") + name);
    }
    World world{AquariumContent};
};

// The steps bracket the delay: 0.4 s after closing the panel is still active, at 0.6 s it is not.
TEST_F(AquariumTemplate, AClosedPanelHidesHalfASecondLater) {
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    Manager().ShowPopUpMenu(PopUp("PopUpMessage"));
    EXPECT_TRUE(PopUp("PopUpMessage").GetComponent<Aquarium::Menu>()->IsOpen());
    Manager().ClosePopUpMenu(PopUp("PopUpMessage"));
    world.Step(0.4f);
    EXPECT_TRUE(PopUp("PopUpMessage").activeSelf());
    world.Step(0.2f);
    EXPECT_FALSE(PopUp("PopUpMessage").activeSelf());
}

// Both pop-ups are built from the same parts, so the test also makes sure that the message stays
// hidden while the dialog shows.
TEST_F(AquariumTemplate, TheDialogOperationsUseTheirOwnPopUp) {
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    Manager().ShowPopUpDialog("Sure?", "Leave the tank?");
    EXPECT_TRUE(PopUp("PopUpDialog").activeSelf());
    EXPECT_FALSE(PopUp("PopUpMessage").activeSelf());
    EXPECT_EQ(world.Find("PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextDialog")
                  ->GetComponent<engine::Text>()
                  ->text,
              "Leave the tank?");
}

TEST_F(AquariumTemplate, TheBackKeyPressesTheShownMessagesOkButton) {
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    Manager().ShowPopUpMessage("Hi", "Hello");
    world.Step(0.5f);
    world.Back();
    // Longer than the half second a closed panel takes to hide. The scene must stay the same,
    // since the key press is used up by the message.
    world.Step(0.7f);
    EXPECT_FALSE(PopUp("PopUpMessage").activeSelf());
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "AquariumCleaning");
    EXPECT_TRUE(world.log.Contains("Back pressed"));
}

TEST_F(AquariumTemplate, WithNothingShownTheBackKeyGoesToTheAquariumMenu) {
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    world.Back();
    world.Step(0.1f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "AquariumMainScene");
    // Clears the first press from the log, so the "Back pressed" found below must come from the
    // second one, which leaves the main scene in place.
    world.log.Clear();
    world.Back();
    world.Step(0.1f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "AquariumMainScene");
    EXPECT_TRUE(world.log.Contains("Back pressed"));
}

}  // namespace
