/*
 * Builds a baby as a tree of small UI objects and the animator state machine that changes its
 * face. The two halves meet only through object names: the animator's keys address children by
 * path from the figure's root, and the builder must create children under exactly those paths. The
 * states mostly switch mouths, lids, tears and the Zzz on and off, while a few also stretch or
 * rock the whole figure. The children are created first, then the components that dress, animate
 * and control them are added to the root.
 */
#include "babysitter/baby/scenes/baby_figure.h"

#include <set>
#include <vector>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/baby_eyes_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/set_baby_atlas.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::GameObject;
using engine::Vec2;

// Both anchors sit at the parent's middle, so a position is an offset from the parent's centre and
// a child stays put when the parent's size changes.
GameObject& Part(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

GameObject& Picture(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                    engine::SpritePtr sprite = nullptr) {
    GameObject& object = Part(parent, name, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // The figure is made of many overlapping pictures; with this off, none of them catches touches
    // meant for something else.
    image.raycastTarget = false;
    if (!image.sprite) {
        image.color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    return object;
}

// ---- the mood machine ----

const std::vector<std::string> kMouths = {"EatMouth1",  "IdleMouth1", "EatMouth2", "MouthBT2",
                                          "IdleMouth3", "EatMouth4",  "MouthBT1",  "CryMouth1",
                                          "EatMouth6",  "CryMouth0",  "CryMouth2"};

// The spellings "Eye_Rigth" and "EyeLidl" are repeated in BuildBabyFigure; changing them in one
// place only would leave the lid keys without a target. For example, lid 3 on the right is
// "EyeRight/Eye_Rigth/EyeLidlRight3".
std::string LidPath(int lid, bool left) {
    return left ? "EyeLeft/Eye_Left/EyeLidlLeft" + std::to_string(lid)
                : "EyeRight/Eye_Rigth/EyeLidlRight" + std::to_string(lid);
}

// One face at one moment. The states fill it by position, as in {"CryMouth1", 4, true}, so the
// order of the fields matters.
struct Look {
    std::string mouth;
    int lid = 0;  // 0: eyes open
    bool tears = false;
    bool zzz = false;
};

// Every toggled part keyed to its state in `look` at `time`.
void Key(engine::AnimatorController::Builder& b, float time, const Look& look) {
    // Each call keys all the mouths, not just the wanted one, so whatever the previous key or
    // state showed is switched off. A mouth name that is not in kMouths would leave the face with
    // no mouth.
    for (const std::string& mouth : kMouths) {
        b.Child("Mouth/" + mouth).Active(time, mouth == look.mouth);
    }
    // Lid 0 matches none of 1 to 4, so all the lids are hidden and the eyes are open.
    for (int lid = 1; lid <= 4; ++lid) {
        b.Child(LidPath(lid, true)).Active(time, lid == look.lid);
        b.Child(LidPath(lid, false)).Active(time, lid == look.lid);
    }
    b.Child("TearLeft").Active(time, look.tears);
    b.Child("TearRight").Active(time, look.tears);
    b.Child("Zzz").Active(time, look.zzz);
}

// A looping eyes-open state that blinks once near its end.
void Blinking(engine::AnimatorController::Builder& b, const std::string& name, float length,
              const std::string& mouth) {
    // The blink is timed back from the end: with a length of 2.4, lid 1 shows at 2.05 and goes at
    // 2.18. The length must therefore be more than 0.35 seconds.
    b.State(name, length, true);
    Key(b, 0.0f, {mouth});
    Key(b, length - 0.35f, {mouth, 1});
    Key(b, length - 0.22f, {mouth});
    // A slight upward stretch like a breath, greatest halfway through. It starts and ends at 1, so
    // the loop has no visible jump.
    b.Self().Relative().Scale(0.0f, 1.0f).Scale(length * 0.5f, {1.0f, 1.025f}).Scale(length, 1.0f);
}

void Crying(engine::AnimatorController::Builder& b, const std::string& name,
            const std::string& mouth, int lid) {
    // One key at time 0 holds the face for the whole loop, while the body rocks 2.5 degrees each
    // way and returns to 0 before repeating.
    b.State(name, 1.6f, true);
    Key(b, 0.0f, {mouth, lid, true});
    b.Self()
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(0.4f, 2.5f)
        .Rotation(1.2f, -2.5f)
        .Rotation(1.6f, 0.0f);
    b.Event(1.6f, "AnimCryingCompleted");
}

// Links each state to every other one. The parameter counts from 1, so with three states a value
// of 2 leads to states[1]; 0, or the current state's own number, matches no link and the state
// goes on looping. The exit time lets the current loop finish first.
void VariantTransitions(engine::AnimatorController::Builder& b,
                        const std::vector<std::string>& states, const std::string& parameter) {
    for (std::size_t from = 0; from < states.size(); ++from) {
        for (std::size_t to = 0; to < states.size(); ++to) {
            if (from != to) {
                b.Transition(states[from], states[to])
                    .Equals(parameter, static_cast<float>(to + 1))
                    .ExitTime(1.0f);
            }
        }
    }
}

}  // namespace

// States are described one after another, and each key, scale or event goes to the state opened
// last, so the order of the calls matters. Transitions link the happy variants, the crying
// variants, the two brushing states and the one-shot wail and smile. Nothing here leads into the
// sleep, bath or eating states, or from happy to crying idles, so entering those is left to
// whoever drives the animator.
engine::AnimatorControllerPtr BabyAnimatorController() {
    engine::AnimatorController::Builder b("Baby");
    b.Int("Happy").Int("Crying").Bool("bCrying").Bool("bEat").Bool("bBrushingTeeth");
    b.Trigger("tSmile").Trigger("tCryOpenMouth");

    const std::vector<std::string> happy = {"BabyHappyIdle", "BabyHappyIdle2", "BabyHappyIdle3"};
    const std::string happyMouths[] = {"IdleMouth1", "IdleMouth3", "EatMouth4"};
    for (std::size_t i = 0; i < happy.size(); ++i) {
        Blinking(b, happy[i], 2.4f + 0.3f * static_cast<float>(i), happyMouths[i]);
        // Uses the same length formula as the line above, giving 2.4, 2.7 and 3.0 seconds, so the
        // event falls at the loop's end. Change both together.
        b.Event(2.4f + 0.3f * static_cast<float>(i), "AnimHappyCompleted");
    }
    const std::vector<std::string> crying = {"BabyCryingIdle", "BabyCryingIdle2",
                                             "BabyCryingIdle3"};
    Crying(b, crying[0], "CryMouth1", 4);
    Crying(b, crying[1], "CryMouth2", 4);
    Crying(b, crying[2], "CryMouth1", 2);

    // Not looping, unlike the idles: it plays once and then leaves through its exit-time
    // transition below.
    b.State("BabyCryOpenMouth", 1.2f);
    Key(b, 0.0f, {"CryMouth0", 1, true});
    b.Self().Relative().Scale(0.0f, 1.0f).Scale(0.3f, {1.04f, 1.06f}).Scale(1.2f, 1.0f);
    b.State("BabySmile", 1.0f);
    Key(b, 0.0f, {"IdleMouth3", 4});
    b.Self().Relative().Scale(0.0f, 1.0f).Scale(0.3f, 1.05f).Scale(1.0f, 1.0f);

    // The lids go from 3 to 2 here, from 2 to 1 in Sleepy2, and stay at 1 in Sleeping, so the
    // three states read as one gradual falling asleep.
    b.State("Sleepy", 3.0f, true);
    Key(b, 0.0f, {"EatMouth2", 3});
    Key(b, 1.2f, {"IdleMouth1", 3});
    Key(b, 2.2f, {"IdleMouth1", 2});
    b.State("Sleepy2", 3.0f, true);
    Key(b, 0.0f, {"IdleMouth1", 2});
    Key(b, 1.0f, {"EatMouth2", 2});
    Key(b, 2.0f, {"EatMouth6", 1});
    b.State("Sleeping", 3.0f, true);
    Key(b, 0.0f, {"EatMouth6", 1, false, true});
    b.Self().Relative().Scale(0.0f, 1.0f).Scale(1.5f, {1.0f, 1.03f}).Scale(3.0f, 1.0f);

    Blinking(b, "BabyBath", 2.4f, "IdleMouth3");
    Blinking(b, "BabyWaitEatAnimation", 2.0f, "EatMouth2");
    b.State("BabyEatAnimation", 1.2f, true);
    Key(b, 0.0f, {"EatMouth6"});
    Key(b, 0.3f, {"EatMouth1"});
    Key(b, 0.6f, {"EatMouth6"});
    Key(b, 0.9f, {"EatMouth1"});
    Blinking(b, "BrushTeethWait", 2.0f, "MouthBT1");
    b.State("BrushTeeth", 0.5f, true);
    Key(b, 0.0f, {"MouthBT1", 4});
    Key(b, 0.25f, {"MouthBT2", 4});

    VariantTransitions(b, happy, "Happy");
    VariantTransitions(b, crying, "Crying");
    // A trigger can interrupt any state, but the way back is fixed: a wail ends in the first
    // crying idle and a smile in the second happy one, whatever was playing before.
    b.AnyState("BabyCryOpenMouth").If("tCryOpenMouth");
    b.Transition("BabyCryOpenMouth", "BabyCryingIdle").ExitTime(1.0f);
    b.AnyState("BabySmile").If("tSmile");
    b.Transition("BabySmile", "BabyHappyIdle2").ExitTime(1.0f);
    b.Transition("BrushTeethWait", "BrushTeeth").If("bBrushingTeeth");
    b.Transition("BrushTeeth", "BrushTeethWait").IfNot("bBrushingTeeth");
    // Its idle loops only bring the baby to life: they rest with the game's other decorations.
    b.Default("BabyHappyIdle").Decorative();
    return b.Build();
}

// Creates the children from back to front, so moving a Picture call changes what covers what.
// Pictures made without a sprite depend on the sprite sets given to SetBabyAtlas near the end. The
// returned controller is a component of the new root, so the reference is good only while that
// object lives.
BabyController& BuildBabyFigure(GameObject& parent, const BabyFigureDef& def) {
    engine::Engine& engine = parent.engine();
    GameObject& root = Part(parent, def.name, def.position, {520.0f, 860.0f});
    root.transform().SetLocalScale({def.scale, def.scale});

    Picture(root, "Body", {0.0f, -190.0f}, {380.0f, 400.0f});
    Picture(root, "BabyDiaper", {0.0f, -300.0f}, {260.0f, 160.0f});
    GameObject& spots1 = Picture(root, "RedSpots1", {-70.0f, -300.0f}, {110.0f, 80.0f},
                                 BabySprite(engine, "BabySitter/Rash"));
    GameObject& spots2 = Picture(root, "RedSpots2", {70.0f, -295.0f}, {110.0f, 80.0f},
                                 BabySprite(engine, "BabySitter/Rash"));
    GameObject& poop = Picture(root, "Poop", {165.0f, -340.0f}, {110.0f, 110.0f},
                               BabyEmoji(engine, "\xF0\x9F\x92\xA9", 128));
    GameObject& clothes = Picture(root, "BabyClothes", {0.0f, -205.0f}, {340.0f, 440.0f});
    GameObject& dirt = Picture(root, "Dirt", {55.0f, -190.0f}, {150.0f, 110.0f},
                               BabySprite(engine, "BabySitter/Stain"));
    Picture(root, "Bib", {0.0f, -60.0f}, {170.0f, 170.0f});
    Picture(root, "Head", {0.0f, 150.0f}, {440.0f, 420.0f});

    for (bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        GameObject& eye =
            Part(root, "Eye" + side, {left ? -82.0f : 82.0f, 170.0f}, {100.0f, 110.0f});
        // The lids share this object with the white and are added after it, so they cover the eye
        // when shown. The brow hangs from the outer eye object instead.
        GameObject& inner = Part(eye, left ? "Eye_Left" : "Eye_Rigth", {}, {100.0f, 110.0f});
        GameObject& white = Part(inner, "EyeWhite", {}, {96.0f, 106.0f});
        Picture(white, "EyeWhite" + side, {}, {96.0f, 106.0f});
        GameObject& holder = Part(white, "EyeBallHolder", {}, {56.0f, 56.0f});
        GameObject& ball = Part(holder, "EyeBall", {}, {56.0f, 56.0f});
        Picture(ball, "EyeBall" + side, {}, {56.0f, 56.0f});
        for (int lid = 1; lid <= 4; ++lid) {
            Picture(inner, "EyeLidl" + side + std::to_string(lid), {}, {100.0f, 110.0f})
                .SetActive(false);
        }
        Picture(eye, "Eyebrow" + side, {0.0f, 74.0f}, {100.0f, 40.0f});
    }
    Picture(root, "Nose", {0.0f, 108.0f}, {60.0f, 44.0f});
    GameObject& drip = Picture(root, "CleanNose", {20.0f, 72.0f}, {40.0f, 60.0f},
                               BabySprite(engine, "BabySitter/NoseDrip"));
    GameObject& mouth = Part(root, "Mouth", {0.0f, 40.0f}, {150.0f, 100.0f});
    for (const std::string& name : kMouths) {
        // IdleMouth1 is also the mouth of the default state, BabyHappyIdle, so the figure looks
        // right even before the animator applies its first key.
        Picture(mouth, name, {}, {150.0f, 100.0f}).SetActive(name == "IdleMouth1");
    }
    for (bool left : {true, false}) {
        Picture(root, left ? "TearLeft" : "TearRight", {left ? -100.0f : 100.0f, 100.0f},
                {40.0f, 56.0f}, BabySprite(engine, "BabySitter/Tear"))
            .SetActive(false);
    }
    Picture(root, "Zzz", {210.0f, 340.0f}, {130.0f, 130.0f},
            BabyEmoji(engine, "\xF0\x9F\x92\xA4", 128))
        .SetActive(false);

    auto& atlas = root.AddComponent<SetBabyAtlas>();
    atlas.Baby1 = BabySpriteSetOf(engine, 1);
    atlas.Baby2 = BabySpriteSetOf(engine, 2);
    atlas.Baby3 = BabySpriteSetOf(engine, 3);
    atlas.Baby4 = BabySpriteSetOf(engine, 4);
    atlas.SetBaby(def.baby);
    atlas.SetMinigame(def.minigame);
    // Sits on the root because the keyed paths, such as "Mouth/IdleMouth1" and "TearLeft", start
    // there.
    root.AddComponent<engine::Animator>(BabyAnimatorController());
    auto& controller = root.AddComponent<BabyController>();
    // The parts handed over here are not keyed by any animator state, so the moods never override
    // whether they are shown.
    controller.RedSpots[0] = engine::Ref<GameObject>(spots1);
    controller.RedSpots[1] = engine::Ref<GameObject>(spots2);
    controller.Poop = engine::Ref<GameObject>(poop);
    controller.DirtCltohes = engine::Ref<GameObject>(dirt);
    controller.Clothes = engine::Ref<GameObject>(clothes);
    controller.CleanWithTissue = engine::Ref<GameObject>(drip);
    root.AddComponent<BabyEyesController>();
    return controller;
}

}  // namespace BabySitter
