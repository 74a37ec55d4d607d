// ParticleSystem: a renderer that emits, moves and draws many small sprites (sparkles, bubbles,
// confetti, dust, trails).
//
// Set the public fields (like a definition struct), then Play / Emit. The AnimationSystem
// simulates every enabled system on an active object once per frame, after the animators; the
// system draws all its particles as one draw item under its sorting layer and order. Particles
// live in local space (they move with the object) or world space (they stay where they were
// emitted, for trails). At most `maxParticles` live at once: emission beyond that is dropped.
// Random values come from the engine's Random, so a seeded run repeats exactly.
// With playOnAwake the system plays each time its object is shown; hiding it stops and clears it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// A value picked uniformly between min and max for each particle (equal bounds: a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A colour picked between two colours for each particle (mixing all channels by one amount).
struct ColorRange {
    Color min = Color::White();
    Color max = Color::White();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color value) : min(value), max(value) {}
    constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

enum class EmitterShape { Point, Circle, Cone };
enum class SimulationSpace { Local, World };

// `count` particles emitted at `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;  // units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;      // world units at scale 1
    float rotation = 0.0f;  // degrees
    float spin = 0.0f;      // degrees per second
    Color color = Color::White();
};

class ParticleSystem : public Renderer {
  public:
    // --- main ---
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = true;       // start a new cycle after `duration`
    bool playOnAwake = true;
    float startDelay = 0.0f;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{1.0f};
    FloatRange startSize{0.2f};
    FloatRange startRotation{0.0f};  // degrees
    FloatRange startSpin{0.0f};      // degrees per second
    ColorRange startColor{};
    Vec2 gravity{0.0f, 0.0f};  // units per second squared, world axes
    float drag = 0.0f;         // fraction of speed lost per second
    int maxParticles = 100;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;

    // --- emission ---
    float rateOverTime = 10.0f;     // particles per second while playing
    float rateOverDistance = 0.0f;  // particles per world unit the object moves (trails)
    std::vector<ParticleBurst> bursts;

    // --- shape (the emitter points along the object's +y axis turned by `direction`) ---
    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;     // circle and cone: particles start within this radius
    float angle = 25.0f;     // cone: half the opening angle, degrees
    float direction = 0.0f;  // degrees counter-clockwise from +y
    bool fromEdge = false;   // circle: start on the rim instead of inside

    // --- over life (start -> end multipliers, linear in age / lifetime) ---
    FloatRange sizeOverLife{1.0f, 1.0f};
    FloatRange alphaOverLife{1.0f, 1.0f};

    // --- look ---
    SpritePtr sprite;  // null: a soft round dot

    // Starts (or restarts after Stop) emitting from the beginning of a cycle.
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    // Removes every live particle at once.
    void Clear();
    // Emits `count` particles now, playing or not (beyond maxParticles the rest are dropped).
    void Emit(int count);
    // Advances the simulation by `seconds` (the AnimationSystem calls it once per frame).
    void Simulate(float seconds);

    // True while emitting or while particles are still alive after Stop.
    bool isPlaying() const { return playing_ || (!particles_.empty() && !stopped_); }
    bool isEmitting() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;
    std::string TypeName() const override { return "ParticleSystem"; }

  private:
    void EmitOne(const Affine2& emitter);
    void Emit(int count, const Affine2& emitter);
    void RunEmission(float seconds, const Affine2& emitter);
    Affine2 EmitterMatrix() const;
    const SpritePtr& Look() const;

    std::vector<Particle> particles_;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    Vec2 lastPosition_;
    bool hasLastPosition_ = false;
    bool playing_ = false;
    bool stopped_ = true;  // Stop was asked for (or never played): live particles do not count
    bool registered_ = false;
};

}  // namespace engine
