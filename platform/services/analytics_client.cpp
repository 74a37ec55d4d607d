#include "platform/services/analytics_client.h"

namespace engine {

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    return status == AnalyticsDependencyStatus::Available ? "available" : "unavailable";
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameter, int value) {
    Record({std::string(name), {{std::string(parameter), std::int64_t{value}}}});
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameter,
                               std::string_view value) {
    Record({std::string(name), {{std::string(parameter), std::string(value)}}});
}

LocalAnalyticsClient::LocalAnalyticsClient(const std::filesystem::path& dataFolder)
    : file_(dataFolder / kAnalyticsFileName) {}

LocalAnalyticsClient::~LocalAnalyticsClient() {
    std::lock_guard lock(threadsMutex_);
    for (std::thread& check : checks_) {
        check.join();
    }
}

void LocalAnalyticsClient::CheckDependencies(AnalyticsStatusCallback callback) {
    std::lock_guard lock(threadsMutex_);
    checks_.emplace_back([callback = std::move(callback)] {
        if (callback) {
            callback(AnalyticsDependencyStatus::Available);
        }
    });
}

void LocalAnalyticsClient::Record(AnalyticsEvent event) {
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    file_.Append(Json{{"event", std::move(event.name)}, {"params", std::move(params)}});
}

void MemoryAnalyticsClient::CheckDependencies(AnalyticsStatusCallback callback) {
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
