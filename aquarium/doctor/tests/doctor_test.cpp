// The fish doctor played through taps and drags: patients behind coin locks, each kind of
// medical item (rubbed, held, pulled, tapped, chosen in a pop-up, the sewing game), items used
// on the wrong injury or out of order, the cure with its coins, and the tutorial hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "aquarium/doctor/doctor_tutorial.h"
#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/item_drag_script.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/doctor/needle_controls.h"
#include "aquarium/doctor/taping_item.h"
#include "aquarium/global_variables.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using engine::testing::World;

// Completed with the patient's number; a locked patient has a child named Lock that takes the tap
// in its place.
constexpr const char* kPatients = "Canvas/Panels/CharSelect/Board/Patients/Patient";
// The button that dismisses the coin message is the node named ButtonNo; tapping it leads back to
// the waiting room.
constexpr const char* kDialogOk =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo";
constexpr const char* kDialogText =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextDialog";

// SetUp loads the scene anew for each test, so coins, opened locks and used items do not carry
// over from one to the next.
class Doctor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("AquariumDoctor"));
        world.Step(0.5f);
    }
    Aquarium::AquariumState& State() { return Aquarium::GlobalVariables::State(world.engine()); }
    Aquarium::LevelManager& Level() { return *Aquarium::LevelManagerOf(world.engine()); }
    // Taps the patient itself and never its lock, so it suits patients that are already open.
    // Tests with a locked patient set the coins and tap the Lock child themselves.
    void Choose(int patient) {
        world.Tap(std::string(kPatients) + std::to_string(patient));
        world.Step(0.5f);
    }
    engine::GameObject& Item(const std::string& name) { return *world.Find("Items/" + name); }
    engine::GameObject& Spot(const std::string& name) { return *world.Find("Injuries/" + name); }
    // The component is dereferenced unchecked, so the item must be active and really be of kind T.
    template <class T>
    T& Kind(const std::string& item) {
        return *Item(item).GetComponent<T>();
    }
    bool Done(const std::string& item) {
        return world.engine().FindIncludingInactive("Items/" + item + "/DoneMark")->activeSelf();
    }
    // Searches inactive objects as well, so a healed injury can be read even if it has been
    // switched off.
    float Alpha(const std::string& spot) {
        return world.engine()
            .FindIncludingInactive("Injuries/" + spot)
            ->GetComponent<engine::SpriteRenderer>()
            ->color.a;
    }
    // Carries the item onto the spot and lets go there (the item goes home afterwards).
    void Put(const std::string& item, const std::string& spot, float seconds = 0.8f) {
        // The length of the drag matters: a slow one leaves the item over the injury for longer,
        // as holding needs, while a brisk one moves the finger quickly.
        world.DragAt(world.ScreenPointOf(Item(item)), world.ScreenPointOf(Spot(spot)), seconds);
        world.Step(0.3f);
    }
    // Sweeps the item across the spot from right to left, briskly, as a rubbing finger does.
    void Sweep(const std::string& item, const std::string& spot) {
        const engine::Vec2 at = world.ScreenPointOf(Spot(spot));
        const engine::Vec2 from = world.ScreenPointOf(Item(item));
        // The end lies 260 to the left of the spot, and the time keeps the sideways speed at 380 a
        // second from any start. With the item at x = 900 and the spot at x = 500 the finger
        // covers 660 in about 1.7 s. The time is positive only if the item starts to the right of
        // the end point.
        world.DragAt(from, {at.x - 260.0f, at.y}, (from.x - at.x + 260.0f) / 380.0f);
        world.Step(1.2f);
    }
    // Repeats the gesture until the item is marked done, at most ten times. It asserts nothing
    // itself, so callers check the outcome, and it does nothing for an item that is already done.
    void Work(const std::string& item, const std::string& spot, bool rub) {
        for (int i = 0; i < 10 && !Done(item); ++i) {
            rub ? Sweep(item, spot) : Put(item, spot, 2.5f);
        }
    }
    // The 0.6 s afterwards let the pop-up react, but a treatment that takes longer needs a further
    // wait in the caller.
    void TapDesign(const std::string& popUp, int design) {
        world.Tap("Canvas/PopUps/" + popUp + "/AnimationHolder/Body/ContentHolder/Design" +
                  std::to_string(design));
        world.Step(0.6f);
    }
    // Follows the patient currently chosen, so it can only be used while one is being treated.
    std::string PatientState() {
        return world.Find("Patients/Patient" + std::to_string(Level().patient()) + "/Character")
            ->GetComponent<engine::Animator>()
            ->currentStateName();
    }
    // Covers three kinds of item in turn: the ice pack is held, the cream rubbed and the plaster
    // chosen in a pop-up. It leaves the coin dialog open, and the caller has to close it before
    // another patient can be chosen.
    void CurePatientOne() {
        Choose(1);
        Work("IcePack1", "Bump0", false);
        Work("Cream1", "Bruise1", true);
        Put("Plaster1", "Cut2");
        world.Step(0.6f);
        EXPECT_NE(world.Find("Canvas/PopUps/PopUpPlasters"), nullptr) << "the plasters pop up";
        TapDesign("PopUpPlasters", 2);
        // Leaves time for the plaster to go on, the cure to be counted and the coin dialog to
        // open.
        world.Step(2.0f);
        EXPECT_EQ(world.Find("Canvas/PopUps/PopUpPlasters"), nullptr)
            << "a design closes the pop-up";
    }

    World world{aquarium_test::AquariumContent};
};

