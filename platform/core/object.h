// Object and Ref: the base of everything that can be destroyed, and the weak handle to it.
//
// Every GameObject and Component is an Object. A Ref<T> reads as empty once its target has been
// destroyed (destruction happens at the end of the frame in which Destroy was asked for), so
// deferred work (routines, tweens, delayed calls, button actions) holds Refs, never raw pointers.
// Refs are cheap to copy; they never keep their target alive.
#pragma once

#include <memory>

namespace engine {

class Object {
  public:
    Object() : handle_(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *handle_ = nullptr; }

    // The shared cell that Refs read; it holds null once this object is gone.
    const std::shared_ptr<Object*>& Handle() const { return handle_; }

  private:
    std::shared_ptr<Object*> handle_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->Handle() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null if it was never set or has been destroyed.
    T* Get() const {
        if (!handle_ || *handle_ == nullptr) {
            return nullptr;
        }
        return static_cast<T*>(*handle_);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { handle_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    std::shared_ptr<Object*> handle_;
};

}  // namespace engine
