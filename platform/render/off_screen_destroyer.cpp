#include "platform/render/off_screen_destroyer.h"

#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace engine {

void OffScreenDestroyer::Awake() {
    // Looked up once: with hundreds of pieces in flight the lookup would cost more than the test.
    screen_ = &engine().GetSystem<Screen>();
}

void OffScreenDestroyer::LateUpdate() {
    const Screen& screen = *screen_;
    const Vec2 design = screen.designSize();
    const float halfHeight = screen.cameraHalfHeight();
    const float halfWidth = halfHeight * design.x / design.y;
    const Vec2 centre = screen.cameraPosition();
    const Vec2 at = transform().position();
    const bool gone = at.x + radius < centre.x - halfWidth ||
                      at.x - radius > centre.x + halfWidth ||
                      at.y + radius < centre.y - halfHeight ||
                      (!keepAbove && at.y - radius > centre.y + halfHeight);
    if (gone) {
        engine().Destroy(&gameObject());
    }
}

}  // namespace engine
