// RenderSystem: builds the frame's draw list from the scene and keeps the sorting layers.
//
// Sorting layers are named and ordered per game ("Default" is always there); an unknown layer
// name draws as "Default" and is logged once. The system also follows the main camera into the
// Screen, so coordinate conversions always use the camera being drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/render/draw_list.h"

namespace engine {

class Camera;
class Renderer;
struct DrawContext;

// What a sorting layer name last resolved to, kept by each renderer so that the name is not
// looked up among the layers every frame.
struct LayerCache {
    std::string name;
    int order = 0;
    unsigned layersVersion = 0;  // 0: never resolved
};

class RenderSystem : public System {
  public:
    explicit RenderSystem(Engine& engine);

    // Unused pictures kept across scene loads, smallest first: what the hub, the map and a
    // game's scenes share (buttons, icons, tiles) comes back without being painted again, while
    // the large pictures of one scene (a room's background, the map's house) are given back. A
    // window holds a kept picture as a texture, so every byte of this budget stays in memory in
    // the scenes that do not show it; painting the map's pictures again when a child comes back
    // to it costs no measurable load time, so the budget is only what the small shared pieces
    // need.
    static constexpr std::size_t kSharedPictureBytes = 4u << 20;

    int Order() const override { return 1000; }
    void OnDraw() override;
    // The pictures only the scenes just unloaded drew are released (beyond the shared budget).
    void OnSceneLoaded(Scene& scene) override;

    // Replaces the sorting layers, back to front; "Default" is added first when missing.
    void SetSortingLayers(const std::vector<std::string>& names);
    const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
    int LayerOrder(const std::string& name) const;
    // The same through `cache`, which it refreshes when the name or the layers changed.
    int LayerOrder(const std::string& name, LayerCache& cache) const;

    const DrawList& drawList() const { return drawList_; }
    Color clearColor() const { return clearColor_; }
    Camera* mainCamera() const;
    // Enabled cameras announce themselves, so finding the main one never scans the scene.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // Rebuilds the draw list now (a screenshot in the middle of a frame).
    void Rebuild();

  private:
    // The enabled renderers of active objects, in hierarchy order (depth first), found again
    // only when the engine's tree changed since they were last found.
    void CollectRenderers();
    // Whether every pixel of `picture` is opaque, found once per picture contents.
    bool Opaque(const Picture& picture);
    // Adds what `renderer` shows inside `view`: what it kept from its last draw when neither
    // the view nor anything it is drawn from changed, else nothing when it lies outside the
    // view, else a fresh Draw (kept for the next frame when the renderer can tell changes).
    void Draw(Renderer& renderer, DrawContext& context, const ClipRect& view, bool viewMoved);

    std::vector<Renderer*> renderers_;
    std::uint64_t renderersVersion_ = 0;
    std::unordered_map<std::uint64_t, bool> opaqueById_;
    std::vector<std::string> sortingLayers_{"Default"};
    unsigned layersVersion_ = 1;
    mutable std::map<std::string, bool> unknownReported_;
    std::vector<Ref<Camera>> cameras_;
    DrawList drawList_;
    ClipRect lastView_;
    Color clearColor_ = Color::Hex(0x8fd3ff);
};

}  // namespace engine
