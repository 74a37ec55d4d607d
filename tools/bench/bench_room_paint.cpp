// Painting the house's room backgrounds, the largest pictures a scene load paints: one
// benchmark per room, each painting its background afresh through the sprite library as a room
// load does. Run it on one core: taskset -c 2 build/tools/bench/bench_room_paint
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "launcher/content.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/services/services.h"

namespace {

void BM_RoomBackground(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    RegisterAllContent(engine);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    const std::string path = "BGCompressed/Room" + std::to_string(state.range(0));
    for (auto _ : state) {
        // The background paints itself when its pixels are first read.
        benchmark::DoNotOptimize(library.Get(path)->picture->Data());
        state.PauseTiming();
        library.ReleaseUnused(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomBackground)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
