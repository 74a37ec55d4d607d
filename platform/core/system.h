// System: an engine module that works on the whole scene at fixed points of the frame (physics,
// input routing, tweens, animators, particles, drawing, audio).
//
// Systems are created on first use with Engine::GetSystem<T>() and live as long as the engine.
// Each override runs once per frame (or fixed step) in the order of `Order()`, lowest first.
#pragma once

namespace engine {

class Engine;
class Scene;

class System {
  public:
    explicit System(Engine& engine) : engine_(engine) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    // After the FixedUpdate of every component, once per fixed step.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // Before Update: routes pointer and back-key input.
    virtual void OnInput() {}
    // After Update, routines and delayed calls.
    virtual void OnAfterUpdate(float /*deltaTime*/) {}
    // After LateUpdate: builds what is drawn this frame.
    virtual void OnDraw() {}
    // After a scene has been built and woken.
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    Engine& engine() const { return engine_; }

  private:
    Engine& engine_;
};

}  // namespace engine
