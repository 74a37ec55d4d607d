// One engine frame of a scene of 1,000 objects, each with a component that updates every frame
// and a routine that waits a frame at a time: the cost the core adds to every game frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

class Wobble : public engine::Component {
  public:
    void Start() override { StartRoutine(Pulse()); }
    void Update() override {
        phase_ += engine().time().deltaTime;
        transform().SetLocalRotation(phase_ * 30.0f);
    }
    std::string TypeName() const override { return "Wobble"; }

  private:
    engine::Routine Pulse() {
        while (true) {
            co_await engine::NextFrame();
            ++pulses_;
        }
    }
    float phase_ = 0.0f;
    long long pulses_ = 0;
};

void BuildScene(engine::Engine& engine, bool withSprites) {
    auto sprite = engine::MakeSprite(
        std::make_shared<engine::Picture>(16, 16, engine::Rgba8{255, 0, 0, 255}));
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = engine.CreateObject("Object" + std::to_string(i));
        object.transform().SetLocalPosition(
            {static_cast<float>(i % 40) * 0.4f - 8.0f, static_cast<float>(i / 40) * 0.4f - 5.0f});
        object.AddComponent<Wobble>();
        if (withSprites) {
            object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        }
    }
}

void RunFrames(benchmark::State& state, bool withSprites) {
    engine::Engine engine(1);
    engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
    BuildScene(engine, withSprites);
    engine.Frame(1.0f / 60.0f);  // wake and start everything outside the measurement
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_CoreFrame1000(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_CoreFrame1000WithSprites(benchmark::State& state) {
    RunFrames(state, true);
}

}  // namespace

BENCHMARK(BM_CoreFrame1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CoreFrame1000WithSprites)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
