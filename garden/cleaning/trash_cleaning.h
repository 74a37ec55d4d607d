// CleaningGarden::TrashCleaning: a piece of mess that a tool cleans when the dragged tool's
// finger passes over it (the piece's TrashDrag says what kind of mess it is; only the tool of
// that kind does anything, with its sound and motion).
//
// - Leaves, swept dirt, cobwebs and foam fade: each pass takes 0.35 off the piece's opacity (0.2
//   off its highlight's); the pass that empties it counts it and takes it off the lawn, so a
//   piece of full opacity is cleaned by the third pass.
// - A stain is sprayed: its foam ("Foam" + the stain's number) shows at once, the spray holds
//   still for `CleanDirt`'s second, then goes back, the stain goes and is counted.
// - A branch is clipped by its first pass: it plays "clipped" + the level number, is counted, and
//   the clippers pause for half a second so one pass clips one branch; later passes only fade it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace CleaningGarden {

class ToolDrag;

class TrashCleaning : public engine::Component, public engine::PointerHandler {
  public:
    void OnPointerEnter(engine::PointerEvent& event) override;

    // Completes this sprayed stain after `seconds`, holding the spray still meanwhile.
    void CleanDirt(float seconds);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.TrashCleaning"; }

  private:
    void Spray(ToolDrag& tool);
    void Clip(ToolDrag& tool);
    // One pass of `tool`'s motion `trigger`; true when the piece has faded out.
    bool Fade(ToolDrag& tool, const char* trigger);
    void TakeOff();
    engine::Routine FinishSpraying(engine::Ref<ToolDrag> tool, float seconds);

    bool sprayed_ = false;  // the foam is out: the stain is on its way
    bool clipped_ = false;  // counted: later passes only fade the branch
};

// The first run of decimal digits in `text` ("" when there is none).
std::string FirstDigits(const std::string& text);

}  // namespace CleaningGarden
