// One frame of house room 8 (the largest table, 39 tasks) in play: the room controller's idle
// check, the countdown, every item and tool, the overlay and the drawing of the whole scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "house/game_data.h"
#include "house/house_content.h"
#include "house/room/room_scene.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_HouseRoom8Frame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    doubles.preferences->SetInt("TUTORIAL", 1);
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    engine.scenes().Register(kHouseRoomScene, BuildRoomScene);
    RegisterHouseRoomContent(engine);
    RoomScene::selectedRoom(engine) = 8;
    GameData::CurrentLevel(engine) = 8;
    engine.scenes().LoadScene("Room");
    // Past the start pause, with every picture built and drawn once.
    for (int frame = 0; frame < 150; ++frame) {
        engine.Frame(kFrame);
    }
    for (auto _ : state) {
        engine.Frame(kFrame);
        // Keep the room in play: the clock must never run out while we measure.
        GameData::TimeLeft(engine) = 180;
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_HouseRoom8Frame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
