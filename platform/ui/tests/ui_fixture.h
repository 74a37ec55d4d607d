// A fresh engine with a screen, a render system and the event system, a root canvas, and helpers
// that press the pointer at design points the way a front end would (through window pixels).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/pointer_handler.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::testing {

// Writes every pointer callback it gets into a shared log as "<object>:<Callback>".
class Recorder : public Component, public PointerHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEvent&) override { Write("Down"); }
    void OnPointerUp(PointerEvent&) override { Write("Up"); }
    void OnPointerClick(PointerEvent&) override { Write("Click"); }
    void OnPointerEnter(PointerEvent&) override { Write("Enter"); }
    void OnPointerExit(PointerEvent&) override { Write("Exit"); }
    void OnBeginDrag(PointerEvent&) override { Write("BeginDrag"); }
    void OnDrag(PointerEvent& e) override {
        Write("Drag");
        lastDragWorld = e.worldPosition;
    }
    void OnEndDrag(PointerEvent&) override { Write("EndDrag"); }
    void OnDrop(PointerEvent&) override { Write("Drop"); }
    Vec2 lastDragWorld;

  private:
    void Write(const std::string& what) {
        // Repeated drags say nothing new; one line keeps the expectations readable.
        const std::string line = gameObject().name() + ":" + what;
        if (log != nullptr && (log->empty() || log->back() != line || what != "Drag")) {
            log->push_back(line);
        }
    }
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        engine.GetSystem<Screen>();
        engine.GetSystem<RenderSystem>();
        canvas = &CreateCanvas(engine, "Canvas");
    }

    Screen& screen() { return engine.GetSystem<Screen>(); }
    EventSystem& events() { return engine.GetSystem<EventSystem>(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0f / 60.0f);
        }
    }

    // A canvas image `size` canvas units big centred at `centre` (canvas units from the canvas
    // centre), optionally with a recorder.
    GameObject& AddImage(const std::string& name, Vec2 centre, Vec2 size, bool record = true,
                         Transform* parent = nullptr) {
        GameObject& object = CreateUIObject(engine, name, parent ? parent : &canvas->transform());
        object.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
        object.AddComponent<Image>();
        if (record) {
            object.AddComponent<Recorder>().log = &log;
        }
        return object;
    }

    Vec2 Window(Vec2 design) { return screen().DesignToWindow(design); }
    // Design pixels of a canvas point (canvas units from the centre; scale factor 1).
    Vec2 Design(Vec2 canvasPoint) { return screen().designSize() * 0.5f + canvasPoint; }

    void Down(Vec2 design, int id = 0) { Push(PointerPhase::Down, design, id); }
    void Move(Vec2 design, int id = 0) { Push(PointerPhase::Move, design, id); }
    void Up(Vec2 design, int id = 0) { Push(PointerPhase::Up, design, id); }
    void Tap(Vec2 design, int id = 0) {
        Down(design, id);
        Up(design, id);
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    void DragDesign(Vec2 from, Vec2 to, int steps = 5) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        }
        Up(to);
    }

    Engine engine;
    GameObject* canvas = nullptr;
    std::vector<std::string> log;

  private:
    void Push(PointerPhase phase, Vec2 design, int id) {
        events().PushPointer(phase, id, Window(design));
        Step();
    }
};

}  // namespace engine::testing
