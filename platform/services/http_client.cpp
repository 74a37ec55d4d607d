#include "platform/services/http_client.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/core/log.h"

namespace engine {

// ------------------------------------------------------------------------------ pictures

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

// Reads the size from a PNG header (IHDR is always the first chunk).
std::optional<Size> PngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(bytes, 16, 4);
    const std::uint32_t height = BigEndian(bytes, 20, 4);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
std::optional<Size> JpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size() || length < 7) {
                return std::nullopt;
            }
            return Size{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                        static_cast<int>(BigEndian(bytes, at + 5, 2))};
        }
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

PictureResult PictureError(std::string error) {
    return {nullptr, std::move(error)};
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

PictureResult DecodePicture(std::span<const std::uint8_t> bytes, const PictureOptions& options) {
    if (bytes.size() > options.maxBytes) {
        return PictureError("Picture larger than " + std::to_string(options.maxBytes) + " bytes");
    }
    std::optional<Size> size = PngSize(bytes);
    if (!size) {
        size = JpegSize(bytes);
    }
    if (!size) {
        return PictureError("Not a PNG or JPEG picture");
    }
    if (size->width > options.maxWidth || size->height > options.maxHeight) {
        return PictureError("Picture of " + std::to_string(size->width) + "x" +
                            std::to_string(size->height) + " exceeds the limit of " +
                            std::to_string(options.maxWidth) + "x" +
                            std::to_string(options.maxHeight));
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) {
        return PictureError(std::string("Cannot decode picture: ") + IMG_GetError());
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return PictureError(std::string("Cannot convert picture: ") + SDL_GetError());
    }
    // The header may lie about the size; the decoded surface is what counts.
    if (rgba->w > options.maxWidth || rgba->h > options.maxHeight) {
        return PictureError("Decoded picture exceeds the size limit");
    }
    auto picture = std::make_shared<Picture>(rgba->w, rgba->h);
    Rgba8* pixels = picture->Data();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(pixels + static_cast<std::size_t>(y) * rgba->w, row,
                    static_cast<std::size_t>(rgba->w) * sizeof(Rgba8));
    }
    return {std::move(picture), {}};
}

void HttpClient::GetPicture(const std::string& url, const PictureOptions& options,
                            PictureCallback callback) {
    const HttpOptions httpOptions{options.timeoutSeconds, options.maxBytes};
    Get(url, httpOptions, [options, callback = std::move(callback)](const HttpResponse& response) {
        if (!response.ok) {
            callback(PictureError(response.error));
            return;
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(response.body.data());
        callback(DecodePicture({data, response.body.size()}, options));
    });
}

// ------------------------------------------------------------------------------ curl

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

struct CurlHttpClient::Request {
    std::unique_ptr<CURL, EasyCleanup> easy;
    HttpCallback callback;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    std::string statusLine;  // of the last answer (after redirects)
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<Request*>(user);
        const std::size_t bytes = size * count;
        if (request->body.size() + bytes > request->maxBytes) {
            request->tooLarge = true;
            return 0;  // aborts the transfer
        }
        request->body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<Request*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            request->statusLine = Trimmed(line);
        }
        return size * count;
    }

    HttpResponse Finish(CURLcode result) const {
        HttpResponse response;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.code);
        if (result == CURLE_OK && response.code >= 200 && response.code < 300) {
            response.ok = true;
            response.body = body;
            return response;
        }
        response.body = body;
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

CurlHttpClient::CurlHttpClient() {
    InitCurlOnce();
    multi_.reset(curl_multi_init());
}

CurlHttpClient::~CurlHttpClient() {
    auto* multi = static_cast<CURLM*>(multi_.get());
    for (auto& [easy, request] : running_) {
        curl_multi_remove_handle(multi, easy);
    }
    running_.clear();
}

void CurlHttpClient::Get(const std::string& url, const HttpOptions& options,
                         HttpCallback callback) {
    auto refuse = [&](std::string error) {
        refused_.emplace_back(std::move(callback), HttpResponse{false, 0, {}, std::move(error)});
    };
    if (!IsHttpUrl(url)) {
        refuse("Unsupported address (only http and https are allowed)");
        return;
    }
    auto request = std::make_unique<Request>();
    request->easy.reset(curl_easy_init());
    request->callback = std::move(callback);
    request->maxBytes = options.maxBytes;
    CURL* easy = request->easy.get();
    if (!easy || !multi_) {
        callback = std::move(request->callback);
        refuse("HTTP client unavailable");
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    if (options.timeoutSeconds > 0.0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(options.timeoutSeconds * 1000.0)));
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_.get()), easy) != CURLM_OK) {
        callback = std::move(request->callback);
        refuse("HTTP client cannot start the request");
        return;
    }
    running_.emplace(easy, std::move(request));
}

void CurlHttpClient::Poll() {
    // Callbacks may start new requests, so the finished ones are collected before any runs.
    std::vector<std::pair<HttpCallback, HttpResponse>> finished = std::move(refused_);
    refused_.clear();
    auto* multi = static_cast<CURLM*>(multi_.get());
    if (multi && !running_.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto it = running_.find(message->easy_handle);
            if (it == running_.end()) {
                continue;
            }
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            std::unique_ptr<Request> request = std::move(it->second);
            running_.erase(it);
            finished.emplace_back(std::move(request->callback), request->Finish(result));
        }
    }
    for (auto& [callback, response] : finished) {
        if (callback) {
            callback(response);
        }
    }
}

std::size_t CurlHttpClient::InFlight() const {
    return running_.size() + refused_.size();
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
    HttpResponse response =
        it != responses_.end() ? it->second : HttpResponse{false, 0, {}, kHttpErrorCannotConnect};
    if (response.ok && response.body.size() > options.maxBytes) {
        response = {false,
                    response.code,
                    {},
                    "Response larger than " + std::to_string(options.maxBytes) + " bytes"};
    }
    pending_.emplace_back(std::move(callback), std::move(response));
}

void FakeHttpClient::Poll() {
    std::deque<std::pair<HttpCallback, HttpResponse>> ready = std::move(pending_);
    pending_.clear();
    for (auto& [callback, response] : ready) {
        if (callback) {
            callback(response);
        }
    }
}

}  // namespace engine
