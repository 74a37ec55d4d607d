// AnimationSystem: advances the animators and particle systems of one engine every frame.
//
// Runs in the after-update phase (after Update, routines and delayed calls), after the
// TweenSystem: tweens first, then animators (with their events), then particles. Animators and
// particle systems register themselves while enabled on an active object; the system holds weak
// references only, so components that go away simply drop out. While the engine's RestClock
// rests, decorative animators play to the end of their loop and hold there.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class Animator;
class ParticleSystem;

class AnimationSystem : public System {
  public:
    explicit AnimationSystem(Engine& engine) : System(engine) {}

    int Order() const override { return 110; }
    void OnAfterUpdate(float deltaTime) override;

    // Called by the components from OnEnable / OnDisable; repeated calls are harmless.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);

    std::size_t animatorCount() const;
    std::size_t particleSystemCount() const;

  private:
    template <class T>
    static void Compact(std::vector<Ref<T>>& list);

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
