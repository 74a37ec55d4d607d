/*
 * Walks the scene's object tree, collects the screen boxes that matter to the player, and seats
 * the watched placements in the gaps between them. OnAfterUpdate decides when a fit is due. Fit
 * then asks InteractiveRects for the boxes, and a Finder appends them to one vector during a
 * depth-first walk. Fit adds the spots it hands out to that same vector, so placements watched
 * earlier choose first and later ones must avoid them. World positions pass through FromWorld, so
 * the comparisons are made in design pixels.
 */
#include "crossad/placement_fit.h"

#include <algorithm>

#include "kit/play_area.h"
#include "platform/core/game_object.h"
#include "platform/core/pointer_handler.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CrossAd {

namespace {

constexpr float kRefitSeconds = 0.5f;
// Frames after a load during which the fit runs every frame: scenes finish building and laying
// out their canvases in the first frames.
constexpr int kFramesOfLoad = 3;
// Room between a placement and what a finger uses, in design pixels.
constexpr float kMargin = 12.0f;
// Fainter texts are not something a child watches.
constexpr float kSeen = 0.05f;

bool HasPointerHandler(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        // PointerHandler is looked for by dynamic_cast because components are held by their base
        // type; a disabled handler does not count.
        if (component->enabled() && dynamic_cast<engine::PointerHandler*>(component.get())) {
            return true;
        }
    }
    return false;
}

// Starts at the object itself and climbs to the root, so a picture or label deep inside a button
// counts as part of the button.
bool HandlerAtOrAbove(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (HasPointerHandler(t->gameObject())) {
            return true;
        }
    }
    return false;
}

// Takes two opposite corners in either order and sorts them, so min never exceeds max, as Meets
// and Inside require. The same point given twice yields a box of zero size.
DesignRect FromWorld(const engine::Screen& screen, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 p = screen.WorldToDesign(a), q = screen.WorldToDesign(b);
    return {{std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}};
}

// The part of a centred text's box its letters take (a title's box is often far wider).
DesignRect Glyphs(const engine::Text& text, const engine::RectTransform& rect, DesignRect box) {
    const engine::Vec2 units = rect.rect().size();
    if (text.alignment != engine::TextAnchor::MiddleCenter || units.x <= 0.0f || units.y <= 0.0f) {
        return box;
    }
    // Design pixels per rect unit. A 400 by 50 rect shown as 800 by 100 has scale 2, so letters of
    // 100 by 40 units take 200 by 80 pixels about the centre. The test above keeps these divisions
    // away from zero.
    const engine::Vec2 scale{(box.max.x - box.min.x) / units.x, (box.max.y - box.min.y) / units.y};
    const engine::Vec2 letters = text.PreferredSize();
    const engine::Vec2 half{std::min(letters.x, units.x) * scale.x * 0.5f,
                            std::min(letters.y, units.y) * scale.y * 0.5f};
    const engine::Vec2 centre = (box.min + box.max) * 0.5f;
    return {centre - half, centre + half};
}

// Lives for one search: it keeps a reference to the caller's vector and reads the design size
// once, for the area limits.
class Finder {
  public:
    Finder(engine::Engine& engine, const engine::GameObject* skip, std::vector<DesignRect>& found)
        : screen_(engine.GetSystem<engine::Screen>()), skip_(skip), found_(found) {
        const engine::Vec2 design = screen_.designSize();
        halfScreen_ = design.x * design.y * 0.5f;
        quarterScreen_ = halfScreen_ * 0.5f;
    }

    void Visit(const engine::GameObject& object) {
        // Returning here also leaves out everything below the object, which is how one skipped
        // canvas hides its whole tree from the search. A null skip matches nothing.
        if (&object == skip_ || !object.activeInHierarchy() || object.destroying() ||
            object.name() == "PopUps") {
            return;
        }
        if (object.GetComponent<PlayArea>() != nullptr) {
            AddMarked(object);
        }
        // One object may add several overlapping boxes; that does no harm, as Fit only asks
        // whether a box is met.
        AddGraphic(object);
        AddSprite(object);
        AddCollider(object);
        for (const engine::Transform* child : object.transform().children()) {
            Visit(child->gameObject());
        }
    }

