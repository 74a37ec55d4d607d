/*
 * Emits, ages and draws a bounded set of particles kept in one vector. Enabling registers the
 * system with the AnimationSystem, and each Simulate call then moves and expires the living
 * particles before it emits new ones, so newcomers start at age 0 and dead ones free their places
 * first. Emission from time, bursts, distance and direct calls ends in EmitOne. Play resets the
 * cycle, the delay and the fractional carries that RunEmission and Simulate keep between frames.
 * Draw turns what is alive into one batch of quads and changes no particle.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/anim/particle_presets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

namespace {

// A frame longer than this many cycles of a looping system only emits the last ones.
constexpr int kMaxCyclesPerUpdate = 8;
// RunEmission subtracts the cycle length until the time is used up; a length of 0 would keep it
// looping forever.
constexpr float kShortestCycle = 0.01f;

Vec2 Direction(float degrees) {
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Equal bounds take no random number, so turning a constant into a range shifts the values that
// later picks get in a seeded run.
float Pick(Random& random, const FloatRange& range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

}  // namespace

void ParticleSystem::OnEnable() {
    engine().GetSystem<AnimationSystem>().Add(*this);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    engine().GetSystem<AnimationSystem>().Remove(*this);
    playing_ = false;
    stopped_ = true;
    Clear();
}

// Does nothing while emitting. Particles still alive are kept, and forgetting the last position
// stops a move made while stopped from counting as distance travelled.
void ParticleSystem::Play() {
    if (playing_) {
        return;
    }
    playing_ = true;
    stopped_ = false;
    cycleTime_ = 0.0f;
    delayLeft_ = std::max(0.0f, startDelay);
    emitCarry_ = 0.0f;
    distanceCarry_ = 0.0f;
    hasLastPosition_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    stopped_ = true;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
}

Affine2 ParticleSystem::EmitterMatrix() const {
    return transform().LocalToWorld();
}

void ParticleSystem::Emit(int count) {
    Emit(count, EmitterMatrix());
}

// With a limit of 100 and 95 alive, a request for 12 adds 5. A zero or negative count adds none.
void ParticleSystem::Emit(int count, const Affine2& emitter) {
    const int room = std::max(0, maxParticles - particleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        EmitOne(emitter);
    }
}

void ParticleSystem::EmitOne(const Affine2& emitter) {
    Random& random = engine().random();
    const float baseAngle = 90.0f + direction;
    Vec2 position;
    Vec2 heading;
    switch (shape) {
        case EmitterShape::Point:
            heading = Direction(random.Range(0.0f, 360.0f));
            break;
        case EmitterShape::Circle: {
            const float around = random.Range(0.0f, 360.0f);
            // The square root spreads starts evenly over the disc instead of crowding the centre.
            const float distance = fromEdge ? radius : radius * std::sqrt(random.Value());
            heading = Direction(around);
            position = heading * distance;
            break;
        }
        case EmitterShape::Cone: {
            const Vec2 axis = Direction(baseAngle);
            const Vec2 across{-axis.y, axis.x};
            position = across * random.Range(-radius, radius);
            heading = Direction(baseAngle + random.Range(-angle, angle));
            break;
        }
    }
    Particle particle;
    // Draw divides by the lifetime, so it must stay above 0.
    particle.lifetime = std::max(0.01f, Pick(random, startLifetime));
    const float speed = Pick(random, startSpeed);
    particle.size = Pick(random, startSize);
    particle.rotation = Pick(random, startRotation);
    particle.spin = Pick(random, startSpin);
    particle.color = startColor.min == startColor.max
                         ? startColor.min
                         : Color::Lerp(startColor.min, startColor.max, random.Value());
    // World particles take the emitter's matrix once, here; normalizing keeps the object's scale
    // out of their speed. Local particles get the matrix each time they are drawn, so scale does
    // affect them.
    if (simulationSpace == SimulationSpace::World) {
        particle.position = emitter.Apply(position);
        particle.velocity = emitter.ApplyVector(heading).Normalized() * speed;
    } else {
        particle.position = position;
        particle.velocity = heading * speed;
    }
    particles_.push_back(particle);
}

void ParticleSystem::RunEmission(float seconds, const Affine2& emitter) {
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0.0f) {
            return;
        }
        // The overshoot goes on into emission: a 0.1 s delay and a 0.25 s step leave 0.15 s to
        // emit.
        seconds = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    const float cycle = std::max(duration, kShortestCycle);
    float from = cycleTime_;
    cycleTime_ += seconds;
    if (loop && cycleTime_ >= cycle * kMaxCyclesPerUpdate) {
        // With a cycle of 1 s and a time of 9.3 s this leaves 1.3 s: one whole cycle plus the 0.3
        // s already begun.
        cycleTime_ = std::fmod(cycleTime_, cycle) + cycle;
        from = 0.0f;
    }
    while (true) {
        const float to = std::min(cycleTime_, cycle);
        for (const ParticleBurst& burst : bursts) {
            // The end is exclusive, so a burst on the border between two steps fires once; its
            // time must be below the cycle length to fire at all.
            if (burst.time >= from && burst.time < to) {
                Emit(burst.count, emitter);
            }
        }
        // Fractions carry over: 10 per second in steps of 0.04 s adds 0.4 each, so the third step
        // emits one and keeps 0.2.
        emitCarry_ += rateOverTime * (to - from);
        const int due = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(due);
        Emit(due, emitter);
        if (cycleTime_ < cycle) {
            return;
        }
        if (!loop) {
            playing_ = false;
            cycleTime_ = cycle;
            return;
        }
        cycleTime_ -= cycle;
        from = 0.0f;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) {
        return;
    }
    const Affine2 emitter = EmitterMatrix();
    Vec2 pull = gravity;
    if (simulationSpace == SimulationSpace::Local) {
        // Gravity is given in world axes, but local velocities turn with the object. For an object
        // turned 90 degrees counter-clockwise, (0, -2) becomes (-2, 0) here, which still points
        // down in the world.
        pull = emitter.Inverse().ApplyVector(gravity);
    }
    // Without the floor, a drag of 2 over a 1 s step would give -1 and reverse the motion.
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += pull * seconds;
        particle.velocity *= keep;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        hasLastPosition_ = false;
        return;
    }
    RunEmission(seconds, emitter);
    const Vec2 here{emitter.tx, emitter.ty};
    if (rateOverDistance > 0.0f && hasLastPosition_) {
        distanceCarry_ += Vec2::Distance(here, lastPosition_) * rateOverDistance;
        const int due =
            std::min(static_cast<int>(distanceCarry_), std::max(0, maxParticles - particleCount()));
        // The whole part is removed even if the limit cut `due`, so particles that do not fit are
        // dropped, not postponed.
        distanceCarry_ -= static_cast<float>(static_cast<int>(distanceCarry_));
        // Spread along the way the object went, so a fast trail stays continuous.
        for (int i = 0; i < due; ++i) {
            Affine2 along = emitter;
            // Four particles land at 1/4, 1/2, 3/4 and the end of the way; the start itself was
            // the previous step's end.
            const Vec2 at = Vec2::Lerp(lastPosition_, here,
                                       static_cast<float>(i + 1) / static_cast<float>(due));
            along.tx = at.x;
            along.ty = at.y;
            EmitOne(along);
        }
    }
    lastPosition_ = here;
    hasLastPosition_ = true;
}

const SpritePtr& ParticleSystem::Look() const {
    if (sprite && sprite->picture) {
        return sprite;
    }
    static const SpritePtr dot = SoftDotSprite();
    return dot;
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) {
        return;
    }
    const SpritePtr& look = Look();
    if (!look || !look->picture || look->picture->Empty()) {
        return;
    }
    const float pw = static_cast<float>(look->picture->Width());
    const float ph = static_cast<float>(look->picture->Height());
    const float u0 = static_cast<float>(look->rectX) / pw;
    const float v0 = static_cast<float>(look->rectY) / ph;
    const float u1 = (static_cast<float>(look->rectX) + static_cast<float>(look->Width())) / pw;
    const float v1 = (static_cast<float>(look->rectY) + static_cast<float>(look->Height())) / ph;
    // The longer side becomes 1: a 16 by 10 sprite gives {1, 0.625}, so the particle's size is its
    // longer side.
    const Vec2 aspect =
        look->Width() >= look->Height()
            ? Vec2{1.0f, static_cast<float>(look->Height()) / static_cast<float>(look->Width())}
            : Vec2{static_cast<float>(look->Width()) / static_cast<float>(look->Height()), 1.0f};
    const bool local = simulationSpace == SimulationSpace::Local;
    const Affine2 matrix = local ? EmitterMatrix() : Affine2{};

    DrawItem& item = context.list.Begin();
    item.picture = look->picture;
    item.key = context.key;
    // Bottom-left, bottom-right, top-right, top-left; picture rows run top to bottom.
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    for (const Particle& particle : particles_) {
        const float life = Clamp01(particle.age / particle.lifetime);
        const float size = particle.size * Lerp(sizeOverLife.min, sizeOverLife.max, life);
        Color color = particle.color;
        color.a *= Clamp01(Lerp(alphaOverLife.min, alphaOverLife.max, life));
        if (size <= 0.0f || color.a <= 0.0f) {
            continue;
        }
        const auto base = static_cast<std::uint32_t>(item.vertices.size());
        for (int c = 0; c < 4; ++c) {
            const Vec2 offset = Rotate(Vec2::Scale(corners[c], aspect) * size, particle.rotation);
            const Vec2 at = particle.position + offset;
            item.vertices.push_back({local ? matrix.Apply(at) : at, uvs[c], color});
        }
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
            item.indices.push_back(base + index);
        }
    }
    // Nothing is committed when every particle was skipped as invisible.
    if (!item.indices.empty()) {
        context.list.Commit();
    }
}

}  // namespace engine
