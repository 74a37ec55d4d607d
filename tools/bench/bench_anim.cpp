// One engine frame with 200 animated objects (a looping pulse, a blink on a child and a
// pop-up state machine fed by triggers) and 50 running tweens: the cost animation adds to a
// busy game frame. A second case adds ten particle systems of 100 live particles each, drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_presets.h"
#include "platform/anim/tween.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Each frame advances the engine by the same 1/60 s, however long it really took, so runs do equal
// animation work.
constexpr float kFrame = 1.0f / 60.0f;

// Answers the pulse's animation event, as a game script would.
class BeatCounter : public engine::Component {
  public:
    void Beat() { ++beats; }
    const engine::MessageTable& Messages() const override {
        // Built on the first call and shared by all counters. The name must match the event string
        // in the pulse clip of BuildScene.
        static const auto table = engine::MessageTable().On("Beat", &BeatCounter::Beat);
        return table;
    }
    long long beats = 0;
};

// Answers the pop-up's end events.
class MenuStub : public engine::Component {
  public:
    // Empty on purpose: the cost measured is that of delivering the event, not of handling it.
    void MenuOpened() {}
    void MenuClosed() {}
    const engine::MessageTable& Messages() const override {
        static const auto table = engine::MessageTable()
                                      .On("MenuOpened", &MenuStub::MenuOpened)
                                      .On("MenuClosed", &MenuStub::MenuClosed);
        return table;
    }
};

// Makes 200 objects, each with a badge child, so 400 sprite renderers. Even ones pulse and odd
// ones run the pop-up machine, 100 of each.
void BuildScene(engine::Engine& engine) {
    // One 16 x 16 picture serves every renderer, so picture building stays out of the scene's
    // cost.
    auto sprite = engine::MakeSprite(
        std::make_shared<engine::Picture>(16, 16, engine::Rgba8{255, 0, 0, 255}));
    const auto pulse = engine::AnimatorController::Builder("Pulse")
                           .Add(engine::PulseState("Pulse", 1.0f, 1.2f))
                           .Child("Badge")
                           .Alpha(0.0f, 1.0f)
                           .Alpha(0.5f, 0.3f)
                           .Alpha(1.0f, 1.0f)
                           .Event(0.5f, "Beat")
                           .Build();
    const auto popUp = engine::PopUpTriggerController(0.3f, 0.2f);
    auto& tweens = engine.GetSystem<engine::TweenSystem>();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& object = engine.CreateObject("Animated" + std::to_string(i));
        // Lays the objects out 20 to a row, 0.8 apart. Object 45 is in column 5, row 2: x = 5 *
        // 0.8 - 8 = -4, y = 2 * 0.8 - 4 = -2.4.
        object.transform().SetLocalPosition(
            {static_cast<float>(i % 20) * 0.8f - 8.0f, static_cast<float>(i / 20) * 0.8f - 4.0f});
        object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        engine::GameObject& badge = engine.CreateObject("Badge", &object.transform());
        badge.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        if (i % 2 == 0) {
            object.AddComponent<BeatCounter>();
            object.AddComponent<engine::Animator>(pulse);
        } else {
            object.AddComponent<MenuStub>();
            object.AddComponent<engine::Animator>(popUp);
        }
        // The first 50 objects, 25 of each kind, also move up and down. A loop count of -1 never
        // ends, so all 50 tweens are still running however many frames are measured.
        if (i < 50) {
            tweens.MoveBy(object, {0.0f, 1.0f}, 0.7f, engine::Ease::InOutSine)
                .Loops(-1, engine::LoopMode::Yoyo);
        }
    }
}

void AddParticles(engine::Engine& engine) {
    for (int i = 0; i < 10; ++i) {
        auto& system = engine.CreateObject("Bubbles" + std::to_string(i))
                           .AddComponent<engine::ParticleSystem>();
        // The preset comes first so that the values set after it stand. Emitting 100 at once fills
        // each system to its maximum, giving 10 * 100 = 1000 particles from the first frame.
        engine::Bubbles(system, 50.0f);
        system.maxParticles = 100;
        system.startLifetime = 10.0f;
        system.Emit(100);
    }
}

void RunFrames(benchmark::State& state, bool withParticles) {
    // Scene building happens before the state loop and is not timed.
    engine::Engine engine(1);
    engine.GetSystem<engine::RenderSystem>();
    BuildScene(engine);
    if (withParticles) {
        AddParticles(engine);
    }
    engine.Frame(kFrame);  // wake and start everything outside the measurement
    int frame = 0;
    for (auto _ : state) {
        // Keep the pop-ups busy: every second open or close the odd animators in turn.
        if (++frame % 60 == 0) {
            // Pulse animators have no "tOpen" and are passed over. At frame 60, 60 / 60 = 1 is odd
            // and sends "tClose"; at frame 120 the 2 sends "tOpen". The search is part of the
            // measured time, once in 60 frames.
            for (engine::Animator* animator : engine.FindObjectsOfType<engine::Animator>()) {
                if (animator->HasParameter("tOpen")) {
                    animator->SetTrigger((frame / 60) % 2 == 0 ? "tOpen" : "tClose");
                }
            }
        }
        engine.Frame(kFrame);
    }
    // Counts 200 items a frame, so the reported rate is animated objects per second, in the
    // particle case too.
    state.SetItemsProcessed(state.iterations() * 200);
}

void BM_AnimFrame200Animators50Tweens(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_AnimFrameWith1000Particles(benchmark::State& state) {
    RunFrames(state, true);
}

}  // namespace

// Runs five times and reports the aggregates alone, which evens out noise between runs.
BENCHMARK(BM_AnimFrame200Animators50Tweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnimFrameWith1000Particles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
