/*
 * Joins downloads to picture decoding, and implements the fake client that answers from a table of
 * scripted responses. A picture passes through two stages: its request ends in PollRequests(),
 * then its bytes go to the picture worker, whose results Poll() delivers. The fake queues each
 * answer in Get() and hands it out when polled.
 */
#include "platform/services/http_client.h"

#include <utility>

namespace engine {

// ------------------------------------------------------------------------------ pictures

void HttpClient::GetPicture(const std::string& url, const PictureOptions& options,
                            PictureCallback callback) {
    const HttpOptions httpOptions{options.timeoutSeconds, options.maxBytes};
    // The response callbacks run inside this client's Poll(), so `this` is alive for them.
    Get(url, httpOptions,
        [this, options, callback = std::move(callback)](HttpResponse response) mutable {
            if (!response.ok) {
                callback(PictureResult{nullptr, response.error});
                return;
            }
            pictures_.Decode(std::move(response.body), options, std::move(callback));
        });
}

void HttpClient::Poll() {
    PollRequests();
    pictures_.DeliverFinished();
}

// ------------------------------------------------------------------------------ fake

void FakeHttpClient::SetResponse(const std::string& url, HttpResponse response) {
    responses_[url] = std::move(response);
}

void FakeHttpClient::SetBody(const std::string& url, std::string body) {
    SetResponse(url, HttpResponse{true, 200, std::move(body), {}});
}

void FakeHttpClient::Get(const std::string& url, const HttpOptions& options,
                         HttpCallback callback) {
    requested_.push_back(url);
    const auto it = responses_.find(url);
    // Copied, so the scripted answer stays in place for the next request of the same address.
    HttpResponse response =
        it != responses_.end() ? it->second : HttpResponse{false, 0, {}, kHttpErrorCannotConnect};
    // A body of exactly `maxBytes` still passes; a longer one fails but keeps its status code.
    if (response.ok && response.body.size() > options.maxBytes) {
        response = {false,
                    response.code,
                    {},
                    "Response larger than " + std::to_string(options.maxBytes) + " bytes"};
    }
    pending_.emplace_back(std::move(callback), std::move(response));
}

void FakeHttpClient::PollRequests() {
    // The queue is emptied before any callback runs: a callback may call Get(), which would
    // otherwise grow the deque under this loop. Such a request waits for the next poll.
    std::deque<std::pair<HttpCallback, HttpResponse>> ready = std::move(pending_);
    pending_.clear();
    for (auto& [callback, response] : ready) {
        if (callback) {
            callback(std::move(response));
        }
    }
}

}  // namespace engine
