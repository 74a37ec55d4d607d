// Room widgets: the text label and the full-screen input blocker of the house room's overlay.
//
// Both are plain components on their scene objects and live as long as those objects.
#pragma once

#include <string>

#include "platform/core/math.h"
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

// The full-screen blocker: while `blocksRaycasts` is set no touch reaches what lies below it.
class InputBlocker : public engine::Component {
public:
    bool blocksRaycasts = false;
    float alpha = 0.0f;
    std::string TypeName() const override { return "InputBlocker"; }
};
