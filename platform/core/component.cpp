/*
 * Links a component to its object and engine, and passes enabling, routines and timed calls on to
 * the engine. Timed calls are entries in a list held by the engine, matched by component address
 * and name and counted down once per frame. The engine is reached through owner_, so a component
 * must be attached to an object before it uses them.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    engine().NoteStructureChange();
    // The flag is stored even when no callback may run yet; the engine reads it when the object
    // wakes or becomes active.
    if (!owner_->awakened_ || !owner_->activeInHierarchy() || destroying_) {
        return;
    }
    if (enabled) {
        engine().EnableComponent(*this);
    } else {
        engine().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free; if it fails the raw name is used.
    // engine::Button becomes Button, while other namespaces stay.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("engine::", 0) == 0) {
        name = name.substr(8);
    }
    return name;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Log::Write("Routine couldn't be started because the game object '" + owner_->name() +
                   "' is inactive!");
        return {};
    }
    return engine().routines().Start(*this, std::move(routine), engine().time());
}

void Component::StopRoutine(RoutineId id) {
    engine().routines().Stop(id);
}
void Component::StopAllRoutines() {
    engine().routines().StopAll(*this);
}
bool Component::IsRoutineRunning(RoutineId id) const {
    return engine().routines().IsRunning(id);
}

void Component::Invoke(const std::string& name, float seconds) {
    // A negative repeat marks a single call; zero would repeat.
    InvokeRepeating(name, seconds, -1.0f);
}

void Component::InvokeRepeating(const std::string& name, float seconds, float repeatSeconds) {
    if (!Messages().Has(name)) {
        Log::Write("Trying to Invoke method: " + TypeName() + "." + name + " couldn't be called.");
        return;
    }
    // The Ref notices when the component is gone, while the raw pointer serves only as a key to
    // compare.
    engine().invocations_.push_back({Ref<Component>(this), this, name, seconds, repeatSeconds});
}

void Component::CancelInvoke() {
    for (auto& invocation : engine().invocations_) {
        if (invocation.key == this) {
            // Entries are only marked here and erased after the engine's pass, since an invoked
            // operation may cancel calls while that pass walks the list by index.
            invocation.cancelled = true;
        }
    }
}

void Component::CancelInvoke(const std::string& name) {
    for (auto& invocation : engine().invocations_) {
        if (invocation.key == this && invocation.name == name) {
            invocation.cancelled = true;
        }
    }
}

bool Component::IsInvoking(const std::string& name) const {
    for (const auto& invocation : engine().invocations_) {
        if (invocation.key == this && invocation.name == name && !invocation.cancelled) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
