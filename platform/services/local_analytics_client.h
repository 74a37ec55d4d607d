// LocalAnalyticsClient: the analytics service that appends one JSON line per event to
// "analytics.jsonl" in the data folder, so nothing leaves the device.
#pragma once

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/analytics_client.h"
#include "platform/services/event_log_file.h"

namespace engine {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

// Writes events to a file; the dependency check always answers "available" from its own thread,
// which the destructor joins.
class LocalAnalyticsClient final : public AnalyticsClient {
  public:
    explicit LocalAnalyticsClient(const std::filesystem::path& dataFolder);
    ~LocalAnalyticsClient() override;

    void CheckDependencies(AnalyticsStatusCallback callback) override;

  protected:
    void Record(AnalyticsEvent event) override;

  private:
    EventLogFile file_;
    std::mutex threadsMutex_;
    std::vector<std::thread> checks_;
};

}  // namespace engine
