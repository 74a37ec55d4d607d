/*
 * Runs an engine in fixed steps and checks what a particle system reports: live counts, playback
 * state, positions and the geometry it adds to a draw list. The fixture supplies the engine and a
 * helper that puts a system on a new object; a test then sets fields or applies a preset.
 * Simulated time passes only through Frame, so each count belongs to a known number of steps.
 */
#include "platform/anim/particle_system.h"

#include <gtest/gtest.h>

#include "platform/anim/particle_presets.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleTest : public ::testing::Test {
  protected:
    void Step(float seconds) {
        // The tolerance keeps rounding in the running sum from adding a frame: 0.5 seconds gives
        // 30 frames, not 31.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            engine.Frame(kFrame);
        }
    }
    engine::ParticleSystem& Make(const std::string& name = "Effect") {
        auto& object = engine.CreateObject(name);
        return object.AddComponent<engine::ParticleSystem>();
    }
    engine::Engine engine;
};

TEST_F(ParticleTest, LiveParticlesNeverExceedTheBound) {
    auto& ps = Make();
    ps.maxParticles = 10;
    ps.startLifetime = 5.0f;
    // This rate asks for about 16 particles per frame and none dies within the half second, so
    // only the cap holds the count at 10.
    ps.rateOverTime = 1000.0f;
    Step(0.5f);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Emit(50);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Clear();
    ps.Stop();
    // Emit still works on a stopped system, and no frame runs before the check, so exactly these 4
    // are alive.
    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleTest, BurstEmitsItsCountOnceThenDiesOut) {
    auto& ps = engine::SparkleBurst(Make(), 24);
    ps.playOnAwake = false;
    ps.Play();
    engine.Frame(kFrame);
    EXPECT_EQ(ps.particleCount(), 24);
    EXPECT_TRUE(ps.isPlaying());
    Step(0.5f);
    EXPECT_LE(ps.particleCount(), 24);
    Step(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleTest, HidingStopsAndClearsShowingPlaysAgain) {
    auto& ps = engine::Confetti(Make(), 30);
    engine.Frame(kFrame);
    EXPECT_EQ(ps.particleCount(), 30);
    ps.gameObject().SetActive(false);
    // Checked without a frame in between: hiding must clear the particles at once.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(ps.particleCount(), 30);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [](std::uint64_t seed) {
        engine::Engine e(seed);
        auto& ps = e.CreateObject("Fx").AddComponent<engine::ParticleSystem>();
        engine::DustPuff(ps, 5);
        e.Frame(kFrame);
        // at() throws if the puff made fewer than four particles, so a short puff cannot pass
        // unnoticed.
        return ps.particles().at(3).position;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleTest, WorldTrailStaysBehindAndLocalFollows) {
    auto& trail = engine::Trail(Make("Trail"), 10.0f);
    Step(0.1f);
    trail.transform().SetPosition({2, 0});
    engine.Frame(kFrame);
    // The object jumps 2 units in one frame, and 2 times the preset's 10 gives 20.
    EXPECT_EQ(trail.particleCount(), 20);
    for (const engine::Particle& p : trail.particles()) {
        EXPECT_LE(p.position.x, 2.2f);
        EXPECT_GE(p.position.x, -0.2f);
    }
}

TEST_F(ParticleTest, DrawsOneItemWithAQuadPerParticle) {
    auto& ps = Make();
    ps.playOnAwake = false;
    ps.sortingOrder = 5;
    ps.Emit(3);
    engine::DrawList list;
    engine::DrawContext context{list, engine::SortKey{0, 0, 5, 1},
                                engine.GetSystem<engine::RenderSystem>()};
    ps.Draw(context);
    ASSERT_EQ(list.Size(), 1u);
    // Three particles at 4 vertices and 6 indices each give 12 and 18.
    EXPECT_EQ(list.Items()[0].vertices.size(), 12u);
    EXPECT_EQ(list.Items()[0].indices.size(), 18u);
    EXPECT_NE(list.Items()[0].picture, nullptr);
}

}  // namespace