  private:
    void AddMarked(const engine::GameObject& object) {
        if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
            const auto corners = rect->GetWorldCorners();
            found_.push_back(FromWorld(screen_, corners[0], corners[2]));
        }
    }

    // A graphic a finger uses, or a text the child watches (the clock, the task counter).
    void AddGraphic(const engine::GameObject& object) {
        const auto* graphic = object.GetComponent<engine::Graphic>();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (graphic == nullptr || rect == nullptr || !graphic->enabled()) {
            return;
        }
        const auto corners = rect->GetWorldCorners();
        DesignRect box = FromWorld(screen_, corners[0], corners[2]);
        const bool tapped = graphic->raycastTarget && HandlerAtOrAbove(object);
        const auto* text = dynamic_cast<const engine::Text*>(graphic);
        // A tapped text keeps its full box, since the whole rect takes taps. A text that is only
        // watched shrinks to its letters before the area test, so a short title in a very wide box
        // can still count.
        if (!tapped && text != nullptr) {
            box = Glyphs(*text, *rect, box);
        }
        const engine::Vec2 size = box.max - box.min;
        // The two alphas multiply: a text at 0.5 under 0.08 comes to 0.04 and is ignored.
        const bool watched = text != nullptr && !text->text.empty() &&
                             text->color.a * engine::CanvasGroup::AlphaOf(object) > kSeen &&
                             size.x * size.y < quarterScreen_;
        if (tapped || watched) {
            found_.push_back(box);
        }
    }

    // A thing of the world the child plays with or looks at: every sprite but the backgrounds.
    void AddSprite(const engine::GameObject& object) {
        const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        if (sprite == nullptr || !sprite->enabled() || sprite->sprite == nullptr ||
            sprite->color.a <= kSeen) {
            return;
        }
        engine::Vec2 corners[4];
        sprite->WorldCorners(corners);
        DesignRect box = FromWorld(screen_, corners[0], corners[2]);
        // Two corners are not enough for a turned sprite: a square standing on its tip has corners
        // 0 and 2 on one vertical line, a box without width, until corners 1 and 3 widen it.
        for (const engine::Vec2 corner : {corners[1], corners[3]}) {
            const DesignRect more = FromWorld(screen_, corner, corner);
            box.min = {std::min(box.min.x, more.min.x), std::min(box.min.y, more.min.y)};
            box.max = {std::max(box.max.x, more.max.x), std::max(box.max.y, more.max.y)};
        }
        const engine::Vec2 size = box.max - box.min;
        if (size.x * size.y < quarterScreen_) {
            found_.push_back(box);
        }
    }

    void AddCollider(const engine::GameObject& object) {
        for (const engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
            if (!collider->enabled()) {
                continue;
            }
            const engine::Bounds2D bounds = collider->bounds();
            const DesignRect box = FromWorld(screen_, bounds.min, bounds.max);
            const engine::Vec2 size = box.max - box.min;
            const bool dropTarget = collider->isTrigger && size.x * size.y < halfScreen_;
            // Drop targets need no handler; other colliders count only with one at or above them,
            // whatever their size.
            if (dropTarget || HandlerAtOrAbove(object)) {
                found_.push_back(box);
            }
        }
    }

    const engine::Screen& screen_;
    const engine::GameObject* skip_;
    std::vector<DesignRect>& found_;
    float halfScreen_ = 0.0f;
    float quarterScreen_ = 0.0f;
};

