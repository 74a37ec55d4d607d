// EventSystem: the one entry of pointer and back-key input, and its routing to scene objects.
//
// Front ends, scripts and tests push raw events at any time (PushPointer, PushBackKey); they are
// queued and routed in the engine's input phase (OnInput), in the order they were pushed, so game
// code sees them between fixed steps and Update. Created on first use with GetSystem.
//
// Targets. Under the pointer the system gathers UI graphics that accept rays (raycastTarget on,
// active, inside their rectangle and masks, every CanvasGroup above blocks rays, no RaycastFilter
// refuses) and 2D colliders whose object or an ancestor has a PointerHandler (not on layer
// "Ignore Raycast", not refused by a RaycastFilter). They are ordered by what is drawn on top:
// the sort key of the graphic, or of the collider object's renderer (overlay canvases lie over the
// world; a collider without a renderer lies under everything drawn). The topmost is the hit: an
// object with no handler (a full-screen blocker image) swallows the event. Events go to every
// PointerHandler component on the first object at or above the hit that has one; drags go to the
// first such object that is not only a Selectable (a button in a scroll view scrolls the view).
// A hit under a non-interactable CanvasGroup is delivered nowhere.
//
// Pointer behaviour, per pointer id (positions in window pixels; threshold in design pixels).
// P is the press target (handler object of the hit at Down), D the drag target (the drag
// handler at or above that hit), H the handler objects from the current hit up to the root.
//
// clang-format off
//   | input                         | P                        | D                 | H            |
//   |-------------------------------|--------------------------|-------------------|--------------|
//   | Down                          | P = hit's handler: Down  |                   | Enter new    |
//   | Move, < dragThreshold         | held: nothing            |                   | Enter / Exit |
//   | Move, first >= threshold, D   | no click any more;       | BeginDrag, Drag   | Enter / Exit |
//   |   exists                      |   Up if P is not D       |                   |              |
//   | Move, >= threshold, no D      | held: still a click      |                   | Enter / Exit |
//   | Move while dragging           |                          | Drag              | Enter / Exit |
//   | Up, not dragging              | Up; Click if the hit's   |                   | Exit all     |
//   |                               |   handler is P           |                   |   (touch)    |
//   | Up while dragging             | Up (if still pressed)    | Drop on the hit's | Exit all     |
//   |                               |                          |   handler, EndDrag|   (touch)    |
// clang-format on
//
// Mice (negative pointer ids) hover: Enter/Exit follow them without a press and stay after Up.
// While an object is dragged it and its descendants are not hit (ignoreDraggedObject), so Enter,
// Exit and Drop reach what lies under it. With multiTouchEnabled false only the first pointer
// that is down counts; others are dropped until it is up. A target destroyed mid-gesture simply
// stops getting events. Back key: PushBackKey is a press: backKeyDown this frame (and onBackKey),
// backKeyUp the next.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"
#include "platform/core/signal.h"
#include "platform/core/system.h"
#include "platform/render/draw_list.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class GameObject;

enum class PointerPhase { Down, Move, Up };

// The polling view of input for game code that asks each frame rather than handling events.
// Valid from the input phase of a frame until the next frame's input phase.
struct Input {
    bool backKeyDown = false;  // the back key went down this frame
    bool backKeyUp = false;    // the back key was released this frame
    bool pointerDown = false;  // a counted pointer went down this frame
    bool pointerUp = false;    // a counted pointer went up this frame
    bool pointerHeld = false;  // a counted pointer is down now
    int touchCount = 0;        // counted pointers down now
    // The most fingers on the screen at once this frame so far (counted or not, see FingersDown)
    int fingersPeak = 0;
    Vec2 pointerPosition;        // design pixels of the last counted pointer event
    Vec2 pointerWorldPosition;   // the same in world units
    Vec2 pointerScreenPosition;  // window pixels

    // Like the familiar GetMouseButtonDown(0) / GetMouseButton(0) / GetMouseButtonUp(0).
    bool GetMouseButtonDown() const { return pointerDown; }
    bool GetMouseButton() const { return pointerHeld; }
    bool GetMouseButtonUp() const { return pointerUp; }
};

