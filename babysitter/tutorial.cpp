/*
 * Plays the pointer hints as coroutines, one step at a time. ShowTutorial looks a step up in hints
 * and calls the matching ShowPointerAnd method, which goes through Begin to cancel whatever ran
 * before and then starts a routine. The routine shows the pointer, plays the gesture, hides it,
 * notes the gesture in lastTutorial and arms a timer, from which RepeatTutorial plays it again.
 * The shared phase picks the start and end points, so Begin must set it before they are read.
 */
#include "babysitter/tutorial.h"

#include <algorithm>
#include <map>

#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace BabySitter {

namespace {

struct TutorialInstance {
    engine::Ref<Tutorial> instance;
};

// Serves both as the cross-fade time and as the alpha above which the holder counts as visible.
constexpr float kFade = 0.05f;
// Share of the path covered per second, so one slide lasts about 1 / 1.3 = 0.77 seconds whatever
// its length.
constexpr float kSlideRate = 1.3f;
// Both the timer's interval and the amount each check adds to lefttTimeToRepeat; the two must stay
// equal for the count to be in seconds.
constexpr float kRepeatCheck = 0.5f;

Hint Move(float delay) {
    return {HintKind::Move, delay, {}};
}
Hint Tap(float delay) {
    return {HintKind::Tap, delay, {}};
}
Hint Repeat(float delay, std::string from = {}) {
    return {HintKind::MoveRepeating, delay, std::move(from)};
}

}  // namespace

const std::vector<Hint>& HintsOfScene(const std::string& scene) {
    static const std::map<std::string, std::vector<Hint>> table = {
        {"BabySitterMinigame 1",
         {Move(2), Move(2), Move(2), Tap(2), Tap(2), Move(2), Tap(2), Move(2), Tap(2), Move(2)}},
        {"BabySitterMinigame 2",
         {Tap(0), Move(0), Repeat(1, "TP2FS"), Move(0), Repeat(1), Tap(0), Tap(2), Move(2),
          Repeat(1, "TP8FS")}},
        {"BabySitterMinigame 3", {Move(2), Move(2), Move(2), Tap(2), Repeat(2)}},
        {"BabySitterMinigame 4",
         {Move(2), Move(2), Move(2), Tap(2), Repeat(2), Repeat(2, "TP5FS")}},
        {"BabySitterMinigame 5A", {Move(3), Tap(2), Move(2), Repeat(6, "TP3FS"), Move(2)}},
        {"BabySitterMinigame 5B",
         {Move(3), Move(2), Move(2), Repeat(2, "TP3FS"), Repeat(2, "TP3FS"), Move(2)}},
        {"BabySitterMinigame 6", {Move(2)}},
        {"BabySitterMinigame 7", {Move(2), Tap(4), Repeat(2), Move(2), Repeat(2)}},
        {"BabySitterMinigame 8", {Move(2)}},
    };
    // Static because the function returns a reference, which must outlive the call for an unlisted
    // scene too.
    static const std::vector<Hint> none;
    auto it = table.find(scene);
    return it == table.end() ? none : it->second;
}

Tutorial* Tutorial::Instance(engine::Engine& engine) {
    return PerEngineState<TutorialInstance>(engine).instance.Get();
}

void Tutorial::Awake() {
    PerEngineState<TutorialInstance>(engine()).instance = engine::Ref<Tutorial>(this);
    // Hints already filled in before Awake take precedence over the scene's table.
    if (hints.empty()) {
        hints = HintsOfScene(engine().scenes().ActiveSceneName());
    }
    if (animTutorial) {
        pointer_ = engine::Ref<engine::GameObject>(animTutorial->gameObject());
    }
}

void Tutorial::ShowTutorial(int step) {
    // An unknown step returns before Begin, so a hint already running goes on and phase keeps its
    // value.
    if (step < 0 || step >= static_cast<int>(hints.size())) {
        return;
    }
    const Hint& hint = hints[static_cast<std::size_t>(step)];
    switch (hint.kind) {
        case HintKind::Move:
            ShowPointerAndMoveToPosition(step, hint.delay);
            break;
        case HintKind::Tap:
            ShowPointerAndTapOnPosition(step, hint.delay);
            break;
        case HintKind::MoveRepeating:
            // With no name, or a name that finds no object, the start falls back to the step's own
            // entry in tutStartPos.
            if (engine::GameObject* from = hint.from.empty() ? nullptr : engine().Find(hint.from)) {
                ShowPointerAndMoveRepeating(step, from->transform().position(), hint.delay);
            } else {
                ShowPointerAndMoveRepeating(step, hint.delay);
            }
            break;
        case HintKind::None:
            break;
    }
}

