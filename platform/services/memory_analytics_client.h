// MemoryAnalyticsClient: the analytics test double.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/analytics_client.h"

namespace engine {

// Test double: keeps every event; the dependency check answers at once, on the calling thread,
// with the status a test sets (available by default).
class MemoryAnalyticsClient final : public AnalyticsClient {
  public:
    void SetDependencyStatus(AnalyticsDependencyStatus status) { status_ = status; }
    void CheckDependencies(AnalyticsStatusCallback callback) override;

    std::vector<AnalyticsEvent> Events() const;
    // Names of the events so far, in order.
    std::vector<std::string> EventNames() const;
    void Clear();

  protected:
    void Record(AnalyticsEvent event) override;

  private:
    AnalyticsDependencyStatus status_ = AnalyticsDependencyStatus::Available;
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