TEST_F(Doctor, APatientIsCuredByItsThreeItemsAndEarnsFiveCoins) {
    CurePatientOne();
    EXPECT_TRUE(Done("IcePack1"));
    EXPECT_TRUE(Done("Cream1"));
    EXPECT_TRUE(Done("Plaster1"));
    EXPECT_EQ(Alpha("Bruise1"), 0.0f) << "the cream rubbed the bruise away";
    EXPECT_TRUE(world.Find("Injuries/Cut2/AnimationHolder") != nullptr) << "the plaster is on";
    // The visit starts with 50 coins and patient 1 costs nothing, so the reward of 5 makes 55.
    EXPECT_EQ(State().coins, 55);
    EXPECT_EQ(world.Find("Canvas/Coins/Text")->GetComponent<engine::Text>()->text, "55");
    // An assertion rather than an expectation, because the next line dereferences the same object.
    ASSERT_NE(world.Find(kDialogText), nullptr);
    EXPECT_EQ(world.Find(kDialogText)->GetComponent<engine::Text>()->text,
              "You have earned 5 coins. Now you have: 55 coins.");
    EXPECT_EQ(PatientState(), "CharacterHappy");
    EXPECT_EQ(world.Find("Canvas/DoctorTutorial"), nullptr);
    world.Tap(kDialogOk);
    world.Step(0.8f);
    EXPECT_NE(world.Find("Canvas/Panels/CharSelect"), nullptr) << "back to the waiting room";
}

TEST_F(Doctor, TheSecondPatientOfAVisitCanBeCuredToo) {
    CurePatientOne();
    world.Tap(kDialogOk);
    world.Step(0.8f);
    Choose(2);
    Put("Tweezers2", "Splinter3");
    world.Step(1.5f);
    // The plaster goes on the same injury as the tweezers, and is accepted only once the splinter
    // is out.
    Put("Plaster2", "Splinter3");
    world.Step(0.6f);
    TapDesign("PopUpPlasters", 0);
    Work("Cream2", "Bruise4", true);
    // One cream serves both bruises. Work looks at the done mark before each try, so this call
    // sweeps only while the cream is not yet marked.
    Work("Cream2", "Bruise5", true);
    // Two cures at 5 coins each on top of the starting 50; patient 2 is free as well.
    EXPECT_EQ(State().coins, 60);
}

