// Frame times while the house bot plays all eight rooms headless (the whole application's
// content, as the launcher registers it): the median, the 99th percentile and the worst frame,
// and the scene loads among them (the frames that apply a load, building the scene). A load's
// frame reads the pixels of the pictures it draws, as a window uploading them would: pictures
// paint themselves when first read, so its figure holds the painting the new scene needs.
// Run it on one core, a few times: taskset -c 2 build/tools/bench/bench_frames
// Beside the wall-clock times, the same figures in the thread's CPU time (the *_cpu_us counters):
// on a shared machine a frame's wall time also holds the time other processes had the core.
// The frames in which the object tree changed (objects made, destroyed, moved, switched on or off)
// are counted apart too (tree_change_frames, tree_change_p50_us): they find again what the steady
// frames keep, and steady_p99_us is the 99th percentile of the others.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "launcher/content.h"
#include "platform/app/offscreen_renderer.h"
#include "platform/app/run_driver.h"
#include "platform/app/standard_systems.h"
#include "platform/bot/autoplay.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"
#include "platform/services/services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void ReadDrawnPictures(engine::Engine& engine) {
    for (const engine::DrawItem& item :
         engine.GetSystem<engine::RenderSystem>().drawList().Items()) {
        if (item.picture) {
            benchmark::DoNotOptimize(item.picture->Data());
        }
    }
}

void BM_HouseBotFrames(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::vector<double> frames, loads, frameCpu, loadCpu, treeChanged, steady;
    for (auto _ : state) {
        engine::Engine engine(7);
        engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
        engine::TestServices doubles = engine::CreateTestServices();
        engine::ProvideServices(engine,
                                std::make_shared<engine::Services>(std::move(doubles.services)));
        RegisterAllContent(engine);
        engine::OffscreenRenderer capture(engine);
        engine::RunPlan plan;
        plan.headless = true;
        plan.bot = engine.GetSystem<engine::AutoplayRegistry>().Create("house");
        engine.scenes().LoadScene(engine.scenes().NameAt(0));
        engine::RunDriver driver(engine, std::move(plan), capture);
        bool loaded = false;
        auto hook =
            engine.scenes().sceneLoaded.Connect([&loaded](engine::Scene&) { loaded = true; });
        while (!driver.Done()) {
            driver.BeforeFrame(kFrame);
            loaded = false;
            const std::uint64_t tree = engine.structureVersion();
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuMicros();
            engine.Frame(kFrame);
            if (loaded) {
                ReadDrawnPictures(engine);
            }
            const double cpu = ThreadCpuMicros() - cpuStart;
            const double micros =
                std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            (loaded ? loads : frames).push_back(micros);
            (loaded ? loadCpu : frameCpu).push_back(cpu);
            if (!loaded) {
                (engine.structureVersion() != tree ? treeChanged : steady).push_back(micros);
            }
            driver.AfterFrame(kFrame);
        }
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_us"] = Percentile(frames, 0.50);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["max_us"] = Percentile(frames, 1.0);
    state.counters["tree_change_frames"] = static_cast<double>(treeChanged.size());
    state.counters["tree_change_p50_us"] = Percentile(treeChanged, 0.50);
    state.counters["steady_p99_us"] = Percentile(steady, 0.99);
    state.counters["loads"] = static_cast<double>(loads.size());
    state.counters["load_median_ms"] = Percentile(loads, 0.5) / 1000.0;
    state.counters["load_max_ms"] = Percentile(loads, 1.0) / 1000.0;
    state.counters["p50_cpu_us"] = Percentile(frameCpu, 0.50);
    state.counters["p99_cpu_us"] = Percentile(frameCpu, 0.99);
    state.counters["load_median_cpu_ms"] = Percentile(loadCpu, 0.5) / 1000.0;
}
// One run a process: a second run in the same process would find pictures already painted.
BENCHMARK(BM_HouseBotFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
