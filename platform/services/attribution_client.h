// AttributionClient: tracks attribution events, each named by a short token ("abc123").
//
// LocalAttributionClient appends {"token":...,"time":...} lines to "attribution.jsonl" in the
// data folder, so nothing leaves the device; MemoryAttributionClient, the test double, keeps the
// tokens in a list. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/event_log_file.h"

namespace engine {

inline constexpr const char* kAttributionFileName = "attribution.jsonl";

class AttributionClient {
  public:
    virtual ~AttributionClient() = default;
    // Records one event; delivery failures are the client's to log, never the caller's.
    virtual void TrackEvent(std::string_view token) = 0;
};

class LocalAttributionClient final : public AttributionClient {
  public:
    explicit LocalAttributionClient(const std::filesystem::path& dataFolder)
        : file_(dataFolder / kAttributionFileName) {}
    void TrackEvent(std::string_view token) override;

  private:
    EventLogFile file_;
};

class MemoryAttributionClient final : public AttributionClient {
  public:
    void TrackEvent(std::string_view token) override { tokens_.emplace_back(token); }
    const std::vector<std::string>& Tokens() const { return tokens_; }

  private:
    std::vector<std::string> tokens_;
};

}  // namespace engine
