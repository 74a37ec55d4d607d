// Tweens: move, scale, turn or fade an object over time with an easing, by a value id.
//
//   auto& tweens = engine.GetSystem<TweenSystem>();
//   TweenId id = tweens.MoveTo(obj, {2, 1}, 0.5f, Ease::OutQuad).OnComplete([] { ... });
//   tweens.Pause(id); tweens.Resume(id); tweens.Kill(id);
//
// A tween holds a weak reference to its target: when the object is destroyed the tween ends
// silently (no completion callback). Start values are taken when the tween starts (after its
// delay), so a tween queued behind another starts from where the first left the object. Several
// tweens may run on one object (the later one wins on a shared property). Tweens run on scaled
// game time unless Unscaled() is asked for, in the after-update phase before the animators.
// Ids are never reused; operations on an id that has ended do nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/anim/easing.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class GameObject;
class TweenSystem;

using TweenId = std::uint64_t;  // 0: no tween

enum class TweenSpace { World, Local };
enum class LoopMode { Restart, Yoyo };

// The options of a tween just made; every setter returns itself for chaining and converts to the
// id. Setting options on a tween that has ended does nothing.
class TweenHandle {
  public:
    TweenHandle(TweenSystem& system, TweenId id) : system_(&system), id_(id) {}

    // Called once when the tween finishes its last loop (not when killed or its target dies).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Waits `seconds` before starting (start values are read then).
    TweenHandle& Delay(float seconds);
    // Plays `count` times in all (-1: forever), restarting or going back and forth.
    TweenHandle& Loops(int count, LoopMode mode = LoopMode::Restart);
    TweenHandle& SetEase(Ease ease);
    // Runs on real time, so it keeps going while the game is paused (timeScale 0).
    TweenHandle& Unscaled(bool unscaled = true);

    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

  private:
    TweenSystem* system_;
    TweenId id_;
};

class TweenSystem : public System {
  public:
    explicit TweenSystem(Engine& engine) : System(engine) {}

    int Order() const override { return 100; }
    void OnAfterUpdate(float deltaTime) override;

    // Moves `target` to `position` (world or local) in `seconds`. seconds <= 0 ends next update.
    TweenHandle MoveTo(GameObject& target, Vec2 position, float seconds, Ease ease = Ease::OutQuad,
                       TweenSpace space = TweenSpace::World);
    // Moves `target` by `offset` from where it is when the tween starts.
    TweenHandle MoveBy(GameObject& target, Vec2 offset, float seconds, Ease ease = Ease::OutQuad,
                       TweenSpace space = TweenSpace::World);
    TweenHandle ScaleTo(GameObject& target, Vec2 localScale, float seconds,
                        Ease ease = Ease::OutQuad);
    // Turns the local rotation to `degrees` (no shortest-path wrap: 0 -> 720 turns twice).
    TweenHandle RotateTo(GameObject& target, float degrees, float seconds,
                         Ease ease = Ease::OutQuad);
    // Fades what the object shows (see tint_target.h); an object without a colour does nothing.
    TweenHandle AlphaTo(GameObject& target, float alpha, float seconds, Ease ease = Ease::Linear);
    TweenHandle ColorTo(GameObject& target, Color color, float seconds, Ease ease = Ease::Linear);
    // Calls `apply` with a value from `from` to `to` each update, while `owner` lives.
    TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                      std::function<void(float)> apply, Ease ease = Ease::Linear);

    // Pauses / resumes one tween; unknown ids are ignored.
    void Pause(TweenId id);
    void Resume(TweenId id);
    // Ends a tween now; with `complete` it first jumps to its end value and calls its callback.
    void Kill(TweenId id, bool complete = false);
    // Ends every tween on `target` (without callbacks).
    void KillAll(const GameObject& target);
    void KillAll();

    // True while the tween exists (waiting, running or paused).
    bool IsActive(TweenId id) const;
    bool IsPaused(TweenId id) const;
    std::size_t activeCount() const;

  private:
    friend class TweenHandle;
    enum class Kind { Move, Scale, Rotate, Alpha, Color, Value };
    struct Tween {
        TweenId id = 0;
        Kind kind = Kind::Move;
        Ref<GameObject> target;
        TweenSpace space = TweenSpace::World;
        bool relative = false;  // MoveBy: `to` is an offset
        float from[4] = {0, 0, 0, 0};
        float to[4] = {0, 0, 0, 0};
        float seconds = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        int loopsDone = 0;
        LoopMode loopMode = LoopMode::Restart;
        bool unscaled = false;
        bool started = false;
        bool paused = false;
        bool dead = false;
        std::function<void()> onComplete;
        std::function<void(float)> apply;
    };

    TweenHandle Make(Kind kind, GameObject& target, const float (&to)[4], float seconds, Ease ease);
    Tween* FindTween(TweenId id);
    const Tween* FindTween(TweenId id) const;
    void Capture(Tween& tween, GameObject& target);
    void Apply(Tween& tween, GameObject& target, float progress);
    // Advances one tween; returns true when it has just completed.
    bool Step(Tween& tween, GameObject& target, float dt);

    // A deque, so callbacks that start tweens never move the tween that is running them.
    std::deque<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
