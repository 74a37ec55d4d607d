// ActionList: the listeners of a widget event (a button's onClick, a toggle's onValueChanged).
//
// A listener is a function, or a named message bound to an object (delivered with SendMessage,
// with an optional fixed argument, and skipped once the object is gone). Listeners run in the
// order they were added; listeners added or removed while the list runs take effect next time.
// The list is a plain value owned by its widget.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/message.h"
#include "platform/core/object.h"

namespace engine {

template <class... Args>
class ActionList {
  public:
    // Adds a function listener.
    void AddListener(std::function<void(Args...)> listener) {
        entries_.push_back({std::move(listener), {}, {}, {}});
    }
    // Adds a named message to `target` (the event's own arguments are not passed; `arg` is).
    void AddListener(Ref<GameObject> target, std::string message, MessageArg arg = {}) {
        entries_.push_back({{}, std::move(target), std::move(message), std::move(arg)});
    }
    void RemoveAllListeners() { entries_.clear(); }
    std::size_t listenerCount() const { return entries_.size(); }

    // Runs every listener. A bound object that is gone is skipped; a message nobody answers is
    // logged by SendMessage.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (entry.call) {
                entry.call(args...);
            } else if (GameObject* target = entry.target.Get()) {
                target->SendMessage(entry.message, entry.arg);
            }
        }
    }

  private:
    struct Entry {
        std::function<void(Args...)> call;
        Ref<GameObject> target;
        std::string message;
        MessageArg arg;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
