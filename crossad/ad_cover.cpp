/*
 * Surveys the scene after each Update and adjusts the watched advert canvases to what it finds.
 * OnAfterUpdate drops dead entries, lets a Surveyor walk from the root objects and fill a Survey,
 * and hands the result to Apply, which sets sorting, alpha and input flags. Nothing is remembered
 * from one survey to the next, so a closed pop-up frees the adverts on the following pass.
 */
#include "crossad/ad_cover.h"

#include <algorithm>
#include <optional>

#include "crossad/scenes/ads_canvas_layout.h"
#include "kit/more_games_pop_up.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace CrossAd {

namespace {

bool Blocking(const engine::GameObject& object) {
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->enabled() && group->blocksRaycasts;
}

// What the walk over the scene found this frame.
struct Survey {
    bool blocked = false;
    const engine::Canvas* cover = nullptr;  // the canvas of the lowest open pop-up
    engine::SortKey coverKey;
    std::optional<engine::SortKey> topKey;  // the top open pop-up
    bool gridHosted = false;                // ... holds the grid
};

// Walks depth first, parents before children. sequence_ grows along the way and goes into the sort
// keys, so the order of the walk can separate pop-ups of one canvas.
class Surveyor {
  public:
    Surveyor(const engine::RenderSystem& render, Survey& survey)
        : render_(render), survey_(survey) {}

    void Visit(engine::GameObject& object) {
        // Returning here skips the whole subtree, so nothing under an inactive object counts.
        if (!object.activeInHierarchy() || object.destroying()) {
            return;
        }
        ++sequence_;
        if (object.name() == "BlockAll" && Blocking(object)) {
            survey_.blocked = true;
        }
        if (object.name() == "PopUps") {
            for (engine::Transform* child : object.transform().children()) {
                OpenPopUp(child->gameObject());
            }
        }
        for (engine::Transform* child : object.transform().children()) {
            Visit(child->gameObject());
        }
    }

  private:
    void OpenPopUp(engine::GameObject& popUp) {
        // Checking the pop-up's own flag is enough, as Visit has already found its parent active
        // in the hierarchy.
        if (!popUp.activeSelf() || popUp.destroying()) {
            return;
        }
        const engine::Canvas* canvas = engine::Canvas::SortingCanvasOf(popUp);
        if (canvas == nullptr) {
            return;
        }
        // Within one canvas a later pop-up in the walk draws over an earlier one.
        const engine::SortKey key = canvas->MakeKey(render_, ++sequence_);
        if (survey_.cover == nullptr || key < survey_.coverKey) {
            survey_.cover = canvas;
            survey_.coverKey = key;
        }
        if (!survey_.topKey || *survey_.topKey < key) {
            survey_.topKey = key;
            // Overwritten whenever a higher pop-up turns up, so the final value describes the top
            // one alone.
            survey_.gridHosted = HostsGrid(popUp);
        }
    }

    const engine::RenderSystem& render_;
    Survey& survey_;
    std::uint64_t sequence_ = 0;
};

}  // namespace

bool HostsGrid(const engine::GameObject& popUp) {
    return popUp.GetComponent<MoreGamesPopUp>() != nullptr;
}

void AdCover::Watch(engine::Canvas& canvas, engine::CanvasGroup& placements,
                    engine::Canvas& gridCanvas, engine::CanvasGroup& grid) {
    watched_.push_back({&canvas, &placements, &gridCanvas, &grid});
    // Hidden at once: the first frame may already have a pop-up open.
    Apply(watched_.back(), nullptr, true);
}

void AdCover::OnAfterUpdate(float /*deltaTime*/) {
    // One lost reference out of the four drops the entry, because Apply dereferences them without
    // checking.
    std::erase_if(watched_, [](const Watched& w) {
        return !w.canvas || !w.placements || !w.gridCanvas || !w.grid;
    });
    if (watched_.empty()) {
        return;
    }
    Survey survey;
    // A pending load blocks from the start; the walk can only turn this flag on.
    survey.blocked = engine().scenes().LoadPending();
    Surveyor surveyor(engine().GetSystem<engine::RenderSystem>(), survey);
    for (engine::GameObject* root : engine().RootObjects()) {
        surveyor.Visit(*root);
    }
    covered_ = survey.cover != nullptr;
    // Must be stored before the loop, since Apply reads gridShown_.
    gridShown_ = survey.gridHosted;
    for (const Watched& watched : watched_) {
        Apply(watched, survey.cover, survey.blocked);
    }
}

void AdCover::Apply(const Watched& watched, const engine::Canvas* cover, bool blocked) const {
    engine::Canvas& canvas = *watched.canvas;
    // A canvas that is itself the cover must not be placed under itself, or its order would sink
    // by one every frame. Under another cover of order 100 it gets 99.
    if (cover != nullptr && cover != &canvas) {
        canvas.sortingLayerName = cover->sortingLayerName;
        canvas.sortingOrder = cover->sortingOrder - 1;
    } else {
        canvas.sortingLayerName = "Default";
        canvas.sortingOrder = kAdSortingOrder;
    }
    const bool free = !blocked && cover == nullptr;
    watched.placements->blocksRaycasts = free;
    watched.placements->interactable = free;
    const bool grid = gridShown_ && cover != nullptr;
    watched.grid->alpha = grid ? 1.0f : 0.0f;
    // While input is blocked the grid stays drawn but takes no taps. Placements need no cover and
    // the grid needs one, so the two never take taps together.
    watched.grid->blocksRaycasts = grid && !blocked;
    watched.grid->interactable = grid && !blocked;
}

}  // namespace CrossAd
