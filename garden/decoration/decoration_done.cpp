/*
 * Runs the end of a decoration garden: OnClick shows the cheer and plays its sound, then schedules
 * Leave by message name, and Leave presses the map button on the child's behalf.
 */
#include "garden/decoration/decoration_done.h"

#include "garden/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

void DecorationDone::OnClick() {
    // The flag is set before anything else happens, so a second tap cannot schedule a second
    // Leave.
    if (cheering_) {
        return;
    }
    cheering_ = true;
    if (engine::GameObject* cheer = celebration.Get()) {
        cheer->SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->particle);
    }
    Invoke("Leave", kCheerSeconds);
}

void DecorationDone::Leave() {
    engine::GameObject* button = toMap.Get();
    // An unset button and an unanswered message both end in the log line.
    if (button == nullptr || !button->SendMessage("OnClick")) {
        engine::Log::Write("Garden decoration: no way back to the map");
    }
}

const engine::MessageTable& DecorationDone::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &DecorationDone::OnClick);
        t.On("Leave", &DecorationDone::Leave);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
