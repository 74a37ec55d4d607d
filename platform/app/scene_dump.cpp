/*
 * Walks the live object tree depth first and turns it into nested JSON: each object becomes one
 * value that holds the values of its children. The walk starts at the engine's root objects and
 * changes none of them.
 */
#include "platform/app/scene_dump.h"

#include <nlohmann/json.hpp>

#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace engine {

namespace {

nlohmann::json DumpObject(Engine& engine, const GameObject& object) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        components.push_back(component->TypeName());
    }
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : object.transform().children()) {
        // Leaves out a child that is being destroyed, together with everything below it.
        if (!child->gameObject().destroying()) {
            children.push_back(DumpObject(engine, child->gameObject()));
        }
    }
    const Vec2 position = object.transform().position();
    // Where a script's `tap X Y` reaches the object: the finger's aim, read from the top like a
    // screenshot.
    const Vec2 aim = DesignPointOf(engine, object);
    // Flips the aim from a bottom-left origin to a top-left one: with a design height of 1080, an
    // aim at y 300 is written as 780.
    const float designHeight = engine.GetSystem<Screen>().designSize().y;
    return {
        {"name", object.name()},
        {"path", object.Path()},
        {"active", object.activeSelf()},
        {"activeInHierarchy", object.activeInHierarchy()},
        {"position", {position.x, position.y}},
        {"tapPoint", {aim.x, designHeight - aim.y}},
        {"components", std::move(components)},
        {"children", std::move(children)},
    };
}

}  // namespace

std::string DumpSceneJson(Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* root : engine.RootObjects()) {
        objects.push_back(DumpObject(engine, *root));
    }
    // Here `objects` is moved, so it must not be used afterwards.
    const nlohmann::json dump = {
        {"scene", engine.scenes().ActiveSceneName()},
        {"objects", std::move(objects)},
    };
    return dump.dump(2);
}

}  // namespace engine
