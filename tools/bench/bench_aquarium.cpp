// The aquarium's busiest scene so far, the tank cleaning at its start: four fish swimming and
// turning, the stains, sand, decorations, the net and the bucket, the tutorial hand gliding, and
// the drawing of the whole scene; and the cost of building the scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "aquarium/aquarium_content.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Prepare(engine::Engine& engine) {
    engine::Log::SetEcho(false);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    RegisterAquariumContent(engine);
    engine.scenes().Register(Aquarium::kAquariumCleaningScene,
                             Aquarium::BuildAquariumCleaningScene);
}

void BM_AquariumCleaningFrame(benchmark::State& state) {
    engine::Engine engine(7);
    Prepare(engine);
    engine.scenes().LoadScene(Aquarium::kAquariumCleaningScene);
    // Past the transition, with every picture built and drawn once and the hand showing.
    for (int frame = 0; frame < 240; ++frame) {
        engine.Frame(kFrame);
    }
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_AquariumCleaningFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AquariumCleaningLoad(benchmark::State& state) {
    engine::Engine engine(7);
    Prepare(engine);
    for (auto _ : state) {
        engine.scenes().LoadScene(Aquarium::kAquariumCleaningScene);
        engine.Frame(kFrame);
    }
}
BENCHMARK(BM_AquariumCleaningLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
