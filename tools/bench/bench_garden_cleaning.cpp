// One frame of the busiest cleaning garden (the front garden: five pieces of loose trash, five
// leaves, four patches of dirt, three branches, three stains with their foam, three cobwebs, the
// bin, the six tools, the hint bubble, the tutorial hand and the sparkles), idle and while a
// finger drags the rake round the garden (the hit tests of every move, the highlights, the tool
// following the finger).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "garden/game_manager.h"
#include "garden/garden_content.h"
#include "garden/scenes/garden_scenes.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/services/services.h"
#include "platform/ui/event_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 6;

struct CleaningWorld {
    engine::Engine engine{7};

    CleaningWorld() {
        engine::Log::SetEcho(false);
        engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
        engine::TestServices doubles = engine::CreateTestServices();
        engine::ProvideServices(engine,
                                std::make_shared<engine::Services>(std::move(doubles.services)));
        CleaningGarden::RegisterGardenScenes(engine);
        RegisterGardenContent(engine);
        engine.scenes().LoadScene(CleaningGarden::kGardenMapScene);
        Frames(10);
        CleaningGarden::GameManager& manager = *CleaningGarden::GameManager::instance(engine);
        manager.levelType = CleaningGarden::LevelType::CleaningGarden;
        manager.levelNumber = kLevel;
        manager.RegisterOnSceneLoaded();
        engine.scenes().LoadScene(CleaningGarden::kCleaningGardenScenes[kLevel - 1]);
        // Every picture built and drawn once.
        Frames(60);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.Frame(kFrame);
        }
    }
    engine::Vec2 Window(engine::Vec2 world) {
        return engine.GetSystem<engine::Screen>().WorldToWindow(world);
    }
};

void BM_CleaningGardenFrame(benchmark::State& state) {
    CleaningWorld world;
    for (auto _ : state) {
        world.engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(world.engine.objects().size());
}
BENCHMARK(BM_CleaningGardenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CleaningGardenDragFrame(benchmark::State& state) {
    CleaningWorld world;
    engine::GameObject& rake = *world.engine.FindIncludingInactive("Tools/Rake");
    rake.SetActive(true);
    world.Frames(2);
    auto& events = world.engine.GetSystem<engine::EventSystem>();
    events.PushPointer(engine::PointerPhase::Down, 0, world.Window(rake.transform().position()));
    world.Frames(1);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.05f;
        const engine::Vec2 finger{4.0f * std::cos(angle), -1.5f + 2.0f * std::sin(angle)};
        events.PushPointer(engine::PointerPhase::Move, 0, world.Window(finger));
        world.engine.Frame(kFrame);
    }
    events.PushPointer(engine::PointerPhase::Up, 0, world.Window({0.0f, 0.0f}));
    world.Frames(1);
}
BENCHMARK(BM_CleaningGardenDragFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
