// SpriteRenderer: draws a sprite in the world at its object's transform.
//
// The sprite is drawn at its own size (pixels per unit), centred on its pivot, tinted by
// `color`, optionally flipped; in sliced mode it stretches to `size` keeping its nine-slice
// borders. A null sprite draws nothing.
#pragma once

#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, used in sliced mode

    void Draw(DrawContext& context) override;
    std::string TypeName() const override { return "SpriteRenderer"; }

    // The drawn rectangle in local units (min and max corners), before the transform.
    void LocalBounds(Vec2& min, Vec2& max) const;
    // The four world corners of the drawn rectangle (bottom-left, bottom-right, top-right,
    // top-left).
    void WorldCorners(Vec2 (&corners)[4]) const;
};

// Adds a sprite quad (or its nine-slice pieces) for a rectangle in local units mapped by `matrix`.
void DrawSpriteRect(DrawList& list, const Sprite& sprite, const Affine2& matrix, Vec2 min, Vec2 max,
                    Color color, bool flipX, bool flipY, bool sliced, float slicedPixelsPerUnit,
                    SortKey key, std::optional<ClipRect> clip = std::nullopt);

}  // namespace engine
