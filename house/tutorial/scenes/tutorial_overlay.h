// The tutorial overlay of the house room: the pointing hand that shows the three lessons, and the
// room objects each lesson works on.
//
// BuildTutorialOverlay is called by the "Room" scene builder after the tool slots, the anchors
// and the hint button exist. It adds a disabled `Tutorial` to the room controller's object (the
// room enables it, or removes it when the tutorial is done) and the world object
// "TutorialOverlay" with its "Pointer" (animator with the triggers "tStart", "tDrag", "tRelease",
// "tFadeOut") and the hand picture "Pointer/Hand". The lesson objects are chosen from the room's
// table: dirt for the first tool, an item whose look changes when tapped, an item carried to its
// place, each with a single start anchor so that it is always where the lesson points.
#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class Tutorial;

// The anchors the lessons of `room` use ("" when its table has no fitting row).
struct TutorialLessonAnchors {
    std::string toolEnd;    // F1End: start anchor of dirt that the first slot's tool cleans
    std::string tapStart;   // F2Start: start anchor of a tap-to-change item
    std::string dragStart;  // F3Start: start anchor of an item carried to its end anchor
    std::string dragEnd;    // F3End: that item's end anchor
};
TutorialLessonAnchors LessonAnchorsOf(int room);

// Builds the overlay for `room` under the scene being built and returns the tutorial added to
// `controller`. `hintButton` may be null; missing room objects leave their references empty.
Tutorial& BuildTutorialOverlay(engine::Engine& engine, engine::GameObject& controller, int room,
                               engine::GameObject* hintButton);
