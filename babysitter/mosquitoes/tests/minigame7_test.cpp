// The mosquito night: mosquitoes arriving two by two up to twelve, at most four buzzing, swats that
// miss or hit several, a small child's slow and rough taps, the curtains locked until the cream is
// rubbed in, and the whole night played to the Next button through taps and rubs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "babysitter/mosquitoes/minigame7.h"
#include "babysitter/mosquitoes/mosquito_move.h"
#include "babysitter/mosquitoes/muhotepaljka.h"
#include "babysitter/progress_bar.h"
#include "babysitter/tests/baby_world.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/render/png_file.h"
#include "platform/ui/image.h"

namespace {

using BabySitter::MosquitoMove;
using engine::testing::World;

// Turns world units into design pixels for taps aimed beside an object: 0.15 units become 16.2 px.
constexpr float kPixelsPerUnit = 108.0f;

// Each test gets its own freshly loaded night. SetUp has already played 2.5 s when a test body
// starts, so the waits in the tests count from there.
class MosquitoNight : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("BabySitterMinigame 7"));
        world.Step(2.5f);
        controller = world.engine().FindObjectOfType<BabySitter::Minigame7>();
        ASSERT_NE(controller, nullptr);
    }
    // A hit mosquito is recognised by bUnisten and left out, even if its object can still be found
    // by type. The list is a snapshot, so tests ask for it again after each swat.
    std::vector<MosquitoMove*> Alive() {
        std::vector<MosquitoMove*> alive;
        for (MosquitoMove* m : world.engine().FindObjectsOfType<MosquitoMove>()) {
            if (!m->bUnisten) {
                alive.push_back(m);
            }
        }
        return alive;
    }
    // Taps where `mosquito` will be when the swing strikes.
    void Swat(MosquitoMove& mosquito) {
        // The flight is a straight line from PrevTargetPos to TargetPos with timePom as the
        // fraction covered. Adding the part flown during the swing can overshoot the end, so 0.9 +
        // 0.3 is held at 1.0, which aims at the target itself.
        const float t =
            std::clamp(mosquito.timePom + mosquito.speed * BabySitter::Muhotepaljka::kSwingSeconds,
                       0.0f, 1.0f);
        const engine::Vec2 ahead =
            mosquito.PrevTargetPos + (mosquito.TargetPos - mosquito.PrevTargetPos) * t;
        // The lead is worked out in world units, then scaled to pixels and added to where the
        // mosquito shows now.
        const engine::Vec2 now = mosquito.transform().position();
        world.TapAt(world.ScreenPointOf(mosquito.gameObject()) + (ahead - now) * kPixelsPerUnit);
        world.Step(0.4f);
    }
    void WaitForAllTwelve() {
        // At the pace checked in the first test, a pair by 2.7 s and another every 4 s, the sixth
        // pair is there by 22.7 s, so 24 s leaves a little over.
        world.Step(24.0f);
        ASSERT_EQ(controller->mosquitosCount, 12);
    }
    int Done() { return BabySitter::MinigameController::CompletedActionNo(world.engine()); }
    // Reading the bar moves the game on by 0.6 s, so mosquitoes left flying will have changed
    // place afterwards.
    float Bar() {
        world.Step(0.6f);  // the bar moves smoothly
        return controller->progressBar->Fill();
    }
    // A small child's tap: `miss` design pixels beside the point aimed at, in a direction that
    // turns from tap to tap, and then a second of looking before the next one.
    void ChildTap(engine::Vec2 aim, float miss = kChildMiss) {
        // The turn of 2.4 radians, about 137 degrees, spreads successive misses round the aim
        // instead of repeating one side. The first tap has angle 0 and lands straight along x; the
        // counter also feeds the failure message.
        const float angle = 2.4f * static_cast<float>(childTaps++);
        world.TapAt(aim + engine::Vec2{std::cos(angle), std::sin(angle)} * miss);
        world.Step(1.0f);
    }

    // Lies inside the 120 px that still hits a resting mosquito, so a miss here comes from the
    // flight during the swing and not from the aim alone.
    static constexpr float kChildMiss = 80.0f;
    int childTaps = 0;

    World world{BabyWorldOptions(11)};
    BabySitter::Minigame7* controller = nullptr;
};

TEST_F(MosquitoNight, MosquitoesArriveTwoAtATimeUntilTwelveAndFourBuzz) {
    EXPECT_EQ(controller->mosquitosCount, 0);
    world.Step(2.7f);
    EXPECT_EQ(controller->mosquitosCount, 2);
    world.Step(4.0f);
    EXPECT_EQ(controller->mosquitosCount, 4);
    // Four pairs are still due and need 16 s; the rest of the 20 s would show a thirteenth
    // mosquito if one were made.
    world.Step(20.0f);
    EXPECT_EQ(controller->mosquitosCount, 12);
    EXPECT_EQ(Alive().size(), 12u);
    EXPECT_EQ(MosquitoMove::activeSoundsCount(world.engine()), 4);
    // The flags are counted apart from activeSoundsCount, so a counter that drifts from the
    // mosquitoes really buzzing is caught.
    int buzzing = 0;
    for (MosquitoMove* m : Alive()) {
        buzzing += m->bSoundActive ? 1 : 0;
    }
    EXPECT_EQ(buzzing, 4);
    for (MosquitoMove* m : Alive()) {
        if (m->bSoundActive) {
            m->Smack();
            // One swat only, because the next check expects exactly one of the four buzzes to be
            // freed.
            break;
        }
    }
    EXPECT_EQ(MosquitoMove::activeSoundsCount(world.engine()), 3) << "a swat frees its buzz";
    world.Step(12.0f);
    EXPECT_EQ(MosquitoMove::activeSoundsCount(world.engine()), 4) << "another takes it";
    EXPECT_EQ(controller->mosquitosCount, 12) << "no more are made";
}

