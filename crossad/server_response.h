// ServerResponse: the outcome of one cross-promotion server request, handed to its callback.
//
// A plain value; the callback may copy or keep it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/json.h"

namespace CrossAd {

struct ServerResponse {
    bool Success = false;
    std::string Message;                   // empty on success, else an error text or "error"
    std::optional<engine::Json> DataJson;  // the decoded body, when there was one
};

using ResponseCallback = std::function<void(const ServerResponse&)>;

}  // namespace CrossAd
