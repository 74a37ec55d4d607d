// TemplateLibrary: object templates by resource path ("Items/Room3/Cup", "Prefabs/Tools/Duster").
//
// Content registers a builder per path; Engine::Instantiate(path) creates a fresh root object named
// after the last part of the path and lets the builder fill it (children, components, fields).
// The copy wakes only once the builder is done, like a scene.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

using TemplateBuilder = std::function<void(GameObject& root)>;

class TemplateLibrary {
  public:
    // Registers (or replaces) the template at `path`.
    void Register(const std::string& path, TemplateBuilder builder) {
        builders_[path] = std::move(builder);
    }
    bool Has(const std::string& path) const { return builders_.count(path) > 0; }
    // The builder at `path`, or null.
    const TemplateBuilder* Find(const std::string& path) const {
        auto it = builders_.find(path);
        return it == builders_.end() ? nullptr : &it->second;
    }
    // Every registered path that starts with `prefix`, sorted.
    std::vector<std::string> Paths(const std::string& prefix = {}) const {
        std::vector<std::string> paths;
        for (const auto& [path, builder] : builders_) {
            if (path.rfind(prefix, 0) == 0) {
                paths.push_back(path);
            }
        }
        return paths;
    }

  private:
    std::map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
