// PlacementFit: keeps the edge placements (banner, icon, column, row) off each scene's play.
//
// Every placement has places it may take, in order of preference (the first is its band on the
// hub). Right after each scene load, and twice a second after it, the fit gathers the rectangles
// the scene's fingers use: the objects its scene marks as play (PlayArea, kit/play_area.h) and
// those it finds from the scene's interactive objects, namely UI graphics that take taps under a
// pointer handler (buttons, toggles, draggable items, tool panels, scroll views), the texts shown
// that are smaller than a quarter of the screen (the clock, the counters), the world's sprites
// but its backgrounds (what the child plays with or looks at), 2D colliders of
// objects with a pointer handler (draggables, tappables) and trigger colliders of less than half
// the screen (drop targets). Open pop-ups are left out: AdCover lays every open pop-up over the
// placements. Each placement then takes its first place that lies on the screen, with a margin
// round every such rectangle and every placement already placed; a placement with no free place is
// not shown in that scene (its canvas group draws nothing and takes no taps) until a place frees
// up. All rectangles are in design pixels (origin bottom-left), the same at every window shape.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace CrossAd {

struct DesignRect {
    engine::Vec2 min, max;

    bool Meets(const DesignRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    bool Inside(const DesignRect& other) const {
        return min.x >= other.min.x && max.x <= other.max.x && min.y >= other.min.y &&
               max.y <= other.max.y;
    }
    DesignRect Grown(float margin) const {
        return {min - engine::Vec2{margin, margin}, max + engine::Vec2{margin, margin}};
    }
};

// A place of a placement: a point of the screen (`anchor` from (-1, -1) bottom-left to (1, 1)
// top-right) plus `offset` in design pixels, where the placement's centre goes.
struct PlacementPlace {
    engine::Vec2 anchor;
    engine::Vec2 offset;
};

// The rectangles of the current scene that fingers use (see above), skipping `skip` and
// everything below it.
std::vector<DesignRect> InteractiveRects(engine::Engine& engine, const engine::GameObject* skip);

class PlacementFit final : public engine::System {
  public:
    explicit PlacementFit(engine::Engine& engine) : engine::System(engine) {}

    // After Update: refits right after a load and then every half second.
    void OnAfterUpdate(float deltaTime) override;
    void OnSceneLoaded(engine::Scene& scene) override;

    // Moves `holder` (its group `group`, its footprint `size` in design pixels) to the first free
    // place of `places`; the canvas `skip` holds every placement and is left out of the search.
    void Watch(engine::GameObject& holder, engine::CanvasGroup& group, engine::Vec2 size,
               std::vector<PlacementPlace> places, engine::GameObject& skip);

    // Refits now.
    void Fit();

  private:
    struct Watched {
        engine::Ref<engine::GameObject> holder;
        engine::Ref<engine::CanvasGroup> group;
        engine::Vec2 size;
        std::vector<PlacementPlace> places;
    };

    std::vector<Watched> watched_;
    engine::Ref<engine::GameObject> skip_;
    float sinceFit_ = 0.0f;
    int framesSinceLoad_ = 0;
};

// The engine's fit (made on first use). Never fails.
inline PlacementFit& FitOf(engine::Engine& engine) {
    return engine.GetSystem<PlacementFit>();
}

}  // namespace CrossAd
