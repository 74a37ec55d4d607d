// Tutorial: the first-time lessons of the house rooms. A pointer shows three gestures on fixed
// objects of the room (rub dirt with the first tool, tap an item that changes its look, drag an
// item to its place); after each the game waits for the child to repeat it, and shows it again
// after 5 s without success.
//
// The class-wide state (one set per engine) is read and set by the room's items and tools, which
// accept only the gesture of the current lesson while the tutorial runs; the timer and the idle
// hints stand still meanwhile. The component sits on the room controller's object and is enabled by
// the room at its start (or removed with DestroyTut). Its lesson routine ends with the component's
// object. Scene references are weak: a lesson whose objects are missing skips their moves.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class Engine;
}  // namespace engine

class CleaningTool;

class Tutorial : public engine::Component {
  public:
    // The tutorial runs (set at every room start from the stored "TUTORIAL" mark).
    static bool& bTutorial(engine::Engine& engine);
    // The lesson step: 0 reset, 1..8 the lessons, 10 and 100 over.
    static int& TutorialPhase(engine::Engine& engine);
    // The running tutorial of the room; empty when none runs or its object is gone.
    static engine::Ref<Tutorial>& Instance(engine::Engine& engine);
    // The tutorial runs and "TUTORIAL" was not stored yet: only the lesson's gesture counts.
    static bool Runs(engine::Engine& engine);

    // The pointer's animator (triggers "tStart", "tDrag", "tRelease", "tFadeOut"); its parent
    // object is the whole overlay.
    engine::Ref<engine::Animator> animPointer;
    engine::Ref<engine::GameObject> btnHints;
    // The holder of the tool slot "Tool01Mask", and where the tool lesson ends (on dirt).
    engine::Ref<engine::GameObject> F1Start;
    engine::Ref<engine::GameObject> F1End;
    // Start anchor of the item to tap (the item is its first child).
    engine::Ref<engine::GameObject> F2Start;
    // Start and end anchors of the item to drag (the item is the first child of F3Start).
    engine::Ref<engine::GameObject> F3Start;
    engine::Ref<engine::GameObject> F3End;
    // The tool found in the first slot during the tool lesson.
    engine::Ref<CleaningTool> ct1;

    void Start() override;
    void OnDestroy() override;

    // Removes the tutorial: the overlay goes, the lessons stop and the component is disabled.
    void DestroyTut();
    // The child takes hold of the drag lesson's item while the pointer still shows the way: the
    // showing stops and the lesson waits for the child's own drag, as after the showing. True
    // when `item` is the lesson's item and the lesson is showing or waiting for it.
    bool ChildTakesTheDragLesson(const engine::GameObject& item);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Tutorial"; }

  private:
    // The lesson routine: looks at the phase, runs one lesson and restarts itself.
    engine::Routine TutorialProgress();
    engine::Routine ToolLesson();
    engine::Routine TapLesson();
    engine::Routine DragLesson();
    engine::Routine WaitForSuccess(int waiting, int success, int repeat);
    // Moves the pointer from `from` to `to` over 1.1 s; `carried` follows it when set.
    engine::Routine Glide(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to,
                          engine::Ref<engine::GameObject> carried);
    engine::Routine Rub();
    void Finish();
    void Restart();

    engine::GameObject* Pointer() const;
    void PlacePointer(const engine::GameObject* at);
    void Trigger(const char* name, bool set);
    // True while the child holds the lesson's tool or the lesson's item.
    bool LessonObjectHeld() const;
};
