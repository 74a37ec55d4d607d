// One frame of the garden map, the garden's busiest scene: 24 level buttons on a winding path with
// their pebbles, plants and mini pop-ups in a scroll view, the bouncing next level and the drawing
// of the whole scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "garden/garden_content.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_GardenMapFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    // Half the garden played: finished levels show their flowers, the next one bounces.
    doubles.preferences->SetString("Unlocked", "1,2,3,4,5,6,7,8,9,10,11,12,");
    doubles.preferences->SetString("Finished", "1,2,3,4,5,6,7,8,9,10,11,");
    doubles.preferences->SetInt("Next", 12);
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    CleaningGarden::RegisterGardenScenes(engine);
    RegisterGardenContent(engine);
    engine.scenes().LoadScene(CleaningGarden::kGardenMapScene);
    // Every picture built and drawn once.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(kFrame);
    }
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_GardenMapFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
