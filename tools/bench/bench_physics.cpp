// One engine frame of a scene with 200 colliders: 100 trigger zones and 100 items dragged over
// them by their transforms (so trigger contacts begin, stay and end every frame), plus the cost
// of one point query as pointer routing makes it. Run with --benchmark_repetitions to read the
// median.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace {

constexpr int kZones = 100;
constexpr int kItems = 100;

class Counter : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++events; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++events; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++events; }
    long long events = 0;
};

// Moves its object along a small circle, as a finger dragging it would.
class Drag : public engine::Component {
  public:
    void Update() override {
        phase_ += engine().time().deltaTime * 3.0f;
        transform().SetPosition(home + engine::Vec2{std::cos(phase_), std::sin(phase_)} * 0.6f);
    }
    engine::Vec2 home;

  private:
    float phase_ = 0.0f;
};

void BuildScene(engine::Engine& engine) {
    for (int i = 0; i < kZones; ++i) {
        engine::GameObject& zone = engine.CreateObject("Zone" + std::to_string(i));
        zone.transform().SetPosition(
            {static_cast<float>(i % 10) * 1.6f - 8.0f, static_cast<float>(i / 10) * 1.0f - 5.0f});
        auto& box = zone.AddComponent<engine::BoxCollider2D>();
        box.size = {0.8f, 0.6f};
        box.isTrigger = true;
        zone.AddComponent<Counter>();
    }
    for (int i = 0; i < kItems; ++i) {
        engine::GameObject& item = engine.CreateObject("Item" + std::to_string(i));
        auto& drag = item.AddComponent<Drag>();
        drag.home = {static_cast<float>(i % 10) * 1.6f - 8.0f,
                     static_cast<float>(i / 10) * 1.0f - 5.0f};
        item.transform().SetPosition(drag.home);
        item.AddComponent<engine::CircleCollider2D>().radius = 0.25f;
        item.AddComponent<Counter>();
    }
}

void BM_PhysicsFrame200Colliders(benchmark::State& state) {
    engine::Engine engine(1);
    engine.GetSystem<engine::PhysicsWorld>();
    BuildScene(engine);
    engine.Frame(1.0f / 60.0f);  // wake and start everything outside the measurement
    for (auto _ : state) {
        // A fixed 0.02 s frame: exactly one physics step each.
        engine.Frame(0.02f);
    }
    state.counters["contacts"] =
        static_cast<double>(engine.GetSystem<engine::PhysicsWorld>().triggerContactCount());
}

void BM_OverlapPointAll200Colliders(benchmark::State& state) {
    engine::Engine engine(1);
    engine::PhysicsWorld& physics = engine.GetSystem<engine::PhysicsWorld>();
    BuildScene(engine);
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.OverlapPointAll({0.0f, 0.0f}));
    }
}

}  // namespace

BENCHMARK(BM_PhysicsFrame200Colliders)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OverlapPointAll200Colliders)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
