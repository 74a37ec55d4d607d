// FetchHttpClient: the HttpClient of the browser build, on the page's fetch.
//
// The browser runs each request and calls back between frames; the answers wait until the next
// Poll(), so callers see the same order of events as with the desktop client: every callback
// runs inside Poll(), exactly once per request. Only http and https addresses are fetched
// (anything else is refused at once); the browser follows redirects and checks certificates.
// Destroying the client aborts the requests still running without calling them back.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/services/http_client.h"

struct emscripten_fetch_t;

namespace engine {

class FetchHttpClient final : public HttpClient {
  public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    void Get(const std::string& url, const HttpOptions& options, HttpCallback callback) override;

  protected:
    void PollRequests() override;
    std::size_t RequestsInFlight() const override { return requests_.size() + ended_.size(); }

  private:
    struct Request {
        HttpCallback callback;
        HttpOptions options;
        double startedMs = 0.0;
        emscripten_fetch_t* fetch = nullptr;  // the browser's handle, closed when it ends
    };

    static void OnEnded(emscripten_fetch_t* fetch);
    void End(emscripten_fetch_t* fetch);

    std::map<std::uint64_t, Request> requests_;
    std::vector<std::pair<HttpCallback, HttpResponse>> ended_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
