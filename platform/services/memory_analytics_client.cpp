/*
 * Collects events in a vector behind a mutex. Readers get copies made under the lock, so a test
 * can walk them while other threads go on recording.
 */
#include "platform/services/memory_analytics_client.h"

namespace engine {

void MemoryAnalyticsClient::CheckDependencies(AnalyticsStatusCallback callback) {
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (callback) {
        callback(status_);
    }
}

void MemoryAnalyticsClient::Record(AnalyticsEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<AnalyticsEvent> MemoryAnalyticsClient::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> MemoryAnalyticsClient::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events_) {
        names.push_back(event.name);
    }
    return names;
}

void MemoryAnalyticsClient::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace engine
