// Room widgets: the text label and the full-screen input blocker of the house room's overlay.
//
// Both are plain components on their scene objects and live as long as those objects.
#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/pointer_handler.h"
#include "platform/render/sprite_renderer.h"

// A sprite renderer that shows a line of text in Comic Neue; the picture is rebuilt only when the
// text changes (the text cache keeps it), never per frame.
class RoomLabel : public engine::SpriteRenderer {
  public:
    std::string text;
    int sizePixels = 48;
    engine::Color textColor = engine::Color::White();
    float outlineWidth = 4.0f;

    void Awake() override;
    // Shows `value`; an empty text draws nothing.
    void SetText(const std::string& value);
    std::string TypeName() const override { return "RoomLabel"; }

  private:
    void Rebuild();
};

// The full-screen blocker: while `blocksRaycasts` is set its collider swallows every touch, so
// nothing below it reacts.
class InputBlocker : public engine::Component {
  public:
    bool blocksRaycasts = false;
    float alpha = 0.0f;

    void Awake() override { SetBlocking(blocksRaycasts); }
    void SetBlocking(bool block);
    std::string TypeName() const override { return "InputBlocker"; }
};

// A button of the room's overlay: a tap sends `operation` to `target` (a named message), with a
// little press bounce. It needs a collider and a renderer on its object to be touched.
class TapButton : public engine::Component, public engine::PointerHandler {
  public:
    engine::Ref<engine::GameObject> target;
    std::string operation;

    void Awake() override { restScale_ = transform().localScale(); }
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    std::string TypeName() const override { return "TapButton"; }

  private:
    engine::Vec2 restScale_{1.0f, 1.0f};
};

// A short sparkle that grows and fades where a task was finished, then stays invisible until
// its object is destroyed.
class BurstFade : public engine::Component {
  public:
    float seconds = 0.6f;
    void Update() override;
    std::string TypeName() const override { return "BurstFade"; }

  private:
    float age_ = 0.0f;
};
