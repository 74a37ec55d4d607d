/*
 * Walks the object tree depth first from the root objects and builds one JSON value, returned as
 * text indented by two spaces. DumpObject handles one object and calls itself for the children.
 */
#include "platform/app/scene_dump.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace engine {

namespace {

nlohmann::json DumpObject(const GameObject& object) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        components.push_back(component->TypeName());
    }
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : object.transform().children()) {
        // Objects already marked for destruction are left out together with everything below them.
        if (!child->gameObject().destroying()) {
            children.push_back(DumpObject(child->gameObject()));
        }
    }
    const Vec2 position = object.transform().position();
    // Each entry is a pair led by a string, so the list becomes a JSON object, while {x, y}
    // becomes an array. nlohmann::json sorts the keys, so the order here does not show in the
    // output.
    return {
        {"name", object.name()},
        {"path", object.Path()},
        {"active", object.activeSelf()},
        {"activeInHierarchy", object.activeInHierarchy()},
        {"position", {position.x, position.y}},
        {"components", std::move(components)},
        {"children", std::move(children)},
    };
}

}  // namespace

std::string DumpSceneJson(const Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* root : engine.RootObjects()) {
        objects.push_back(DumpObject(*root));
    }
    const nlohmann::json dump = {
        {"scene", engine.scenes().ActiveSceneName()},
        {"objects", std::move(objects)},
    };
    return dump.dump(2);
}

}  // namespace engine
