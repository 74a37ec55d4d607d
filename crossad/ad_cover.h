// AdCover: keeps the advert placements out of play's way, once per frame.
//
// While a pop-up is open (an active child of any object named "PopUps": the template canvases'
// pop-ups and the parental gate's), the placements' canvas draws just under the canvas of the
// lowest open pop-up, so that pop-up's veil and panel lie over them, and they take no taps.
// They also take no taps while a scene load waits or a full-screen "BlockAll" blocks input (a
// scene change or a pop-up animating). The grid is the content of the "more games" pop-ups
// (those carrying a MoreGamesPopUp, whatever their name): it draws over such a pop-up and takes
// taps while that pop-up is the top one, and is neither drawn nor tapped otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace CrossAd {

// Whether `popUp` is a "more games" pop-up (it carries a MoreGamesPopUp), which the grid fills.
bool HostsGrid(const engine::GameObject& popUp);

class AdCover final : public engine::System {
  public:
    explicit AdCover(engine::Engine& engine) : engine::System(engine) {}

    // After Update: the pop-ups, blockers and loads of this frame, applied to every watched
    // placements canvas.
    void OnAfterUpdate(float deltaTime) override;

    // Keeps the placements canvas `canvas` (its "Panel" carrying `placements`, the grid carrying
    // `grid` and its own sorting `gridCanvas`) out of play's way while they live.
    void Watch(engine::Canvas& canvas, engine::CanvasGroup& placements, engine::Canvas& gridCanvas,
               engine::CanvasGroup& grid);

    bool covered() const { return covered_; }
    bool gridShown() const { return gridShown_; }

  private:
    struct Watched {
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::CanvasGroup> placements;
        engine::Ref<engine::Canvas> gridCanvas;
        engine::Ref<engine::CanvasGroup> grid;
    };

    void Apply(const Watched& watched, const engine::Canvas* cover, bool blocked) const;

    std::vector<Watched> watched_;
    bool covered_ = false;
    bool gridShown_ = false;
};

// The engine's cover (made on first use). Never fails.
inline AdCover& CoverOf(engine::Engine& engine) {
    return engine.GetSystem<AdCover>();
}

}  // namespace CrossAd
