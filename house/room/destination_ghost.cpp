/*
 * Shows where a carried item belongs by pulsing a picture of it at its destination. Show first
 * clears any earlier ghost, then uses the hint picture that exists for the item or has MakeGhost
 * build one. Update drives the picture's alpha for as long as `ghost_` is set. Hide makes the
 * picture clear again and switches the hint layer off if this ghost had switched it on.
 */
#include "house/room/destination_ghost.h"

#include <cmath>
#include <numbers>

#include "house/room/item.h"
#include "house/room/item_data.h"
#include "house/room/room_scene.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Things that go into a holder have no hint picture of their own: the ghost makes one, as the
// room makes the others (finished look, hint layer, nothing to touch).
engine::GameObject* MakeGhost(Item& item, engine::Transform& layer, const engine::GameObject& end) {
    const std::string room = std::to_string(RoomScene::selectedRoom(item.engine()));
    engine::Transform* anchor = layer.Find("Room" + room + "/" + end.name());
    const std::string look = FinishedLookName(item.gameObject().name());
    // Without an anchor for this destination under the hint layer nothing is created, and Show
    // then ends without a ghost.
    engine::GameObject* copy =
        anchor ? item.engine().Instantiate("Items/Room" + room + "/" + look) : nullptr;
    if (copy == nullptr) {
        return nullptr;
    }
    // Named the way Show looks pictures up, so the next drag of this item finds this copy and does
    // not build another.
    copy->SetName("HLP_" + look);
    copy->transform().SetParent(anchor, false);
    copy->transform().SetLocalPosition({});
    copy->transform().SetLocalScale(item.transform().localScale() * item.endScaleFactor);
    copy->transform().SetLocalRotation(item.endRotation);
    // The copy comes with colliders and may have an Item of its own. Both are disabled, so that it
    // is only a picture.
    for (engine::Collider2D* collider : copy->GetComponentsInChildren<engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    if (auto* copyItem = copy->GetComponent<Item>()) {
        copyItem->SetEnabled(false);
    }
    if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingLayerName = "HINT";
        // Stays clear until Show raises the alpha.
        renderer->color.a = 0.0f;
    }
    return copy;
}

}  // namespace

void DestinationGhost::ShowFor(Item& item) {
    auto* ghost = item.gameObject().GetComponent<DestinationGhost>();
    if (ghost == nullptr) {
        ghost = &item.gameObject().AddComponent<DestinationGhost>();
    }
    ghost->Show(item);
}

void DestinationGhost::HideFor(Item& item) {
    if (auto* ghost = item.gameObject().GetComponent<DestinationGhost>()) {
        ghost->Hide();
    }
}

void DestinationGhost::Show(Item& item) {
    // Undoes an earlier Show before its references are overwritten, so no old picture stays
    // visible and a layer that was switched on is switched off.
    Hide();
    const engine::GameObject* end = item.EndPosition.Get();
    // The layer may be switched off at this point, so the search has to include inactive objects.
    engine::GameObject* layer = engine().FindIncludingInactive("HelpImageBG");
    if (end == nullptr || layer == nullptr) {
        return;
    }
    const std::string path = "Room" + std::to_string(RoomScene::selectedRoom(engine())) + "/" +
                             end->name() + "/HLP_" + FinishedLookName(item.gameObject().name());
    engine::Transform* picture = layer->transform().Find(path);
    engine::GameObject* ghost =
        picture ? &picture->gameObject() : MakeGhost(item, layer->transform(), *end);
    auto* renderer = ghost ? ghost->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Checked before the layer is touched, so a failed lookup leaves the layer as it was.
    if (renderer == nullptr) {
        return;
    }
    // The layer is remembered only if it was off, so Hide leaves alone a layer that something else
    // had already shown.
    if (!layer->activeSelf()) {
        // The hint layer's own background stays clear (the room keeps it at alpha 0).
        layer->SetActive(true);
        layer_ = layer;
    }
    ghost_ = renderer;
    // The wave is 0 at time 0, so the pulse begins at exactly the alpha set on the next line and
    // does not jump.
    seconds_ = 0.0f;
    renderer->color.a = kGhostFaintest;
}

void DestinationGhost::Hide() {
    if (engine::SpriteRenderer* renderer = ghost_.Get()) {
        renderer->color.a = 0.0f;
    }
    ghost_ = nullptr;
    if (engine::GameObject* layer = layer_.Get()) {
        layer->SetActive(false);
    }
    layer_ = nullptr;
}

void DestinationGhost::Update() {
    engine::SpriteRenderer* renderer = ghost_.Get();
    if (renderer == nullptr) {
        return;
    }
    seconds_ += engine().time().deltaTime;
    // Rises from 0 to 1 and back once per period. With a period of 1.1 s the alpha is 0.2 at the
    // start, 0.375 after 0.275 s, 0.55 after 0.55 s and 0.2 again at 1.1 s.
    const float wave =
        0.5f - 0.5f * std::cos(seconds_ * 2.0f * std::numbers::pi_v<float> / kGhostPulseSeconds);
    renderer->color.a = kGhostFaintest + (kGhostStrongest - kGhostFaintest) * wave;
}
