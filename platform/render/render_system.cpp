/*
 * Turns the scene into a sorted draw list once per frame. OnDraw calls Rebuild, which points the
 * Screen at the main camera, collects the renderers again if the tree version moved, lets each one
 * add or replay its items, then sorts the list and drops what is hidden. The view has to be set
 * before the renderers are visited, because culling and replay both depend on it. Cameras register
 * and leave through their own OnEnable and OnDisable.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"

namespace engine {

SortKey Renderer::MakeKey(const RenderSystem& system, std::uint64_t sequence) const {
    return {0, system.LayerOrder(sortingLayerName, layerCache_), sortingOrder, sequence};
}

RenderSystem::RenderSystem(Engine& engine) : System(engine) {}

void RenderSystem::SetSortingLayers(const std::vector<std::string>& names) {
    sortingLayers_ = names;
    // Makes every LayerCache stale. The count starts at 1 and a fresh cache holds 0, so a fresh
    // cache never passes for resolved.
    ++layersVersion_;
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") ==
        sortingLayers_.end()) {
        // Goes in at the back: {"Back", "Front"} becomes {"Default", "Back", "Front"}, so "Back"
        // resolves to 1.
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
    }
}

int RenderSystem::LayerOrder(const std::string& name, LayerCache& cache) const {
    if (cache.layersVersion != layersVersion_ || cache.name != name) {
        cache.name = name;
        cache.order = LayerOrder(name);
        cache.layersVersion = layersVersion_;
    }
    return cache.order;
}

int RenderSystem::LayerOrder(const std::string& name) const {
    for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
        if (sortingLayers_[i] == name) {
            return static_cast<int>(i);
        }
    }
    if (!unknownReported_[name]) {
        unknownReported_[name] = true;
        Log::Write("Unknown sorting layer: " + name);
    }
    // The recursion ends because "Default" is in the list from construction and SetSortingLayers
    // puts it back; without it this would never return.
    return LayerOrder("Default");
}

void Camera::OnEnable() {
    engine().GetSystem<RenderSystem>().AddCamera(*this);
}
void Camera::OnDisable() {
    engine().GetSystem<RenderSystem>().RemoveCamera(*this);
}

void RenderSystem::AddCamera(Camera& camera) {
    // Keeps a camera in the list once; adding it again moves it to the end, behind the others in
    // mainCamera's fallback order.
    RemoveCamera(camera);
    cameras_.emplace_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& ref) { return !ref || ref.Get() == &camera; });
}

// The first usable camera tagged "MainCamera" wins, else the first usable one in registration
// order, else null.
Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* camera = ref.Get();
        if (camera == nullptr || !camera->isActiveAndEnabled() ||
            camera->gameObject().destroying()) {
            continue;
        }
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

void RenderSystem::OnSceneLoaded(Scene& /*scene*/) {
    // Last frame's list still holds the unloaded scene's pictures; this frame builds its own.
    drawList_.Clear();
    SpriteLibrary::Of(engine()).ReleaseUnused(kSharedPictureBytes);
    opaqueById_.clear();
}

void RenderSystem::OnDraw() {
    Rebuild();
}

void RenderSystem::CollectRenderers() {
    renderers_.clear();
    auto visit = [&](auto& self, const GameObject& object) -> void {
        if (!object.activeInHierarchy() || object.destroying()) {
            // Returning here skips the whole subtree, not just this object.
            return;
        }
        for (const auto& component : object.components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer != nullptr && renderer->enabled()) {
                renderers_.push_back(renderer);
            }
        }
        for (const Transform* child : object.transform().children()) {
            self(self, child->gameObject());
        }
    };
    for (GameObject* root : engine().RootObjects()) {
        visit(visit, *root);
    }
    renderersVersion_ = engine().structureVersion();
}

void RenderSystem::Rebuild() {
    Screen& screen = engine().GetSystem<Screen>();
    // Without a usable camera the screen and the clear colour keep their last values.
    if (Camera* camera = mainCamera()) {
        screen.SetCamera(camera->transform().position(), camera->orthographicSize);
        clearColor_ = camera->backgroundColor;
    }
    if (renderersVersion_ != engine().structureVersion()) {
        CollectRenderers();
    }
    const Vec2 corner = screen.DesignToWorld({0.0f, 0.0f});
    // The corners are sorted per axis below, so the view is valid even if the conversion flips an
    // axis.
    const Vec2 opposite = screen.DesignToWorld(screen.designSize());
    const ClipRect view{{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                        {std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)}};
    drawList_.Clear();
    std::uint64_t sequence = 0;
    const long long frame = engine().time().frameCount;
    // A renderer's Draw may change the tree (the list stays this frame's; the next one looks
    // again), but it cannot free an object before the frame ends.
    for (Renderer* renderer : renderers_) {
        DrawContext context{drawList_, renderer->MakeKey(*this, ++sequence), *this};
        // Culled renderers keep their place in the order: input still finds what is on top.
        renderer->lastKey_ = context.key;
        renderer->lastDrawnFrame_ = frame;
        Draw(*renderer, context, view, view != lastView_);
    }
    lastView_ = view;
    drawList_.Sort();
    drawList_.DropHidden(view, [this](const Picture& picture) { return Opaque(picture); });
}

void RenderSystem::Draw(Renderer& renderer, DrawContext& context, const ClipRect& view,
                        bool viewMoved) {
    // Must run on each visit, even when the view moved, since it also stores the values for the
    // next comparison.
    const Renderer::DrawInputs inputs = renderer.CompareDrawInputs();
    // What was kept already went through the view test: an unchanged renderer under an
    // unchanged view is neither tested nor drawn again.
    if (inputs == Renderer::DrawInputs::Same && renderer.hasKept_ && !viewMoved) {
        renderer.kept_.AddTo(drawList_, context.key);
        return;
    }
    // Marks where this renderer's items begin. One outside the view keeps an empty span, so its
    // replay adds nothing until it or the view changes.
    const std::size_t first = drawList_.Size();
    if (!renderer.OutsideView(view)) {
        renderer.Draw(context);
    }
    if (inputs != Renderer::DrawInputs::Unknown) {
        renderer.kept_.Keep(drawList_.Items().subspan(first));
        renderer.hasKept_ = true;
    }
}

bool RenderSystem::Opaque(const Picture& picture) {
    // The false is a placeholder, replaced at once when the id is new, so the pixel test runs once
    // per id.
    auto [it, added] = opaqueById_.try_emplace(picture.Id(), false);
    if (added) {
        it->second = picture.Opaque();
    }
    return it->second;
}

}  // namespace engine
