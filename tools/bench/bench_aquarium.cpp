// The aquarium's scenes frame by frame: the tank cleaning at its start (four fish swimming and
// turning, the stains, sand, decorations, the net and the bucket, the tutorial hand gliding),
// the decorated tank with 20 fish swimming and five decorations under the two catalogues, and
// the fish doctor with a patient, its injuries and items; and the cost of building the cleaning
// scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "aquarium/aquarium_content.h"
#include "aquarium/global_variables.h"
#include "aquarium/scenes/aquarium_scenes.h"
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
    engine.scenes().Register(Aquarium::kAquariumDecorationScene,
                             Aquarium::BuildAquariumDecorationScene);
    engine.scenes().Register(Aquarium::kAquariumDoctorScene, Aquarium::BuildAquariumDoctorScene);
}

void Settle(engine::Engine& engine, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine.Frame(kFrame);
    }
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

void BM_AquariumDecoratedTankFrame(benchmark::State& state) {
    engine::Engine engine(7);
    Prepare(engine);
    engine.scenes().LoadScene(Aquarium::kAquariumDecorationScene);
    Settle(engine, 2);
    Aquarium::GlobalVariables::State(engine).decoTutorialShown = true;
    Settle(engine, 120);
    engine::GameObject* manager = engine.Find("DecorationManager");
    for (int kind = 0; kind < 20; ++kind) {
        manager->SendMessage("InstantiateFishPrefab", kind);
    }
    for (int deco : {0, 5, 8, 14, 16}) {
        manager->SendMessage("SetDeco", deco);
    }
    Settle(engine, 120);
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_AquariumDecoratedTankFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AquariumDoctorFrame(benchmark::State& state) {
    engine::Engine engine(7);
    Prepare(engine);
    engine.scenes().LoadScene(Aquarium::kAquariumDoctorScene);
    Settle(engine, 60);
    engine.Find("LevelManager")->SendMessage("PatientSetUp", 1);
    Settle(engine, 300);
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_AquariumDoctorFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
