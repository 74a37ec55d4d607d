/*
 * Marks the first item on the room's list with a ring that is sized once and then moved every
 * frame. Enabling the ring picks the target and clears the old destination, so `destination` has
 * to be set after that or it is lost. LateUpdate follows the target and switches the whole object
 * off when the task is over.
 */
#include "house/room/hint_ring.h"

#include <algorithm>

#include "house/room/item.h"
#include "house/room/room_scene.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

// World size of the ring picture at scale 1 (140 pixels at 100 per unit).
constexpr float kRingUnits = 1.4f;

}  // namespace

void HintRing::OnEnable() {
    target = nullptr;
    destination.reset();
    RoomScene* room = RoomScene::Current(engine());
    if (room == nullptr) {
        return;
    }
    for (const auto& item : room->items) {
        if (item) {
            target = item;
            break;
        }
    }
    if (Item* item = target.Get()) {
        float across = kRingUnits;
        if (const auto* box = item->gameObject().GetComponent<engine::BoxCollider2D>()) {
            const engine::Vec2 size = box->bounds().size();
            // A box 2 by 1 gives 2 * 1.15 = 2.3 units and so a scale of 2.3 / 1.4 = 1.64; below
            // about 1.22 units the ring stays at scale 1.
            across = std::max(across, std::max(size.x, size.y) * 1.15f);
        }
        const float scale = across / kRingUnits;
        transform().SetLocalScale({scale, scale});
    }
}

void HintRing::LateUpdate() {
    const Item* item = target.Get();
    if (item == nullptr || item->bTaskCompleted) {
        gameObject().SetActive(false);
        return;
    }
    transform().SetPosition(item->bDrag && destination ? *destination
                                                       : item->transform().position());
}
