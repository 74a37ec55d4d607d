// Signal and Subscription: a list of listeners called in order, and the token that removes one.
//
// Keep the Subscription as a member of the listener: when it goes, the listener is removed, so a
// signal never calls into a destroyed component. Listeners may subscribe or unsubscribe while
// the signal is being emitted; changes take effect from the next emission.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) {
        other.cancel_ = {};
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::move(other.cancel_);
            other.cancel_ = {};
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }
    void Cancel() {
        if (cancel_) {
            auto cancel = std::move(cancel_);
            cancel_ = {};
            cancel();
        }
    }

  private:
    std::function<void()> cancel_;
};

template <class... Args>
class Signal {
  public:
    Signal() : listeners_(std::make_shared<List>()) {}

    [[nodiscard]] Subscription Connect(std::function<void(Args...)> listener) {
        const auto id = ++nextId_;
        listeners_->push_back({id, std::move(listener)});
        std::weak_ptr<List> weak = listeners_;
        return Subscription([weak, id] {
            if (auto list = weak.lock()) {
                std::erase_if(*list, [id](const Listener& l) { return l.id == id; });
            }
        });
    }
    void Emit(Args... args) const {
        const List snapshot = *listeners_;
        for (const Listener& listener : snapshot) {
            const bool stillConnected =
                std::any_of(listeners_->begin(), listeners_->end(),
                            [&](const Listener& l) { return l.id == listener.id; });
            if (stillConnected) {
                listener.call(args...);
            }
        }
    }
    std::size_t Count() const { return listeners_->size(); }

  private:
    struct Listener {
        unsigned long long id;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Listener>;
    std::shared_ptr<List> listeners_;
    unsigned long long nextId_ = 0;
};

}  // namespace engine
