// GameObject: a named thing in a scene, with a Transform and components.
//
// Objects are created by the Engine (Engine::CreateObject, Instantiate, scene builders) and owned
// by it; they are destroyed with Engine::Destroy at the end of the frame. Activation follows the
// hierarchy: an object is active in the hierarchy when it and all its parents are active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/message.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    Scene* scene() const { return scene_; }
    // The path of names from the scene root ("Canvas/Panel/Button").
    std::string Path() const;

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and reparenting, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates this object; OnEnable/OnDisable run for every object whose
    // activity in the hierarchy changes. Deactivation stops the routines of their components.
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // True once Destroy has been asked for this object or an ancestor.
    bool destroying() const { return destroying_; }

    // Adds a component; it wakes at once on an active object (or when the scene/template that is
    // being built is complete).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->destroying_) {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
                found.push_back(match);
            }
        }
        return found;
    }
    // The first T on this object or a descendant (depth first); inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // The first T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (auto* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls operation `name` on every component of this object that answers to it. Returns true if
    // any did; with RequireReceiver a message nobody answers is logged.
    bool SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    bool SendMessage(std::string_view name, SendMessageOptions options) {
        return SendMessage(name, {}, options);
    }
    // SendMessage to this object and every descendant.
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  private:
    // Recomputes activeInHierarchy_ for this object and its descendants.
    void RefreshActiveInHierarchy();

    friend class Engine;
    friend class Component;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    Engine& engine_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool awakened_ = false;  // its components have been woken (or it was live when they were added)
    bool destroying_ = false;
    bool surviving_ = false;  // marked to survive scene loads
    std::uint64_t creationOrder_ = 0;
};

}  // namespace engine
