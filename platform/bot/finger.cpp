/*
 * Plays queued gestures as pointer and back-key events, spread over successive frames. The
 * queueing calls only append to a queue, and Pump, called with each frame's time, does the work:
 * it takes the front gesture, Begin turns its targets into design points, and Advance plays it one
 * step per call. Targets are looked up when a gesture starts, not when it is queued, so a path may
 * name an object that earlier gestures bring about. Points stay in design coordinates until an
 * event is pushed, when they are converted to window coordinates.
 */
#include "platform/bot/finger.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// Frame times add up with rounding; a wait this close to its end counts as over.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

// For an object with a RectTransform, averages the world corners at a quarter each, which gives
// the visible centre wherever the pivot lies. Other objects use their transform position.
Vec2 DesignPointOf(Engine& engine, const GameObject& object) {
    const Screen& screen = engine.GetSystem<Screen>();
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        Vec2 centre;
        for (const Vec2& corner : corners) {
            centre += corner * 0.25f;
        }
        return screen.WorldToDesign(centre);
    }
    return screen.WorldToDesign(object.transform().position());
}

Finger::Finger(Engine& engine, int pointerId) : engine_(engine), pointerId_(pointerId) {}

void Finger::TapAt(Vec2 design) {
    queue_.push_back(TapGesture{{{}, design, false}});
}
void Finger::Tap(std::string path) {
    queue_.push_back(TapGesture{{std::move(path), {}, false}});
}
void Finger::DragAt(Vec2 from, Vec2 to, float seconds) {
    queue_.push_back(DragGesture{{{}, from, false}, {{}, to, false}, seconds});
}
void Finger::TapAtFromTop(Vec2 design) {
    queue_.push_back(TapGesture{{{}, design, true}});
}
void Finger::DragAtFromTop(Vec2 from, Vec2 to, float seconds) {
    queue_.push_back(DragGesture{{{}, from, true}, {{}, to, true}, seconds});
}
void Finger::Drag(std::string fromPath, std::string toPath, float seconds) {
    queue_.push_back(
        DragGesture{{std::move(fromPath), {}, false}, {std::move(toPath), {}, false}, seconds});
}
void Finger::Drag(std::string fromPath, Vec2 to, float seconds) {
    queue_.push_back(DragGesture{{std::move(fromPath), {}, false}, {{}, to, false}, seconds});
}
void Finger::Back() {
    queue_.push_back(BackGesture{});
}
void Finger::Wait(float seconds) {
    queue_.push_back(WaitGesture{seconds});
}
void Finger::Then(std::function<void()> action) {
    queue_.push_back(ActionGesture{std::move(action)});
}

// Pushes no event itself. If the pointer is down, the next Pump sends the matching Up, so handlers
// are not left with a press that never ends.
void Finger::Clear() {
    queue_.clear();
    current_.reset();
    liftPending_ = pointerDown_;
}

// An empty path marks a point target. With fromTop, y is measured down from the top edge: in a
// design 1000 high, y 100 becomes 900.
std::optional<Vec2> Finger::Resolve(const Target& target) {
    if (target.path.empty() && target.fromTop) {
        return Vec2(target.point.x, engine_.GetSystem<Screen>().designSize().y - target.point.y);
    }
    if (target.path.empty()) {
        return target.point;
    }
    GameObject* object = engine_.Find(target.path);
    if (object == nullptr) {
        ++skipped_;
        Log::Write("Finger: no active object '" + target.path + "'; gesture skipped");
        return std::nullopt;
    }
    return DesignPointOf(engine_, *object);
}

// Both ends of a drag are fixed here, so an object that moves during the drag is not followed. On
// failure current_ stays unset and Pump goes on to the next gesture.
bool Finger::Begin(Gesture gesture) {
    Running running{std::move(gesture), {}, {}};
    if (auto* tap = std::get_if<TapGesture>(&running.gesture)) {
        const auto at = Resolve(tap->at);
        if (!at) {
            return false;
        }
        running.from = running.to = *at;
    } else if (auto* drag = std::get_if<DragGesture>(&running.gesture)) {
        const auto from = Resolve(drag->from);
        if (!from) {
            return false;
        }
        const auto to = Resolve(drag->to);
        if (!to) {
            return false;
        }
        running.from = *from;
        running.to = *to;
    }
    current_ = std::move(running);
    return true;
}

