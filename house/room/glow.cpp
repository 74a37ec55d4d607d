/*
 * Keeps a highlight sprite on one chosen item by copying the item's position late in the frame,
 * after the item has moved, and hides the sprite when no item is chosen.
 */
#include "house/room/glow.h"

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

void Glow::Awake() {
    if (!imgGlow) {
        imgGlow = gameObject().GetComponent<engine::SpriteRenderer>();
    }
}

void Glow::LateUpdate() {
    engine::SpriteRenderer* image = imgGlow.Get();
    if (image == nullptr) {
        return;
    }
    engine::GameObject* item = ActiveItem.Get();
    // Only the renderer is switched, so this component keeps running and notices the next item.
    image->SetEnabled(item != nullptr);
    if (item != nullptr) {
        transform().SetPosition(item->transform().position());
    }
}

Glow* Glow::Of(engine::Engine& engine) {
    engine::GameObject* glow = engine.Find("GLOW");
    return glow ? glow->GetComponent<Glow>() : nullptr;
}
