/*
 * Keeps an object's cached hierarchy activity current, hands new components to the engine and
 * delivers named messages to components. SetActive updates the flags of the whole subtree first
 * and only then lets the engine act on the change. Messages go through each component's own table,
 * and BroadcastMessage is built on SendMessage.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, not its ancestors, so parents must be refreshed before
    // children.
    const Transform* parent = transform_.parent();
    activeInHierarchy_ =
        activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) {
        child->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Taken before the refresh so the two states can be compared: switching on a child of an
    // inactive parent gives false and false, and the engine is not called.
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    engine_.NoteStructureChange();
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy_;
    if (wasActive != isActive && !destroying_) {
        engine_.ActivateHierarchy(*this, isActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before the engine hears of it.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_.OnComponentAttached(*this, ref);
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg,
                             SendMessageOptions options) {
    bool answered = false;
    // Index loop: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroying_) {
            continue;
        }
        // Call stands left of || so that an earlier answer does not short-circuit it and skip
        // later components.
        answered = component.Messages().Call(component, name, arg) || answered;
    }
    if (!answered && options == SendMessageOptions::RequireReceiver) {
        Log::Write("SendMessage " + std::string(name) + " has no receiver! (" + name_ + ")");
    }
    return answered;
}

void GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg,
                                  SendMessageOptions options) {
    // Depth first over a copy of each child list: an operation may reparent or create objects.
    auto broadcast = [&](auto& self, GameObject& object) -> bool {
        // Silent per object, so an unanswered broadcast logs once, not once per descendant.
        bool answered = object.SendMessage(name, arg, SendMessageOptions::DontRequireReceiver);
        const std::vector<Transform*> children = object.transform_.children();
        for (Transform* child : children) {
            answered = self(self, child->gameObject()) || answered;
        }
        return answered;
    };
    if (!broadcast(broadcast, *this) && options == SendMessageOptions::RequireReceiver) {
        Log::Write("BroadcastMessage " + std::string(name) + " has no receiver! (" + name_ + ")");
    }
}

}  // namespace engine
