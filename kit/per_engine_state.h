// PerEngineState: the template classes' class-wide values ("statics"), kept once per engine.
//
// The games' design keeps a few values class-wide (the open pop-up's name, the back-key stack,
// the sound switches, the singletons' instances). Every test makes a fresh Engine, so those
// values live in a small engine System instead of real statics: they last as long as the engine
// and start from their defaults in each new one.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/system.h"

template <class T>
class PerEngine final : public engine::System {
  public:
    explicit PerEngine(engine::Engine& engine) : engine::System(engine) {}
    T value{};
};

// The engine's one value of type T, default-constructed on first use. Never fails.
template <class T>
T& PerEngineState(engine::Engine& engine) {
    return engine.GetSystem<PerEngine<T>>().value;
}
