/*
 * Fills a caller's ParticleSystem with ready-made settings for common effects and draws the small
 * white pictures they use. The presets only write fields: none calls Play or Emit, so emission
 * begins when the system itself is played. The one-shot effects share a helper that switches off
 * looping and steady emission, which leaves a single burst at time 0 as their source. Each picture
 * is drawn on first request and then shared; being white, it leaves the hue to startColor.
 */
#include "platform/anim/particle_presets.h"

#include <cmath>

#include "platform/render/art_kit.h"

namespace engine {

namespace {

SpritePtr Make(Picture picture, const char* name) {
    return MakeSprite(std::make_shared<const Picture>(std::move(picture)), name);
}

// Needs a size of at least 2, since a size of 1 makes `centre` 0 and the divisions below invalid.
// Size 32 gives a centre of 15.5, so pixels 0 and 31 map to exactly -1 and 1.
Picture SoftDot(int size) {
    Picture picture(size, size);
    const float centre = static_cast<float>(size - 1) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) - centre) / centre;
            const float dy = (static_cast<float>(y) - centre) / centre;
            // Corner pixels lie about 1.41 from the middle; without the clamp their -0.41 would
            // square to about 0.17 and show as faint corners.
            const float falloff = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            // Squared falloff: a bright core fading softly to nothing at the rim.
            picture.Set(x, y, Rgba8::From(Color::White().WithAlpha(falloff * falloff)));
        }
    }
    return picture;
}

// Leaves the burst to the caller, and without one the system would emit nothing. `seconds` only
// ends the emission cycle; particles already alive live on past it.
void OneShot(ParticleSystem& system, float seconds) {
    system.loop = false;
    system.duration = seconds;
    system.rateOverTime = 0.0f;
    system.rateOverDistance = 0.0f;
    system.startDelay = 0.0f;
}

}  // namespace

SpritePtr SoftDotSprite() {
    static const SpritePtr sprite = Make(SoftDot(32), "SoftDot");
    return sprite;
}

SpritePtr StarParticleSprite() {
    static const SpritePtr sprite = [] {
        ShapeStyle style;
        style.fill = Color::White();
        return Make(Star(48, style), "Star");
    }();
    return sprite;
}

SpritePtr BubbleParticleSprite() {
    static const SpritePtr sprite = [] {
        ShapeStyle style;
        style.fill = Color::White().WithAlpha(0.25f);
        style.outlineWidth = 3.0f;
        style.outline = Color::White().WithAlpha(0.9f);
        return Make(Circle(48, style), "Bubble");
    }();
    return sprite;
}

SpritePtr ConfettiParticleSprite() {
    // Drawing scales the longer side to the particle's size, so a piece of size 0.16 is 0.16 wide
    // and 0.1 high.
    static const SpritePtr sprite = Make(Picture(16, 10, Rgba8{255, 255, 255, 255}), "Confetti");
    return sprite;
}

ParticleSystem& SparkleBurst(ParticleSystem& system, int count) {
    OneShot(system, 1.0f);
    system.bursts = {{0.0f, count}};
    // Emission beyond maxParticles is dropped, so the limit follows the burst.
    system.maxParticles = std::max(count, 1);
    system.shape = EmitterShape::Point;
    system.startLifetime = {0.5f, 0.9f};
    system.startSpeed = {1.5f, 3.5f};
    system.startSize = {0.15f, 0.35f};
    system.startRotation = {0.0f, 360.0f};
    system.startSpin = {-180.0f, 180.0f};
    system.startColor = {palette::kGold, palette::kLemon};
    system.gravity = {0.0f, -2.0f};
    system.drag = 1.5f;
    system.sizeOverLife = {1.0f, 0.3f};
    system.alphaOverLife = {1.0f, 0.0f};
    system.sprite = StarParticleSprite();
    return system;
}

