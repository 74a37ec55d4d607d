// Breaking sprites: one frame with the pieces of ten shattered fruits in flight (300 textured
// triangles with physics bodies, drawn and moved every frame), one ShatterSprite call, and the
// geometry underneath (cutting and triangulating a 32-point outline).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/ear_clipping.h"
#include "platform/physics/polygon_cut.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/emoji.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/shatter/sprite_shatter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFruits = 10;
// Frames of flight before the next ten fruits: the pieces rise, turn and are falling back.
constexpr int kFramesPerRound = 90;

// Holds one engine with a camera and a single sprite that every fruit shares, so painting the
// picture happens once, in the constructor, and not in any timed loop. Cleanup goes by object
// name, which ties DestroyAll's argument to the name the pieces carry.
class ShatterScene {
  public:
    ShatterScene() : engine_(3) {
        engine::Log::SetEcho(false);
        engine::InstallStandardSystems(engine_, engine::AudioOutput::Silent);
        engine::ProvideServices(engine_, std::make_shared<engine::Services>(
                                             std::move(engine::CreateTestServices().services)));
        engine::GameObject& camera = engine_.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        sprite_ = engine::MakeSprite(
            std::make_shared<engine::Picture>(engine::EmojiPicture("\xF0\x9F\x8D\x89", 150)),
            "Watermelon");
    }

    engine::Engine& engine() { return engine_; }

    // Makes one unbroken fruit moving upwards at 6 units a second. The caller has to run a frame
    // before shattering it if that frame's work should stay out of the shatter cost.
    engine::GameObject& MakeFruit(engine::Vec2 at) {
        engine::GameObject& fruit = engine_.CreateObject("Fruit");
        fruit.SetTag("Fruits");
        fruit.transform().SetPosition(at);
        fruit.AddComponent<engine::SpriteRenderer>().sprite = sprite_;
        fruit.AddComponent<engine::CircleCollider2D>().radius = 0.7f;
        fruit.AddComponent<engine::Rigidbody2D>().SetVelocity({0.0f, 6.0f});
        return fruit;
    }

    // Ten fruits across the screen, broken at once; returns the pieces made.
    std::size_t ShatterTen() {
        std::vector<engine::GameObject*> fruits;
        for (int i = 0; i < kFruits; ++i) {
            // The fruits stand 1.6 apart and symmetric about x = 0: i = 0 gives -7.2 and i = 9
            // gives 7.2.
            fruits.push_back(&MakeFruit({-7.2f + 1.6f * static_cast<float>(i), -1.0f}));
        }
        // One frame with the fruits still whole, so they are live members of the scene before they
        // are cut.
        engine_.Frame(kFrame);
        std::size_t pieces = 0;
        for (engine::GameObject* fruit : fruits) {
            pieces += engine::ShatterSprite(*fruit, 60.0f).size();
        }
        return pieces;
    }

    // Destroys the objects whose name equals `name` exactly. Destroy is called while the object
    // list is being walked, so the loop depends on the list not changing under it; the frame
    // afterwards lets the engine finish the removals.
    void DestroyAll(const std::string& name) {
        for (const auto& object : engine_.objects()) {
            if (object->name() == name) {
                engine_.Destroy(object.get());
            }
        }
        engine_.Frame(kFrame);
    }

  private:
    engine::Engine engine_;
    engine::SpritePtr sprite_;
};

// Times whole engine frames while pieces fly. The scene is replaced every kFramesPerRound frames,
// so a long run keeps measuring pieces in flight instead of ones that have fallen far away.
void BM_FrameTenShatteredFruits(benchmark::State& state) {
    ShatterScene scene;
    scene.ShatterTen();
    scene.engine().Frame(kFrame);
    int frame = 0;
    double inFlight = 0;
    long long frames = 0;
    for (auto _ : state) {
        scene.engine().Frame(kFrame);
        // The camera is the one object taken off, so it is not counted as a piece.
        inFlight += static_cast<double>(scene.engine().objects().size() - 1);
        ++frames;
        // 90 frames of 1/60 s make a round of 1.5 s. `frame` restarts with each round, while
        // `frames` runs on as the divisor for the average.
        if (++frame == kFramesPerRound) {
            // Clearing and breaking the next ten fruits costs far more than a frame, so the clock
            // stands still meanwhile.
            state.PauseTiming();
            scene.DestroyAll("Fruit_child");
            scene.ShatterTen();
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["pieces"] = inFlight / static_cast<double>(frames);
}
BENCHMARK(BM_FrameTenShatteredFruits)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Times the ShatterSprite call alone: making the fruit, its first frame and clearing the pieces
// all happen with the clock paused. Clearing each time keeps pieces from piling up over the
// iterations.
void BM_ShatterSprite(benchmark::State& state) {
    ShatterScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject& fruit = scene.MakeFruit({0, 0});
        scene.engine().Frame(kFrame);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::ShatterSprite(fruit, 60.0f));
        state.PauseTiming();
        scene.DestroyAll("Fruit_child");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShatterSprite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CutAndTriangulateCircleOutline(benchmark::State& state) {
    std::vector<engine::Vec2> circle;
    for (int i = 0; i < 32; ++i) {
        const float angle = 2.0f * engine::kPi * static_cast<float>(i) / 32.0f;
        circle.push_back({std::cos(angle) * 0.7f, std::sin(angle) * 0.7f});
    }
    for (auto _ : state) {
        const engine::PolygonCut cut = engine::CutPolygon(circle, {-1.0f, 0.1f}, {2.0f, -0.3f});
        // Each side of a cut is a list of outlines, so both lists are walked and each outline is
        // triangulated on its own.
        for (const auto* side : {&cut.left, &cut.right}) {
            for (const auto& piece : *side) {
                benchmark::DoNotOptimize(engine::TriangulateEarClipping(piece));
            }
        }
    }
}
BENCHMARK(BM_CutAndTriangulateCircleOutline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
