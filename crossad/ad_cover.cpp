#include "crossad/ad_cover.h"

#include <climits>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"

namespace CrossAd {

namespace {

// Under everything the world draws: while an open pop-up has not been drawn yet.
constexpr engine::SortKey kHiddenKey{0, INT_MIN, INT_MIN, 0};

// The lowest key drawn last frame in `object`'s subtree, if any.
std::optional<engine::SortKey> LowestDrawnKey(engine::GameObject& object, long long frame) {
    std::optional<engine::SortKey> lowest;
    for (const auto& component : object.components()) {
        const auto* renderer = dynamic_cast<const engine::Renderer*>(component.get());
        if (renderer != nullptr && renderer->lastDrawnFrame() >= frame - 1 &&
            (!lowest || renderer->lastKey() < *lowest)) {
            lowest = renderer->lastKey();
        }
    }
    for (engine::Transform* child : object.transform().children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        const auto key = LowestDrawnKey(child->gameObject(), frame);
        if (key && (!lowest || *key < *lowest)) {
            lowest = key;
        }
    }
    return lowest;
}

bool Blocking(const engine::GameObject& object) {
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->enabled() && group->blocksRaycasts;
}

}  // namespace

void AdCover::OnAfterUpdate(float /*deltaTime*/) {
    coverKey_.reset();
    gridHosted_ = false;
    blocked_ = engine().scenes().LoadPending();
    const long long frame = engine().time().frameCount;
    std::optional<engine::SortKey> topKey;
    auto visit = [&](auto& self, engine::GameObject& object) -> void {
        if (!object.activeInHierarchy() || object.destroying()) {
            return;
        }
        const std::string& name = object.name();
        if (name == "BlockAll" && Blocking(object)) {
            blocked_ = true;
        }
        if (name != "PopUps") {
            for (engine::Transform* child : object.transform().children()) {
                self(self, child->gameObject());
            }
            return;
        }
        for (engine::Transform* child : object.transform().children()) {
            engine::GameObject& popUp = child->gameObject();
            if (!popUp.activeSelf() || popUp.destroying()) {
                continue;
            }
            // A pop-up opened this frame is not drawn yet: hide the adverts until it is.
            const engine::SortKey key = LowestDrawnKey(popUp, frame).value_or(kHiddenKey);
            engine::SortKey under = key;
            if (under.sequence > 0) {
                --under.sequence;
            }
            if (!coverKey_ || under < *coverKey_) {
                coverKey_ = under;
            }
            if (!topKey || *topKey < key) {
                topKey = key;
                gridHosted_ = HostsGrid(popUp.name());
            }
        }
    };
    for (engine::GameObject* root : engine().RootObjects()) {
        visit(visit, *root);
    }
}

engine::SortKey AdCover::KeyFor(bool inGrid, const engine::SortKey& normal) const {
    if (inGrid) {
        return normal;
    }
    return coverKey_ ? *coverKey_ : normal;
}

bool HostsGrid(const std::string& name) {
    return name == "PopUpMoreGames" || name == "PopUpCrossPromotion";
}

bool InGrid(const engine::GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().name() == "Quad") {
            return true;
        }
    }
    return false;
}

bool AdCover::TapsAllowed(bool inGrid) const {
    if (blocked_) {
        return false;
    }
    return inGrid ? gridHosted_ : !coverKey_;
}

}  // namespace CrossAd
