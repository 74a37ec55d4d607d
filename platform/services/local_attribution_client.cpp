/*
 * Hands each tracked token to the log file as one object.
 */
#include "platform/services/local_attribution_client.h"

namespace engine {

void LocalAttributionClient::TrackEvent(std::string_view token) {
    file_.Append(Json{{"token", std::string(token)}});
}

}  // namespace engine
