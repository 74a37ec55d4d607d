// LocalAttributionClient: appends {"token":...,"time":...} lines to "attribution.jsonl" in the
// data folder, so nothing leaves the device.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/services/attribution_client.h"
#include "platform/services/event_log_file.h"

namespace engine {

inline constexpr const char* kAttributionFileName = "attribution.jsonl";

class LocalAttributionClient final : public AttributionClient {
  public:
    explicit LocalAttributionClient(const std::filesystem::path& dataFolder)
        : file_(dataFolder / kAttributionFileName) {}
    void TrackEvent(std::string_view token) override;

  private:
    EventLogFile file_;
};

}  // namespace engine
