// AnalyticsClient: named events with optional parameters, written where nothing leaves the device.
//
// Events may be logged from any thread (the dependency check answers on another thread and the
// caller may log from that answer). LocalAnalyticsClient appends one JSON line per event to
// "analytics.jsonl" in the data folder; MemoryAnalyticsClient, the test double, keeps them in a
// list. The names of the predefined event and parameters are the constants below.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "platform/services/event_log_file.h"

namespace engine {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

// Predefined event and parameter names.
inline constexpr const char* kAnalyticsEventScreenView = "screen_view";
inline constexpr const char* kAnalyticsParamScreenName = "screen_name";
inline constexpr const char* kAnalyticsParamValue = "value";
inline constexpr const char* kAnalyticsParamSuccess = "success";
inline constexpr const char* kAnalyticsParamItems = "items";
inline constexpr const char* kAnalyticsParamItemVariant = "item_variant";
inline constexpr const char* kAnalyticsParamScore = "score";
inline constexpr const char* kAnalyticsParamEndDate = "end_date";

enum class AnalyticsDependencyStatus { Available, Unavailable };

// "available" or "unavailable", for log lines.
const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool operator==(const AnalyticsEvent&) const = default;
};

using AnalyticsStatusCallback = std::function<void(AnalyticsDependencyStatus)>;

class AnalyticsClient {
  public:
    virtual ~AnalyticsClient() = default;

    // Checks that the client can be used; `callback` answers later, possibly on another thread.
    virtual void CheckDependencies(AnalyticsStatusCallback callback) = 0;

    void LogEvent(std::string_view name) { Record({std::string(name), {}}); }
    void LogEvent(std::string_view name, std::string_view parameter, int value);
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
        Record({std::string(name), std::move(parameters)});
    }

  protected:
    // Stores one event; must be thread-safe. Failures are the implementation's to log.
    virtual void Record(AnalyticsEvent event) = 0;
};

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