TEST_F(Doctor, AnItemOnTheWrongInjuryDoesNothing) {
    Choose(1);
    // Briskly (as rubbing) and slowly (as holding), each on an injury that is not its own.
    for (int i = 0; i < 4; ++i) {
        Put("Cream1", "Bump0", 0.6f);
        Put("IcePack1", "Cut2", 2.0f);
    }
    EXPECT_FALSE(Done("Cream1"));
    EXPECT_FALSE(Done("IcePack1"));
    EXPECT_EQ(Alpha("Cut2"), 1.0f);
    EXPECT_EQ(Alpha("Bump0"), 1.0f);
    // The scale is checked along with the alpha, so an injury that only shrank a little would be
    // noticed too.
    EXPECT_EQ(Spot("Cut2").transform().localScale(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(Level().itemsUsedCounter, 0);
    EXPECT_EQ(Item("Cream1").transform().localPosition(),
              Item("Cream1").GetComponent<Aquarium::ItemDragScript>()->home())
        << "a wrong drop goes home";
}

TEST_F(Doctor, ThePlasterWaitsForTheTweezersAndMakesThemBlink) {
    Choose(2);
    // Tried first, out of order: the refused plaster opens no pop-up and sets the tweezers
    // blinking as a hint.
    Put("Plaster2", "Splinter3");
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpPlasters"), nullptr) << "no plaster on a splinter";
    EXPECT_EQ(
        world.Find("Items/Tweezers2/Picture")->GetComponent<engine::Animator>()->currentStateName(),
        "ItemBlinking");
    // Put waits only 0.3 s after the drop, which is too short for the pull to finish; the 1.5 s
    // below complete it.
    Put("Tweezers2", "Splinter3");
    EXPECT_FALSE(Done("Tweezers2")) << "pulling takes a moment";
    world.Step(1.5f);
    EXPECT_TRUE(Done("Tweezers2"));
    EXPECT_EQ(Alpha("Splinter3"), 0.0f);
    Put("Plaster2", "Splinter3");
    world.Step(0.6f);
    EXPECT_NE(world.Find("Canvas/PopUps/PopUpPlasters"), nullptr);
}

TEST_F(Doctor, TheCreamOnlyWorksWhileRubbed) {
    Choose(1);
    // A slow drag that ends on the bruise moves the finger too little to rub.
    for (int i = 0; i < 3; ++i) {
        // The same path as a normal drop but spread over 4 s. Reaching the bruise is not enough,
        // because the cream depends on how fast the finger moves.
        Put("Cream1", "Bruise1", 4.0f);
    }
    EXPECT_FALSE(Done("Cream1"));
    EXPECT_EQ(Alpha("Bruise1"), 1.0f);
    Work("Cream1", "Bruise1", true);
    EXPECT_TRUE(Done("Cream1"));
}

TEST_F(Doctor, TheHammerFinishesOnItsThirdTapWithItsFinalSwingOnlyThen) {
    State().coins = 20;
    world.Tap(std::string(kPatients) + "5/Lock");
    world.Step(0.5f);
    ASSERT_EQ(Level().patient(), 5);
    Put("Hammer5", "Sore11");
    world.Step(1.0f);
    auto& hammer = Kind<Aquarium::TapingItem>("Hammer5");
    // Taps count only once the hammer has settled on the injury, so a failure here stops the test
    // before the tapping.
    ASSERT_TRUE(hammer.readyForTapping);
    auto* swing = world.Find("Items/Hammer5/Picture")->GetComponent<engine::Animator>();
    std::set<std::string> early;
    for (int tap = 1; tap <= 3; ++tap) {
        world.Tap("Items/Hammer5");
        // Two frames let the animator enter the state started by the tap, before the swing has
        // time to end.
        world.StepFrames(2);
        if (tap < 3) {
            early.insert(swing->currentStateName());
        } else {
            EXPECT_EQ(swing->currentStateName(), "Hammer5TapingFinal");
        }
        EXPECT_FALSE(Done("Hammer5")) << tap;
        // Lets each swing finish before the next tap. After the third it also gives the final
        // swing time to set the done mark.
        world.Step(0.9f);
    }
    // A set holding just "Tap" shows that neither of the first two taps started the final swing.
    EXPECT_EQ(early, std::set<std::string>{"Tap"});
    EXPECT_TRUE(Done("Hammer5"));
}

TEST_F(Doctor, SewingNeedsEachThreadsFirstDotBeforeItsSecond) {
    State().coins = 15;
    world.Tap(std::string(kPatients) + "4/Lock");
    world.Step(0.5f);
    Put("Needle4", "TornFin8");
    world.Step(0.8f);
    auto* sewing = world.engine().FindObjectOfType<Aquarium::NeedleControls>();
    ASSERT_NE(sewing, nullptr);
    const std::string fin = "Canvas/PopUps/PopUpSewing/AnimationHolder/Body/ContentHolder/Fin/";
    // Builds the dot's name from thread and end, so dot(2, 1) is Thread2/Collider21, the first dot
    // of the second thread.
    const auto dot = [&](int thread, int end) {
        return world.ScreenPointOf(*world.Find(fin + "Thread" + std::to_string(thread) +
                                               "/Collider" + std::to_string(thread) +
                                               std::to_string(end)));
    };
    // Starts on the second dot and lets go well away from both. The next drag begins there and
    // runs past the first dot, so the dots are met in the wrong order.
    world.DragAt(dot(1, 2), dot(1, 2) + engine::Vec2{0.0f, -300.0f}, 0.6f);
    world.DragAt(dot(1, 2) + engine::Vec2{0.0f, -300.0f}, dot(1, 1) + engine::Vec2{0.0f, 100.0f},
                 0.6f);
    EXPECT_EQ(sewing->threadsPatched, 0) << "second dot, then first: no stitch";
    for (int thread = 1; thread <= 3; ++thread) {
        world.DragAt(dot(thread, 1), dot(thread, 2), 0.8f);
        world.Step(0.2f);
        // Checked after every thread, so a stitch that counted twice or not at all shows up at the
        // thread where it happened.
        EXPECT_EQ(sewing->threadsPatched, thread);
    }
    world.Step(1.5f);
    EXPECT_TRUE(Done("Needle4"));
    EXPECT_EQ(Alpha("TornFin8"), 0.0f);
}

TEST_F(Doctor, TheThermometerShowsForAWhileThenTheIcePackMayCoolTheFever) {
    State().coins = 10;
    world.Tap(std::string(kPatients) + "3/Lock");
    world.Step(0.5f);
    Put("Thermometer3", "Fever6");
    world.Step(0.6f);
    TapDesign("PopUpThermometers", 1);
    EXPECT_FALSE(Done("Thermometer3"));
    // The design was tapped 0.6 s earlier, when the item was still unfinished; the mark comes only
    // after the measuring has run its course.
    world.Step(2.0f);
    EXPECT_TRUE(Done("Thermometer3"));
    Work("IcePack3", "Fever6", false);
    EXPECT_TRUE(Done("IcePack3"));
}

TEST_F(Doctor, ALockedPatientOpensOnlyWithEnoughCoinsAndStaysOpenForTheVisit) {
    // One coin short of the price, which is 10: further down, 12 coins become 2.
    State().coins = 9;
    world.Tap(std::string(kPatients) + "3/Lock");
    world.Step(0.5f);
    EXPECT_EQ(Level().patient(), 0);
    EXPECT_EQ(State().coins, 9);
    world.Tap(std::string(kPatients) + "3");
    EXPECT_EQ(Level().patient(), 0) << "the patient under its lock does not open";
    State().coins = 12;
    world.Tap(std::string(kPatients) + "3/Lock");
    world.Step(0.5f);
    EXPECT_EQ(Level().patient(), 3);
    EXPECT_EQ(State().coins, 2);
    world.Tap("Canvas/ButtonBack");
    world.Step(0.5f);
    EXPECT_EQ(world.Find(std::string(kPatients) + "3/Lock"), nullptr);
    world.Tap(std::string(kPatients) + "3");
    world.Step(0.5f);
    EXPECT_EQ(Level().patient(), 3);
    // Still 2, so coming back to an opened patient is not charged again.
    EXPECT_EQ(State().coins, 2);
}

TEST_F(Doctor, APatientNumberOutsideOneToFiveShowsNothing) {
    for (int index : {0, 6, -1}) {
        // Sent by name to the LevelManager object, since the waiting room has no button for these
        // numbers. 0 and 6 lie just outside the range on either side.
        world.Find("LevelManager")->SendMessage("PatientSetUp", index);
        EXPECT_TRUE(world.log.Contains("Patient with index: " + std::to_string(index) +
                                       " does not exist!"));
    }
    // Patient 0 means that none is chosen.
    EXPECT_EQ(Level().patient(), 0);
    EXPECT_EQ(world.Find("Items/IcePack1"), nullptr);
    EXPECT_NE(world.Find("Canvas/Panels/CharSelect"), nullptr);
}

TEST_F(Doctor, TheHandHidesWhileTheFingerIsDownAndWaitsForATappingItem) {
    Choose(1);
    world.Step(4.0f);
    // The pointer is kept for the whole test, and the search includes inactive objects because the
    // hand is switched on and off.
    engine::GameObject* hand = world.engine().FindIncludingInactive("Canvas/DoctorTutorial/Hand");
    EXPECT_TRUE(hand->activeSelf());
    world.DragAt({900.0f, 100.0f}, {950.0f, 100.0f}, 0.5f);
    EXPECT_FALSE(hand->activeSelf());
    // The hand needs 3.2 + 0.5 = 3.7 s after the finger is lifted. 3 s is still too early, and one
    // more second makes 4 s, past the limit.
    world.Step(3.0f);
    EXPECT_FALSE(hand->activeSelf()) << "3.2 s and 0.5 s after the finger is lifted";
    world.Step(1.0f);
    EXPECT_TRUE(hand->activeSelf());
    world.Tap("Canvas/ButtonBack");
    State().coins = 20;
    world.Tap(std::string(kPatients) + "5/Lock");
    world.Step(0.5f);
    Put("Hammer5", "Sore11");
    // Well beyond the 3.7 s after which the hand would otherwise return.
    world.Step(6.0f);
    EXPECT_FALSE(hand->activeSelf()) << "the hammer waits for its taps";
}

TEST(DoctorSpots, TheNumberOfSpotsFollowsTheBounds) {
    World world{aquarium_test::AquariumContent};
    struct Case {
        int candidates, min, max;
        std::set<int> counts;
    };
    // The upper bound is left out when it is above the lower: 1 to 3 gives 1 or 2 spots. Equal
    // bounds give exactly that number, and no more spots are drawn than there are candidates, so 3
    // wanted out of 2 gives 2.
    const Case cases[] = {{3, 2, 2, {2}}, {3, 1, 3, {1, 2}}, {1, 1, 1, {1}}, {2, 3, 3, {2}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // The count can vary from draw to draw, so many draws are gathered and the set of counts
        // seen has to match exactly, with none missing and none extra.
        for (int run = 0; run < 40; ++run) {
            const std::vector<int> spots =
                Aquarium::DrawSpots(world.engine(), c.candidates, c.min, c.max);
            seen.insert(static_cast<int>(spots.size()));
            // A set drops repeats, so it is smaller than the list if a spot was drawn twice.
            EXPECT_EQ(std::set<int>(spots.begin(), spots.end()).size(), spots.size())
                << "no spot twice";
        }
        EXPECT_EQ(seen, c.counts) << c.candidates << " " << c.min << ".." << c.max;
    }
}

}  // namespace
