/*
 * Turns a drop on the bin into one counted piece of trash. The piece comes from the per-engine
 * reference that TrashDrag fills at pick-up, not from the pointer event. Clearing that reference
 * tells the piece's own OnEndDrag that the drop was taken, so it does not put the piece back. The
 * drop therefore has to arrive before OnEndDrag, which clears the same reference.
 */
#include "garden/cleaning/trash_bin_drop.h"

#include "garden/cleaning/trash_drag.h"
#include "garden/game_manager.h"
#include "garden/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

void TrashBinDrop::OnDrop(engine::PointerEvent& /*event*/) {
    engine::Log::Write("OnDropTrashBin");
    engine::Engine& e = engine();
    engine::Ref<engine::GameObject>& carried = TrashDrag::trashBeingDragged(e);
    engine::GameObject* piece = carried.Get();
    const TrashDrag* trash = piece != nullptr ? piece->GetComponent<TrashDrag>() : nullptr;
    if (trash == nullptr || trash->trashType != TrashType::DraggableTrash) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->PlaySound(sounds->trashDropSound);
    }
    if (GameManager* manager = GameManager::instance(e)) {
        manager->RegisterAction(ToolType::Hand);
    }
    const auto* look = piece->GetComponent<engine::SpriteRenderer>();
    // The picture is copied before the piece is hidden. A bin without a child or a piece without a
    // sprite only loses the picture: the piece is still counted and removed.
    if (engine::Transform* falling = transform().GetChild(0); falling != nullptr && look) {
        if (auto* image = falling->gameObject().GetComponent<engine::SpriteRenderer>()) {
            image->sprite = look->sprite;
        }
    }
    piece->SetActive(false);
    carried = nullptr;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("trashDrop");
    }
}

}  // namespace CleaningGarden
