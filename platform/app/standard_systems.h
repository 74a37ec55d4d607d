// Standard systems and services: what every engine of the app (and of every test) runs with.
//
// InstallStandardSystems creates the engine's screen, rendering, input routing, physics, audio
// and animation systems in their frame order, so that no scene depends on which system happened
// to be asked for first. ProvideServices hands a Services set to `engine.services()` under each
// service's interface type; the set stays alive as long as the engine holds any of them.
#pragma once

#include <memory>

#include "platform/services/services.h"

namespace engine {

class Engine;

// Whether sound goes to the audio device or nowhere (headless runs and tests).
enum class AudioOutput { Device, Silent };

// Creates every standard system of `engine`. Safe to call twice (systems are created once).
void InstallStandardSystems(Engine& engine, AudioOutput audio);

// Provides every member of `services` in `engine.services()` (settings included).
void ProvideServices(Engine& engine, std::shared_ptr<Services> services);

}  // namespace engine