void Tutorial::StopTutorial() {
    CancelInvoke("RepeatTutorial");
    lastTutorial.clear();
    // Has to come before HidePointer is started, or it would stop that routine as well. A hint
    // still waiting out its delay on a hidden pointer has bActive false and simply ends without a
    // fade.
    StopAllRoutines();
    if (bActive) {
        StartRoutine(HidePointer());
    }
}

void Tutorial::PauseTutorial(const std::string& source) {
    const std::string scene = engine().scenes().ActiveSceneName();
    bool stop = false;
    if (scene == "BabySitterMinigame 1") {
        // Strips the eight characters of the prefix, so "TopMenu 3" and "3" are treated alike.
        // Each menu then stops the hint only in its own phase: menu 3 in phase 7, for example.
        const std::string menu = source.starts_with("TopMenu ") ? source.substr(8) : source;
        stop = (menu == "1" && phase == 2) || (menu == "2" && phase == 5) ||
               (menu == "3" && phase == 7) || (menu == "4" && phase == 9);
    } else if (scene == "BabySitterMinigame 2") {
        stop = phase == 1;
    } else {
        // These scenes stop the hint whatever the source or phase; a scene not named in this
        // method keeps it running.
        stop = scene == "BabySitterMinigame 3" || scene == "BabySitterMinigame 4" ||
               scene == "BabySitterMinigame 5A" || scene == "BabySitterMinigame 5B";
    }
    if (stop) {
        StopTutorial();
    }
}

void Tutorial::SwitchState() {
    // Hides the pointer at once, without the fade StopTutorial uses. phase is kept, so the next
    // call starts the same step afresh.
    if (bActive) {
        StopAllRoutines();
        if (pointer_) {
            pointer_->SetActive(false);
        }
        bActive = false;
        return;
    }
    ShowTutorial(phase);
}

// Leaves bActive alone, which lets ShowPointer see that an interrupted hint is still on screen and
// fade it out first.
void Tutorial::Begin(int step) {
    phase = step;
    StopAllRoutines();
    CancelInvoke("RepeatTutorial");
    lastTutorial.clear();
}

void Tutorial::ShowPointerAndMoveToPosition(int step, float delay) {
    Begin(step);
    StartRoutine(MoveRoutine(delay));
}

void Tutorial::ShowPointerAndTapOnPosition(int step, float delay) {
    Begin(step);
    StartRoutine(TapRoutine(delay));
}

void Tutorial::ShowPointerAndMoveRepeating(int step, float delay) {
    Begin(step);
    // PointOf reads phase, so the start point can be taken only after Begin.
    StartRoutine(RepeatingRoutine(PointOf(tutStartPos), delay));
}

void Tutorial::ShowPointerAndMoveRepeating(int step, engine::Vec2 start, float delay) {
    Begin(step);
    StartRoutine(RepeatingRoutine(start, delay));
}

engine::Vec2 Tutorial::PointOf(const std::vector<engine::Ref<engine::GameObject>>& points) const {
    // A phase outside the list gives the pointer's current position, so the pointer stays put; an
    // empty entry inside the list gives the origin.
    if (phase < 0 || phase >= static_cast<int>(points.size())) {
        return pointer_ ? pointer_->transform().position() : engine::Vec2{};
    }
    const engine::Ref<engine::GameObject>& point = points[static_cast<std::size_t>(phase)];
    return point ? point->transform().position() : engine::Vec2{};
}

void Tutorial::PlacePointer(engine::Vec2 position) {
    if (pointer_) {
        pointer_->transform().SetPosition(position);
    }
}

engine::Routine Tutorial::HidePointer() {
    // A pointer stopped while it is still fading in is hidden too: left alone, it would finish
    // appearing and stay on screen, pointing at a step already done.
    if (animTutorialHolder &&
        (engine::CanvasGroup::AlphaOf(animTutorialHolder->gameObject()) > kFade ||
         animTutorialHolder->IsName("ShowTutorial") ||
         animTutorialHolder->nextStateName() == "ShowTutorial")) {
        animTutorialHolder->CrossFade("HideTutorial", kFade);
    }
    co_await engine::Wait(0.2f);
    // Cleared only after the fade has had its time, so a hint or stop arriving during the wait
    // still treats the pointer as visible.
    bActive = false;
}

