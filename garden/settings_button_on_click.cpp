/*
 * Opens and closes the settings panel by sending its animator a trigger, with the opened flag
 * remembering which one comes next.
 */
#include "garden/settings_button_on_click.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

void SettingsButtonOnClick::OnClick() {
    engine::GameObject* panel = engine().FindIncludingInactive(kSettingsPanelPath);
    engine::Animator* animator =
        panel != nullptr ? panel->GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr) {
        engine::Log::Write(std::string("Garden home: no animated ") + kSettingsPanelPath);
    } else {
        animator->SetTrigger(opened ? "Close" : "Open");
    }
    // Flipped after the trigger is chosen: the first tap sees false and sends "Open", the second
    // sees true and sends "Close".
    opened = !opened;
}

const engine::MessageTable& SettingsButtonOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &SettingsButtonOnClick::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