TEST_F(MosquitoNight, AMissedSwatHitsNothingAndOneSwatCanHitTwo) {
    // Falls between the first pair at about 2.7 s and the second at about 6.7 s, so exactly two
    // mosquitoes are there to work with.
    world.Step(3.5f);
    ASSERT_EQ(Alive().size(), 2u);
    world.TapAt({960.0f, 1040.0f});
    world.Step(0.5f);
    EXPECT_EQ(Alive().size(), 2u);
    EXPECT_EQ(controller->mosqitoHits, 0);
    // Two mosquitoes resting side by side, 0.3 apart.
    MosquitoMove* a = Alive()[0];
    MosquitoMove* b = Alive()[1];
    // With bMove off the mosquitoes stay where the test puts them, so the swing strikes at known
    // distances.
    a->bMove = b->bMove = false;
    a->transform().SetPosition({0.0f, 0.0f});
    b->transform().SetPosition({0.3f, 0.0f});
    // The tap lands midway, 16.2 px from each, so neither mosquito is favoured and a swat that
    // stopped at its first hit would fail.
    world.TapAt(world.ScreenPointOf(a->gameObject()) + engine::Vec2{0.15f * kPixelsPerUnit, 0.0f});
    world.Step(0.5f);
    EXPECT_EQ(controller->mosqitoHits, 2);
}

TEST_F(MosquitoNight, EachHitFillsTheBarAndTheBabyIsNeverSwatted) {
    world.Step(3.5f);
    ASSERT_EQ(Alive().size(), 2u);
    MosquitoMove& resting = *Alive()[0];
    MosquitoMove& onBaby = *Alive()[1];
    resting.bMove = onBaby.bMove = false;
    resting.transform().SetPosition({2.0f, 1.0f});
    // About 3.6 units, or 390 px, from the resting one, so the first tap can reach only its own
    // target.
    onBaby.transform().SetPosition({5.0f, -1.0f});
    world.TapAt(world.ScreenPointOf(resting.gameObject()));
    world.Step(0.5f);
    EXPECT_EQ(controller->mosqitoHits, 1);
    EXPECT_NEAR(Bar(), 1.0f / 60.0f, 1e-3f) << "one hit of twelve in the first of five steps";

    // A mosquito resting on the baby's tummy: tapping the baby does not swing the swatter.
    const engine::GameObject* baby = world.Find("Canvas/Baby");
    ASSERT_NE(baby, nullptr);
    // The mosquito sits exactly under the tap, so only the baby taking that tap can keep it from
    // being hit.
    onBaby.transform().SetPosition(baby->transform().position());
    world.TapAt(world.ScreenPointOf(*baby));
    world.Step(0.5f);
    EXPECT_EQ(controller->mosqitoHits, 1);
    EXPECT_FALSE(onBaby.bUnisten);
}

TEST_F(MosquitoNight, AStillMosquitoIsHitByATapWithinAFingersWidth) {
    world.Step(3.5f);
    ASSERT_FALSE(Alive().empty());
    // The target is parked with the others and then brought back, which leaves it alone near the
    // tap, some 6.8 units from the parking place.
    for (MosquitoMove* m : Alive()) {
        m->bMove = false;
        m->transform().SetPosition({-1.0f, -5.0f});  // parked out of the way
    }
    MosquitoMove& target = *Alive().front();
    target.transform().SetPosition({3.0f, 0.5f});
    const engine::Vec2 at = world.ScreenPointOf(target.gameObject());
    // The miss is tried first, since a hit would use up the target. As it rests, the point
    // measured once serves both taps.
    world.TapAt(at + engine::Vec2{160.0f, 0.0f});
    world.Step(0.5f);
    EXPECT_FALSE(target.bUnisten) << "160 px away is a miss";
    world.TapAt(at + engine::Vec2{0.0f, 120.0f});
    world.Step(0.5f);
    EXPECT_TRUE(target.bUnisten) << "120 px away still hits";
}

