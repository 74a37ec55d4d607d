// The animation-event relay: events reach the animated object's parent, the scene controller or
// the sound manager, and a missing receiver is no failure.
#include "babysitter/animation_events.h"

#include <gtest/gtest.h>

#include "babysitter/sound_manager.h"
#include "babysitter/tests/baby_world.h"
#include "platform/audio/audio_source.h"

namespace {

// Sits on the animated object's parent and notes which events arrive. Each handler stores the name
// of its own message, so the list shows both which events came through and in what order.
class ParentRecorder : public engine::Component {
  public:
    std::vector<std::string> calls;
    void Drop() { calls.push_back("ShampooBottleDrop"); }
    void Back() { calls.push_back("ShampooBottleMoveBack"); }
    void Plug() { calls.push_back("BathTubgPlugMoveBack"); }
    void Smack() { calls.push_back("AnimSmackEnd"); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = [] {
            engine::MessageTable t;
            t.On("ShampooBottleDrop", &ParentRecorder::Drop);
            t.On("ShampooBottleMoveBack", &ParentRecorder::Back);
            t.On("BathTubgPlugMoveBack", &ParentRecorder::Plug);
            t.On("AnimSmackEnd", &ParentRecorder::Smack);
            return t;
        }();
        return table;
    }
};

// Sends the events to a bottle whose parent is the recorder, then checks the sound slots after
// each event and the recorder's list at the end. The rows run in order on one world, so sounds
// started by a row are still there for later ones.
TEST(AnimationEventRelay, EventsReachTheParentAndTheSounds) {
    engine::testing::World world{BabyWorldOptions()};
    ASSERT_TRUE(world.LoadScene("BabySitterHomeScene"));
    world.Step(0.1f);
    BabySitter::SoundManager& sounds = *BabySitter::SoundManager::Instance(world.engine());
    engine::GameObject& tub = world.engine().CreateObject("Tub");
    auto& parent = tub.AddComponent<ParentRecorder>();
    engine::GameObject& bottle = world.engine().CreateObject("Bottle", &tub.transform());
    bottle.AddComponent<BabySitter::AnimationEvents>();

    const struct {
        const char* event;
        const char* soundOn;   // a slot that plays afterwards ("" for none)
        const char* soundOff;  // a slot that is silent afterwards
    } events[] = {
        {"ShampooBottleDrop", "CreamTube", ""}, {"BathTubgPlugMoveBack", "BathtubPlug", ""},
        {"AnimLiquidIn", "Liquid", ""},         {"AnimLiquidStop", "", "Liquid"},
        {"AnimBlenderOn", "Blender", ""},       {"AnimCerealIn", "Cereal", ""},
        {"ShampooBottleMoveBack", "", ""},      {"AnimSmackEnd", "", ""},
        {"AnimCerealChangeSprite1", "", ""},  // optional receivers: nobody answers here
        {"CleaningAnimationFinished", "", ""},  {"AnimTissueCleanEnd", "", ""},
    };
    // The order of the rows matters: "AnimLiquidStop" follows "AnimLiquidIn", so the "Liquid" slot
    // has just been seen playing when it is expected to be silent.
    for (const auto& e : events) {
        // The bottle itself must accept each event, including those that nobody further on
        // answers.
        ASSERT_TRUE(bottle.SendMessage(e.event)) << e.event;
        if (*e.soundOn != '\0') {
            EXPECT_TRUE(sounds.IsPlaying(e.soundOn)) << e.event;
        }
        if (*e.soundOff != '\0') {
            EXPECT_FALSE(sounds.IsPlaying(e.soundOff)) << e.event;
        }
    }
    // An exact comparison, so it also fails if another event reaches the parent or one arrives
    // twice.
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"ShampooBottleDrop", "BathTubgPlugMoveBack",
                                                      "ShampooBottleMoveBack", "AnimSmackEnd"}));
    // The blender was started in the loop and not stopped there, so its slot must still be on the
    // list of sounds to stop on leaving.
    const auto& stopList = sounds.listStopSoundOnExit();
    EXPECT_NE(std::find(stopList.begin(), stopList.end(), "Blender"), stopList.end());
    // The loop already saw "Blender" playing, so silence here comes from this event.
    bottle.SendMessage("AnimBlenderOff");
    EXPECT_FALSE(sounds.IsPlaying("Blender"));
    EXPECT_FALSE(world.log.Contains("no receiver")) << "optional receivers stay quiet";
}

}  // namespace
