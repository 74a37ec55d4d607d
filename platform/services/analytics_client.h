// AnalyticsClient: the service interface for named events with optional parameters.
//
// Events may be logged from any thread (the dependency check answers on another thread and the
// caller may log from that answer). The implementations sit apart: LocalAnalyticsClient
// (local_analytics_client.h) writes them where nothing leaves the device, MemoryAnalyticsClient
// (memory_analytics_client.h) is the test double. The names of the predefined event and
// parameters are the constants below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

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

}  // namespace engine
