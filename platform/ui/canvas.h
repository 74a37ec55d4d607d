// Canvas, CanvasScaler and CanvasSystem: the roots of UI trees and how canvas units reach the
// world.
//
// A Canvas on a root object (with a RectTransform) makes its subtree a UI tree. In overlay mode
// the canvas rectangle covers the camera view: it is designSize / scaleFactor canvas units wide
// and high, centred on the camera, and one canvas unit is scaleFactor design pixels (design
// pixels map to world units as Screen says: 108 per unit in landscape). The canvas drives its
// own Transform for that. In world-space mode the canvas object is placed like any object and its
// rectangle is its RectTransform's (canvas units = the object's local units).
// Graphics take their sort key from the nearest canvas that overrides sorting, else the root
// canvas: overlay canvases draw in group 1 (over the world), world-space canvases in group 0.
// A nested Canvas draws with its own sorting only when `overrideSorting` is set.
//
// CanvasScaler (beside the root Canvas) picks scaleFactor: constant (its `scaleFactor`) or
// scaled with the screen: against `referenceResolution`, blending the width and height ratios
// logarithmically by `matchWidthOrHeight` (0 width, 1 height).
//
// CanvasSystem lays out every enabled canvas before input routing and before drawing (the whole
// tree after UI components came or went, else only what moved or was resized); canvases
// register with it when enabled. Created on first use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"

namespace engine {

class RenderSystem;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
  public:
    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // A nested canvas draws with its own sorting layer and order instead of its root's.
    bool overrideSorting = false;

    // True when no ancestor has an enabled Canvas.
    bool isRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    const Canvas& rootCanvas() const;
    // Design pixels per canvas unit (from the root's CanvasScaler; 1 without one).
    float scaleFactor() const;
    // The key graphics under this canvas draw with (group, layer, order; `sequence` as given).
    SortKey MakeKey(const RenderSystem& system, std::uint64_t sequence) const;
    // The same when the caller already knows this canvas's root canvas.
    SortKey MakeKey(const RenderSystem& system, std::uint64_t sequence, const Canvas& root) const;

    // Places and sizes a root overlay canvas over the camera view, then lays out its tree.
    // Nested or world-space canvases only lay out their tree.
    void Layout();
    // The same for a tree that has not changed since its last layout (no object made, destroyed,
    // moved to another parent or switched on or off): only what can have moved is placed again.
    void LayoutChanges();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Canvas"; }

    // The canvas that draws `object` (nearest enabled one overriding sorting, else the root), or
    // null when the object is not under a canvas.
    static const Canvas* SortingCanvasOf(const GameObject& object);
    // The same, starting from `start` whose RectTransform (or null) is `rect`.
    static const Canvas* SortingCanvasOf(const Transform& start, const RectTransform* rect);
    // The nearest enabled canvas at or above `object`, or null.
    static Canvas* Of(const GameObject& object);

  private:
    // Places a root overlay canvas over the camera view; returns its RectTransform (or null).
    RectTransform* Place();

    mutable LayerCache layerCache_;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;                    // ConstantPixelSize
    Vec2 referenceResolution{1920.0f, 1080.0f};  // ScaleWithScreenSize
    float matchWidthOrHeight = 0.0f;             // 0: match width, 1: match height

    // Design pixels per canvas unit for a screen of `designSize` (a bad reference gives 1).
    float ScaleFactorFor(Vec2 designSize) const;
    std::string TypeName() const override { return "CanvasScaler"; }
};

class CanvasSystem : public System {
  public:
    explicit CanvasSystem(Engine& engine) : System(engine) {}

    // Before the event system (input) and before the render system (drawing). The layout
    // before input places what Start moved for this frame's hit tests, so a frame without
    // pointer events skips it (setters lay out at once, and drawing lays out again).
    int Order() const override { return 90; }
    void OnInput() override;
    void OnDraw() override { LayoutAll(); }

    // Lays out every enabled root canvas now.
    void LayoutAll();
    // The enabled canvases, in the order they were enabled (destroyed ones are skipped).
    std::vector<Canvas*> canvases() const;

  private:
    friend class Canvas;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    std::vector<Ref<Canvas>> canvases_;
    // RectTransform::LayoutEpoch at the last LayoutAll: while it holds, only changes are laid
    // out.
    std::uint64_t laidOutEpoch_ = 0;
};

// Creates a root overlay canvas object `name` with a RectTransform, a Canvas and a CanvasScaler
// (reference 1920 x 1080 or the portrait swap, matching width). Never fails.
GameObject& CreateCanvas(Engine& engine, std::string name);

}  // namespace engine
