// AdButton: one advert picture on the cross-promotion canvas, drawn over every scene and tapped.
//
// Draws `sprite` stretched over a `size` square (local units, centred on the object) in the
// overlay group, above the world and the game canvases, and keeps a box collider of that square
// so the event system routes taps to it. Without a sprite it draws nothing and takes no taps.
// With a clip area set, only the part inside that object's `clipSize` rectangle is drawn and
// taps count only while the centre lies inside. Owned by its object; `onClick` must not capture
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

class AdButton : public engine::Renderer, public engine::PointerHandler {
public:
    engine::SpritePtr sprite;
    float size = 160.0f;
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
    engine::SortKey MakeKey(const engine::RenderSystem& system, std::uint64_t sequence) const override;
    void OnPointerClick(engine::PointerEvent& event) override;
    std::string TypeName() const override { return "CrossAd.AdButton"; }

private:
    bool InsideClip(engine::Vec2 worldPoint) const;
    void SyncCollider();

    engine::Ref<engine::BoxCollider2D> collider_;
    engine::RoutineId slide_;
};

}  // namespace CrossAd
