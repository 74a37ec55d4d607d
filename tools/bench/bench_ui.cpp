// One engine frame of a UI screen with 200 moving widgets (images with buttons, a few with text,
// a scroll view, a full-screen faded panel), with a finger dragging across it so pointer routing
// runs every frame; and the cost of one raycast over that screen. Repetitions report the median.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

constexpr int kWidgets = 200;

// Moves its widget along a small circle and pulses its fill, as an animation would.
class Wobble : public engine::Component {
  public:
    // The phase grows by 2 radians a second, so a full circle takes about 3.14 s. The position is
    // computed from `home` each time rather than added to the last one, so it cannot drift. The
    // component lookups are part of the measured frame.
    void Update() override {
        phase_ += engine().time().deltaTime * 2.0f;
        auto* rect = gameObject().GetComponent<engine::RectTransform>();
        // The rect is used unchecked: a Wobble belongs only on an object with a RectTransform. The
        // image below is optional.
        rect->SetAnchoredPosition(home + engine::Vec2{std::cos(phase_), std::sin(phase_)} * 20.0f);
        if (auto* image = gameObject().GetComponent<engine::Image>()) {
            // Maps the sine from -1..1 to a fill of 0..1: phase 0 gives 0.5, a quarter turn gives
            // 1.
            image->fillAmount = 0.5f + 0.5f * std::sin(phase_);
        }
    }
    // The circle's centre, to be set by whoever adds the component, since Update overwrites the
    // position from the first frame on.
    engine::Vec2 home;

  private:
    float phase_ = 0.0f;
};

// Builds the nesting canvas, panel, view, content, widgets, with a label inside some of them. Both
// benchmarks use it, so a change here shifts both results.
void BuildScreen(engine::Engine& engine) {
    engine.GetSystem<engine::Screen>();
    engine.GetSystem<engine::RenderSystem>();
    engine.GetSystem<engine::EventSystem>();
    engine::GameObject& canvas = engine::CreateCanvas(engine, "Canvas");
    engine::GameObject& panel = engine::CreateUIObject(engine, "Panel", &canvas.transform());
    panel.GetComponent<engine::RectTransform>()->StretchToParent();
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.9f;
    engine::GameObject& view = engine::CreateUIObject(engine, "View", &panel.transform());
    view.GetComponent<engine::RectTransform>()->StretchToParent();
    view.AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = engine::CreateUIObject(engine, "Content", &view.transform());
    content.GetComponent<engine::RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0}, {3840, 1080});
    scroll.content = content.GetComponent<engine::RectTransform>();
    for (int i = 0; i < kWidgets; ++i) {
        engine::GameObject& widget =
            engine::CreateUIObject(engine, "Widget" + std::to_string(i), &content.transform());
        // Lays out 20 columns by 10 rows: x runs from 100 to 3520 and y from -450 to 450. Widget
        // 25 is column 5, row 1, at (1000, -350). With a size of 150 by 80 the gaps are 30 and 20,
        // and they hold while moving because all the widgets share the same phase.
        const engine::Vec2 home{100.0f + static_cast<float>(i % 20) * 180.0f,
                                static_cast<float>(i / 20) * 100.0f - 450.0f};
        widget.GetComponent<engine::RectTransform>()->Set({0, 0.5f}, {0.5f, 0.5f}, home, {150, 80});
        auto& image = widget.AddComponent<engine::Image>();
        image.type = engine::ImageType::Filled;
        // Alternates the two fill methods so that the frame pays for both kinds of filled image.
        image.fillMethod =
            i % 2 == 0 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360;
        widget.AddComponent<engine::Button>();
        widget.AddComponent<Wobble>().home = home;
        // Every tenth widget gets a text, 20 in all; widget 30 reads "Level 4".
        if (i % 10 == 0) {
            engine::GameObject& label =
                engine::CreateUIObject(engine, "Label", &widget.transform());
            label.GetComponent<engine::RectTransform>()->StretchToParent();
            label.AddComponent<engine::Text>().text = "Level " + std::to_string(i / 10 + 1);
        }
    }
    // Runs the first frame here, so first-time work stays out of the timed loops.
    engine.Frame(1.0f / 60.0f);
}

// Each iteration pushes one pointer event and then runs the frame that follows it, so the time
// covers both input and drawing work.
void BM_UiFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildScreen(engine);
    auto& events = engine.GetSystem<engine::EventSystem>();
    const engine::Vec2 size = engine.GetSystem<engine::Screen>().windowSize();
    long long frame = 0;
    for (auto _ : state) {
        // A finger that presses, sweeps across the screen for a second and lifts.
        const int step = static_cast<int>(frame % 60);
        // The finger goes from 20% of the width at step 0 to 79% at step 59, at half height.
        const engine::Vec2 point{size.x * (0.2f + 0.01f * static_cast<float>(step)), size.y * 0.5f};
        // Each 60-frame gesture is one press, 58 moves and one lift, so the next press always
        // follows a lift.
        events.PushPointer(step == 0    ? engine::PointerPhase::Down
                           : step == 59 ? engine::PointerPhase::Up
                                        : engine::PointerPhase::Move,
                           0, point);
        engine.Frame(1.0f / 60.0f);
        ++frame;
    }
    // Read after the loop, so it is the size of the list as the last frame left it, not an
    // average.
    state.counters["draw_items"] =
        static_cast<double>(engine.GetSystem<engine::RenderSystem>().drawList().Size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// No frame runs inside the loop, so the widgets stand still and each raycast meets the same
// screen.
void BM_UiRaycast(benchmark::State& state) {
    engine::Engine engine;
    BuildScreen(engine);
    auto& events = engine.GetSystem<engine::EventSystem>();
    const engine::Vec2 centre = engine.GetSystem<engine::Screen>().windowSize() * 0.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(events.Raycast(centre));
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
