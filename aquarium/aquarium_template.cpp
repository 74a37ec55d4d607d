/*
 * Fills the set of hooks through which the shared template builders add the aquarium's own
 * components and click sound. It is built once, on first use; the hooks capture nothing and work
 * on the object or engine passed in.
 */
#include "aquarium/aquarium_template.h"

#include "aquarium/menu.h"
#include "aquarium/menu_manager.h"
#include "aquarium/rate.h"

namespace Aquarium {

const TemplateParts& AquariumTemplateParts() {
    static const TemplateParts parts = [] {
        TemplateParts p;
        p.copy = TemplateCopy::Aquarium;
        p.addManager = [](engine::GameObject& canvas) { canvas.AddComponent<MenuManager>(); };
        p.addMenu = [](engine::GameObject& popUp) { popUp.AddComponent<Menu>(); };
        p.addRate = [](engine::GameObject& popUp) { popUp.AddComponent<Rate>(); };
        p.playClick = [](engine::Engine& engine) { SendAquariumSound(engine, "Play_ButtonClick"); };
        return p;
    }();
    return parts;
}

}  // namespace Aquarium
