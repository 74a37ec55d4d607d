/*
 * Packs the garden's own component types and click sound into one TemplateParts record, so shared
 * builders can attach them without naming those types. The record is built on the first call and
 * the same one is returned afterwards.
 */
#include "garden/garden_template.h"

#include "garden/menu.h"
#include "garden/menu_manager.h"
#include "garden/rate.h"
#include "garden/sound_manager.h"

namespace CleaningGarden {

const TemplateParts& GardenTemplateParts() {
    static const TemplateParts parts = [] {
        TemplateParts p;
        p.copy = TemplateCopy::Garden;
        p.addManager = [](engine::GameObject& canvas) { canvas.AddComponent<MenuManager>(); };
        p.addMenu = [](engine::GameObject& popUp) { popUp.AddComponent<Menu>(); };
        p.addRate = [](engine::GameObject& popUp) { popUp.AddComponent<Rate>(); };
        p.playClick = [](engine::Engine& engine) {
            // Without a live SoundManager the click is simply silent.
            if (SoundManager* sounds = SoundManager::Instance(engine)) {
                sounds->Play_ButtonClick();
            }
        };
        return p;
    }();
    return parts;
}

}  // namespace CleaningGarden