// Returns true only on a call that pushed no event. A tap therefore takes three calls: Down, Up,
// then done.
bool Finger::Advance(Running& running, float deltaSeconds) {
    const int frame = running.frame++;
    if (std::get_if<TapGesture>(&running.gesture)) {
        if (frame == 0) {
            PointerDown(running.from);
        } else if (frame == 1) {
            PointerUp(running.from);
        }
        return frame >= 2;
    }
    if (auto* drag = std::get_if<DragGesture>(&running.gesture)) {
        if (frame == 0) {
            PointerDown(running.from);
            return false;
        }
        if (!running.arrived) {
            // The Down frame's time is not counted. A 0.1 s drag at 0.04 s per frame moves to 0.4,
            // 0.8, then 1 of the way; Up follows on the next call.
            running.elapsed += deltaSeconds;
            float t = drag->seconds > 0 ? std::min(1.0f, running.elapsed / drag->seconds) : 1.0f;
            if (frame == 1 && t >= 1.0f) {
                t = 0.5f;  // a drag always has a middle point, so handlers see it move
            }
            PointerMove(Vec2::Lerp(running.from, running.to, t));
            running.arrived = t >= 1.0f;  // here: the last move has been made
            return false;
        }
        // pointerDown_ tells the two calls after arrival apart: the first lifts, the second
        // finishes.
        if (pointerDown_) {
            PointerUp(running.to);
            return false;
        }
        return true;
    }
    if (std::get_if<BackGesture>(&running.gesture)) {
        if (frame == 0) {
            engine_.GetSystem<EventSystem>().PushBackKey();
        }
        return frame >= 1;
    }
    if (auto* pause = std::get_if<WaitGesture>(&running.gesture)) {
        // Tested before time is added, so a zero wait ends at once. At 1/60 s per frame, a 0.05 s
        // wait holds three calls and ends on the fourth.
        if (running.elapsed + kTimeTolerance >= pause->seconds) {
            return true;
        }
        running.elapsed += deltaSeconds;
        return false;
    }
    if (auto* action = std::get_if<ActionGesture>(&running.gesture)) {
        if (action->run) {
            action->run();
        }
    }
    return true;
}

void Finger::Pump(float deltaSeconds) {
    if (liftPending_) {
        liftPending_ = false;
        // The lift takes this whole frame, so the next gesture's Down cannot share it.
        if (pointerDown_) {
            PointerUp(lastPoint_);
            return;
        }
    }
    while (true) {
        if (!current_) {
            // Objects of a scene still to be loaded cannot be found yet: hold until it is in.
            if (queue_.empty() || engine_.scenes().LoadPending()) {
                return;
            }
            // The gesture leaves the queue before it runs, so an action may queue more gestures,
            // which go behind those already waiting.
            Gesture next = std::move(queue_.front());
            queue_.pop_front();
            if (!Begin(std::move(next))) {
                continue;
            }
        }
        // A finished gesture has pushed nothing this frame, so the next one may start in it.
        if (!Advance(*current_, deltaSeconds)) {
            return;
        }
        current_.reset();
    }
}

void Finger::PointerDown(Vec2 design) {
    pointerDown_ = true;
    lastPoint_ = design;
    const Vec2 window = engine_.GetSystem<Screen>().DesignToWindow(design);
    engine_.GetSystem<EventSystem>().PushPointer(PointerPhase::Down, pointerId_, window);
}

void Finger::PointerMove(Vec2 design) {
    lastPoint_ = design;
    const Vec2 window = engine_.GetSystem<Screen>().DesignToWindow(design);
    engine_.GetSystem<EventSystem>().PushPointer(PointerPhase::Move, pointerId_, window);
}

void Finger::PointerUp(Vec2 design) {
    pointerDown_ = false;
    lastPoint_ = design;
    const Vec2 window = engine_.GetSystem<Screen>().DesignToWindow(design);
    engine_.GetSystem<EventSystem>().PushPointer(PointerPhase::Up, pointerId_, window);
}

}  // namespace engine
