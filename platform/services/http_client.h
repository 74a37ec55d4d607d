// HttpClient: GET requests and picture downloads for the games' outside services.
//
// Requests run without blocking; the owner calls Poll() once per frame on the main thread, and
// every callback runs inside Poll(), on that thread, exactly once per request (also for a request
// refused at once, such as an address that is not http or https). Several requests may be in
// flight. Destroying the client drops the requests still running without calling them back.
// Pictures are decoded on the client's picture worker, never on the thread that polls: a
// downloaded picture's callback runs in a later Poll() than its download's end.
//
// CurlHttpClient is the real client (libcurl's multi interface on a network thread of its own,
// so that no transfer, however large or slow, costs the polling thread more than the hand-off;
// TLS verified, at most 5 redirects, http and https only). FakeHttpClient is the test double: a
// test scripts the answer for each address and the fake hands it out on the next Poll().
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/picture_worker.h"

namespace engine {

// The error texts that callers compare against.
inline constexpr const char* kHttpErrorCannotConnect = "Cannot connect to destination host";
inline constexpr const char* kHttpErrorTimeout = "Request timeout";
inline constexpr const char* kHttpErrorNoData = "Received no data in response";

struct HttpOptions {
    double timeoutSeconds = 0.0;             // whole request; 0 = no limit
    std::size_t maxBytes = 8 * 1024 * 1024;  // longer bodies fail
};

struct HttpResponse {
    bool ok = false;    // a 2xx answer arrived in full
    long code = 0;      // HTTP status; 0 when no answer came
    std::string body;   // the body bytes (also for error statuses)
    std::string error;  // empty when ok; else a fixed text above or the status line
};

// Takes the response by value: a caller that keeps the body can move it out instead of copying.
using HttpCallback = std::function<void(HttpResponse)>;

class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // Starts a GET of `url`; `callback` gets the response from a later Poll().
    virtual void Get(const std::string& url, const HttpOptions& options, HttpCallback callback) = 0;
    // Downloads a PNG or JPEG picture and decodes it off the polling thread (DecodePicture's
    // limits); failures come back as the result's error.
    void GetPicture(const std::string& url, const PictureOptions& options,
                    PictureCallback callback);
    // Advances the requests and runs the callbacks of those that ended, and of the pictures
    // decoded since the last Poll().
    void Poll();
    // Number of requests and pictures whose callback has not run yet.
    std::size_t InFlight() const { return RequestsInFlight() + pictures_.Pending(); }

  protected:
    virtual void PollRequests() = 0;
    virtual std::size_t RequestsInFlight() const = 0;

  private:
    PictureWorker pictures_;
};

class CurlHttpClient final : public HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const std::string& url, const HttpOptions& options, HttpCallback callback) override;

  protected:
    void PollRequests() override;
    std::size_t RequestsInFlight() const override;

  private:
    struct Request;
    struct Start;
    struct Done {
        std::uint64_t id = 0;
        HttpResponse response;
    };
    struct MultiCleanup {
        void operator()(void* multi) const;
    };

    // The network thread: starts the queued transfers, moves the bytes and hands over the
    // finished responses, waiting on the sockets (or a wake-up) in between.
    void RunTransfers();
    std::unique_ptr<Request> StartTransfer(void* multi, const Start& start);

    std::unique_ptr<void, MultiCleanup> multi_;
    // Polling thread only.
    std::map<std::uint64_t, HttpCallback> callbacks_;
    std::vector<std::pair<HttpCallback, HttpResponse>> refused_;
    std::uint64_t nextId_ = 1;
    // Shared with the network thread.
    std::mutex mutex_;
    std::vector<Start> starts_;
    std::vector<Done> finished_;
    bool stopping_ = false;
    std::thread network_;
};

class FakeHttpClient final : public HttpClient {
  public:
    // The answer for `url` from now on (every request of it gets a copy).
    void SetResponse(const std::string& url, HttpResponse response);
    // A 200 answer with `body`.
    void SetBody(const std::string& url, std::string body);
    // Addresses without a scripted answer get "Cannot connect to destination host".
    void Get(const std::string& url, const HttpOptions& options, HttpCallback callback) override;

    // Every address requested so far, in order.
    const std::vector<std::string>& RequestedUrls() const { return requested_; }

  protected:
    void PollRequests() override;
    std::size_t RequestsInFlight() const override { return pending_.size(); }

  private:
    std::map<std::string, HttpResponse> responses_;
    std::deque<std::pair<HttpCallback, HttpResponse>> pending_;
    std::vector<std::string> requested_;
};

}  // namespace engine
