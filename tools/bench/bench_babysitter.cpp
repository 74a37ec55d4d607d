// One frame of the baby-sitter mosquito night in full swing: twelve mosquitoes flying (four of
// them buzzing), the swatter, the baby figure and its moods, and the drawing of the whole scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "babysitter/babysitter_content.h"
#include "hub/hub_content.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_BabySitterMosquitoFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    RegisterHubContent(engine);
    RegisterBabySitterScenes(engine);
    RegisterBabySitterContent(engine);
    engine.scenes().LoadScene(kBabySitterMinigame7Scene);
    // Past the curtain and the arrivals: all twelve mosquitoes are in the air.
    for (int frame = 0; frame < 60 * 28; ++frame) {
        engine.Frame(kFrame);
    }
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_BabySitterMosquitoFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
