// MemoryAttributionClient: the attribution test double; keeps the tokens in a list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/attribution_client.h"

namespace engine {

class MemoryAttributionClient final : public AttributionClient {
  public:
    void TrackEvent(std::string_view token) override { tokens_.emplace_back(token); }
    const std::vector<std::string>& Tokens() const { return tokens_; }

  private:
    std::vector<std::string> tokens_;
};

}  // namespace engine
