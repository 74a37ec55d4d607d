// The fish doctor's chosen designs and mini-games, played through taps and drags: the hammer
// designs, the torch that finds the germs in a sore throat and gives the medicine, the sewing
// game counted once through its game, the thermometer's reading, and designs that a rewarded
// video opens (only while one can be watched).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "aquarium/doctor/click_item.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/doctor/popup_item.h"
#include "aquarium/doctor/thermometer_display.h"
#include "aquarium/doctor/throat_object.h"
#include "aquarium/global_variables.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using engine::testing::World;

// The patient's number is appended directly, so patient 3 is Patients/Patient3 and its coin lock
// is Patients/Patient3/Lock.
constexpr const char* kPatients = "Canvas/Panels/CharSelect/Board/Patients/Patient";
// Ends in a slash because the torch's BlacknessHolder and the numbered ThroatObjects are joined
// straight on as child names.
constexpr const char* kMouth =
    "Canvas/PopUps/PopUpThroat/AnimationHolder/Body/ContentHolder/Mouth/";
constexpr const char* kReading = "Canvas/TemperatureDisplay/Value";

// Designs count from 0, so design 2 of PopUpHammers is the third hammer.
std::string Design(const std::string& popUp, int design) {
    return "Canvas/PopUps/" + popUp + "/AnimationHolder/Body/ContentHolder/Design" +
           std::to_string(design);
}

