// One frame of each of the garden's two timed levels in the middle of play: the allotment of the
// last gardening level (seven lots, the tools, the seed packets open, the customer and the clock)
// and the flower shop with an order in the bubble, each drawn whole.
#include <benchmark/benchmark.h>

#include <memory>

#include "garden/game_manager.h"
#include "garden/garden_content.h"
#include "garden/scenes/garden_scenes.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Opens `scene` as the map would open level `level` of `type`, and lets every picture be built.
void OpenLevel(engine::Engine& engine, CleaningGarden::LevelType type, int level,
               const char* scene) {
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    doubles.preferences->SetString("GFTut", "true");
    doubles.preferences->SetString("FSTut", "true");
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    CleaningGarden::RegisterGardenScenes(engine);
    RegisterGardenContent(engine);
    engine.scenes().LoadScene(CleaningGarden::kGardenMapScene);
    engine.Frame(kFrame);
    CleaningGarden::GameManager& manager = *CleaningGarden::GameManager::instance(engine);
    manager.levelType = type;
    manager.levelNumber = level;
    manager.RegisterOnSceneLoaded();
    engine.scenes().LoadScene(scene);
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(kFrame);
    }
}

void RunFrames(benchmark::State& state, engine::Engine& engine) {
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}

void BM_GardeningFlowersFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    OpenLevel(engine, CleaningGarden::LevelType::GardeningFlowers, 6,
              CleaningGarden::kGardeningFlowersScene);
    if (engine::GameObject* panel = engine.FindIncludingInactive(
            "GardeningFlowers/AnimationHolder/Body/Tools/SeedsFlowers")) {
        panel->SetActive(true);
    }
    RunFrames(state, engine);
}
BENCHMARK(BM_GardeningFlowersFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FlowerShopFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    OpenLevel(engine, CleaningGarden::LevelType::FlowerShop, 4,
              CleaningGarden::kGardenFlowerShopScene);
    CleaningGarden::GameManager::instance(engine)->GenerateOrder();
    RunFrames(state, engine);
}
BENCHMARK(BM_FlowerShopFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
