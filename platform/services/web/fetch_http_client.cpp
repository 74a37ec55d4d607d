/*
 * Runs GET requests on the browser's fetch and holds each answer until PollRequests hands it to
 * its callback. Get files a request in requests_ under a new id; when the fetch ends, OnEnded
 * finds the client through userData and End moves the callback and its answer to ended_. A refused
 * address goes straight to ended_, so it too is answered from PollRequests and not from inside
 * Get.
 */
#include "platform/services/web/fetch_http_client.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

bool IsHttpUrl(const std::string& url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

HttpResponse ResponseOf(const emscripten_fetch_t& fetch, const HttpOptions& options) {
    HttpResponse response;
    response.code = fetch.status;
    if (fetch.status == 0) {
        response.error = kHttpErrorCannotConnect;
        return response;
    }
    // Tested before the copy and before the status, so an oversized 404 reports its size and
    // carries no body.
    if (fetch.numBytes > options.maxBytes) {
        response.error = "Response larger than " + std::to_string(options.maxBytes) + " bytes";
        return response;
    }
    response.body.assign(fetch.data, static_cast<std::size_t>(fetch.numBytes));
    // The body is already filled in here, so a caller can still read the page sent with a 404.
    if (fetch.status < 200 || fetch.status >= 300) {
        response.error = std::to_string(fetch.status) + " " + fetch.statusText;
        return response;
    }
    if (response.body.empty()) {
        response.error = kHttpErrorNoData;
        return response;
    }
    response.ok = true;
    return response;
}

}  // namespace

FetchHttpClient::~FetchHttpClient() {
    // Closing a running fetch aborts it without calling back, so no callback finds this gone.
    for (auto& [id, request] : requests_) {
        emscripten_fetch_close(request.fetch);
    }
}

void FetchHttpClient::Get(const std::string& url, const HttpOptions& options,
                          HttpCallback callback) {
    if (!IsHttpUrl(url)) {
        ended_.emplace_back(
            std::move(callback),
            HttpResponse{false, 0, {}, "Unsupported address (only http and https are allowed)"});
        return;
    }
    const std::uint64_t id = nextId_++;
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Seconds to milliseconds: 1.5 becomes 1500.
    attributes.timeoutMSecs = static_cast<unsigned>(options.timeoutSeconds * 1000.0);
    attributes.onsuccess = &FetchHttpClient::OnEnded;
    attributes.onerror = &FetchHttpClient::OnEnded;
    attributes.userData = this;
    Request& request = requests_[id];
    request.callback = std::move(callback);
    request.options = options;
    request.startedMs = emscripten_get_now();
    request.fetch = emscripten_fetch(&attributes, url.c_str());
}

void FetchHttpClient::OnEnded(emscripten_fetch_t* fetch) {
    static_cast<FetchHttpClient*>(fetch->userData)->End(fetch);
}

void FetchHttpClient::End(emscripten_fetch_t* fetch) {
    // The browser hands back only its handle while the map is keyed by id, hence the search by
    // value.
    const auto it = std::find_if(requests_.begin(), requests_.end(), [fetch](const auto& entry) {
        return entry.second.fetch == fetch;
    });
    if (it != requests_.end()) {
        const Request& request = it->second;
        HttpResponse response = ResponseOf(*fetch, request.options);
        // The browser reports a refused connection and our own time-out alike: a request that
        // ran for its whole time timed out.
        const double ranSeconds = (emscripten_get_now() - request.startedMs) / 1000.0;
        // With a limit of 10 s, status 0 after 10.1 s is a time-out; after 0.2 s it stays a failed
        // connection.
        if (fetch->status == 0 && request.options.timeoutSeconds > 0.0 &&
            ranSeconds >= request.options.timeoutSeconds) {
            response.error = kHttpErrorTimeout;
        }
        ended_.emplace_back(std::move(it->second.callback), std::move(response));
        requests_.erase(it);
    }
    // Closing frees the fetch and its data, so it comes after ResponseOf has copied the body.
    emscripten_fetch_close(fetch);
}

void FetchHttpClient::PollRequests() {
    // Callbacks may call Get, which can append to ended_; looping over a local list keeps the
    // iteration valid and leaves such new answers for the next poll.
    std::vector<std::pair<HttpCallback, HttpResponse>> ended = std::move(ended_);
    ended_.clear();
    for (auto& [callback, response] : ended) {
        if (callback) {
            callback(std::move(response));
        }
    }
}

}  // namespace engine
