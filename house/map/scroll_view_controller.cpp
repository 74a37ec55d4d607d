/*
 * Moves a strip of buttons by easing its content toward a target. Pointer events and NextMove only
 * choose `endPos`; LateUpdate does the gliding, and Init measures the spacing and the bounds that
 * the others rely on. A release sets a fling target first, and half a second later NextMove
 * replaces it with the nearest child's place if the strip's flags allow.
 * ScrollViewControllerOthers passes pointer events from child objects to the nearest controller
 * above them.
 */
#include "house/map/scroll_view_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace {

constexpr float kRenewSeconds = 0.5f;
constexpr float kSnapDelay = 0.5f;
constexpr float kArrived = 0.01f;
constexpr float kBoundSlack = 0.1f;

// Nearest whole number, a half going to the even neighbour.
float NearestEven(float value) {
    // Uses the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

}  // namespace

const engine::MessageTable& ScrollViewController::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // OnPointerUp schedules this by the same name, so the two strings must match.
        t.On("NextMove", &ScrollViewController::NextMove);
        t.On("SetSpeedNormal", &ScrollViewController::SetSpeedNormal);
        return t;
    }();
    return table;
}

// Going back to State::Init holds LateUpdate still until the state changes. The speed and both
// thresholds are overwritten, so values set before enabling are lost.
void ScrollViewController::OnEnable() {
    state = State::Init;
    myCamera = {};
    if (!transform().children().empty()) {
        myCamera = transform().children().front()->gameObject().GetComponent<engine::Camera>();
    }
    scrollSpeed = 5.0f;
    thersholdX = 1.6f;
    thersholdY = 1.0f;
}

engine::Vec2 ScrollViewController::ContentPosition() const {
    engine::GameObject* content = scrollView.Get();
    return content != nullptr ? content->transform().localPosition() : engine::Vec2{};
}

void ScrollViewController::PlaceContent(engine::Vec2 position) {
    if (engine::GameObject* content = scrollView.Get()) {
        content->transform().SetLocalPosition(position);
    }
}

engine::Vec2 ScrollViewController::Clamped(engine::Vec2 target) const {
    // The bounds are sorted first because std::clamp needs low <= high, and Init can leave them
    // reversed: a single button starting at x -100 gets min.x 100 and max.x -100.
    return {std::clamp(target.x, std::min(min.x, max.x), std::max(min.x, max.x)),
            std::clamp(target.y, std::min(min.y, max.y), std::max(min.y, max.y))};
}

engine::Vec2 ScrollViewController::AlongAxis(engine::Vec2 position, engine::Vec2 target) const {
    engine::Vec2 moved = position;
    if (horizontal) {
        moved.x = target.x;
    } else {
        moved.y = target.y;
    }
    // An unlocked strip can be pulled past its ends; NextMove clamps the target again after the
    // release.
    return locked ? Clamped(moved) : moved;
}

void ScrollViewController::Init(engine::Vec2 startPos, int childCount, bool isDisable) {
    disableScroll = isDisable;
    scrollSpeed = 5.0f;
    PlaceContent(startPos);
    engine::GameObject* content = scrollView.Get();
    if (!disableScroll && content != nullptr) {
        const auto& children = content->transform().children();
        // With fewer than two children the spacing keeps its earlier value, zero at first.
        if (children.size() >= 2) {
            const engine::Vec2 first = children[0]->localPosition();
            const engine::Vec2 second = children[1]->localPosition();
            difrenceX = std::fabs(second.x - first.x);
            difrenceY = std::fabs(second.y - first.y);
        }
        min = max = startPos;
        const float count = static_cast<float>(std::max(childCount - 1, 0));
        if (horizontal) {
            float c = difrenceX * count;
            if (hasSpace) {
                PlaceContent(ContentPosition() + engine::Vec2{difrenceX * 0.5f, 0.0f});
                max = ContentPosition();
                c += difrenceX;
            }
            // min.x still holds the start here. Five buttons 200 apart, starting at 0 without
            // extra space, give c = 800 and a range from -800 to 0. The vertical case runs the
            // other way, from 0 to 800.
            min.x = -c - min.x;
        } else {
            float c = difrenceY * count;
            if (hasSpace) {
                PlaceContent(ContentPosition() - engine::Vec2{0.0f, difrenceY * 0.5f});
                min = ContentPosition();
                c += difrenceY;
            }
            max.y = c - max.y;
        }
    }
    // The target starts where the content is, so the first frames do not drag it elsewhere.
    endPos = ContentPosition();
    if (centeredOnStart) {
        // Four buttons 200 apart give a range from -600 to 0 and a middle of -300. That is index
        // -1.5, which rounds to -2, so an unlocked strip then glides to -400.
        PlaceContent((min + max) * 0.5f);
        NextMove();
    }
    state = State::Stay;
}

