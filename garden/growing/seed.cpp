/*
 * Reads the plant picture off a seed packet through its first child, giving null when that child
 * or its renderer is missing.
 */
#include "garden/growing/seed.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

engine::SpritePtr Seed::PacketPlantSprite() const {
    if (transform().childCount() == 0) {
        return nullptr;
    }
    const auto* picture =
        transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    return picture != nullptr ? picture->sprite : nullptr;
}

}  // namespace CleaningGarden
