// Scripted input through the fixture: taps, drags and the back key reach objects exactly as a
// finger's would, through the event system.
#include "platform/bot/finger.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/bot/autoplay.h"
#include "platform/physics/collider2d.h"
#include "platform/testing/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// Records the pointer callbacks it gets and follows drags, like a game's draggable item.
class Draggable : public Component, public PointerHandler {
  public:
    void OnPointerDown(PointerEvent&) override { calls.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEvent&) override { calls.push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { calls.push_back("begin"); }
    // Moves are counted, not listed in calls, since their number depends on the frame count.
    // Moving the object to the pointer lets a test check where the drag landed.
    void OnDrag(PointerEvent& event) override {
        ++drags;
        transform().SetPosition(event.worldPosition);
    }
    void OnEndDrag(PointerEvent&) override { calls.push_back("end"); }
    std::vector<std::string> calls;
    int drags = 0;
};

class FingerTest : public ::testing::Test {
  protected:
    FingerTest() {
        GameObject& canvas = CreateCanvas(world.engine(), "Canvas");
        GameObject& button = CreateUIObject(world.engine(), "Play", &canvas.transform());
        // The right edge is 50 px in and the bottom edge 50 px up, so on a 1920 px wide canvas the
        // 200 x 100 button has its centre at x = 1920 - 50 - 100 = 1770 and y = 50 + 50 = 100.
        button.GetComponent<RectTransform>()->Set({1, 0}, {1, 0}, {-50, 50}, {200, 100});
        button.AddComponent<Image>();
        button.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });

        GameObject& ball = world.engine().CreateObject("Ball");
        ball.transform().SetPosition({-3, 0});
        ball.AddComponent<CircleCollider2D>().radius = 0.5f;
        draggable = &ball.AddComponent<Draggable>();
        // Start runs near the beginning of a frame, so frames must pass before the objects take
        // part in a test.
        world.StepFrames(2);
    }
    testing::World world;
    int clicks = 0;
    Draggable* draggable = nullptr;
};

TEST_F(FingerTest, TapClicksAButtonByPathAndByPoint) {
    // The button's centre sits 150 px from the right edge and 100 px from the bottom.
    const Vec2 centre = world.ScreenPointOf(*world.Find("Canvas/Play"));
    EXPECT_NEAR(centre.x, 1920 - 150, 0.01f);
    EXPECT_NEAR(centre.y, 100, 0.01f);
    ASSERT_TRUE(world.Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    world.TapAt({1920 - 150, 100});
    EXPECT_EQ(clicks, 2);
    world.TapAt({960, 540});  // nothing there
    EXPECT_EQ(clicks, 2);
}

TEST_F(FingerTest, DragMovesAWorldObjectInSmallSteps) {
    const Vec2 to{1200, 700};
    ASSERT_TRUE(world.Drag("Ball", to, 0.5f));
    // No click is recorded: a press that turned into a drag finishes with up and end.
    EXPECT_EQ(draggable->calls, (std::vector<std::string>{"down", "begin", "up", "end"}));
    EXPECT_GE(draggable->drags, 20);  // about one move per frame of the half second
    const Vec2 landed = world.ScreenPointOf(*world.Find("Ball"));
    EXPECT_NEAR(landed.x, to.x, 0.5f);
    EXPECT_NEAR(landed.y, to.y, 0.5f);
}

TEST_F(FingerTest, InstantDragStillMovesThroughAMiddlePoint) {
    // At 0 seconds the finger still makes two moves, one halfway and one at the end, and both
    // arrive as OnDrag.
    ASSERT_TRUE(world.Drag("Ball", Vec2{1400, 540}, 0.0f));
    EXPECT_EQ(draggable->drags, 2);
}

TEST_F(FingerTest, BackKeyIsItsOwnInput) {
    int backs = 0;
    Subscription subscription =
        world.engine().GetSystem<EventSystem>().onBackKey().Connect([&] { ++backs; });
    world.Back();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FingerTest, MissingObjectIsReportedAndTheQueueGoesOn) {
    // The fixture turns a skipped gesture into a test failure, so gtest's macro is used to expect
    // it. The bare Finger below only counts and logs it.
    EXPECT_NONFATAL_FAILURE(world.Tap("Canvas/Nope"), "Canvas/Nope");
    Finger finger(world.engine(), 3);
    finger.Tap("Canvas/Gone");
    finger.Tap("Canvas/Play");
    // The first Pump skips the missing object and presses Play in the same call, the second lifts
    // and the third ends the tap; six frames leave room to spare.
    for (int i = 0; i < 6; ++i) {
        finger.Pump(1.0f / 60);
        world.engine().Frame(1.0f / 60);
    }
    EXPECT_EQ(finger.skippedCount(), 1);
    EXPECT_TRUE(world.log.Contains("no active object 'Canvas/Gone'"));
    EXPECT_EQ(clicks, 1);
}

// A bot that plays "the game" of pressing Play three times.
class PressBot : public AutoplayBot {
  public:
    // Keeps a reference to the fixture's counter, so progress is read live; the counter must
    // outlive the bot.
    explicit PressBot(const int& clicks) : clicks_(clicks) {}
    // Runs only while the finger is idle, so one tap is queued at a time. Each takes three Pumps:
    // down, up and finish.
    void Drive(Engine&, Finger& finger) override { finger.Tap("Canvas/Play"); }
    bool Finished() const override { return clicks_ >= 3; }
    std::string Progress() const override { return std::to_string(clicks_) + " of 3 presses"; }

  private:
    const int& clicks_;
};

TEST_F(FingerTest, AutoplayBotPlaysThroughInputOnly) {
    world.engine().GetSystem<AutoplayRegistry>().Register(
        "press", [this] { return std::make_unique<PressBot>(clicks); });
    auto bot = world.engine().GetSystem<AutoplayRegistry>().Create("press");
    ASSERT_TRUE(bot);
    Finger finger(world.engine());
    // Finished() is tested before Drive in each frame, so no fourth press is queued once the count
    // is 3. The 5 seconds are only an upper limit, as three taps need about nine frames.
    EXPECT_TRUE(RunAutoplay(world.engine(), *bot, finger, 5.0f));
    EXPECT_EQ(clicks, 3);

    EXPECT_EQ(world.engine().GetSystem<AutoplayRegistry>().Create("chess"), nullptr);
    EXPECT_TRUE(world.log.Contains("No autoplay bot for 'chess' (known: press)"));
}

TEST_F(FingerTest, AutoplayThatCannotFinishIsReported) {
    // Find skips inactive objects, so each tap is dropped in the Pump that takes it. The finger is
    // idle again at once, and the bot tries anew every frame until the second is up.
    world.Find("Canvas/Play")->SetActive(false);
    PressBot bot(clicks);
    Finger finger(world.engine());
    EXPECT_FALSE(RunAutoplay(world.engine(), bot, finger, 1.0f));
    EXPECT_TRUE(world.log.Contains("Autoplay did not finish: 0 of 3 presses"));
}

}  // namespace
}  // namespace engine