void ScrollViewController::NextMove() {
    const engine::Vec2 position = ContentPosition();
    const float spacing = horizontal ? difrenceX : difrenceY;
    const float along = horizontal ? position.x : position.y;
    // Snap places are multiples of the spacing counted from 0, not from the start position: -370
    // with spacing 200 gives -1.85, so -2 and a target of -400. Zero spacing skips the division.
    const float index = spacing > 0.0f ? NearestEven(along / spacing) : 0.0f;
    engine::Vec2 snapped = position;
    if (horizontal) {
        snapped.x = spacing * index;
    } else {
        snapped.y = spacing * index;
    }
    snapped = Clamped(snapped);
    const float low = horizontal ? std::min(min.x, max.x) : std::min(min.y, max.y);
    const float high = horizontal ? std::max(min.x, max.x) : std::max(min.y, max.y);
    const bool nearBound =
        std::fabs(along - low) <= kBoundSlack || std::fabs(along - high) <= kBoundSlack;
    // A locked strip snaps only with `centerOfChild`, and not while resting at an end. With
    // `hasSpace` an end can lie between two snap places: at 100 with spacing 200, snapping would
    // pull the strip back to 0.
    if (!locked || (centerOfChild && !nearBound)) {
        endPos = snapped;
    }
    state = State::Stay;
}

void ScrollViewController::SetSpeedNormal() {
    state = State::Stay;
    scrollSpeed = 5.0f;
}

engine::Vec2 ScrollViewController::ConvertScreenToWorldPos(engine::Vec2 screen) const {
    return engine().GetSystem<engine::Screen>().WindowToWorld(screen);
}

void ScrollViewController::OnPointerDown(engine::PointerEvent& event) {
    if (disableScroll) {
        return;
    }
    lastMousePos = firstMousePos = event.worldPosition;
    firstMousePosTime = engine().time().time;
    state = State::Stay;
}

void ScrollViewController::OnDrag(engine::PointerEvent& event) {
    if (disableScroll) {
        return;
    }
    const engine::Vec2 point = event.worldPosition;
    const engine::Vec2 d = point - lastMousePos;
    // Smaller moves are not lost: `lastMousePos` stays put until a threshold is passed, so they
    // add up.
    if (std::fabs(d.x) > thersholdX || std::fabs(d.y) > thersholdY) {
        state = State::Moving;
        const engine::Vec2 position = ContentPosition();
        // Dividing by the default speed of 0.2 multiplies the drag by five: a move of 2 sets the
        // target 10 away from the content's current position.
        endPos = AlongAxis(position, position + d / speed);
        lastMousePos = point;
    }
    const float now = engine().time().time;
    // Restarts the fling's measure about every half second, so a long slow drag does not count in
    // full on release.
    if (now - firstMousePosTime >= kRenewSeconds) {
        firstMousePos = point;
        firstMousePosTime = now;
    }
}

void ScrollViewController::OnPointerUp(engine::PointerEvent& event) {
    if (disableScroll) {
        return;
    }
    const engine::Vec2 position = ContentPosition();
    // With the default speed the divisor is 1. Content at -100 and a pointer moved by -60 since
    // the last restart give a target of -160, replacing the drag's.
    endPos = AlongAxis(position, position + (event.worldPosition - firstMousePos) / (speed * 5.0f));
    Invoke("NextMove", kSnapDelay);
}

void ScrollViewController::LateUpdate() {
    if (disableScroll || state == State::Init) {
        return;
    }
    const engine::Vec2 position = ContentPosition();
    // The share of the remaining way covered this frame, about 0.08 at 60 frames a second. The cap
    // at 1 keeps a long frame from overshooting.
    const float step = std::min(1.0f, engine().time().deltaTime * scrollSpeed);
    const engine::Vec2 next = position + (endPos - position) * step;
    // Easing alone would keep approaching without arriving, so the last hundredth is jumped.
    PlaceContent((endPos - next).Length() <= kArrived ? endPos : next);
}

void ScrollViewControllerOthers::Awake() {
    // The search starts at the object itself and stops at the first controller found. It runs
    // once, so moving the object under another controller later does not change `use`.
    for (engine::Transform* at = &transform(); at != nullptr; at = at->parent()) {
        if (auto* controller = at->gameObject().GetComponent<ScrollViewController>()) {
            use = controller;
            return;
        }
    }
}

void ScrollViewControllerOthers::OnPointerDown(engine::PointerEvent& event) {
    // With no controller found the event is dropped.
    if (ScrollViewController* controller = use.Get()) {
        controller->OnPointerDown(event);
    }
}

void ScrollViewControllerOthers::OnDrag(engine::PointerEvent& event) {
    if (ScrollViewController* controller = use.Get()) {
        controller->OnDrag(event);
    }
}

void ScrollViewControllerOthers::OnPointerUp(engine::PointerEvent& event) {
    if (ScrollViewController* controller = use.Get()) {
        controller->OnPointerUp(event);
    }
}
