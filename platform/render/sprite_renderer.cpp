/*
 * Turns a sprite into textured quads on a draw list. Draw takes the local rectangle from
 * LocalBounds and hands it to DrawSpriteRect, which finds the matching part of the picture and,
 * for a sliced sprite, cuts the rectangle into up to nine pieces; AddPiece maps each piece through
 * the matrix and adds it. WorldCorners and OutsideView start from the same LocalBounds, so culling
 * judges the rectangle that is drawn. CompareDrawInputs keeps a copy of what a drawing depends on
 * and reports whether it changed since the previous call.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

namespace {

// Corners and uvs pair up by index, going bottom left, bottom right, top right, top left;
// reordering one list alone would twist the picture. A piece without area adds nothing, which is
// how a nine-slice border of 0 drops out.
void AddPiece(DrawList& list, const Sprite& sprite, const Affine2& matrix, Vec2 min, Vec2 max,
              Vec2 uvMin, Vec2 uvMax, Color color, SortKey key,
              const std::optional<ClipRect>& clip) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    const Vec2 corners[4] = {matrix.Apply(min), matrix.Apply({max.x, min.y}), matrix.Apply(max),
                             matrix.Apply({min.x, max.y})};
    // uv has its origin at the top left of the picture.
    const Vec2 uvs[4] = {
        {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    list.AddQuad(sprite.picture, corners, uvs, color, key, clip);
}

}  // namespace

// Copies the values beside the two addresses, so an edit made in place to the same sprite still
// compares as different. A null sprite gives the default look.
SpriteLook SpriteLook::Of(const Sprite* sprite) {
    if (sprite == nullptr) {
        return {};
    }
    const Picture* picture = sprite->picture.get();
    return {sprite,
            picture,
            picture != nullptr ? picture->Width() : 0,
            picture != nullptr ? picture->Height() : 0,
            sprite->rectX,
            sprite->rectY,
            sprite->rectW,
            sprite->rectH,
            sprite->pivot,
            sprite->pixelsPerUnit,
            {sprite->borderLeft, sprite->borderBottom, sprite->borderRight, sprite->borderTop}};
}

std::array<float, 6> MatrixValues(const Affine2& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

void DrawSpriteRect(DrawList& list, const Sprite& sprite, const Affine2& matrix, Vec2 min, Vec2 max,
                    Color color, bool flipX, bool flipY, bool sliced, float slicedPixelsPerUnit,
                    SortKey key, std::optional<ClipRect> clip) {
    // Must come before the divisions below, which would divide by zero for a picture without width
    // or height.
    if (!sprite.picture || sprite.picture->Empty()) {
        return;
    }
    const float pw = static_cast<float>(sprite.picture->Width());
    const float ph = static_cast<float>(sprite.picture->Height());
    const float rx = static_cast<float>(sprite.rectX);
    const float ry = static_cast<float>(sprite.rectY);
    const float rw = static_cast<float>(sprite.Width());
    const float rh = static_cast<float>(sprite.Height());
    // Fractions of the picture, with y counted from its top: x 32 and width 64 in a picture 128
    // wide give u from 0.25 to 0.75.
    Vec2 uvMin{rx / pw, ry / ph};
    Vec2 uvMax{(rx + rw) / pw, (ry + rh) / ph};
    if (flipX) {
        std::swap(uvMin.x, uvMax.x);
    }
    if (flipY) {
        std::swap(uvMin.y, uvMax.y);
    }
    if (!sliced || !sprite.Sliced()) {
        AddPiece(list, sprite, matrix, min, max, uvMin, uvMax, color, key, clip);
        return;
    }
    // Nine pieces: borders keep their size (in units), the middle stretches.
    const float ppu = slicedPixelsPerUnit > 0 ? slicedPixelsPerUnit : sprite.pixelsPerUnit;
    const float width = max.x - min.x;
    const float height = max.y - min.y;
    float left = sprite.borderLeft / ppu, right = sprite.borderRight / ppu;
    float bottom = sprite.borderBottom / ppu, top = sprite.borderTop / ppu;
    // Borders too wide for the rectangle shrink together, or the inner lines would cross: 0.2 and
    // 0.4 in a width of 0.3 are halved to 0.1 and 0.2, leaving no middle. The second test keeps a
    // sum of 0 out of the division.
    if (left + right > width && left + right > 0) {
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > height && bottom + top > 0) {
        const float shrink = height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
    // Cut at the full border pixels even when the borders were shrunk, so their art is squeezed,
    // not cropped.
    const float us[4] = {rx / pw, (rx + sprite.borderLeft) / pw,
                         (rx + rw - sprite.borderRight) / pw, (rx + rw) / pw};
    // Picture rows go top to bottom, world y goes up.
    const float vs[4] = {(ry + rh) / ph, (ry + rh - sprite.borderBottom) / ph,
                         (ry + sprite.borderTop) / ph, ry / ph};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Vec2 pieceMin{xs[col], ys[row]};
            const Vec2 pieceMax{xs[col + 1], ys[row + 1]};
            Vec2 pieceUvMin{us[col], vs[row + 1]};
            Vec2 pieceUvMax{us[col + 1], vs[row]};
            AddPiece(list, sprite, matrix, pieceMin, pieceMax, pieceUvMin, pieceUvMax, color, key,
                     clip);
        }
    }
}

void SpriteRenderer::LocalBounds(Vec2& min, Vec2& max) const {
    if (!sprite) {
        min = max = {};
        return;
    }
    const Vec2 drawn = drawMode == SpriteDrawMode::Sliced ? size : sprite->WorldSize();
    // With pivot (0.5, 0) and a drawn size of 2 by 3 this gives (-1, 0) to (1, 3), putting the
    // pivot on the local origin.
    min = {-drawn.x * sprite->pivot.x, -drawn.y * sprite->pivot.y};
    max = min + drawn;
}

void SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
    Vec2 min, max;
    LocalBounds(min, max);
    const Affine2 matrix = transform().LocalToWorld();
    corners[0] = matrix.Apply(min);
    corners[1] = matrix.Apply({max.x, min.y});
    corners[2] = matrix.Apply(max);
    corners[3] = matrix.Apply({min.x, max.y});
}

bool SpriteRenderer::OutsideView(const ClipRect& view) const {
    if (!sprite) {
        return false;
    }
    Vec2 corners[4];
    WorldCorners(corners);
    return Disjoint(BoundsOf(corners), view);
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || color.a <= 0.0f) {
        return;
    }
    Vec2 min, max;
    LocalBounds(min, max);
    DrawSpriteRect(context.list, *sprite, transform().LocalToWorld(), min, max, color, flipX, flipY,
                   drawMode == SpriteDrawMode::Sliced, sprite->pixelsPerUnit, context.key);
}

Renderer::DrawInputs SpriteRenderer::CompareDrawInputs() {
    const Inputs now{SpriteLook::Of(sprite.get()),
                     MatrixValues(transform().LocalToWorld()),
                     color,
                     flipX,
                     flipY,
                     drawMode,
                     size};
    const bool same = now == lastInputs_;
    // Stored whatever the outcome, so a second call without a change in between answers Same.
    lastInputs_ = now;
    return same ? DrawInputs::Same : DrawInputs::Changed;
}

}  // namespace engine
