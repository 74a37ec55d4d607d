// What a text that changes costs: the room clock's next second, a counter's next value, a
// wrapped paragraph. Each iteration asks for a text not drawn before in this run (the clock runs
// through all of its five minutes), the way a game asks for its clock once a second.
// Run it on one core: taskset -c 2 build/tools/bench/bench_text
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/render/text_rasterizer.h"

namespace {

using namespace engine;

// The labels of the games: 64 px bold, white, outlined in a fourteenth of the size.
TextStyle LabelStyle(int sizePixels) {
    TextStyle style;
    style.outlineWidth = sizePixels / 14.0f;
    style.outlineColor = Color::Hex(0x2b2b3a);
    return style;
}

std::vector<std::string> ClockTexts() {
    std::vector<std::string> texts;
    for (int seconds = 299; seconds >= 0; --seconds) {
        const int rest = seconds % 60;
        texts.push_back(std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") +
                        std::to_string(rest));
    }
    return texts;
}

void BM_NewClockText(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<std::string> texts = ClockTexts();
    const TextStyle style = LabelStyle(size);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextPicture(texts[i], size, Color::White(), style));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_NewClockText)->Arg(64)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_NewCounterText(benchmark::State& state) {
    const TextStyle style = LabelStyle(56);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            TextPicture(std::to_string(value) + " / 12", 56, Color::White(), style));
        value = (value + 1) % 1000;
    }
}
BENCHMARK(BM_NewCounterText)->Unit(benchmark::kMicrosecond);

void BM_NewWrappedParagraph(benchmark::State& state) {
    TextStyle style;
    style.wrapWidth = 600;
    style.align = TextAlign::kLeft;
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            TextPicture("Tap the toys to put them back in the box, then tidy the shelf " +
                            std::to_string(value++),
                        40, Color::Hex(0x2b2b3a), style));
    }
}
BENCHMARK(BM_NewWrappedParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