// Each test gets a fixture, and so a World, of its own. Loading the scene is a separate call,
// Open, which leaves room to set the adverts' state first; the other helpers need the scene and
// come after it.
class DoctorGames : public ::testing::Test {
  protected:
    void Open() {
        ASSERT_TRUE(world.LoadScene("AquariumDoctor"));
        world.Step(0.5f);
        // Plenty for the locked patients chosen here: patient 4, for example, takes 15 and leaves
        // 85.
        State().coins = 100;
    }
    Aquarium::AquariumState& State() { return Aquarium::GlobalVariables::State(world.engine()); }
    Aquarium::LevelManager& Level() { return *Aquarium::LevelManagerOf(world.engine()); }
    // Taps the lock when there is one, which pays for the patient, and the patient's own button
    // otherwise.
    void Choose(int patient) {
        const std::string button = std::string(kPatients) + std::to_string(patient);
        world.Tap(world.Find(button + "/Lock") != nullptr ? button + "/Lock" : button);
        world.Step(0.5f);
    }
    engine::GameObject& Item(const std::string& name) { return *world.Find("Items/" + name); }
    // The 0.6 s after the drop give a pop-up time to open, so a design can be tapped straight
    // after this call.
    void Put(const std::string& item, const std::string& spot) {
        world.DragAt(world.ScreenPointOf(Item(item)),
                     world.ScreenPointOf(*world.Find("Injuries/" + spot)), 0.8f);
        world.Step(0.6f);
    }
    // The mark stays inactive until the treatment is done, so a plain Find would return null
    // before then and could not be dereferenced.
    bool Done(const std::string& item) {
        return world.engine().FindIncludingInactive("Items/" + item + "/DoneMark")->activeSelf();
    }
    // Find passes over inactive objects, so the injury has to be active when its alpha is read.
    float Alpha(const std::string& spot) {
        return world.Find("Injuries/" + spot)->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    // Moves the torch's light onto `target` (a path under the mouth) and lets go.
    void ShineOn(const std::string& target, float seconds = 0.3f) {
        // BlacknessHolder is the object a ThroatObject looks for as its light, so the place where
        // the drag ends decides which germ goes on gathering lit time.
        world.Drag(std::string(kMouth) + "BlacknessHolder", std::string(kMouth) + target, seconds);
    }
    // Searches inactive objects too, because the germs are still asked about after the pop-up has
    // closed.
    Aquarium::ThroatObject& Germ(int n) {
        return *world.engine()
                    .FindIncludingInactive(std::string(kMouth) + "ThroatObject" + std::to_string(n))
                    ->GetComponent<Aquarium::ThroatObject>();
    }
    // Reads the collider that ThroatObject switches with the light. Catching a germ deactivates
    // this child, hence the wider search here too.
    bool GermCollider(int n) {
        return world.engine()
            .FindIncludingInactive(std::string(kMouth) + "ThroatObject" + std::to_string(n) +
                                   "/Germ")
            ->GetComponent<engine::BoxCollider2D>()
            ->enabled();
    }
    void FindBothGerms() {
        for (int n = 1; n <= 2; ++n) {
            ShineOn("ThroatObject" + std::to_string(n));
            world.Step(1.0f);
        }
        world.Step(1.5f);
    }

    World world{aquarium_test::AquariumContent};
};

TEST_F(DoctorGames, EachHammerLooksItsOwnAndTheChosenOneKnocksTheBumpAway) {
    Open();
    // Passing true takes in inactive objects, which is needed while the hammers' pop-up is still
    // closed.
    const auto choices = Level().hammersHolder->GetComponentsInChildren<Aquarium::PopupItem>(true);
    ASSERT_EQ(choices.size(), 3u);
    // Sprites are compared by address, so two designs sharing one picture would shrink the set to
    // 2.
    std::set<const engine::Sprite*> looks;
    for (const Aquarium::PopupItem* choice : choices) {
        looks.insert(choice->popupItemSprite.get());
    }
    EXPECT_EQ(looks.size(), 3u) << "a mallet, a rubber hammer and a toy hammer";

    Choose(4);
    Put("Hammer4", "Bump9");
    ASSERT_NE(world.Find("Canvas/PopUps/PopUpHammers"), nullptr);
    world.Tap(Design("PopUpHammers", 2));
    world.Step(0.5f);
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpHammers"), nullptr);
    engine::GameObject* knocking = world.Find("Injuries/Bump9/AnimationHolder");
    ASSERT_NE(knocking, nullptr) << "the chosen hammer is on the bump";
    // The tapped design was number 2, so the components have to come back in the order of the
    // design numbers for choices[2] to be the same hammer.
    EXPECT_EQ(knocking->GetComponent<engine::SpriteRenderer>()->sprite,
              choices[2]->popupItemSprite);
    EXPECT_EQ(knocking->GetComponent<engine::Animator>()->currentStateName(), "Active");
    EXPECT_FALSE(Done("Hammer4")) << "it knocks for a while first";
    // Together with the 0.5 s above this makes 2 s since the tap, enough for the knocking to end
    // and the hammer to go.
    world.Step(1.5f);
    EXPECT_TRUE(Done("Hammer4"));
    EXPECT_EQ(Alpha("Bump9"), 0.0f);
    EXPECT_EQ(world.Find("Injuries/Bump9/AnimationHolder"), nullptr) << "the hammer is put away";
    EXPECT_EQ(Level().itemsUsedCounter, 1);
}

TEST_F(DoctorGames, TheThroatMedicineIsFoundWithTheTorchBeforeItCanBeUsed) {
    Open();
    Choose(3);
    auto& medicine = *Item("Pill3").GetComponent<Aquarium::ClickItem>();
    EXPECT_NE(world.Find("Items/Pill3/TorchPicture"), nullptr);
    EXPECT_EQ(world.Find("Items/Pill3/Picture"), nullptr);
    // Carried to the throat, it does not move: the finger only opens its game.
    const engine::Vec2 home = Item("Pill3").transform().position();
    Put("Pill3", "SoreThroat7");
    EXPECT_EQ(Item("Pill3").transform().position(), home);
    EXPECT_FALSE(Done("Pill3"));
    ASSERT_NE(world.Find("Canvas/PopUps/PopUpThroat"), nullptr);
    world.Step(0.5f);
    EXPECT_FALSE(GermCollider(1)) << "in the dark";
    EXPECT_FALSE(GermCollider(2));

    // Lit only briefly, a germ stays; kept in the light it pops out.
    ShineOn("ThroatObject1");
    // Germs switch their colliders in Update, so the light's new place shows only once a frame has
    // run.
    world.StepFrames(2);
    EXPECT_TRUE(Germ(1).lit());
    EXPECT_TRUE(GermCollider(1));
    EXPECT_FALSE(GermCollider(2));
    ShineOn("ThroatObject2", 0.2f);
    // The first Update without overlap puts germ 1's lit time back to zero. Its short spell in the
    // light therefore does not add to the later one, and it has to be lit for the full time again.
    world.StepFrames(10);
    EXPECT_FALSE(Germ(1).caught()) << "the light left it too soon";
    world.Step(1.0f);
    EXPECT_TRUE(Germ(2).caught());
    // Catching deactivates the germ picture, which is why Find no longer sees it.
    EXPECT_EQ(world.Find(std::string(kMouth) + "ThroatObject2/Germ"), nullptr);
    EXPECT_FALSE(medicine.miniGameCompleted);
    ShineOn("ThroatObject1");
    // Long enough for two things in a row: the lit time that catches the last germ, then the
    // closing of the pop-up.
    world.Step(2.5f);
    EXPECT_TRUE(Germ(1).caught());

    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpThroat"), nullptr) << "both found: the game closes";
    EXPECT_TRUE(medicine.miniGameCompleted);
    EXPECT_EQ(world.Find("Items/Pill3/TorchPicture"), nullptr);
    EXPECT_NE(world.Find("Items/Pill3/Picture"), nullptr);
    EXPECT_EQ(Level().itemsUsedCounter, 0) << "finding it is not the treatment";
    // The same gesture that only opened the game before now gives the medicine, because
    // miniGameCompleted is set.
    Put("Pill3", "SoreThroat7");
    world.Step(1.5f);
    EXPECT_TRUE(Done("Pill3"));
    EXPECT_EQ(Level().itemsUsedCounter, 1);
}

TEST_F(DoctorGames, SewingLastCountsOnceThroughItsGameAndOffersTheWayBack) {
    Open();
    Choose(4);
    // The other two items are used first, so that the needle is the one that completes the cure.
    Put("Hammer4", "Bump9");
    world.Tap(Design("PopUpHammers", 0));
    world.Step(2.0f);
    Put("Plaster4", "Cut10");
    world.Tap(Design("PopUpPlasters", 0));
    world.Step(1.0f);
    // Stops here if the first two items did not count, since the final 3 would then say nothing
    // about the needle.
    ASSERT_EQ(Level().itemsUsedCounter, 2);
    EXPECT_EQ(world.Find("Canvas/CharSelectButton"), nullptr);
    Put("Needle4", "TornFin8");
    const std::string fin = "Canvas/PopUps/PopUpSewing/AnimationHolder/Body/ContentHolder/Fin/";
    for (int t = 1; t <= 3; ++t) {
        const std::string n = std::to_string(t);
        // Dots are named by thread and then end: for t = 2 the drag runs from Thread2/Collider21
        // to Thread2/Collider22, first dot to second.
        world.Drag(fin + "Thread" + n + "/Collider" + n + "1",
                   fin + "Thread" + n + "/Collider" + n + "2", 0.8f);
        world.Step(0.3f);
    }
    world.Step(1.2f);
    EXPECT_TRUE(Done("Needle4"));
    EXPECT_EQ(Level().itemsUsedCounter, 3) << "the needle is not counted again";
    // 100 less 15 for the lock plus 5 for the cure is 90. A reward paid twice would give 95.
    EXPECT_EQ(State().coins, 100 - 15 + 5);
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpSewing"), nullptr);
    EXPECT_EQ(world.Find("Patients/Patient4/Character")
                  ->GetComponent<engine::Animator>()
                  ->currentStateName(),
              "CharacterHappy");
    ASSERT_NE(world.Find("Canvas/CharSelectButton"), nullptr);
    world.Tap("Canvas/CharSelectButton");
    world.Step(0.5f);
    EXPECT_NE(world.Find("Canvas/Panels/CharSelect"), nullptr);
    EXPECT_EQ(world.Find("Canvas/CharSelectButton"), nullptr);
}

TEST_F(DoctorGames, TheThermometerReadingClimbsByTwoTenthsAheadOfItsValue) {
    Open();
    Choose(3);
    Put("Thermometer3", "Fever6");
    world.Tap(Design("PopUpThermometers", 0));
    ASSERT_NE(world.Find(kReading), nullptr);
    std::vector<std::string> shown;
    // Looks at the reading on every frame and keeps it only when it changes. The loop ends when
    // the bubble goes inactive and Find returns null; 150 frames is the upper limit if it never
    // does.
    for (int frame = 0; frame < 150 && world.Find(kReading) != nullptr; ++frame) {
        const std::string text = world.Find(kReading)->GetComponent<engine::Text>()->text;
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
        world.StepFrames(1);
    }
    // The bubble opens on the start value, 35.5. The first event raises the value to 35.7 but
    // shows 0.2 more, 35.9, so 35.7 never appears. After nine events the value is 37.3 and the
    // reading 37.5.
    const std::vector<std::string> expected = {"35.5", "35.9", "36.1", "36.3", "36.5",
                                               "36.7", "36.9", "37.1", "37.3", "37.5"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(world.Find(kReading), nullptr) << "the reading goes with the thermometer";
    EXPECT_TRUE(Done("Thermometer3"));
}

TEST(ThermometerText, OneDecimalWithTiesToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // 36.25 is a tie on the even digit 2 and stays 36.2, while 36.35 is a tie on the odd 3 and
    // goes up to 36.4. 39.95 carries over into the whole degrees.
    const Case cases[] = {{35.5f, "35.5"},  {36.25f, "36.2"}, {36.35f, "36.4"}, {36.05f, "36.0"},
                          {37.74f, "37.7"}, {37.76f, "37.8"}, {39.95f, "40.0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Aquarium::TemperatureText(c.value), c.text) << c.value;
    }
    // Summed in float steps, the value is only near its tenths.
    float value = Aquarium::kThermometerStart;
    // Twenty steps of 0.2 bring 35.5 to about 39.5, and the 0.2 added for display makes 39.7.
    for (int i = 0; i < 20; ++i) {
        value += 0.2f;
    }
    EXPECT_EQ(Aquarium::TemperatureText(value + 0.2f), "39.7");
}

// No rewarded video is marked as loaded here, so even design 3, locked in the next test, is free
// to choose.
TEST_F(DoctorGames, WithNoVideoToWatchNoDesignIsLocked) {
    Open();
    Choose(1);
    for (const Aquarium::PopupItem* choice :
         Level().plastersHolder->GetComponentsInChildren<Aquarium::PopupItem>(true)) {
        EXPECT_FALSE(choice->locked) << choice->gameObject().name();
    }
    EXPECT_EQ(world.Find(Design("PopUpPlasters", 3) + "/PlasterBGWatchVideo"), nullptr);
    Put("Plaster1", "Cut2");
    world.Tap(Design("PopUpPlasters", 3));
    world.Step(0.8f);
    EXPECT_TRUE(Done("Plaster1"));
    EXPECT_EQ(world.adverts().RewardedVideoShows(), 0);
}

TEST_F(DoctorGames, AVideoWatchedToTheEndOpensTheLockedDesignForGood) {
    // Has to come before Open, so that a video is already available when the scene sets up its
    // designs.
    world.adverts().SetRewardedVideoLoaded(true);
    Open();
    Choose(1);
    Put("Plaster1", "Cut2");
    const std::string locked = Design("PopUpPlasters", 3);
    auto& choice = *world.Find(locked)->GetComponent<Aquarium::PopupItem>();
    EXPECT_TRUE(choice.locked);
    EXPECT_NE(world.Find(locked + "/PlasterBGWatchVideo"), nullptr);
    EXPECT_FALSE(
        world.Find(Design("PopUpPlasters", 0))->GetComponent<Aquarium::PopupItem>()->locked);

    // A video stopped early opens nothing; the dialog can be closed and opened again.
    world.Tap(locked);
    // Tapping a locked design opens the video dialog instead of applying the plaster.
    world.Step(0.6f);
    ASSERT_NE(world.Find("Canvas/PopUps/PopUpRewardVideo"), nullptr);
    EXPECT_FALSE(Done("Plaster1"));
    world.Tap("Canvas/PopUps/PopUpRewardVideo/AnimationHolder/Body/ButtonsHolder/ButtonWatch");
    ASSERT_TRUE(world.adverts().FinishRewardedVideo(false));
    world.Step(0.2f);
    EXPECT_TRUE(choice.locked);
    // The dialog is still open after the stopped video, so its button can be tapped again without
    // going back to the design.
    world.Tap("Canvas/PopUps/PopUpRewardVideo/AnimationHolder/Body/ButtonsHolder/ButtonWatch");
    ASSERT_TRUE(world.adverts().FinishRewardedVideo(true));
    world.Step(0.8f);
    EXPECT_FALSE(choice.locked);
    EXPECT_EQ(world.Find(locked + "/PlasterBGWatchVideo"), nullptr);
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpRewardVideo"), nullptr);
    EXPECT_EQ(world.preferences().GetInt("AquariumDoctorDesign33", 0), 1);
    const std::vector<std::string> events = world.analytics().EventNames();
    // Two videos were started but only one was finished, so exactly one event shows that the
    // stopped one was not reported as an unlock.
    EXPECT_EQ(std::count(events.begin(), events.end(), "RewardVideo_Aquarium_UnlockItem"), 1);
    EXPECT_FALSE(Done("Plaster1")) << "opening it is not choosing it";
    world.Tap(locked);
    world.Step(0.8f);
    EXPECT_TRUE(Done("Plaster1"));

    // The next visit remembers it.
    ASSERT_TRUE(world.LoadScene("AquariumDoctor"));
    world.Step(0.5f);
    // Loading builds the scene anew, so the design is looked up again by its path rather than
    // through the old reference. Its pop-up is closed at this point, hence the search among
    // inactive objects.
    EXPECT_FALSE(
        world.engine().FindIncludingInactive(locked)->GetComponent<Aquarium::PopupItem>()->locked);
}

}  // namespace
