/*
 * Registers two builder callbacks with the engine's templates, one for a menu button and one for
 * the dragged copy. Each callback takes a root object and gives it a centred, sized image. The
 * button builder also adds two children, and their order matters: TopMenuItem finds its icon as
 * child 0 and its lock as child 1.
 */
#include "babysitter/items/scenes/top_menu_templates.h"

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/items/top_menu.h"
#include "platform/core/game_object.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

// Keeps a RectTransform the object already has and adds one where it is missing. An Image is added
// on each call, so call it once per object.
engine::Image& Sized(engine::GameObject& object, engine::Vec2 size) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<engine::RectTransform>();
    }
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    return object.AddComponent<engine::Image>();
}

}  // namespace

void RegisterTopMenuTemplates(engine::Engine& engine) {
    engine.templates().Register(kTopMenuButtonTemplate, [](engine::GameObject& root) {
        engine::Engine& engine = root.engine();
        engine::Image& tile = Sized(root, {170.0f, 170.0f});
        tile.sprite = BabySprite(engine, "BabySitter/MenuTile");
        engine::GameObject& icon = engine::CreateUIObject(engine, "Icon", &root.transform());
        Sized(icon, {150.0f, 150.0f}).raycastTarget = false;
        icon.GetComponent<engine::Image>()->preserveAspect = true;
        // Must be created after Icon, because SetLockImage switches off whatever is child 1.
        engine::GameObject& lock = engine::CreateUIObject(engine, "Lock", &root.transform());
        engine::Image& padlock = Sized(lock, {70.0f, 70.0f});
        padlock.sprite = BabySprite(engine, "BabySitter/Lock");
        padlock.raycastTarget = false;
        root.AddComponent<TopMenuItem>();
    });
    engine.templates().Register(kTopMenuCopyTemplate, [](engine::GameObject& root) {
        engine::Image& picture = Sized(root, {200.0f, 200.0f});
        picture.raycastTarget = false;
        picture.preserveAspect = true;
    });
}

}  // namespace BabySitter