TEST_F(MosquitoNight, AChildTappingOnceASecondBesideTheMosquitoesFinishesTheNight) {
    // Starts at the 2.5 s that SetUp has played. The limit of 180 s ends the loop if hits stop
    // coming, and the check after it then fails with the number of taps.
    float seconds = 2.5f;
    while (controller->mosqitoHits < BabySitter::Minigame7::kMosquitoes && seconds < 180.0f) {
        const std::vector<MosquitoMove*> alive = Alive();
        const auto flying = std::ranges::find_if(alive, [](MosquitoMove* m) { return m->bMove; });
        // A round without a flying mosquito waits a second without tapping, so the time limit
        // still advances.
        if (flying == alive.end()) {
            world.Step(1.0f);
        } else {
            ChildTap(world.ScreenPointOf((*flying)->gameObject()));
        }
        seconds += 1.0f;
    }
    ASSERT_EQ(controller->mosqitoHits, 12) << "after " << childTaps << " taps";
    world.Step(2.5f);
    // The tube and the lamp handle are tapped with a smaller miss, 60 px instead of 80.
    ChildTap(world.ScreenPointOf(*world.Find("Krema")), 60.0f);
    world.Step(2.0f);
    ASSERT_EQ(Done(), 2);
    const engine::Vec2 rub = world.ScreenPointOf(*world.Find("RubCream"));
    // The rub is a two-second drag across the cream spot; a tap alone is not what this step is
    // tested with.
    world.DragAt(rub, rub + engine::Vec2{240.0f, 120.0f}, 2.0f);
    world.Step(1.5f);
    ASSERT_EQ(Done(), 3);
    ChildTap(world.ScreenPointOf(*world.Find("Curtains1")));
    world.Step(2.0f);
    ASSERT_EQ(Done(), 4);
    ChildTap(world.ScreenPointOf(*world.Find("LampHandle")), 60.0f);
    world.Step(1.5f);
    EXPECT_EQ(Done(), 5);

    // The night room is still there behind the sleeping baby, not a bare screen.
    const engine::GameObject* room = world.Find("Canvas/Background");
    ASSERT_NE(room, nullptr);
    const auto* picture = room->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->enabled());
    const std::filesystem::path shot = world.dataFolder() / "night.png";
    ASSERT_TRUE(world.Screenshot(shot.string()));
    const engine::Picture frame = engine::LoadPng(shot.string());
    // The pixel at x 960 is read next, so the picture has to be wider than that.
    ASSERT_GT(frame.Width(), 960);
    const engine::Rgba8 wall = frame.At(960, 540);
    // A bare white, grey or black screen has equal red and blue, so asking for a lead of more than
    // 25 tells the wallpaper from an empty frame.
    EXPECT_GT(wall.b, wall.r + 25) << "the night wallpaper shows in the middle of the room";
}

TEST_F(MosquitoNight, EachFlightWiggleEndsByChoosingTheNext) {
    world.Step(8.0f);
    std::set<int> wiggles;
    for (MosquitoMove* m : Alive()) {
        const auto* animator =
            m->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        wiggles.insert(animator->GetInteger("moveAnimNo"));
    }
    // The set keeps distinct numbers only, so two entries mean that at least two mosquitoes are on
    // different wiggles.
    EXPECT_GT(wiggles.size(), 1u) << "MosquitoAnimEnd picks a new wiggle";
}

TEST_F(MosquitoNight, TheCurtainsStayOpenUntilTheCreamIsRubbedIn) {
    // The tap must find the curtains; what is checked is that it changes neither the phase nor the
    // count of finished steps.
    ASSERT_TRUE(world.Tap("Curtains1"));
    world.Step(0.5f);
    EXPECT_EQ(controller->phase, 0);
    EXPECT_EQ(Done(), 0);
}

TEST_F(MosquitoNight, TwelveSwatsCreamCurtainsAndLampFinishTheNight) {
    WaitForAllTwelve();
    // Swats may miss, so the front mosquito is tried again until none is left; 200 tries of 0.4 s
    // bound the loop to 80 s of play.
    for (int attempt = 0; attempt < 200 && !Alive().empty(); ++attempt) {
        Swat(*Alive().front());
    }
    ASSERT_TRUE(Alive().empty());
    EXPECT_EQ(controller->mosqitoHits, 12);
    EXPECT_EQ(Done(), 1);
    world.Step(2.5f);
    // From here each action must raise the finished steps by exactly one, in the order tube, rub,
    // curtains, lamp. The waits between them let one step finish before the next is touched.
    ASSERT_TRUE(world.Tap("Krema"));
    world.Step(2.6f);
    EXPECT_EQ(Done(), 2);
    ASSERT_TRUE(world.Drag("RubCream", engine::Vec2{760.0f, 420.0f}, 1.5f));
    world.Step(1.0f);
    EXPECT_EQ(Done(), 3);
    ASSERT_TRUE(world.Tap("Curtains1"));
    world.Step(2.5f);
    EXPECT_EQ(Done(), 4);
    ASSERT_TRUE(world.Tap("LampHandle"));
    world.Step(1.5f);
    EXPECT_EQ(Done(), 5);
    EXPECT_NE(world.Find("psSleeping"), nullptr);
    ASSERT_NE(world.Find("ButtonNext"), nullptr);
    ASSERT_TRUE(world.Tap("ButtonNext"));
    world.Step(1.6f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "BabySitterSelectMinigame");
}

}  // namespace
