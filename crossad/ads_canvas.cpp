/*
 * Recomputes both transforms from the current Screen every LateUpdate, so camera and design-size
 * changes need no notification.
 */
#include "crossad/ads_canvas.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace CrossAd {

void AdsCanvas::LateUpdate() {
    const engine::Screen& screen = engine().GetSystem<engine::Screen>();
    const float unitsPerPixel = 1.0f / screen.PixelsPerUnit();
    transform().SetPosition(screen.cameraPosition());
    transform().SetLocalScale({unitsPerPixel, unitsPerPixel});
}

void AdAnchor::LateUpdate() {
    // With a 1280 by 720 design size, anchor (1, -1) and offset (-80, 80) give (560, -280).
    const engine::Vec2 half = engine().GetSystem<engine::Screen>().designSize() * 0.5f;
    transform().SetLocalPosition({anchor.x * half.x + offset.x, anchor.y * half.y + offset.y});
}

}  // namespace CrossAd
