// AdButton: one advert picture on the cross-promotion canvas, drawn over every scene and tapped.
//
// Draws `sprite` stretched over a `size` rectangle (local units, centred on the object) in the
// overlay group, above the world and the game canvases, and keeps a box collider of that
// rectangle so the event system routes taps to it (unless `tappable` is off: then taps pass
// through). Without a sprite it draws nothing and takes no taps.
// With a clip area set, only the part inside that object's `clipSize` rectangle is drawn and
// taps count only while the centre lies inside. Pop-ups, blockers and loads cover it (AdCover).
// Owned by its object; `onClick` must not capture
// raw pointers to other objects.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/pointer_handler.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {
class BoxCollider2D;
}

namespace CrossAd {

// Sorting order of the advert pictures inside the overlay group: above the games' pop-ups.
inline constexpr int kAdSortingLayer = 1 << 20;
inline constexpr int kAdSortingOrder = 30000;

// Moves `target` from `from` to `to` (local positions) over `seconds` of game time, easing out;
// ends early when the target is destroyed.
engine::Routine SlideLocal(engine::Ref<engine::GameObject> target, engine::Vec2 from,
                           engine::Vec2 to, float seconds);

class AdButton : public engine::Renderer, public engine::PointerHandler {
  public:
    engine::SpritePtr sprite;
    engine::Vec2 size{160.0f, 160.0f};
    bool tappable = true;
    // Draws a nine-slice sprite with its borders at one local unit per sprite pixel.
    bool sliced = false;
    engine::Color color = engine::Color::White();
    std::function<void()> onClick;
    engine::Ref<engine::GameObject> clipArea;
    engine::Vec2 clipSize;  // in the clip area's local units, centred on it

    // Shows `picture` from now on (null: nothing).
    void SetSprite(engine::SpritePtr picture);
    // Calls `onClick` as a tap does.
    void Click();
    // Moves the object from where it is to `localTarget` over `seconds` of game time; a later
    // call replaces a running slide. Refused (nothing moves) while the object is inactive.
    void SlideTo(engine::Vec2 localTarget, float seconds);

    void Awake() override;
    void LateUpdate() override;
    void Draw(engine::DrawContext& context) override;
    engine::SortKey MakeKey(const engine::RenderSystem& system,
                            std::uint64_t sequence) const override;
    void OnPointerClick(engine::PointerEvent& event) override;
    std::string TypeName() const override { return "CrossAd.AdButton"; }

  private:
    bool InsideClip(engine::Vec2 worldPoint) const;
    void SyncCollider();

    engine::Ref<engine::BoxCollider2D> collider_;
    engine::RoutineId slide_;
    bool inGrid_ = false;
};

}  // namespace CrossAd
