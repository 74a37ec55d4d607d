/*
 * Builds one-parameter events that own copies of their text and hands them to the implementation's
 * Record.
 */
#include "platform/services/analytics_client.h"

namespace engine {

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    return status == AnalyticsDependencyStatus::Available ? "available" : "unavailable";
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameter, int value) {
    // Widened to std::int64_t, the variant's integer alternative, so 5 is stored as an integer,
    // not a double.
    Record({std::string(name), {{std::string(parameter), std::int64_t{value}}}});
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameter,
                               std::string_view value) {
    // The explicit std::string is required, as a string_view does not convert to one implicitly.
    Record({std::string(name), {{std::string(parameter), std::string(value)}}});
}

}  // namespace engine