ParticleSystem& Bubbles(ParticleSystem& system, float perSecond) {
    system.loop = true;
    system.duration = 5.0f;
    system.rateOverTime = perSecond;
    system.rateOverDistance = 0.0f;
    system.bursts.clear();
    // Five seconds of output exceeds the longest life of 4 s: at 4 per second the limit is 20,
    // while about 16 are alive at most. The floor of 8 covers low rates.
    system.maxParticles = std::max(8, static_cast<int>(perSecond * 5.0f));
    system.shape = EmitterShape::Cone;
    system.radius = 0.6f;
    system.angle = 12.0f;
    system.direction = 0.0f;
    system.startLifetime = {2.5f, 4.0f};
    system.startSpeed = {0.4f, 0.9f};
    system.startSize = {0.15f, 0.4f};
    system.startRotation = 0.0f;
    system.startSpin = 0.0f;
    system.startColor = {Color::White(), palette::kFoam};
    system.gravity = {0.0f, 0.15f};
    system.drag = 0.0f;
    system.sizeOverLife = {0.6f, 1.0f};
    system.alphaOverLife = {1.0f, 0.0f};
    system.sprite = BubbleParticleSprite();
    return system;
}

ParticleSystem& Confetti(ParticleSystem& system, int count) {
    OneShot(system, 3.0f);
    system.bursts = {{0.0f, count}};
    system.maxParticles = std::max(count, 1);
    system.shape = EmitterShape::Cone;
    system.radius = 0.3f;
    system.angle = 35.0f;
    system.direction = 0.0f;
    system.startLifetime = {2.0f, 3.0f};
    system.startSpeed = {5.0f, 8.0f};
    system.startSize = {0.12f, 0.22f};
    system.startRotation = {0.0f, 360.0f};
    system.startSpin = {-360.0f, 360.0f};
    system.startColor = {palette::kCoral, palette::kMint};
    system.gravity = {0.0f, -6.0f};
    system.drag = 0.8f;
    system.sizeOverLife = {1.0f, 1.0f};
    system.alphaOverLife = {1.0f, 0.6f};
    system.sprite = ConfettiParticleSprite();
    return system;
}

ParticleSystem& DustPuff(ParticleSystem& system, int count) {
    OneShot(system, 1.0f);
    system.bursts = {{0.0f, count}};
    system.maxParticles = std::max(count, 1);
    system.shape = EmitterShape::Circle;
    system.radius = 0.2f;
    system.fromEdge = false;
    system.startLifetime = {0.5f, 0.8f};
    system.startSpeed = {0.4f, 1.0f};
    system.startSize = {0.3f, 0.6f};
    system.startRotation = 0.0f;
    system.startSpin = 0.0f;
    system.startColor = {palette::kDust, palette::kSilver};
    system.gravity = {0.0f, 0.3f};
    system.drag = 2.0f;
    // Grows while it fades: a puff of size 0.5 starts at 0.3 and ends at 0.7.
    system.sizeOverLife = {0.6f, 1.4f};
    system.alphaOverLife = {0.8f, 0.0f};
    system.sprite = SoftDotSprite();
    return system;
}

ParticleSystem& Trail(ParticleSystem& system, float perUnit) {
    system.loop = true;
    system.duration = 1.0f;
    system.rateOverTime = 0.0f;
    system.rateOverDistance = perUnit;
    system.bursts.clear();
    // With lives up to 0.7 s and 12 particles per unit, the limit is reached only above about 14
    // units per second (14.3 * 12 * 0.7 = 120).
    system.maxParticles = 120;
    // In local space the particles would be carried along with the object and no trail would form.
    system.simulationSpace = SimulationSpace::World;
    system.shape = EmitterShape::Circle;
    system.radius = 0.08f;
    system.fromEdge = false;
    system.startLifetime = {0.4f, 0.7f};
    system.startSpeed = {0.0f, 0.3f};
    system.startSize = {0.12f, 0.25f};
    system.startRotation = {0.0f, 360.0f};
    system.startSpin = {-90.0f, 90.0f};
    system.startColor = {Color::White(), palette::kLemon};
    system.gravity = {0.0f, 0.0f};
    system.drag = 1.0f;
    system.sizeOverLife = {1.0f, 0.2f};
    system.alphaOverLife = {1.0f, 0.0f};
    system.sprite = StarParticleSprite();
    return system;
}

}  // namespace engine
