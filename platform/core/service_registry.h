// ServiceRegistry: the outside services an engine runs with (preferences, HTTP, analytics...),
// looked up by type. The front end provides the real ones, the test fixture the doubles.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/core/log.h"

namespace engine {

class ServiceRegistry {
  public:
    template <class T>
    void Provide(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    // The service of type T, or null if none was provided.
    template <class T>
    T* Find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    bool Has() const {
        return Find<T>() != nullptr;
    }

  private:
    std::map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace engine
