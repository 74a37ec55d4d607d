// One frame of the garden's fruit-slicing game with ten fruits broken in flight: the sky, the
// stopwatch and score over it, the swipe trail, ten juice splashes and the fruits' pieces rising,
// turning and falling back, moved by the physics and drawn every frame. The game cuts each fruit
// in two along the swipe; the second case shatters them into the triangles of their outlines
// instead (30 pieces a fruit), for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "garden/fruit_slice/fruit_slice_manager.h"
#include "garden/fruit_slice/fruit_slice_stopwatch.h"
#include "garden/garden_content.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/minigame_art.h"
#include "garden/start_mini_game.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/services/services.h"
#include "platform/shatter/sprite_shatter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFruits = 10;
// Frames of flight before the next ten fruits: the pieces rise, turn and are falling back.
constexpr int kFramesPerRound = 90;

class FruitSliceScene {
  public:
    explicit FruitSliceScene(bool shatter) : engine_(5), shatter_(shatter) {
        engine::Log::SetEcho(false);
        engine::InstallStandardSystems(engine_, engine::AudioOutput::Silent);
        engine::ProvideServices(engine_, std::make_shared<engine::Services>(
                                             std::move(engine::CreateTestServices().services)));
        CleaningGarden::RegisterGardenScenes(engine_);
        RegisterGardenContent(engine_);
        CleaningGarden::StartMiniGame::fruitSlice(engine_) = {6, 500};
        engine_.scenes().LoadScene(CleaningGarden::kGardenFruitSliceScene);
        engine_.Frame(kFrame);
        engine_.Frame(kFrame);
        game_ = CleaningGarden::SpriteSlicer2DDemoManager::instance(engine_);
        game_->UnPause();
        // The benchmark throws its own fruits, and the stopwatch never runs out.
        engine_.Find("FruitSpawner")->SetActive(false);
        engine_.FindObjectOfType<CleaningGarden::StopwatchScript>()->startingTime = 1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            engine_.Frame(kFrame);
        }
    }

    engine::Engine& engine() { return engine_; }

    // Ten fruits across the screen flying up, broken at once by one swipe each.
    void BreakTen() {
        const std::vector<std::string>& fruits = CleaningGarden::FruitTemplates();
        std::vector<engine::GameObject*> thrown;
        for (int i = 0; i < kFruits; ++i) {
            const engine::Vec2 at{-7.2f + 1.6f * static_cast<float>(i), -1.0f};
            engine::GameObject* fruit =
                engine_.Instantiate(fruits[static_cast<std::size_t>(i) % fruits.size()], at);
            fruit->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 6.0f});
            thrown.push_back(fruit);
        }
        engine_.Frame(kFrame);
        for (engine::GameObject* fruit : thrown) {
            const engine::Vec2 at = fruit->transform().position();
            if (shatter_) {
                engine::ShatterSprite(*fruit,
                                      CleaningGarden::SpriteSlicer2DDemoManager::kBreakForce);
            } else {
                game_->Break(*fruit, at + engine::Vec2{-1.0f, 0.8f},
                             at + engine::Vec2{1.0f, -0.8f});
            }
        }
    }

    // Takes away what is left of the last round (the pieces still on screen, the splashes).
    void Clear() {
        for (const auto& object : engine_.objects()) {
            const std::string& name = object->name();
            if (name.ends_with("_child") || name.starts_with("Splash")) {
                engine_.Destroy(object.get());
            }
        }
        engine_.Frame(kFrame);
    }

  private:
    engine::Engine engine_;
    bool shatter_;
    CleaningGarden::SpriteSlicer2DDemoManager* game_ = nullptr;
};

void BM_FruitSliceFrameTenBrokenFruits(benchmark::State& state) {
    FruitSliceScene scene(state.range(0) != 0);
    scene.BreakTen();
    scene.engine().Frame(kFrame);
    int frame = 0;
    double objects = 0;
    long long frames = 0;
    for (auto _ : state) {
        scene.engine().Frame(kFrame);
        objects += static_cast<double>(scene.engine().objects().size());
        ++frames;
        if (++frame == kFramesPerRound) {
            state.PauseTiming();
            scene.Clear();
            scene.BreakTen();
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = objects / static_cast<double>(frames);
}
BENCHMARK(BM_FruitSliceFrameTenBrokenFruits)
    ->ArgName("shattered")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
