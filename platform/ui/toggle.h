// Toggle: a Selectable that flips `isOn` when clicked and tells onValueChanged; `graphic` (the
// check mark) is shown only while on. Owned by its object.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/ui/action_list.h"
#include "platform/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    Ref<Graphic> graphic;
    ActionList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; listeners hear of a change unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);

    void Awake() override;
    void OnPointerClick(PointerEvent& event) override;
    std::string TypeName() const override { return "Toggle"; }

  private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
