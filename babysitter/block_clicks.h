// BabySitter::BlockClicks: switches the full-screen blocker "BlockAll" of the scene on and off.
//
// One per baby scene; the one created last is Instance. SetBlockAll changes the blocker at once;
// SetBlockAllDelay cancels an earlier delayed change and makes this one after `seconds`. A scene
// without "BlockAll" blocks nothing (logged once when the component starts).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class CanvasGroup;
}

namespace BabySitter {

class BlockClicks : public engine::Component {
  public:
    static BlockClicks* Instance(engine::Engine& engine);

    void Awake() override;
    void SetBlockAll(bool block);
    void SetBlockAllDelay(float seconds, bool block);
    bool blocking() const;

    std::string TypeName() const override { return "BabySitter.BlockClicks"; }

  private:
    engine::CanvasGroup* Blocker();
    engine::Routine DelayedBlock(float seconds, bool block);

    engine::Ref<engine::CanvasGroup> blocker_;
    engine::RoutineId delayed_{};
};

// Blocks or unblocks through the Instance; nothing happens in a scene without one.
void BlockAll(engine::Engine& engine, bool block);
void BlockAllDelay(engine::Engine& engine, float seconds, bool block);

}  // namespace BabySitter
