// SpriteRenderer: draws a sprite in the world at its object's transform.
//
// The sprite is drawn at its own size (pixels per unit), centred on its pivot, tinted by
// `color`, optionally flipped; in sliced mode it stretches to `size` keeping its nine-slice
// borders. A null sprite draws nothing.
#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

// What a drawing takes from a sprite, to tell whether a draw would come out as the last one did.
struct SpriteLook {
    const Sprite* sprite = nullptr;
    const Picture* picture = nullptr;
    int pictureWidth = 0, pictureHeight = 0;
    int rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    Vec2 pivot;
    float pixelsPerUnit = 0.0f;
    std::array<float, 4> borders{};
    bool operator==(const SpriteLook&) const = default;

    static SpriteLook Of(const Sprite* sprite);
};

// A matrix's six numbers, to compare placements.
std::array<float, 6> MatrixValues(const Affine2& matrix);

class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, used in sliced mode

    void Draw(DrawContext& context) override;
    bool OutsideView(const ClipRect& view) const override;
    std::string TypeName() const override { return "SpriteRenderer"; }

    // The drawn rectangle in local units (min and max corners), before the transform.
    void LocalBounds(Vec2& min, Vec2& max) const;
    // The four world corners of the drawn rectangle (bottom-left, bottom-right, top-right,
    // top-left).
    void WorldCorners(Vec2 (&corners)[4]) const;

  protected:
    DrawInputs CompareDrawInputs() override;

  private:
    struct Inputs {
        SpriteLook look;
        std::array<float, 6> world{};
        Color color;
        bool flipX = false, flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vec2 size;
        bool operator==(const Inputs&) const = default;
    };
    Inputs lastInputs_;
};

// Adds a sprite quad (or its nine-slice pieces) for a rectangle in local units mapped by `matrix`.
void DrawSpriteRect(DrawList& list, const Sprite& sprite, const Affine2& matrix, Vec2 min, Vec2 max,
                    Color color, bool flipX, bool flipY, bool sliced, float slicedPixelsPerUnit,
                    SortKey key, std::optional<ClipRect> clip = std::nullopt);

}  // namespace engine
