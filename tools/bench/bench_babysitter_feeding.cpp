// One frame of each baby-sitter feeding minigame once its curtain has opened: the kitchen, the
// baby in its high chair with its moods and eyes, the hint hand moving, and in the blender meal
// the blender and the three fruits, in the cereal meal the dish and the milk; with the drawing of
// the whole scene.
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

void FeedingFrame(benchmark::State& state, const char* scene) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    RegisterHubContent(engine);
    RegisterBabySitterScenes(engine);
    RegisterBabySitterContent(engine);
    engine.scenes().LoadScene(scene);
    // Past the curtain, with the first hint on its way.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        engine.Frame(kFrame);
    }
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}

void BM_BabySitterBlenderMealFrame(benchmark::State& state) {
    FeedingFrame(state, kBabySitterMinigame5AScene);
}
void BM_BabySitterCerealMealFrame(benchmark::State& state) {
    FeedingFrame(state, kBabySitterMinigame5BScene);
}
BENCHMARK(BM_BabySitterBlenderMealFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BabySitterCerealMealFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
