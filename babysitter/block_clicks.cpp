/*
 * Keeps one BlockClicks per engine as the way to the scene's "BlockAll" canvas group, whose
 * `blocksRaycasts` decides whether it catches the touches. Awake registers the component, and the
 * free functions at the end go through that registration. Delayed changes run as a single routine
 * that ends in SetBlockAll.
 */
#include "babysitter/block_clicks.h"

#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"

namespace BabySitter {

namespace {
struct BlockClicksInstance {
    engine::Ref<BlockClicks> instance;
};
}  // namespace

BlockClicks* BlockClicks::Instance(engine::Engine& engine) {
    return PerEngineState<BlockClicksInstance>(engine).instance.Get();
}

void BlockClicks::Awake() {
    PerEngineState<BlockClicksInstance>(engine()).instance = engine::Ref<BlockClicks>(this);
}

engine::CanvasGroup* BlockClicks::Blocker() {
    if (!blocker_) {
        if (engine::GameObject* object = engine().Find("BlockAll")) {
            blocker_ =
                engine::Ref<engine::CanvasGroup>(object->GetComponent<engine::CanvasGroup>());
        }
    }
    return blocker_.Get();
}

// Leaves a pending delayed change running, which still applies its own value when its time comes.
void BlockClicks::SetBlockAll(bool block) {
    if (engine::CanvasGroup* group = Blocker()) {
        group->blocksRaycasts = block;
    }
}

void BlockClicks::SetBlockAllDelay(float seconds, bool block) {
    if (delayed_) {
        StopRoutine(delayed_);
    }
    delayed_ = StartRoutine(DelayedBlock(seconds, block));
}

engine::Routine BlockClicks::DelayedBlock(float seconds, bool block) {
    co_await engine::Wait(seconds);
    // Forgets the routine that is just ending, so that a later SetBlockAllDelay does not try to
    // stop it.
    delayed_ = {};
    SetBlockAll(block);
}

bool BlockClicks::blocking() const {
    return blocker_ && blocker_->blocksRaycasts;
}

void BlockAll(engine::Engine& engine, bool block) {
    if (BlockClicks* blocker = BlockClicks::Instance(engine)) {
        blocker->SetBlockAll(block);
    }
}

void BlockAllDelay(engine::Engine& engine, float seconds, bool block) {
    if (BlockClicks* blocker = BlockClicks::Instance(engine)) {
        blocker->SetBlockAllDelay(seconds, block);
    }
}

}  // namespace BabySitter
