// Benchmarks of the art kit and the synthesiser: what start-up pays to build typical content.
#include <benchmark/benchmark.h>

#include "house/scenes/sounds.h"
#include "kit/scenes/sounds.h"
#include "platform/audio/music.h"
#include "platform/core/engine.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/font_library.h"
#include "platform/render/scenery.h"
#include "platform/render/text_rasterizer.h"

namespace {

using namespace engine;

// Fifty typical sprites: 30 emoji at 128 px (some stickers with outline or shadow), 10 UI pieces
// and 10 mess and surface pictures at their usual sizes.
void BM_FiftyTypicalSprites(benchmark::State& state) {
    // The loop below runs to a literal 30, which matches the entries here, so the two must change
    // together.
    const char* emoji[] = {"🍎", "🍌", "🧸", "🐠", "🐟", "🦆", "🧹", "🧽", "🪣", "🌷",
                           "🌻", "🍼", "🚗",    "⚽", "🎈", "🐶",    "🐱",    "🪴", "🛁",    "🧺",
                           "🍓", "🍇", "🥕", "🌳", "🐢", "🦀", "🐙",    "🪥", "🧦", "👕"};
    for (auto _ : state) {
        // Sums widths, not areas: the total only gives every picture's result a use, and
        // DoNotOptimize then keeps it from being discarded.
        std::size_t pixels = 0;
        for (int i = 0; i < 30; ++i) {
            EmojiStyle style;
            // Over 30 emoji this outlines ten (0, 3, 6...) and shadows six (0, 5, 10...); 0 and 15
            // get both, which leaves 16 plain.
            style.outline = i % 3 == 0 ? 5.0f : 0.0f;
            if (i % 5 == 0) {
                style.shadow = ShadowStyle{};
            }
            pixels += EmojiPicture(emoji[i], 128, style).Width();
        }
        // Widths run from 200 to 203, so no two buttons in a pass are the same request.
        for (int i = 0; i < 4; ++i) {
            ButtonStyle button;
            button.width = 200 + i;
            pixels += ButtonPicture(button).Width();
        }
        pixels += Panel({}).Width() + Panel({}).Width();
        pixels +=
            Star(96, {}).Width() + Heart(96, {}).Width() + Lock(96).Width() + CheckMark(96).Width();
        pixels += Dirt(160, 130, 1).Width() + Stain(160, 120, 2).Width() + Cobweb(200, 3).Width();
        pixels +=
            Dust(160, 120, 4).Width() + Water(256, 160, 1).Width() + Wood(256, 160, 1).Width();
        pixels += FloorTiles(256, 160, 40).Width() + Wallpaper(256, 160).Width();
        pixels += Window(180, 200).Width() + Rug(240, 140).Width();
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_FiftyTypicalSprites)->Unit(benchmark::kMillisecond);

void BM_FullScreenWood(benchmark::State& state) {
    // 1920 by 1080 is 2,073,600 pixels, about 50 times the 256 by 160 piece in the sprite mix.
    for (auto _ : state) {
        benchmark::DoNotOptimize(Wood(1920, 1080, 1));
    }
}
BENCHMARK(BM_FullScreenWood)->Unit(benchmark::kMillisecond);

void BM_FullScreenWater(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Water(1920, 1080, 1));
    }
}
BENCHMARK(BM_FullScreenWater)->Unit(benchmark::kMillisecond);

void BM_TextFirstTime(benchmark::State& state) {
    // Lives outside the timed loop so that each iteration asks for a new string ("Level 0", "Level
    // 1"...); a fixed one would measure repeats instead.
    int i = 0;
    for (auto _ : state) {
        TextStyle style;
        style.outlineWidth = 3;
        benchmark::DoNotOptimize(
            TextPicture("Level " + std::to_string(i++), 48, Color::White(), style));
    }
}
BENCHMARK(BM_TextFirstTime)->Unit(benchmark::kMicrosecond);

void BM_TextCached(benchmark::State& state) {
    // The engine and its font library are set up before timing starts. Text, size and colour stay
    // the same, so every iteration after the first repeats an earlier request.
    Engine engine(1);
    FontLibrary& fonts = FontLibrary::Of(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fonts.Text("Level 1", 48, Color::White()));
    }
}
BENCHMARK(BM_TextCached)->Unit(benchmark::kMicrosecond);

void BM_EveryHubAndHouseSound(benchmark::State& state) {
    // One iteration covers both lists, so the reported time is their total, not a time per sound.
    // Each recipe is dereferenced unchecked, so every listed name must have one.
    for (auto _ : state) {
        for (const std::string& name : HubSoundNames()) {
            benchmark::DoNotOptimize(Synthesize(*HubSoundRecipe(name)));
        }
        for (const std::string& name : HouseSoundNames()) {
            benchmark::DoNotOptimize(Synthesize(*HouseSoundRecipe(name)));
        }
    }
}
BENCHMARK(BM_EveryHubAndHouseSound)->Unit(benchmark::kMillisecond);

void BM_TuneTwinkle(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderTune("twinkle"));
    }
}
BENCHMARK(BM_TuneTwinkle)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, so it stays outside the unnamed namespace; the BENCHMARK lines above have
// registered their functions by the time it runs.
BENCHMARK_MAIN();
