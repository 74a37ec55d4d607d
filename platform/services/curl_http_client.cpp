/*
 * Fetches http and https addresses with libcurl on one background thread and hands the answers
 * back on the thread that polls. Get files the callback under a new id and queues the start;
 * RunTransfers drives the transfers and queues the finished responses; PollRequests matches them
 * to callbacks by id and runs those. The mutex guards just the two queues and the stop flag,
 * whereas the callbacks and refused requests are unguarded, so Get, PollRequests and
 * RequestsInFlight must share one thread. Callbacks do not run unless PollRequests is called.
 */
#include "platform/services/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;

bool IsHttpUrl(const std::string& url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

// Several clients may be built in one process, but libcurl's global set-up must not run
// concurrently, hence the process-wide flag.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

// State of one transfer, used by the network thread. libcurl holds raw pointers to this object and
// its error buffer, so it must stay at one address until its handle is removed; that is why it
// lives behind a unique_ptr.
struct CurlHttpClient::Request {
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::uint64_t id = 0;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    std::string statusLine;  // of the last answer (after redirects)
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<Request*>(user);
        const std::size_t bytes = size * count;
        // The limit is inclusive: with maxBytes 1000 and 900 stored, a chunk of 100 is kept and
        // one of 101 ends the transfer. The flag lets ErrorText tell this abort from other write
        // errors.
        if (request->body.size() + bytes > request->maxBytes) {
            request->tooLarge = true;
            return 0;  // aborts the transfer
        }
        if (request->body.empty()) {
            // Room for the announced length (within the limit) at once, not by doubling.
            curl_off_t announced = -1;
            curl_easy_getinfo(request->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (announced > 0) {
                request->body.reserve(
                    std::min(static_cast<std::size_t>(announced), request->maxBytes));
            }
        }
        request->body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<Request*>(user);
        const std::string_view line(data, size * count);
        // Each answer in a redirect chain starts with its own status line, so a later one
        // overwrites the earlier: after a 301 and then a 404, the 404 line remains.
        if (line.starts_with("HTTP/")) {
            request->statusLine = Trimmed(line);
        }
        return size * count;
    }

    // Moves the body out, so call it once per request. Code and body are filled in on failure too,
    // so a caller can read the page sent with a 404; ok needs both a clean transfer and a 2xx
    // code.
    HttpResponse Finish(CURLcode result) {
        HttpResponse response;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.code);
        response.body = std::move(body);
        if (result == CURLE_OK && response.code >= 200 && response.code < 300) {
            response.ok = true;
            return response;
        }
        if (result == CURLE_OK) {
            response.error =
                statusLine.empty() ? "HTTP " + std::to_string(response.code) : statusLine;
            return response;
        }
        response.error = ErrorText(result);
        return response;
    }

    std::string ErrorText(CURLcode result) const {
        switch (result) {
            case CURLE_COULDNT_CONNECT:
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
                return kHttpErrorCannotConnect;
            case CURLE_OPERATION_TIMEDOUT:
                return kHttpErrorTimeout;
            case CURLE_GOT_NOTHING:
                return kHttpErrorNoData;
            case CURLE_RECV_ERROR:
                // A reset before any byte of an answer is a server that closed without replying.
                if (statusLine.empty()) {
                    return kHttpErrorNoData;
                }
                break;
            case CURLE_WRITE_ERROR:
            case CURLE_FILESIZE_EXCEEDED:
                // The announced length can exceed the limit before OnBody sees a byte, so that
                // result counts even with the flag unset.
                if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                    return "Response larger than " + std::to_string(maxBytes) + " bytes";
                }
                break;
            default:
                break;
        }
        return errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(result);
    }
};

