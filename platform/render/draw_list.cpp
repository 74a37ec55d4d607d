#include "platform/render/draw_list.h"

#include <algorithm>

namespace engine {

namespace {
// Below half a step of an 8-bit alpha nothing reaches the screen.
constexpr float kInvisibleAlpha = 0.5f / 255.0f;
}  // namespace

void DrawList::Clear() {
    // One past the end too: a Begin that was never committed.
    const std::size_t used = std::min(items_.size(), size_ + 1);
    for (std::size_t i = 0; i < used; ++i) {
        items_[i].picture.reset();
    }
    size_ = 0;
}

DrawItem& DrawList::Begin() {
    if (size_ == items_.size()) {
        items_.emplace_back();
    }
    DrawItem& item = items_[size_];
    item.picture.reset();
    item.vertices.clear();
    item.indices.clear();
    item.key = {};
    item.clip.reset();
    return item;
}

void DrawList::Commit() {
    const DrawItem& item = items_[size_];
    const bool visible =
        std::any_of(item.vertices.begin(), item.vertices.end(),
                    [](const DrawVertex& v) { return v.color.a >= kInvisibleAlpha; });
    if (visible) {
        ++size_;
    }
}

void DrawList::AddQuad(PicturePtr picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                       Color color, SortKey key, std::optional<ClipRect> clip) {
    if (color.a < kInvisibleAlpha) {
        return;
    }
    DrawItem& item = Begin();
    item.picture = std::move(picture);
    item.key = key;
    item.clip = clip;
    for (int i = 0; i < 4; ++i) {
        item.vertices.push_back({corners[i], uvs[i], color});
    }
    item.indices.insert(item.indices.end(), {0, 1, 2, 0, 2, 3});
    ++size_;
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(size_),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace engine
