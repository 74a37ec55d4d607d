/*
 * Ages a sprite over `seconds`, growing it from 0.6 to 1.4 times its size while its alpha falls
 * from 1 to 0.
 */
#include "house/room/burst_fade.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

void BurstFade::Update() {
    age_ += engine().time().deltaTime;
    // The cap keeps an older burst at scale 1.4 and alpha 0.
    const float t = std::min(age_ / seconds, 1.0f);
    transform().SetLocalScale(engine::Vec2{1.0f, 1.0f} * (0.6f + 0.8f * t));
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->color.a = 1.0f - t;
    }
}