// A delay of 2 shows the pointer after 2.1 seconds, or 2.2 when an earlier one must fade out
// first.
engine::Routine Tutorial::ShowPointer(engine::Vec2 start, float delay) {
    if (bActive && animTutorialHolder &&
        engine::CanvasGroup::AlphaOf(animTutorialHolder->gameObject()) > kFade) {
        animTutorialHolder->CrossFade("HideTutorial", kFade);
        co_await engine::Wait(0.1f);
    }
    co_await engine::Wait(0.1f);
    if (animTutorial) {
        animTutorial->Play("default", -1, 0.0f);
    }
    co_await engine::Wait(delay);
    // Placed while still hidden, so that it does not appear at its old spot and jump.
    PlacePointer(start);
    if (pointer_) {
        pointer_->SetActive(true);
    }
    bActive = true;
    if (animTutorialHolder) {
        animTutorialHolder->CrossFade("ShowTutorial", kFade);
    }
}

engine::Routine Tutorial::Slide(engine::Vec2 from, engine::Vec2 to) {
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::FixedStep();
        t += kSlideRate * engine().time().fixedDeltaTime;
        // The last step usually overshoots 1, and the clamp keeps the pointer from passing the end
        // point.
        PlacePointer(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }
    PlacePointer(to);
}

engine::Routine Tutorial::MoveRoutine(float delay) {
    const engine::Vec2 start = PointOf(tutStartPos);
    co_await ShowPointer(start, delay);
    co_await engine::Wait(0.2f);
    if (animTutorial) {
        animTutorial->CrossFade("pointerDown", kFade);
    }
    co_await engine::Wait(1.0f);
    // The end point is read only now, after the waits, so it follows an object that has moved
    // meanwhile; the start was fixed when the routine began.
    co_await Slide(start, PointOf(tutEndPos));
    co_await engine::Wait(0.3f);
    co_await HidePointer();
    // Reached only when the hint has played to its end, so an interrupted hint leaves no repeat
    // behind.
    lastTutorial = "MoveToPosition";
    ArmRepeat();
}

engine::Routine Tutorial::TapRoutine(float delay) {
    co_await ShowPointer(PointOf(tutStartPos), delay);
    co_await engine::Wait(0.8f);
    if (animTutorial) {
        animTutorial->CrossFade("pointerTap", kFade);
    }
    co_await engine::Wait(1.0f);
    co_await HidePointer();
    lastTutorial = "TapOnPosition";
    ArmRepeat();
}

engine::Routine Tutorial::RepeatingRoutine(engine::Vec2 start, float delay) {
    co_await ShowPointer(start, delay);
    co_await engine::Wait(0.2f);
    if (animTutorial) {
        animTutorial->CrossFade("pointerDown", kFade);
    }
    co_await engine::Wait(1.0f);
    const engine::Vec2 end = PointOf(tutEndPos);
    for (int pass = 0; pass < 2; ++pass) {
        co_await Slide(start, end);
        co_await Slide(end, start);
    }
    co_await engine::Wait(0.3f);
    co_await HidePointer();
    // Keeps the start actually used, which may come from a named object rather than tutStartPos,
    // so the repeat begins at the same point.
    RepStartPosition = start;
    lastTutorial = "MoveRepeating";
    ArmRepeat();
}

void Tutorial::ArmRepeat() {
    lefttTimeToRepeat = 0.0f;
    InvokeRepeating("RepeatTutorial", kRepeatCheck, kRepeatCheck);
}

void Tutorial::RepeatTutorial() {
    // With repeatTime 2, four checks raise the counter from 0 to 2 and the fifth, 2.5 seconds
    // after arming, replays the hint without its original delay.
    if (lefttTimeToRepeat < repeatTime) {
        lefttTimeToRepeat += kRepeatCheck;
        return;
    }
    lefttTimeToRepeat = 0.0f;
    if (lastTutorial == "MoveToPosition") {
        ShowPointerAndMoveToPosition(phase);
    } else if (lastTutorial == "TapOnPosition") {
        ShowPointerAndTapOnPosition(phase);
    } else if (lastTutorial == "MoveRepeating") {
        ShowPointerAndMoveRepeating(phase, RepStartPosition, 0.0f);
    }
}

const engine::MessageTable& Tutorial::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The name must match the string that ArmRepeat, Begin and StopTutorial pass.
        t.On("RepeatTutorial", &Tutorial::RepeatTutorial);
        t.On("SwitchState", &Tutorial::SwitchState);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
