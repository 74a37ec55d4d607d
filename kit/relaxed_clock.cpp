/*
 * Keeps one on/off setting in the preferences and flips it from a message: the tap goes to the
 * parental gate first, and its callback writes the setting and redraws the mark from the stored
 * value.
 */
#include "kit/relaxed_clock.h"

#include "kit/parental_gate.h"
#include "kit/sound_settings.h"
#include "platform/services/service_access.h"

namespace {

constexpr const char* kRelaxedClockKey = "RelaxedClock";

}  // namespace

bool RelaxedClockOn(engine::Engine& engine) {
    return engine::PreferencesOf(engine).GetInt(kRelaxedClockKey, 0) != 0;
}

void SetRelaxedClock(engine::Engine& engine, bool on) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt(kRelaxedClockKey, on ? 1 : 0);
    preferences.Save();
}

void RelaxedClockToggle::RelaxedClockOnOff() {
    AskParentalGate(engine(), [self = engine::Ref<RelaxedClockToggle>(this)] {
        // The Ref is tested because the gate may call back after this component is gone; nothing
        // is flipped then.
        if (!self) {
            return;
        }
        SetRelaxedClock(self->engine(), !RelaxedClockOn(self->engine()));
        self->ShowMark();
    });
}

void RelaxedClockToggle::ShowMark() {
    SetImageEnabled(engine(), "RelaxedClockOn", RelaxedClockOn(engine()));
}

const engine::MessageTable& RelaxedClockToggle::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("RelaxedClockOnOff", &RelaxedClockToggle::RelaxedClockOnOff);
        return t;
    }();
    return table;
}
