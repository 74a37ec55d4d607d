/*
 * Collects a frame's triangles, orders them and discards those that a covering quad would hide. An
 * item is filled in the slot just past the live ones and counts only once size_ moves over it, in
 * Commit, AddQuad or DrawCache::AddTo; the slots from size_ on are spare storage. Sort has to run
 * before DropHidden, which takes list order for drawing order. DrawCache copies a run of items
 * into flat arrays and puts them back into a list later.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
// Below half a step of an 8-bit alpha nothing reaches the screen.
constexpr float kInvisibleAlpha = 0.5f / 255.0f;
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Twice the signed area of triangle abc; the sign tells on which side of the line from a to b the
// point c lies.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// True if the quad of `item` (any rotation, either winding) contains every corner of `view`.
bool QuadCovers(const DrawItem& item, const ClipRect& view) {
    const Vec2 corners[4] = {
        view.min, {view.max.x, view.min.y}, view.max, {view.min.x, view.max.y}};
    const auto& v = item.vertices;
    // The sign of the quad's turn. Multiplying each edge test by it makes one comparison serve
    // both windings; a zero area has no inside, so it covers nothing.
    const float winding = Cross(v[0].position, v[1].position, v[2].position);
    if (winding == 0.0f) {
        return false;
    }
    for (int edge = 0; edge < 4; ++edge) {
        const Vec2 from = v[edge].position, to = v[(edge + 1) % 4].position;
        for (const Vec2& corner : corners) {
            // A corner exactly on an edge gives 0 and counts as covered, so a quad that just fits
            // the view passes.
            if (Cross(from, to, corner) * winding < 0.0f) {
                return false;
            }
        }
    }
    return true;
}

// Cheap rejections come first; `opaque` is asked last, and only about a picture whose quad already
// covers the view.
bool HidesView(const DrawItem& item, const ClipRect& view,
               const std::function<bool(const Picture&)>& opaque) {
    if (item.vertices.size() != 4 || item.vertices[0].color.a < 1.0f) {
        return false;
    }
    // Most items are far smaller than the view: their bounds already tell.
    Vec2 low = item.vertices[0].position, high = low;
    for (const DrawVertex& v : item.vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    if (low.x > view.min.x || low.y > view.min.y || high.x < view.max.x || high.y < view.max.y) {
        return false;
    }
    // Four vertices fill their outline only when drawn as the two triangles AddQuad writes; other
    // index patterns are treated as not covering.
    if (item.indices.size() != 6 ||
        !std::equal(item.indices.begin(), item.indices.end(), std::begin(kQuadIndices))) {
        return false;
    }
    if (item.clip && (item.clip->min.x > view.min.x || item.clip->min.y > view.min.y ||
                      item.clip->max.x < view.max.x || item.clip->max.y < view.max.y)) {
        return false;
    }
    const bool opaqueColour = std::all_of(item.vertices.begin(), item.vertices.end(),
                                          [](const DrawVertex& v) { return v.color.a >= 1.0f; });
    return opaqueColour && QuadCovers(item, view) && (!item.picture || opaque(*item.picture));
}

}  // namespace

ClipRect BoundsOf(const Vec2 (&points)[4]) {
    ClipRect bounds{points[0], points[0]};
    for (const Vec2& p : points) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

void DrawList::Clear() {
    // One past the end too: a Begin that was never committed.
    const std::size_t used = std::min(items_.size(), size_ + 1);
    for (std::size_t i = 0; i < used; ++i) {
        items_[i].picture.reset();
    }
    size_ = 0;
}

// The reference holds only until the next Begin, which may grow items_ and move its contents.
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

// Needs a Begin before it, as it reads the slot at size_. An item without vertices has nothing
// visible and is not added either; its slot is handed out again.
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
    item.indices.insert(item.indices.end(), std::begin(kQuadIndices), std::end(kQuadIndices));
    // No Commit needed: the one colour shared by the four vertices was checked above.
    ++size_;
}

void DrawList::Sort() {
    const auto end = items_.begin() + static_cast<std::ptrdiff_t>(size_);
    if (std::is_sorted(items_.begin(), end,
                       [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; })) {
        return;
    }
    // The keys are sorted with the items' places as tie-breaks (a stable order), then the items
    // follow the permutation's cycles: no item storage is copied or allocated.
    order_.clear();
    for (std::size_t i = 0; i < size_; ++i) {
        order_.emplace_back(items_[i].key, i);
    }
    std::sort(order_.begin(), order_.end());
    // order_[p].second names the slot whose item belongs at p. Keys 3, 1, 2 give the sources 1, 2,
    // 0: item 0 is held, 1 moves to 0, 2 moves to 1, and the held one lands in 2.
    for (std::size_t start = 0; start < size_; ++start) {
        if (order_[start].second == start) {
            continue;
        }
        DrawItem held = std::move(items_[start]);
        for (std::size_t place = start;;) {
            const std::size_t from = order_[place].second;
            // Marks the place as settled, so the outer loop does not walk the same cycle again.
            order_[place].second = place;
            if (from == start) {
                items_[place] = std::move(held);
                break;
            }
            items_[place] = std::move(items_[from]);
            place = from;
        }
    }
}

// Searches from the top down, so the covering item drawn last decides. `first` ends one past it,
// or at 0 when there is none.
void DrawList::DropHidden(const ClipRect& view, const std::function<bool(const Picture&)>& opaque) {
    std::size_t first = size_;
    while (first > 0 && !HidesView(items_[first - 1], view, opaque)) {
        --first;
    }
    if (first <= 1) {
        return;
    }
    // With 5 items and the cover at index 3, `first` is 4 and 3 items are hidden: the rotation
    // gives 3, 4, 0, 1, 2 and size_ becomes 2.
    const std::size_t hidden = first - 1;
    // The hidden items' storage moves behind the kept ones, to be reused next frame.
    std::rotate(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(hidden),
                items_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ -= hidden;
    for (std::size_t i = size_; i < size_ + hidden; ++i) {
        items_[i].picture.reset();
    }
}

void DrawCache::Keep(std::span<const DrawItem> items) {
    Forget();
    vertices_.clear();
    indices_.clear();
    if (pieces_.size() < items.size()) {
        pieces_.resize(items.size());
    }
    for (const DrawItem& item : items) {
        vertices_.insert(vertices_.end(), item.vertices.begin(), item.vertices.end());
        indices_.insert(indices_.end(), item.indices.begin(), item.indices.end());
        // Only the ends are stored; a piece begins where the one before it ended. The indices stay
        // relative to their own item's vertices.
        pieces_[size_++] = {item.picture, item.clip, vertices_.size(), indices_.size()};
    }
}

// All the pieces get the same key, so their order among themselves rests on Sort being stable.
void DrawCache::AddTo(DrawList& list, const SortKey& key) const {
    std::size_t vertex = 0, index = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const Piece& piece = pieces_[i];
        DrawItem& item = list.Begin();
        item.picture = piece.picture;
        item.key = key;
        item.clip = piece.clip;
        const auto vertices = vertices_.begin();
        item.vertices.assign(vertices + static_cast<std::ptrdiff_t>(vertex),
                             vertices + static_cast<std::ptrdiff_t>(piece.vertexEnd));
        const auto indices = indices_.begin();
        item.indices.assign(indices + static_cast<std::ptrdiff_t>(index),
                            indices + static_cast<std::ptrdiff_t>(piece.indexEnd));
        // Kept items were visible when they were added.
        ++list.size_;
        vertex = piece.vertexEnd;
        index = piece.indexEnd;
    }
}

// The vertices and indices stay until the next Keep; with size_ at 0, AddTo adds nothing.
void DrawCache::Forget() {
    for (std::size_t i = 0; i < size_; ++i) {
        pieces_[i].picture.reset();
    }
    size_ = 0;
}

}  // namespace engine
