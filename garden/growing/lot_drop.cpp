/*
 * Takes a tool dropped on a lot and applies its effect after a fixed delay. OnDrop checks the
 * tool, closes canDrop, has PlayAction start the animation and sound, and starts Work. Work then
 * drives the ChangeLotImage on the same object and opens canDrop again, so the flag spans the
 * whole action.
 */
#include "garden/growing/lot_drop.h"

#include "garden/growing/change_lot_image.h"
#include "garden/growing/seed.h"
#include "garden/sound_manager.h"
#include "garden/tool_drag.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

namespace {

// Equal to the 1.0 second length of the action states in LotActionController, so the lot changes
// as the tool's animation ends.
constexpr float kActionSeconds = 1.0f;

}  // namespace

void LotDrop::OnDrop(engine::PointerEvent& /*event*/) {
    ToolDrag* tool = ToolDrag::BeingDragged(engine());
    auto* lot = gameObject().GetComponent<ChangeLotImage>();
    if (tool == nullptr || lot == nullptr || !canDrop || tool->toolType != lot->expectedToolType) {
        return;
    }
    canDrop = false;
    toolDragged = &tool->gameObject();
    PlayAction(*tool);
    if (work_) {
        StopRoutine(work_);
    }
    work_ = StartRoutine(Work());
}

void LotDrop::PlayAction(const ToolDrag& tool) {
    SoundManager* sounds = SoundManager::Instance(engine());
    const struct {
        ToolType tool;
        const char* trigger;
        // A pointer to a member lets the table name a sound without a SoundManager at hand; the
        // seed entry has none and stays silent.
        engine::Ref<engine::AudioSource> SoundManager::*sound;
    } actions[] = {{ToolType::Rake, "rake", &SoundManager::raking},
                   {ToolType::Showel, "shovel", &SoundManager::shoveling},
                   {ToolType::Water, "water", &SoundManager::watering},
                   {ToolType::Fertilizer, "fertilize", &SoundManager::fertilizing},
                   {ToolType::Seeds, "seed", nullptr},
                   {ToolType::ReapingHook, "reap", &SoundManager::reaping}};
    for (const auto& action : actions) {
        if (action.tool != tool.toolType) {
            continue;
        }
        if (engine::Transform* animation = transform().Find("Animation")) {
            if (auto* animator = animation->gameObject().GetComponent<engine::Animator>()) {
                animator->SetTrigger(action.trigger);
            }
        }
        if (sounds != nullptr && action.sound != nullptr) {
            sounds->PlaySound(sounds->*action.sound);
        }
        return;
    }
}

engine::Routine LotDrop::Work() {
    co_await engine::Wait(kActionSeconds);
    // Cleared once the wait is over, so the next OnDrop does not try to stop this routine.
    work_ = {};
    auto* lot = gameObject().GetComponent<ChangeLotImage>();
    engine::GameObject* tool = toolDragged.Get();
    if (lot == nullptr) {
        // Each way out has to set canDrop, or the lot would refuse tools from then on.
        canDrop = true;
        co_return;
    }
    // Saved first because ChangeImage can overwrite it: after raking, the lot already expects
    // water or fertiliser.
    const ToolType worked = lot->expectedToolType;
    // The packet's plant is known before the lot grows, so a plant without growth stages shows
    // the right picture at once.
    if (const Seed* seed = tool != nullptr ? tool->GetComponent<Seed>() : nullptr) {
        lot->fullGrownPlantSprite = seed->GrownPlantSprite;
        lot->fullGrownPlantSeedSprite = seed->PacketPlantSprite();
    }
    lot->ChangeImage();
    if (worked == ToolType::Showel) {
        // ChangeImage shows the rake hint but leaves the expected tool at Showel, so it is moved
        // on here.
        lot->expectedToolType = ToolType::Rake;
    }
    if (worked == ToolType::ReapingHook) {
        lot->CollectPlantProduct();
    }
    canDrop = true;
}

}  // namespace CleaningGarden
