/*
 * Places UI canvases over the camera view, works out their scale and sort keys, and keeps their
 * trees laid out. Enabled canvases register with CanvasSystem, whose LayoutAll runs before drawing
 * and, when needed, before input, and lays out each active root; nested canvases are covered by
 * their root's pass. Place sets a root overlay's transform and size, and the layout calls then
 * carry that down the tree. Root, scale and sorting questions are answered by walking up the
 * parents, where disabled canvases count as absent.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace engine {

Canvas::Canvas() {
    RectTransform::NoteComponentAdded();
}

bool Canvas::isRootCanvas() const {
    bool root = true;
    // The walk includes this canvas, hence the test against `this`; returning `root` stops it at
    // the first enabled canvas found above.
    ui_walk::Up(
        transform(), gameObject().GetComponent<RectTransform>(), [&](const ui_walk::Parts& parts) {
            if (parts.canvas != this && parts.canvas != nullptr && parts.canvas->enabled()) {
                root = false;
            }
            return root;
        });
    return root;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    ui_walk::Up(transform(), gameObject().GetComponent<RectTransform>(),
                [&](const ui_walk::Parts& parts) {
                    // Each enabled canvas overwrites the last, so the outermost remains. With none
                    // enabled the answer is this canvas itself.
                    if (parts.canvas != nullptr && parts.canvas->enabled()) {
                        root = parts.canvas;
                    }
                    return true;
                });
    return *root;
}

float Canvas::scaleFactor() const {
    // The scaler is read from the root, so a nested canvas shares its root's factor whatever
    // scaler it carries itself.
    const Canvas& root = rootCanvas();
    const auto* scaler = root.gameObject().GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->enabled()) {
        return 1.0f;
    }
    return scaler->ScaleFactorFor(engine().GetSystem<Screen>().designSize());
}

SortKey Canvas::MakeKey(const RenderSystem& system, std::uint64_t sequence) const {
    return MakeKey(system, sequence, rootCanvas());
}

SortKey Canvas::MakeKey(const RenderSystem& system, std::uint64_t sequence,
                        const Canvas& root) const {
    // The root's render mode picks the group, while layer and order come from this canvas. A
    // nested canvas under an overlay root therefore stays in group 1 even if its own mode is
    // WorldSpace.
    const int group = root.renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    return {group, system.LayerOrder(sortingLayerName, layerCache_), sortingOrder, sequence};
}

void Canvas::Layout() {
    if (RectTransform* rect = Place()) {
        rect->ApplyLayout();
    }
}

void Canvas::LayoutChanges() {
    if (RectTransform* rect = Place()) {
        rect->ApplyChangesWithParent(rect->parentRect());
    }
}

// With a design size of 1920 x 1080, scale 2 and 108 pixels per unit, the rectangle becomes 960 x
// 540 canvas units and each unit 2/108 world units, so the width is 1920/108, about 17.8 world
// units. Nested and world-space canvases pass through untouched.
RectTransform* Canvas::Place() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (renderMode == RenderMode::ScreenSpaceOverlay && isRootCanvas()) {
        const Screen& screen = engine().GetSystem<Screen>();
        const float scale = scaleFactor();
        // Placed in world terms, so a canvas kept under some plain parent object still covers
        // the view.
        Transform& own = transform();
        Vec2 parentScale{1.0f, 1.0f};
        if (const Transform* parent = own.parent()) {
            parentScale = parent->lossyScale();
        }
        const float worldScale = scale / screen.PixelsPerUnit();
        own.SetRotation(0.0f);
        // Dividing by the parent's scale cancels it: under a parent scaled by 2 the local scale is
        // halved. A zero parent scale cannot be cancelled, so the division is skipped.
        own.SetLocalScale({parentScale.x != 0.0f ? worldScale / parentScale.x : worldScale,
                           parentScale.y != 0.0f ? worldScale / parentScale.y : worldScale});
        own.SetPosition(screen.cameraPosition());
        if (rect != nullptr) {
            const Vec2 centre{0.5f, 0.5f};
            const Vec2 size = screen.designSize() / scale;
            // This runs on every layout, so the change is announced only when a value really
            // differs. The fields are then written directly, past the setters that lay out at
            // once; the caller lays out after Place returns.
            if (rect->anchorMin_ != centre || rect->anchorMax_ != centre ||
                rect->pivot_ != centre || rect->sizeDelta_ != size) {
                RectTransform::Reshaped();
            }
            rect->anchorMin_ = rect->anchorMax_ = rect->pivot_ = centre;
            rect->anchoredPosition_ = {};
            rect->sizeDelta_ = size;
        }
    }
    return rect;
}

void Canvas::Awake() {
    Layout();
}

void Canvas::OnEnable() {
    // Registers first, then lays out at once, so the tree is placed without waiting for the next
    // LayoutAll.
    engine().GetSystem<CanvasSystem>().Add(*this);
    Layout();
}

void Canvas::OnDisable() {
    // The canvases below may now be roots that place themselves.
    RectTransform::NoteLayoutChange();
    // FindSystem does not create the system, so disabling a canvas during shutdown cannot bring
    // one back.
    if (auto* system = engine().FindSystem<CanvasSystem>()) {
        system->Remove(*this);
    }
}

const Canvas* Canvas::SortingCanvasOf(const GameObject& object) {
    return SortingCanvasOf(object.transform(), object.GetComponent<RectTransform>());
}

const Canvas* Canvas::SortingCanvasOf(const Transform& start, const RectTransform* rect) {
    const Canvas* outermost = nullptr;
    const Canvas* overriding = nullptr;
    ui_walk::Up(start, rect, [&](const ui_walk::Parts& parts) {
        const Canvas* canvas = parts.canvas;
        if (canvas == nullptr || !canvas->enabled()) {
            return true;
        }
        if (canvas->overrideSorting && outermost == nullptr) {
            overriding = canvas;
            return false;
        }
        outermost = canvas;
        return true;
    });
    return overriding != nullptr ? overriding : outermost;
}

Canvas* Canvas::Of(const GameObject& object) {
    Canvas* found = nullptr;
    ui_walk::Up(object, [&](const ui_walk::Parts& parts) {
        if (parts.canvas != nullptr && parts.canvas->enabled()) {
            found = parts.canvas;
        }
        // Stops at the first enabled canvas, unlike rootCanvas, which goes on to the top.
        return found == nullptr;
    });
    return found;
}

float CanvasScaler::ScaleFactorFor(Vec2 designSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    // Sizes of zero or less have no usable logarithm, so they fall back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || designSize.x <= 0.0f ||
        designSize.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the logarithms makes 0.5 the geometric middle of the two ratios.
    const float logWidth = std::log2(designSize.x / referenceResolution.x);
    // For a design size of 1920 x 1080 and a reference of 960 x 1080 the ratios are 2 and 1, the
    // logarithms 1 and 0. Match 0 gives 2, match 1 gives 1, and match 0.5 gives 2^0.5, about 1.41.
    const float logHeight = std::log2(designSize.y / referenceResolution.y);
    const float match = Clamp01(matchWidthOrHeight);
    return std::exp2(Lerp(logWidth, logHeight, match));
}

void CanvasSystem::OnInput() {
    const EventSystem* events = engine().FindSystem<EventSystem>();
    if (events == nullptr || events->HasQueuedPointers()) {
        LayoutAll();
    }
}

void CanvasSystem::LayoutAll() {
    // Setters lay out at once; while no UI component came or went, what is left is positions
    // written from outside (tweens, animators), objects moved to another parent and the canvas
    // size, which LayoutChanges finds.
    const bool treeChanged = RectTransform::LayoutEpoch() != laidOutEpoch_;
    // The list is a fresh vector, so a canvas that registers during layout does not disturb the
    // loop.
    for (Canvas* canvas : canvases()) {
        if (!canvas->gameObject().activeInHierarchy() || !canvas->isRootCanvas()) {
            continue;
        }
        if (treeChanged) {
            canvas->Layout();
        } else {
            canvas->LayoutChanges();
        }
    }
    // Read again after the pass, so a change of epoch made by the layout itself does not force
    // another full layout next time.
    laidOutEpoch_ = RectTransform::LayoutEpoch();
}

std::vector<Canvas*> CanvasSystem::canvases() const {
    std::vector<Canvas*> live;
    live.reserve(canvases_.size());
    for (const Ref<Canvas>& canvas : canvases_) {
        if (Canvas* c = canvas.Get(); c != nullptr && !c->gameObject().destroying()) {
            live.push_back(c);
        }
    }
    return live;
}

void CanvasSystem::Add(Canvas& canvas) {
    // Dropping an earlier entry first prevents duplicates and moves a canvas that is enabled again
    // to the end; dead references are swept out on the way.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
    canvases_.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

GameObject& CreateCanvas(Engine& engine, std::string name) {
    GameObject& object = CreateUIObject(engine, std::move(name));
    object.AddComponent<Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.referenceResolution = engine.GetSystem<Screen>().designSize();
    // Any layout the Canvas did when it was added came before the scaler existed, so it is laid
    // out again with the scaler in place.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas->isActiveAndEnabled()) {
        canvas->Layout();
    }
    return object;
}

}  // namespace engine
