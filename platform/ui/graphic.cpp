/*
 * Works out what a UI graphic shows and where it can be hit: its colour, clip, rectangle, sort
 * key, visibility in the view and polygon geometry. Colour, clip and sort key all depend on the
 * masks, groups and canvases above the object, which Ancestry gathers and keeps until the engine's
 * structure version changes. Raycast tests the same clip that AddPolygon puts on its draw item, so
 * a part hidden by a mask takes no hits.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace engine {

// One enabled filter that refuses, on the object or on any ancestor, is enough to reject the
// point.
bool PassesRaycastFilters(const GameObject& object, Vec2 worldPoint) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            if (filter != nullptr && component->enabled() &&
                !filter->IsRaycastLocationValid(worldPoint)) {
                return false;
            }
        }
    }
    return true;
}

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* kept = rect_.Get()) {
        return kept;
    }
    // A failed lookup leaves nothing to reuse, so a graphic without a RectTransform searches again
    // on each call.
    RectTransform* found = gameObject().GetComponent<RectTransform>();
    rect_ = found;
    return found;
}

const Graphic::UiPath& Graphic::Ancestry() const {
    const std::uint64_t structure = engine().structureVersion();
    // The lists hold raw pointers and already leave out disabled components, so they stay right
    // only if whatever adds, removes, moves or toggles one also changes the structure version.
    if (ancestry_.structure == structure) {
        return ancestry_;
    }
    ancestry_.structure = structure;
    ancestry_.masks.clear();
    ancestry_.groups.clear();
    ancestry_.canvases.clear();
    // Walking upwards puts the nearest ancestor first in each list; DrawColor and MakeKey rely on
    // that order.
    ui_walk::Up(transform(), rectTransform(), [&](const ui_walk::Parts& parts) {
        if (parts.mask != nullptr && parts.mask->enabled()) {
            ancestry_.masks.push_back(parts.mask);
        }
        if (parts.group != nullptr && parts.group->enabled()) {
            ancestry_.groups.push_back(parts.group);
        }
        if (parts.canvas != nullptr && parts.canvas->enabled()) {
            ancestry_.canvases.push_back(parts.canvas);
        }
        return true;
    });
    return ancestry_;
}

Color Graphic::DrawColor() const {
    Color drawn = color * tint_;
    float alpha = 1.0f;
    for (const CanvasGroup* group : Ancestry().groups) {
        alpha *= Clamp01(group->alpha);
        // The group's own alpha is applied before the loop stops. With a drawn alpha of 0.8 and
        // two groups at 0.5 the result is 0.2, or 0.4 if the nearer one ignores its parents.
        if (group->ignoreParentGroups) {
            break;
        }
    }
    drawn.a *= alpha;
    return drawn;
}

std::optional<ClipRect> Graphic::Clip() const {
    std::optional<ClipRect> clip;
    for (const RectMask2D* mask : Ancestry().masks) {
        const std::optional<ClipRect> own = mask->WorldClip();
        if (!own) {
            continue;
        }
        if (!clip) {
            clip = own;
            continue;
        }
        // Keeps the overlap: x ranges 0..10 and 6..20 give 6..10. Ranges that don't meet, such as
        // 0..4 and 6..10, give min 6 and max 4, which no point can satisfy in Raycast.
        clip->min = {std::max(clip->min.x, own->min.x), std::max(clip->min.y, own->min.y)};
        clip->max = {std::min(clip->max.x, own->max.x), std::min(clip->max.y, own->max.y)};
    }
    return clip;
}

Rect Graphic::DrawRect() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return {};
    }
    const Rect r = rect->rect();
    if (feedbackScale_ == 1.0f) {
        return r;
    }
    const Vec2 centre = r.center();
    // Scales about the centre: a width of 0..100 at 0.9 becomes 5..95. Raycast uses the unscaled
    // rectangle, so the feedback scale doesn't move the hit area.
    const Vec2 half = r.size() * (0.5f * feedbackScale_);
    return Rect::MinMax(centre - half, centre + half);
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) {
        return false;
    }
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !rect->ContainsWorldPoint(worldPoint)) {
        return false;
    }
    if (const std::optional<ClipRect> clip = Clip()) {
        const bool inside = worldPoint.x >= clip->min.x && worldPoint.x <= clip->max.x &&
                            worldPoint.y >= clip->min.y && worldPoint.y <= clip->max.y;
        if (!inside) {
            return false;
        }
    }
    // Runs last because it visits every component up to the root.
    return PassesRaycastFilters(gameObject(), worldPoint);
}

SortKey Graphic::MakeKey(const RenderSystem& system, std::uint64_t sequence) const {
    // The nearest canvas when it overrides sorting, else the root one (as SortingCanvasOf).
    const std::vector<const Canvas*>& canvases = Ancestry().canvases;
    if (canvases.empty()) {
        return Renderer::MakeKey(system, sequence);
    }
    const Canvas& root = *canvases.back();
    const Canvas& sorting = canvases.front()->overrideSorting ? *canvases.front() : root;
    return sorting.MakeKey(system, sequence, root);
}

bool Graphic::OutsideView(const ClipRect& view) const {
    // A graphic that may draw beyond its rectangle can't be judged by it, so it counts as visible.
    if (!DrawsInsideRect() || rectTransform() == nullptr) {
        return false;
    }
    const Rect area = DrawRect();
    const Affine2 matrix = transform().LocalToWorld();
    const Vec2 corners[4] = {matrix.Apply(area.min()), matrix.Apply({area.x + area.width, area.y}),
                             matrix.Apply(area.max()),
                             matrix.Apply({area.x, area.y + area.height})};
    const ClipRect bounds = BoundsOf(corners);
    if (Disjoint(bounds, view)) {
        return true;
    }
    const std::optional<ClipRect> clip = Clip();
    return clip && Disjoint(bounds, *clip);
}

void Graphic::AddPolygon(DrawContext& context, const PicturePtr& picture,
                         const std::vector<Vec2>& points, Rect area, Rect uvArea,
                         Color color) const {
    // Also keeps the divisions by width and height below away from zero.
    if (points.size() < 3 || area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const Affine2 matrix = transform().LocalToWorld();
    DrawItem& item = context.list.Begin();
    item.picture = picture;
    item.key = context.key;
    item.clip = Clip();
    for (const Vec2& p : points) {
        const float fx = (p.x - area.x) / area.width;
        const float fy = (p.y - area.y) / area.height;
        // V runs against y: with fy 0.2 and a uvArea of 0..1, v is 0.8.
        const Vec2 uv{uvArea.x + fx * uvArea.width, uvArea.y + (1.0f - fy) * uvArea.height};
        item.vertices.push_back({matrix.Apply(p), uv, color});
    }
    // A fan around point 0, so five points give (0,1,2), (0,2,3), (0,3,4); the outline must be
    // convex, or at least wholly visible from its first point.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        item.indices.insert(item.indices.end(), {0u, i, i + 1});
    }
    context.list.Commit();
}

}  // namespace engine
