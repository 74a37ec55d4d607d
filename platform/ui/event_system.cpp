/*
 * Turns the raw pointer and back-key events queued since the last frame into calls on scene
 * objects, and refreshes a snapshot that game code can poll. OnInput passes each queued pointer
 * event through Touch, which tracks fingers, and Counted, which filters extra pointers, and then
 * to Route. Route updates the event kept for that pointer id, finds the topmost object under it
 * and hands over to RouteDown, RouteMove or RouteUp. Hits come from graphics under the canvases
 * and from physics colliders, merged by the key they were last drawn with. The state of a gesture
 * lives in pointers_ between events and refers to objects through Ref, because handlers may
 * destroy them at any point.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace engine {

namespace {

// Mice have negative ids: they hover without being pressed and keep hovering after release.
bool IsMouse(int pointerId) {
    return pointerId < 0;
}

// Disabled components do not count. With forDrag a Selectable is passed over, but an object that
// also carries another kind of handler still qualifies.
bool HasHandler(const GameObject& object, bool forDrag) {
    for (const auto& component : object.components()) {
        if (!component->enabled() || dynamic_cast<PointerHandler*>(component.get()) == nullptr) {
            continue;
        }
        if (!forDrag || dynamic_cast<Selectable*>(component.get()) == nullptr) {
            return true;
        }
    }
    return false;
}

// The first object at or above `object` with a pointer handler (for drags: one that is not only
// a button), or null.
GameObject* HandlerOf(GameObject* object, bool forDrag = false) {
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (HasHandler(t->gameObject(), forDrag)) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// Every handler object from `object` up to the root, nearest first.
std::vector<GameObject*> HandlerChain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (HasHandler(t->gameObject(), false)) {
            chain.push_back(&t->gameObject());
        }
    }
    return chain;
}

// A null ancestor contains nothing, so callers can pass an absent `exclude` straight through.
bool Within(const GameObject& object, const GameObject* ancestor) {
    return ancestor != nullptr &&
           (&object == ancestor || object.transform().IsChildOf(ancestor->transform()));
}

// Calls `call` on every enabled PointerHandler component of `object`. The list is taken first:
// a handler may add or destroy components.
template <class Call>
void Deliver(GameObject* object, PointerEvent& event, Call&& call) {
    // The null test lets callers pass Ref::Get() directly. An object that is inactive or being
    // destroyed hears nothing, whatever its gesture state says.
    if (object == nullptr || object->destroying() || !object->activeInHierarchy()) {
        return;
    }
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<PointerHandler*>(component.get()) != nullptr) {
            targets.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        // Checked again right before each call, because an earlier handler in this loop may have
        // destroyed or disabled this component or switched off its object.
        if (component == nullptr || !component->isActiveAndEnabled()) {
            continue;
        }
        // The cast cannot give null, since only handlers were collected. The event goes by
        // reference, so what one handler changes in it the next one sees.
        call(*dynamic_cast<PointerHandler*>(component), event);
    }
}

// The renderer whose drawing stands for a collider object: its own, else one below it.
const Renderer* RendererOf(const GameObject& object) {
    // A disabled renderer on the object itself does not settle the matter; the search then goes on
    // through GetComponentInChildren.
    if (const auto* own = object.GetComponent<Renderer>(); own && own->enabled()) {
        return own;
    }
    return object.GetComponentInChildren<Renderer>();
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : System(engine) {
    // Makes the canvas system exist as soon as this one does. Its order of 90 against 100 here
    // puts its layout ahead of the hit tests that read the rectangles.
    engine.GetSystem<CanvasSystem>();
}

void EventSystem::PushPointer(PointerPhase phase, int pointerId, Vec2 windowPixels) {
    queue_.push_back({phase, pointerId, windowPixels});
}

void EventSystem::PushBackKey() {
    ++backPresses_;
}

Vec2 EventSystem::ScreenPointToWorld(Vec2 windowPoint) const {
    return engine().GetSystem<Screen>().WindowToWorld(windowPoint);
}

Vec2 EventSystem::WorldToScreenPoint(Vec2 worldPoint) const {
    return engine().GetSystem<Screen>().WorldToWindow(worldPoint);
}

void EventSystem::OnInput() {
    input_.backKeyDown = false;
    // The release is reported one frame after the press: a press handled in frame 5 sets
    // backKeyDown there and backKeyUp in frame 6. If another press arrives for frame 6, both flags
    // are true in it.
    input_.backKeyUp = backUpPending_;
    backUpPending_ = false;
    input_.pointerDown = false;
    input_.pointerUp = false;
    // The peak starts from the fingers already down and Touch raises it. With two fingers held, a
    // third landing and lifting within this frame leaves a peak of 3.
    input_.fingersPeak = FingersDown();
    if (backPresses_ > 0) {
        // The count is taken and cleared before emitting, so a press pushed by a listener waits
        // for the next frame. Three queued presses emit three times but set the flag once.
        const int presses = backPresses_;
        backPresses_ = 0;
        input_.backKeyDown = true;
        backUpPending_ = true;
        for (int i = 0; i < presses; ++i) {
            onBackKey_.Emit();
        }
    }
    if (!queue_.empty()) {
        // Handlers may push events of their own; those wait for the next frame.
        std::deque<Queued> events;
        events.swap(queue_);
        for (const Queued& queued : events) {
            // Runs before the filter so that FingersDown includes fingers that Counted then drops.
            Touch(queued);
            if (Counted(queued)) {
                Route(queued);
            }
        }
    }
    // Taken after all events are routed, so a tap that starts and ends in one frame shows
    // pointerDown and pointerUp with a touchCount of 0. A pressed mouse is counted here too.
    input_.touchCount = static_cast<int>(std::count_if(
        pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second.down; }));
    input_.pointerHeld = input_.touchCount > 0;
}

void EventSystem::Touch(const Queued& queued) {
    if (IsMouse(queued.pointerId)) {
        return;
    }
    if (queued.phase == PointerPhase::Down) {
        // A set keeps the count right when a Down is repeated, and an Up for an unknown finger
        // erases nothing.
        touching_.insert(queued.pointerId);
        input_.fingersPeak = std::max(input_.fingersPeak, FingersDown());
    } else if (queued.phase == PointerPhase::Up) {
        touching_.erase(queued.pointerId);
    }
}

// Decides whether an event may be routed when only one pointer counts. Example: finger 0 goes down
// and takes the slot, so finger 1 is dropped; after 0 lifts, moves and the Up of finger 1 are
// still dropped, and only a new Down takes the slot.
bool EventSystem::Counted(const Queued& queued) {
    if (multiTouchEnabled) {
        return true;
    }
    if (firstPointerDown_) {
        if (queued.pointerId != firstPointer_) {
            return false;
        }
        // The Up frees the slot but is still let through, since its own gesture has to be
        // finished.
        if (queued.phase == PointerPhase::Up) {
            firstPointerDown_ = false;
        }
        return true;
    }
    if (queued.phase == PointerPhase::Down) {
        firstPointer_ = queued.pointerId;
        firstPointerDown_ = true;
        return true;
    }
    // No finger counts yet: hovering mice may move, stray touches are dropped.
    return queued.phase == PointerPhase::Move && IsMouse(queued.pointerId);
}

void EventSystem::Route(const Queued& queued) {
    const Screen& screen = engine().GetSystem<Screen>();
    const Vec2 design = screen.WindowToDesign(queued.window);
    const Vec2 world = screen.WindowToWorld(queued.window);
    // Must be read before operator[] below, which creates a missing entry.
    const bool known = pointers_.contains(queued.pointerId);
    if (!known && queued.phase != PointerPhase::Down && !IsMouse(queued.pointerId)) {
        return;  // a touch that never went down here (it began before a cancel)
    }
    Pointer& pointer = pointers_[queued.pointerId];
    PointerEvent& event = pointer.event;
    event.pointerId = queued.pointerId;
    // Computed before the position is overwritten: from (100, 50) to (112, 46) gives (12, -4). The
    // first event of a pointer has nothing to compare with and gets zero.
    event.delta = known ? design - event.position : Vec2{};
    event.screenPosition = queued.window;
    event.position = design;
    event.worldPosition = world;
    // The event object is reused for the whole gesture, so the mark left by an earlier delivery
    // has to be cleared.
    event.used = false;

    input_.pointerScreenPosition = queued.window;
    input_.pointerPosition = design;
    input_.pointerWorldPosition = world;

    GameObject* dragged = event.dragging && ignoreDraggedObject ? pointer.drag.Get() : nullptr;
    GameObject* hit = TopHit(world, dragged, pointer.overUI);
    switch (queued.phase) {
        case PointerPhase::Down:
            // A second Down without an Up first finishes the earlier gesture, so its handlers get
            // their closing calls before the new press replaces the state.
            if (pointer.down) {
                RouteUp(pointer, hit);
            }
            input_.pointerDown = true;
            RouteDown(pointer, hit);
            break;
        case PointerPhase::Move:
            RouteMove(pointer, hit);
            break;
        case PointerPhase::Up:
            // Only a mouse gets here, as a touch entry is made at Down and erased at Up. One case
            // is a button released after CancelAll dropped the press; pointerUp then stays false.
            if (!pointer.down) {
                return;
            }
            input_.pointerUp = true;
            RouteUp(pointer, hit);
            if (!IsMouse(queued.pointerId)) {
                // A lifted finger hovers over nothing, so it leaves every object before its entry
                // goes. The exits come first because they deliver the event stored in that entry.
                ExitAll(pointer);
                pointers_.erase(queued.pointerId);
            } else {
                // The hit is looked up again without an exclusion: `hit` may have skipped the
                // object just dropped, which the mouse can now hover.
                UpdateHover(pointer, TopHit(world, nullptr, pointer.overUI));
            }
            break;
    }
}

void EventSystem::RouteDown(Pointer& pointer, GameObject* hit) {
    PointerEvent& event = pointer.event;
    // Set before UpdateHover, which ignores touches that are not down. Enter calls therefore come
    // before OnPointerDown.
    pointer.down = true;
    event.pressPosition = event.position;
    event.pressWorldPosition = event.worldPosition;
    event.delta = {};
    event.dragging = false;
    event.dragTarget = nullptr;
    UpdateHover(pointer, hit);
    // A hit under a non-interactable group is swallowed: it blocks, but nobody hears it.
    const bool deliverable = hit != nullptr && CanvasGroup::Interactable(*hit);
    GameObject* target = deliverable ? HandlerOf(hit) : nullptr;
    pointer.press = target;
    // The raw hit is kept beside the handler because a drag may belong to another object. For a
    // button in a scroll view, press is the button, while the later search from this hit passes it
    // and finds the view.
    pointer.pressHit = deliverable ? hit : nullptr;
    pointer.drag = nullptr;
    pointer.eligibleForClick = true;
    event.pressTarget = target;
    Deliver(target, event, [](PointerHandler& h, PointerEvent& e) { h.OnPointerDown(e); });
}

void EventSystem::RouteMove(Pointer& pointer, GameObject* hit) {
    PointerEvent& event = pointer.event;
    // Comes before the pressed test so that a mouse hovers without a button held.
    UpdateHover(pointer, hit);
    if (!pointer.down) {
        return;
    }
    // Once a drag has begun the threshold no longer matters, so moving back to the press point
    // still sends OnDrag.
    if (event.dragging) {
        Deliver(pointer.drag.Get(), event, [](PointerHandler& h, PointerEvent& e) { h.OnDrag(e); });
        return;
    }
    // Measured from the press point, not from the last event: with the default of 10, two moves of
    // 6 in the same direction add up to 12 and start a drag. A distance of exactly 10 also starts
    // one.
    if (Vec2::Distance(event.position, event.pressPosition) < dragThreshold) {
        return;
    }
    GameObject* dragTarget = HandlerOf(pointer.pressHit.Get(), true);
    if (dragTarget == nullptr) {
        return;  // nothing to drag: a wobbly tap still clicks
    }
    // The drag state is complete before any handler runs, so IsDragging already answers true in
    // them. Clearing eligibleForClick rules out a click even if the pointer returns to the button.
    pointer.drag = dragTarget;
    event.dragging = true;
    event.dragTarget = dragTarget;
    pointer.eligibleForClick = false;
    // A button pressed inside something dragged (a scroll view) lets go of its press.
    if (GameObject* press = pointer.press.Get(); press != nullptr && press != dragTarget) {
        // When press and drag target are the same object this is skipped, and its OnPointerUp
        // comes at release instead.
        Deliver(press, event, [](PointerHandler& h, PointerEvent& e) { h.OnPointerUp(e); });
        pointer.press = nullptr;
        event.pressTarget = nullptr;
    }
    Deliver(dragTarget, event, [](PointerHandler& h, PointerEvent& e) { h.OnBeginDrag(e); });
    // The move that crosses the threshold sends both calls. The target is read again through the
    // Ref because OnBeginDrag may have destroyed it.
    Deliver(pointer.drag.Get(), event, [](PointerHandler& h, PointerEvent& e) { h.OnDrag(e); });
}

void EventSystem::RouteUp(Pointer& pointer, GameObject* hit) {
    PointerEvent& event = pointer.event;
    const bool deliverable = hit != nullptr && CanvasGroup::Interactable(*hit);
    GameObject* under = deliverable ? HandlerOf(hit) : nullptr;
    GameObject* press = pointer.press.Get();
    Deliver(press, event, [](PointerHandler& h, PointerEvent& e) { h.OnPointerUp(e); });
    // Handler objects are compared, not raw hits, so pressing a button's label and releasing on
    // its background still clicks. The null test stops a press and release over nothing from
    // counting as a match.
    if (pointer.eligibleForClick && press != nullptr && press == under) {
        Deliver(press, event, [](PointerHandler& h, PointerEvent& e) { h.OnPointerClick(e); });
    }
    if (event.dragging) {
        // Drop comes before EndDrag, so the receiver can still read event.dragTarget while the
        // source is in its dragged state.
        Deliver(under, event, [](PointerHandler& h, PointerEvent& e) { h.OnDrop(e); });
        Deliver(pointer.drag.Get(), event,
                [](PointerHandler& h, PointerEvent& e) { h.OnEndDrag(e); });
    }
    // Cleared only after the calls above, because handlers read this state. A mouse entry outlives
    // the Up and must be clean for its next press.
    pointer.down = false;
    pointer.press = nullptr;
    pointer.pressHit = nullptr;
    pointer.drag = nullptr;
    pointer.eligibleForClick = false;
    event.dragging = false;
    event.pressTarget = nullptr;
    event.dragTarget = nullptr;
}

// Compares the handlers now under the pointer with those hovered before. Moving from [button,
// panel] to [label, panel], nearest first, sends Exit to the button and then Enter to the label;
// the panel hears nothing.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit) {
    if (!pointer.down && !IsMouse(pointer.event.pointerId)) {
        return;
    }
    // A swallowed hit gives an empty chain, so everything hovered before gets its Exit.
    const std::vector<GameObject*> chain = hit != nullptr && CanvasGroup::Interactable(*hit)
                                               ? HandlerChain(hit)
                                               : std::vector<GameObject*>{};
    auto inChain = [&](const GameObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    // Exits first (innermost first), then enters (outermost first), like nested widgets expect.
    std::vector<Ref<GameObject>> kept;
    const std::vector<Ref<GameObject>> previous = pointer.hovered;
    for (const Ref<GameObject>& old : previous) {
        GameObject* object = old.Get();
        // A destroyed object gets no Exit and simply drops off the list.
        if (object == nullptr) {
            continue;
        }
        if (inChain(object)) {
            kept.push_back(old);
        } else {
            Deliver(object, pointer.event,
                    [](PointerHandler& h, PointerEvent& e) { h.OnPointerExit(e); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool already = std::any_of(kept.begin(), kept.end(),
                                         [&](const Ref<GameObject>& k) { return k.Get() == *it; });
        if (!already) {
            Deliver(*it, pointer.event,
                    [](PointerHandler& h, PointerEvent& e) { h.OnPointerEnter(e); });
        }
    }
    // Stored nearest first, the order the exit loop relies on to leave inner objects before outer
    // ones.
    pointer.hovered.clear();
    for (GameObject* object : chain) {
        pointer.hovered.emplace_back(object);
    }
}

void EventSystem::ExitAll(Pointer& pointer) {
    // The list is moved out before any handler runs, so hovered is already empty while the exits
    // are delivered.
    const std::vector<Ref<GameObject>> previous = std::move(pointer.hovered);
    pointer.hovered.clear();
    for (const Ref<GameObject>& old : previous) {
        Deliver(old.Get(), pointer.event,
                [](PointerHandler& h, PointerEvent& e) { h.OnPointerExit(e); });
    }
}

// Walks the tree depth first and adds a parent's hits before its children's. Gather uses that
// order to break ties between equal keys.
void EventSystem::GatherGraphics(GameObject& object, const Affine2& parentToWorld,
                                 const Rect& parentRect, Vec2 worldPoint, const GameObject* exclude,
                                 std::vector<Hit>& hits) const {
    // The walk starts at an active canvas and goes down, so activeSelf is enough here.
    if (!object.activeSelf() || object.destroying() || &object == exclude) {
        return;
    }
    // Matrices and rectangles are carried down the walk instead of being rebuilt per graphic.
    const Affine2 toWorld = parentToWorld * object.transform().LocalMatrix();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Rect own = rect != nullptr ? rect->RectIn(parentRect) : Rect{};
    // The world point is brought into the object's own space, so rotated and scaled rectangles
    // need no special case. An object without a RectTransform cannot be hit itself.
    const bool mayHit = rect != nullptr && own.Contains(toWorld.Inverse().Apply(worldPoint));
    for (const auto& component : object.components()) {
        const auto* graphic = mayHit ? dynamic_cast<const Graphic*>(component.get()) : nullptr;
        // Skips only this graphic, not the subtree: a child may carry a CanvasGroup that ignores
        // its parents and blocks rays again.
        if (graphic == nullptr || !graphic->Raycast(worldPoint) ||
            !CanvasGroup::BlocksRaycasts(object)) {
            continue;
        }
        // Not drawn yet (created this frame): it will draw last in its canvas, so on top there.
        const SortKey key =
            graphic->lastDrawnFrame() >= 0
                ? graphic->lastKey()
                : graphic->MakeKey(engine().GetSystem<RenderSystem>(), ~std::uint64_t{0});
        hits.push_back({&object, key, true});
    }
    // Children are visited even when the point misses this rectangle, since they may reach beyond
    // it.
    for (Transform* child : object.transform().children()) {
        GatherGraphics(child->gameObject(), toWorld, own, worldPoint, exclude, hits);
    }
}

void EventSystem::GatherColliders(Vec2 worldPoint, const GameObject* exclude,
                                  std::vector<Hit>& hits) {
    // Looks the system up without relying on it being there; with no physics world there are no
    // collider hits.
    PhysicsWorld* physics = engine().FindSystem<PhysicsWorld>();
    if (physics == nullptr) {
        return;
    }
    // Clears the single bit of the ignored layer and leaves the other layers selected.
    const LayerMask mask = kAllLayers & ~(LayerMask{1} << Layers::kIgnoreRaycast);
    for (Collider2D* collider : physics->OverlapPointAll(worldPoint, mask)) {
        GameObject& object = collider->gameObject();
        // A collider without a handler at or above it is left out, so plain scenery does not block
        // what lies behind it. Graphics differ: they count as hits even without a handler.
        if (object.destroying() || Within(object, exclude) || HandlerOf(&object) == nullptr ||
            !PassesRaycastFilters(object, worldPoint) || !CanvasGroup::BlocksRaycasts(object)) {
            continue;
        }
        const Renderer* renderer = RendererOf(object);
        // A collider nobody sees lies under everything drawn.
        const SortKey key = renderer != nullptr && renderer->lastDrawnFrame() >= 0
                                ? renderer->lastKey()
                                : SortKey{-1, 0, 0, 0};
        hits.push_back({&object, key, false});
    }
}

std::vector<EventSystem::Hit> EventSystem::Gather(Vec2 worldPoint, const GameObject* exclude) {
    std::vector<Hit> hits;
    for (Canvas* canvas : engine().GetSystem<CanvasSystem>().canvases()) {
        // Nested canvases are skipped because the walk from their root reaches them; starting
        // there as well would list their graphics twice.
        if (canvas->isRootCanvas() && canvas->gameObject().activeInHierarchy()) {
            // The walk multiplies in each object's local matrix, the canvas's included, so it has
            // to start from the matrix of the canvas's parent.
            const Transform* parent = canvas->transform().parent();
            GatherGraphics(canvas->gameObject(), parent ? parent->LocalToWorld() : Affine2{},
                           Rect{}, worldPoint, exclude, hits);
        }
    }
    GatherColliders(worldPoint, exclude, hits);
    // Topmost first; among equal keys the later one (drawn later) is on top.
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (hits[a].key != hits[b].key) {
            return hits[a].key > hits[b].key;
        }
        return a > b;
    });
    std::vector<Hit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) {
        sorted.push_back(hits[i]);
    }
    return sorted;
}

GameObject* EventSystem::TopHit(Vec2 worldPoint, const GameObject* exclude, bool& overUI) {
    const std::vector<Hit> hits = Gather(worldPoint, exclude);
    // Written on every call, so a pointer that moves off the UI, or over nothing, goes back to
    // false.
    overUI = !hits.empty() && hits.front().ui;
    return hits.empty() ? nullptr : hits.front().object;
}

GameObject* EventSystem::Raycast(Vec2 windowPoint) {
    bool overUI = false;
    // Excludes nothing, so an object being dragged can be returned here. The flag is thrown away
    // and no pointer's state changes.
    return TopHit(ScreenPointToWorld(windowPoint), nullptr, overUI);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 windowPoint) {
    std::vector<GameObject*> objects;
    for (const Hit& hit : Gather(ScreenPointToWorld(windowPoint), nullptr)) {
        objects.push_back(hit.object);
    }
    return objects;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // The value -2 is taken by the meaning "any pointer", so it cannot ask about one pointer with
    // that id.
    if (pointerId == -2) {
        return std::any_of(pointers_.begin(), pointers_.end(),
                           [](const auto& p) { return p.second.overUI; });
    }
    // Answers from the last event routed for this pointer. An id with no entry, such as a finger
    // that has lifted, gives false.
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUI;
}

bool EventSystem::IsPressing(const GameObject& object) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const auto& p) {
        // Both the handler object and the raw hit count as pressed. The raw hit stays set until
        // the Up, even after a drag made the handler let go.
        return p.second.down &&
               (p.second.press.Get() == &object || p.second.pressHit.Get() == &object);
    });
}

bool EventSystem::IsDragging(const GameObject& object) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const auto& p) {
        return p.second.event.dragging && p.second.drag.Get() == &object;
    });
}

void EventSystem::CancelAll() {
    std::map<int, Pointer> pointers;
    // The map is emptied before any handler runs, so IsPressing and IsDragging already answer
    // false in them. No click or drop is sent. Fingers stay in touching_, but Route drops their
    // further events until they go down again.
    pointers.swap(pointers_);
    for (auto& [id, pointer] : pointers) {
        if (pointer.event.dragging) {
            Deliver(pointer.drag.Get(), pointer.event,
                    [](PointerHandler& h, PointerEvent& e) { h.OnEndDrag(e); });
        }
        Deliver(pointer.press.Get(), pointer.event,
                [](PointerHandler& h, PointerEvent& e) { h.OnPointerUp(e); });
        ExitAll(pointer);
    }
    // Frees the single-pointer slot, so the next Down of any pointer can take it.
    firstPointerDown_ = false;
}

void EventSystem::OnSceneLoaded(Scene& /*scene*/) {
    // The old scene's targets are gone; a finger still down stays down but acts on nothing, so
    // lifting it over the new scene does not click there.
    for (auto& [id, pointer] : pointers_) {
        // No handlers are called here. With pressHit empty the held pointer cannot start a drag
        // either, and with hovered empty its next Move sends Enter to whatever then lies under it.
        pointer.press = nullptr;
        pointer.pressHit = nullptr;
        pointer.drag = nullptr;
        pointer.hovered.clear();
        pointer.eligibleForClick = false;
        pointer.event.dragging = false;
    }
}

}  // namespace engine