void CurlHttpClient::MultiCleanup::operator()(void* multi) const {
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

// Holds copies, because the network thread reads them after Get has returned and its reference
// arguments may be gone.
struct CurlHttpClient::Start {
    std::uint64_t id = 0;
    std::string url;
    HttpOptions options;
};

CurlHttpClient::CurlHttpClient() {
    InitCurlOnce();
    multi_.reset(curl_multi_init());
}

CurlHttpClient::~CurlHttpClient() {
    {
        // The lock is released before the join, since the thread needs it to see the flag.
        // Transfers still running are dropped and their callbacks do not run.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (network_.joinable()) {
        curl_multi_wakeup(static_cast<CURLM*>(multi_.get()));
        network_.join();
    }
}

void CurlHttpClient::Get(const std::string& url, const HttpOptions& options,
                         HttpCallback callback) {
    if (!IsHttpUrl(url)) {
        // Refusals wait here for the next PollRequests, so a callback does not run inside Get.
        refused_.emplace_back(std::move(callback),
                              HttpResponse{false,
                                           0,
                                           {},
                                           "Unsupported address (only http and "
                                           "https are allowed)"});
        return;
    }
    if (!multi_) {
        refused_.emplace_back(std::move(callback),
                              HttpResponse{false, 0, {}, "HTTP client unavailable"});
        return;
    }
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    {
        std::lock_guard lock(mutex_);
        starts_.push_back({id, url, options});
    }
    if (!network_.joinable()) {
        network_ = std::thread([this] { RunTransfers(); });
    }
    // A wake-up sent while the thread is not yet waiting makes its next curl_multi_poll return at
    // once, so a start queued in between is not delayed.
    curl_multi_wakeup(static_cast<CURLM*>(multi_.get()));
}

void CurlHttpClient::RunTransfers() {
    auto* multi = static_cast<CURLM*>(multi_.get());
    std::map<CURL*, std::unique_ptr<Request>> running;
    std::vector<Done> done;
    while (true) {
        std::vector<Start> starts;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                break;
            }
            starts.swap(starts_);
            // Results from the previous round are published under the same lock that collects new
            // starts.
            for (Done& finished : done) {
                finished_.push_back(std::move(finished));
            }
            done.clear();
        }
        for (Start& start : starts) {
            std::unique_ptr<Request> request = StartTransfer(multi, start);
            if (request) {
                CURL* easy = request->easy.get();
                running.emplace(easy, std::move(request));
            } else {
                done.push_back({start.id, {false, 0, {}, "HTTP client cannot start the request"}});
            }
        }
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto it = running.find(message->easy_handle);
            if (it == running.end()) {
                continue;
            }
            // Copied first, because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            done.push_back({it->second->id, it->second->Finish(result)});
            running.erase(it);
        }
        if (!done.empty()) {
            continue;  // hand them over before waiting
        }
        // Sleeps until there is socket activity, a libcurl timer, a wake-up or one second passes.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before the map's destruction frees them.
    for (auto& [easy, request] : running) {
        curl_multi_remove_handle(multi, easy);
    }
}

std::unique_ptr<CurlHttpClient::Request> CurlHttpClient::StartTransfer(void* multi,
                                                                       const Start& start) {
    auto request = std::make_unique<Request>();
    request->easy.reset(curl_easy_init());
    request->id = start.id;
    request->maxBytes = start.options.maxBytes;
    CURL* easy = request->easy.get();
    if (!easy) {
        return nullptr;
    }
    curl_easy_setopt(easy, CURLOPT_URL, start.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsHttpUrl sees just the first address; this holds redirect targets to the same schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which is unsafe in a threaded program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(start.options.maxBytes));
    // Zero or less sets no overall time limit. 2.5 becomes 2500 ms; 0.0004 would truncate to 0,
    // which libcurl reads as no limit, so it is raised to 1 ms.
    if (start.options.timeoutSeconds > 0.0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(start.options.timeoutSeconds * 1000.0)));
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi), easy) != CURLM_OK) {
        return nullptr;
    }
    return request;
}

void CurlHttpClient::PollRequests() {
    // Callbacks may start new requests, so the finished ones are collected before any runs.
    std::vector<std::pair<HttpCallback, HttpResponse>> ready = std::move(refused_);
    refused_.clear();
    std::vector<Done> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    for (Done& done : finished) {
        const auto it = callbacks_.find(done.id);
        if (it == callbacks_.end()) {
            continue;
        }
        ready.emplace_back(std::move(it->second), std::move(done.response));
        // Erased before the callbacks run, so RequestsInFlight called from one no longer counts
        // this batch.
        callbacks_.erase(it);
    }
    for (auto& [callback, response] : ready) {
        if (callback) {
            callback(std::move(response));
        }
    }
}

// Counts requests until PollRequests collects them, including finished and refused ones: two
// accepted and one refused give 3.
std::size_t CurlHttpClient::RequestsInFlight() const {
    return callbacks_.size() + refused_.size();
}

}  // namespace engine
