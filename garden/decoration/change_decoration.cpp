/*
 * Steps a decoration slot through its pictures and stores the choice. A tap arrives as the
 * "ChangeImage" message, works out the next index from GameManager's stored value and hands it to
 * the indexed overload, which updates the data, the picture and the preferences.
 */
#include "garden/decoration/change_decoration.h"

#include <algorithm>

#include "garden/game_manager.h"
#include "garden/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace CleaningGarden {

int ChangeDecoration::slot() const {
    // Reordering the buttons changes which stored choice each one edits.
    return transform().GetSiblingIndex();
}

void ChangeDecoration::ChangeImage() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->buttonClick2);
    }
    GameManager* manager = GameManager::instance(engine());
    if (manager == nullptr || images.empty()) {
        return;
    }
    const int next = manager->GetDecorationData(slot()) + 1;
    // With three pictures and 2 stored, next is 3, which wraps to 0.
    ChangeImage(next >= static_cast<int>(images.size()) ? 0 : next);
}

void ChangeDecoration::ChangeImage(int index) {
    GameManager* manager = GameManager::instance(engine());
    if (manager == nullptr || images.empty()) {
        return;
    }
    // With three pictures, 7 becomes 2 and -1 becomes 0. The empty check above must come first,
    // since clamp is undefined when the upper bound is below the lower.
    const int shown = std::clamp(index, 0, static_cast<int>(images.size()) - 1);
    manager->FlagDecorated();
    manager->SetDecorationData(slot(), shown);
    if (engine::Image* picture = image.Get()) {
        picture->sprite = images[static_cast<std::size_t>(shown)];
    }
    // Saved last, so the new choice is already in the manager's data.
    manager->SaveDecorationToPrefs();
}

const engine::MessageTable& ChangeDecoration::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // Tapped has a single signature, whereas the address of the overloaded ChangeImage would
        // be ambiguous here.
        t.On("ChangeImage", &ChangeDecoration::Tapped);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