// On a 1920 by 1080 design, anchor (1, 1), offset (-110, -110) and size 176 give centre (1810,
// 970) and a box from (1722, 882) to (1898, 1058).
DesignRect RectAt(engine::Vec2 designSize, const PlacementPlace& place, engine::Vec2 size) {
    const engine::Vec2 point{(place.anchor.x + 1.0f) * 0.5f * designSize.x,
                             (place.anchor.y + 1.0f) * 0.5f * designSize.y};
    const engine::Vec2 centre = point + place.offset;
    return {centre - size * 0.5f, centre + size * 0.5f};
}

}  // namespace

std::vector<DesignRect> InteractiveRects(engine::Engine& engine, const engine::GameObject* skip) {
    std::vector<DesignRect> found;
    Finder finder(engine, skip, found);
    for (const engine::GameObject* root : engine.RootObjects()) {
        finder.Visit(*root);
    }
    return found;
}

// The order of calls is the order of choice in Fit. The last `skip` replaces earlier ones, so
// callers must share one canvas. The holder needs a RectTransform, which Fit moves.
void PlacementFit::Watch(engine::GameObject& holder, engine::CanvasGroup& group, engine::Vec2 size,
                         std::vector<PlacementPlace> places, engine::GameObject& skip) {
    watched_.push_back({&holder, &group, size, std::move(places)});
    skip_ = &skip;
}

void PlacementFit::OnSceneLoaded(engine::Scene& /*scene*/) {
    framesSinceLoad_ = 0;
}

void PlacementFit::OnAfterUpdate(float /*deltaTime*/) {
    // Entries whose holder or group is gone are dropped first, because Fit dereferences both.
    std::erase_if(watched_, [](const Watched& w) { return !w.holder || !w.group; });
    if (watched_.empty()) {
        return;
    }
    sinceFit_ += engine().time().unscaledDeltaTime;
    // With updates 0.2 s apart, the first three after a load each fit; after that every third one
    // does, at 0.6 s.
    if (framesSinceLoad_ < kFramesOfLoad || sinceFit_ >= kRefitSeconds) {
        ++framesSinceLoad_;
        Fit();
    }
}

void PlacementFit::Fit() {
    sinceFit_ = 0.0f;
    std::vector<DesignRect> taken = InteractiveRects(engine(), skip_.Get());
    const engine::Vec2 design = engine().GetSystem<engine::Screen>().designSize();
    const DesignRect screen{{0.0f, 0.0f}, design};
    // Holders are not asked whether they are active, so one still waiting for its pictures
    // reserves its spot too.
    for (Watched& watched : watched_) {
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < watched.places.size() && !chosen; ++i) {
            const DesignRect spot = RectAt(design, watched.places[i], watched.size);
            const DesignRect room = spot.Grown(kMargin);
            // The margin grows only the candidate, and the plain spot is stored, so neighbours
            // stay 12 pixels apart, not 24. Exactly 12 passes, as Meets is strict. The screen test
            // uses the plain spot, so a placement may touch the screen's edge.
            if (spot.Inside(screen) &&
                std::none_of(taken.begin(), taken.end(), [&](auto& r) { return r.Meets(room); })) {
                chosen = i;
                taken.push_back(spot);
            }
        }
        const bool fits = chosen.has_value();
        engine::CanvasGroup& group = *watched.group;
        // Hiding goes through the group and leaves the holder's active flag alone, as that flag
        // tells whether its pictures have come.
        group.alpha = fits ? 1.0f : 0.0f;
        group.blocksRaycasts = fits;
        group.interactable = fits;
        if (!chosen) {
            continue;
        }
        const PlacementPlace& place = watched.places[*chosen];
        auto* rect = watched.holder->GetComponent<engine::RectTransform>();
        // The same anchor mapping as in RectAt, as a fraction of the parent: (1, -1) becomes (1,
        // 0). Change both together, or the placement is drawn somewhere other than the spot
        // tested.
        const engine::Vec2 point{(place.anchor.x + 1.0f) * 0.5f, (place.anchor.y + 1.0f) * 0.5f};
        rect->SetAnchors(point, point);
        rect->SetAnchoredPosition(place.offset);
    }
}

}  // namespace CrossAd
