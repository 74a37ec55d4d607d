/*
 * Supplies the game's answers to the shared menu template: its copy, the components to attach and
 * the click sound. The set is built on the first call; its lambdas capture nothing and take their
 * engine or object as an argument.
 */
#include "babysitter/babysitter_template.h"

#include "babysitter/menu.h"
#include "babysitter/menu_manager.h"
#include "babysitter/rate.h"

namespace BabySitter {

const TemplateParts& BabySitterTemplateParts() {
    static const TemplateParts parts = [] {
        TemplateParts p;
        p.copy = TemplateCopy::BabySitter;
        p.addManager = [](engine::GameObject& canvas) { canvas.AddComponent<MenuManager>(); };
        p.addMenu = [](engine::GameObject& popUp) { popUp.AddComponent<Menu>(); };
        p.addRate = [](engine::GameObject& popUp) { popUp.AddComponent<Rate>(); };
        p.playClick = [](engine::Engine& engine) { SendBabySound(engine, "Play_ButtonClick"); };
        return p;
    }();
    return parts;
}

}  // namespace BabySitter