class EventSystem : public System {
  public:
    explicit EventSystem(Engine& engine);

    int Order() const override { return 100; }
    void OnInput() override;
    void OnSceneLoaded(Scene& scene) override;

    // Options.
    bool multiTouchEnabled = true;
    float dragThreshold = 10.0f;  // design pixels
    bool ignoreDraggedObject = true;

    // --- feeding ------------------------------------------------------------------------------
    // Queues a pointer event at `windowPixels` (origin top-left). Never fails.
    void PushPointer(PointerPhase phase, int pointerId, Vec2 windowPixels);
    // Queues one press of the back key (Escape, Android back).
    void PushBackKey();

    // --- reading ------------------------------------------------------------------------------
    const Input& input() const { return input_; }
    // True while pointer events wait for this frame's input phase.
    bool HasQueuedPointers() const { return !queue_.empty(); }
    // Emitted in the input phase when the back key goes down.
    Signal<>& onBackKey() { return onBackKey_; }
    // The topmost object hit at `windowPoint` (a graphic's or collider's object, before any
    // bubbling to handlers), or null. Uses the sort keys of the last drawn frame.
    GameObject* Raycast(Vec2 windowPoint);
    // Every object hit at `windowPoint`, topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 windowPoint);
    // Window pixels to world units through the letterbox and the camera.
    Vec2 ScreenPointToWorld(Vec2 windowPoint) const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const;
    // True while pointer `pointerId` (any, when -2) is over a UI graphic that takes hits.
    bool IsPointerOverUI(int pointerId = -2) const;
    // Whether any pointer is pressing or dragging `object` now.
    bool IsPressing(const GameObject& object) const;
    bool IsDragging(const GameObject& object) const;
    // Fingers on the screen now (mice not included), counted or not: with multiTouchEnabled
    // false a second finger reaches no target but is still here, for code that must notice a
    // palm. Updated event by event in the input phase, so a handler sees the fingers so far.
    int FingersDown() const { return static_cast<int>(touching_.size()); }
    // Ends every gesture at once (scene loads do this): drags get EndDrag, presses Up, hovers Exit.
    void CancelAll();

  private:
    struct Queued {
        PointerPhase phase;
        int pointerId;
        Vec2 window;
    };
    struct Pointer {
        PointerEvent event;
        bool down = false;
        Ref<GameObject> press;     // the handler object that got Down
        Ref<GameObject> pressHit;  // the raw hit at Down (drags start from it)
        Ref<GameObject> drag;      // the handler object that takes the drag
        std::vector<Ref<GameObject>> hovered;
        bool eligibleForClick = false;
        bool overUI = false;
    };
    struct Hit {
        GameObject* object;
        SortKey key;
        bool ui;
    };

    void Route(const Queued& queued);
    void RouteDown(Pointer& pointer, GameObject* hit);
    void RouteMove(Pointer& pointer, GameObject* hit);
    void RouteUp(Pointer& pointer, GameObject* hit);
    void UpdateHover(Pointer& pointer, GameObject* hit);
    void ExitAll(Pointer& pointer);
    // Every hit at `worldPoint`, topmost first, skipping `exclude` and its descendants.
    std::vector<Hit> Gather(Vec2 worldPoint, const GameObject* exclude);
    void GatherGraphics(GameObject& object, const Affine2& parentToWorld, const Rect& parentRect,
                        Vec2 worldPoint, const GameObject* exclude, std::vector<Hit>& hits) const;
    void GatherColliders(Vec2 worldPoint, const GameObject* exclude, std::vector<Hit>& hits);
    // The hit a pointer event acts on, and whether it is a UI graphic.
    GameObject* TopHit(Vec2 worldPoint, const GameObject* exclude, bool& overUI);
    bool Counted(const Queued& queued);
    void Touch(const Queued& queued);

    std::deque<Queued> queue_;
    int backPresses_ = 0;
    bool backUpPending_ = false;
    std::map<int, Pointer> pointers_;
    std::set<int> touching_;
    int firstPointer_ = 0;
    bool firstPointerDown_ = false;
    Input input_;
    Signal<> onBackKey_;
};

}  // namespace engine
