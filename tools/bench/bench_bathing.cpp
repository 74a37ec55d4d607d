// One frame of the baby-sitter bath at its foamiest: the tub full, a toy bobbing, the baby covered
// in the soap's fifty bubbles and the shampoo's twenty, all wobbling, just before the rinse; the
// bath is played there through the baby bot's own moves.
#include <benchmark/benchmark.h>

#include <memory>

#include "babysitter/babysitter_content.h"
#include "babysitter/bathing/bubbles_list_holder.h"
#include "babysitter/bathing/minigame2.h"
#include "babysitter/minigame_bot_moves.h"
#include "hub/hub_content.h"
#include "platform/app/standard_systems.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFoamPhase = 5;  // lathered, waiting for the shower

void BM_BabySitterBathFullFoamFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine(7);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    engine::TestServices doubles = engine::CreateTestServices();
    engine::ProvideServices(engine,
                            std::make_shared<engine::Services>(std::move(doubles.services)));
    RegisterHubContent(engine);
    RegisterBabySitterScenes(engine);
    RegisterBabySitterContent(engine);
    engine.scenes().LoadScene(kBabySitterMinigame2Scene);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine.Frame(kFrame);
    }
    engine::Finger finger(engine);
    const auto bath = [&engine] { return engine.FindObjectOfType<BabySitter::Minigame2>(); };
    for (int frame = 0; frame < 60 * 180 && bath() && bath()->phase < kFoamPhase; ++frame) {
        if (!finger.busy()) {
            BabySitter::PlayMinigameMove(kBabySitterMinigame2Scene, engine, finger);
        }
        finger.Pump(kFrame);
        engine.Frame(kFrame);
    }
    if (bath() == nullptr || bath()->phase != kFoamPhase) {
        state.SkipWithError("the bath never reached full foam");
        return;
    }
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["bubbles"] = static_cast<double>(bath()->bubblesAnimHolder->bubblesAnim.size());
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_BabySitterBathFullFoamFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
