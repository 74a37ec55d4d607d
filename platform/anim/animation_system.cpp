#include "platform/anim/animation_system.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/rest_clock.h"
#include "platform/core/engine.h"

namespace engine {

namespace {

// A component listed twice would be advanced twice per frame, hence the search before appending.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.emplace_back(&item);
    }
}

template <class T>
void Forget(std::vector<Ref<T>>& list, T& item) {
    // Cleared in place, not erased: the list may be walked right now.
    for (Ref<T>& entry : list) {
        if (entry == &item) {
            entry.Reset();
        }
    }
}

// How far a resting decorative loop may still go: to the end of the loop it is in, so that it
// stops on the pose it starts from rather than anywhere in the air.
float RestingStep(const Animator& animator, float deltaSeconds) {
    const float length = animator.currentStateLength();
    if (length <= 0.0f) {
        return 0.0f;
    }
    const float time = animator.normalizedTime();
    const float intoLoop = time - std::floor(time);
    // A loop finished a rounding error ago is finished.
    constexpr float kFinished = 1e-4f;
    if (intoLoop < kFinished || intoLoop > 1.0f - kFinished) {
        return 0.0f;
    }
    return std::min(deltaSeconds, (1.0f - intoLoop) * length);
}

}  // namespace

// Erasing shifts the later entries, so this must not run during a walk over the same list.
template <class T>
void AnimationSystem::Compact(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

void AnimationSystem::Add(Animator& animator) {
    AddOnce(animators_, animator);
}
void AnimationSystem::Remove(Animator& animator) {
    Forget(animators_, animator);
}
void AnimationSystem::Add(ParticleSystem& particles) {
    AddOnce(particles_, particles);
}
void AnimationSystem::Remove(ParticleSystem& particles) {
    Forget(particles_, particles);
}

// Blanked entries stay in the list until the next Compact, so its size alone would count too many.
std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const auto& a) { return bool(a); }));
}

std::size_t AnimationSystem::particleSystemCount() const {
    return static_cast<std::size_t>(
        std::count_if(particles_.begin(), particles_.end(), [](const auto& p) { return bool(p); }));
}

void AnimationSystem::OnAfterUpdate(float deltaTime) {
    const Time& time = engine().time();
    const RestClock* rest = engine().FindSystem<RestClock>();
    const bool resting = rest != nullptr && rest->resting();
    // Components enabled meanwhile are appended and join next frame.
    const std::size_t animatorTotal = animators_.size();
    for (std::size_t i = 0; i < animatorTotal; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator == nullptr) {
            continue;
        }
        const bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
        const float step = unscaled ? time.unscaledDeltaTime : deltaTime;
        const bool rests =
            resting && animator->controller() && animator->controller()->decorative();
        animator->Advance(rests ? RestingStep(*animator, step) : step);
    }
    const std::size_t particleTotal = particles_.size();
    for (std::size_t i = 0; i < particleTotal; ++i) {
        ParticleSystem* particles = particles_[i].Get();
        if (particles == nullptr) {
            continue;
        }
        particles->Simulate(particles->useUnscaledTime ? time.unscaledDeltaTime : deltaTime);
    }
    Compact(animators_);
    Compact(particles_);
}

}  // namespace engine
