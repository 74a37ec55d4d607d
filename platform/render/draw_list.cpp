#include "platform/render/draw_list.h"

#include <algorithm>

namespace engine {

namespace {
// Below half a step of an 8-bit alpha nothing reaches the screen.
constexpr float kInvisibleAlpha = 0.5f / 255.0f;
}  // namespace

void DrawList::Add(DrawItem item) {
    const bool visible =
        std::any_of(item.vertices.begin(), item.vertices.end(),
                    [](const DrawVertex& v) { return v.color.a >= kInvisibleAlpha; });
    if (visible) {
        items_.push_back(std::move(item));
    }
}

void DrawList::AddQuad(PicturePtr picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                       Color color, SortKey key, std::optional<ClipRect> clip) {
    if (color.a < kInvisibleAlpha) {
        return;
    }
    DrawItem item;
    item.picture = std::move(picture);
    item.key = key;
    item.clip = clip;
    item.vertices.reserve(4);
    for (int i = 0; i < 4; ++i) {
        item.vertices.push_back({corners[i], uvs[i], color});
    }
    item.indices = {0, 1, 2, 0, 2, 3};
    items_.push_back(std::move(item));
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace engine
