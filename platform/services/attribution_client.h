// AttributionClient: the service interface that tracks attribution events, each named by a short
// token ("abc123"). Main thread only.
//
// The implementations sit apart: LocalAttributionClient (local_attribution_client.h) writes them
// where nothing leaves the device, MemoryAttributionClient (memory_attribution_client.h) is the
// test double.
#pragma once

#include <string_view>

namespace engine {

class AttributionClient {
  public:
    virtual ~AttributionClient() = default;
    // Records one event; delivery failures are the client's to log, never the caller's.
    virtual void TrackEvent(std::string_view token) = 0;
};

}  // namespace engine
