// Finger: scripted touch input that enters the engine exactly as a real finger does.
//
// Bots, input scripts and the test fixture queue gestures (tap, drag, back key, wait) here; once
// per frame, before the engine frame runs, Pump() pushes that frame's pointer and back-key events
// into the event system in window pixels, so routing, hit tests and drag thresholds are the same
// as for a child's finger. Positions are design pixels (origin bottom-left). Objects named by path
// are looked up when their gesture starts; a missing or inactive object logs a line, the gesture
// is skipped and the rest of the queue goes on. No gesture starts while a scene load is pending. A
// Finger belongs to one engine and must not outlive it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/math.h"

namespace engine {

class Engine;
class GameObject;

// The design-pixel point a finger aims at for `object`: the centre of its UI rectangle when it
// has one, else its world position seen through the camera.
Vec2 DesignPointOf(Engine& engine, const GameObject& object);

class Finger {
  public:
    // `pointerId` tells this finger apart from the mouse and other fingers.
    explicit Finger(Engine& engine, int pointerId = 0);

    // Pointer down, one frame, pointer up, one frame.
    void TapAt(Vec2 design);
    // Taps the active object at `path` (see DesignPointOf).
    void Tap(std::string path);
    // Down at `from`, small moves every frame for `seconds` (at least two), up at `to`.
    void DragAt(Vec2 from, Vec2 to, float seconds);
    // TapAt and DragAt for points read off a screenshot: design pixels with the origin at the top
    // left. They are turned over when the gesture starts, against the design size of that moment
    // (a portrait scene may have come in since they were queued).
    void TapAtFromTop(Vec2 design);
    void DragAtFromTop(Vec2 from, Vec2 to, float seconds);
    void Drag(std::string fromPath, std::string toPath, float seconds);
    void Drag(std::string fromPath, Vec2 to, float seconds);
    // The back key (Escape / Android back), then one frame.
    void Back();
    // Does nothing for `seconds` of frame time.
    void Wait(float seconds);
    // Runs `action` in queue order (script screenshots and quit).
    void Then(std::function<void()> action);

    // True while a gesture is queued or under way.
    bool busy() const { return current_.has_value() || !queue_.empty(); }
    // Drops every queued gesture; a pointer that is down is lifted at the next Pump.
    void Clear();
    // Pushes this frame's events; call once before each engine frame with that frame's seconds.
    void Pump(float deltaSeconds);
    // How many gestures were skipped because their object was missing.
    int skippedCount() const { return skipped_; }

  private:
    struct Target {
        std::string path;  // empty: use `point`
        Vec2 point;
        bool fromTop;  // `point` has its origin at the top left
    };
    struct TapGesture {
        Target at;
    };
    struct DragGesture {
        Target from;
        Target to;
        float seconds;
    };
    struct BackGesture {};
    struct WaitGesture {
        float seconds;
    };
    struct ActionGesture {
        std::function<void()> run;
    };
    using Gesture = std::variant<TapGesture, DragGesture, BackGesture, WaitGesture, ActionGesture>;
    struct Running {
        Gesture gesture;
        Vec2 from;
        Vec2 to;
        float elapsed = 0.0f;
        int frame = 0;
        bool arrived = false;  // a drag has made its last move
    };

    // Resolves a target to design pixels; nullopt (logged) when its object is missing.
    std::optional<Vec2> Resolve(const Target& target);
    // Starts `gesture`; false when its object is missing (the gesture is then skipped).
    bool Begin(Gesture gesture);
    // Plays one frame of the running gesture; returns true when it has finished.
    bool Advance(Running& running, float deltaSeconds);
    void PointerDown(Vec2 design);
    void PointerMove(Vec2 design);
    void PointerUp(Vec2 design);

    Engine& engine_;
    int pointerId_;
    std::deque<Gesture> queue_;
    std::optional<Running> current_;
    bool pointerDown_ = false;
    bool liftPending_ = false;  // Clear() dropped a gesture with the pointer down
    Vec2 lastPoint_;
    int skipped_ = 0;
};

}  // namespace engine
