/*
 * Turns each analytics event into a JSON object for the event log file, and answers dependency
 * checks from short-lived threads.
 */
#include "platform/services/local_analytics_client.h"

#include "platform/core/threading.h"

namespace engine {

LocalAnalyticsClient::LocalAnalyticsClient(const std::filesystem::path& dataFolder)
    : file_(dataFolder / kAnalyticsFileName) {}

// Destroying a thread that is still joinable ends the program, so each one is joined first.
LocalAnalyticsClient::~LocalAnalyticsClient() {
    std::lock_guard lock(threadsMutex_);
    for (std::thread& check : checks_) {
        check.join();
    }
}

void LocalAnalyticsClient::CheckDependencies(AnalyticsStatusCallback callback) {
    // Without threads the callback runs here, before this call returns.
    if (!ThreadsAvailable()) {
        if (callback) {
            callback(AnalyticsDependencyStatus::Available);
        }
        return;
    }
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
        // Each value keeps its own JSON type; a repeated parameter name overwrites the earlier
        // value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    file_.Append(Json{{"event", std::move(event.name)}, {"params", std::move(params)}});
}

}  // namespace engine
