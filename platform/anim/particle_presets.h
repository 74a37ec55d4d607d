// Particle presets: the effects games use most, as settings applied to a ParticleSystem.
//
// Each function overwrites the look and emission fields of `system` (not its sorting layer or
// order) and returns it for further tweaks. Sizes are world units (10 units = screen height).
#pragma once

#include "platform/anim/particle_system.h"

namespace engine {

// A one-shot burst of golden stars flying out in a circle (a task done, a correct answer).
ParticleSystem& SparkleBurst(ParticleSystem& system, int count = 24);
// Soap or aquarium bubbles rising slowly and wobbling, looping.
ParticleSystem& Bubbles(ParticleSystem& system, float perSecond = 4.0f);
// A one-shot shower of coloured confetti shot upwards that falls under gravity (level done).
ParticleSystem& Confetti(ParticleSystem& system, int count = 60);
// A small one-shot grey cloud (dust wiped, an item removed).
ParticleSystem& DustPuff(ParticleSystem& system, int count = 12);
// Glitter left behind while the object moves (a flying star, a tool), in world space.
ParticleSystem& Trail(ParticleSystem& system, float perUnit = 12.0f);

// The pictures the presets use, built once per process: a soft dot, a star, a bubble ring, a
// confetti square.
SpritePtr SoftDotSprite();
SpritePtr StarParticleSprite();
SpritePtr BubbleParticleSprite();
SpritePtr ConfettiParticleSprite();

}  // namespace engine
