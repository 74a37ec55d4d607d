// CrossServerConnectionController: the client of the cross-promotion server.
//
// Finds the server's base address (`HostUrl`: the text of the host-address file, else the default
// address from the settings), then performs the list and event requests, each answered once
// through its callback with a ServerResponse, on the main thread, from a later frame's HTTP poll.
// Requests go through the engine's HttpClient (polled once per frame by the app's service pump).
// Values from the server and the settings are percent-encoded before they enter a request path.
//
// The first controller created becomes the engine's `Instance` and survives scene loads; a later
// one destroys its own object. A callback whose controller has been destroyed is dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "crossad/cross_ad_settings.h"
#include "crossad/market.h"
#include "crossad/server_response.h"
#include "platform/core/component.h"
#include "platform/services/http_client.h"

namespace CrossAd {

// Fixed words of ServerResponse::Message.
inline constexpr const char* kMessageCannotConnect = "cannot_connect_to_destination_host";

// Time limits of the requests, in seconds.
inline constexpr double kListTimeoutSeconds = 10.0;
// The host-address file, the event requests and the pictures are bounded too, so a server that
// never answers cannot pile up requests every 30 s.
inline constexpr double kHostFileTimeoutSeconds = 10.0;
inline constexpr double kEventTimeoutSeconds = 30.0;
inline constexpr double kPictureTimeoutSeconds = 30.0;
// Largest accepted bodies.
inline constexpr std::size_t kMaxListBytes = 1024 * 1024;
inline constexpr std::size_t kMaxHostFileBytes = 4096;
inline constexpr std::size_t kMaxEventBytes = 64 * 1024;

// Which outcome rules a request uses: a list answer must be JSON, an event answer may be anything.
enum class ResponseRules { List, Event };

class CrossServerConnectionController : public engine::Component {
  public:
    // Request settings; taken from the engine's settings when the controller wakes.
    std::string HostUrl;
    std::string PackageName;
    Market Market_ = Market::Googleplay;

    // The live controller of `engine`, or null.
    static CrossServerConnectionController* Instance(engine::Engine& engine);

    // Downloads the host-address file and sets HostUrl to its text (trimmed), or to the default
    // server address when there is no file address or the download fails; then calls `then`.
    void FindServer(std::function<void()> then);
    // True once FindServer has settled HostUrl.
    bool hostKnown() const { return hostKnown_; }

    // GET HostUrl + "/ads_v2/" + market + "/" + PackageName (10 s).
    void GetAdsJson_v2(ResponseCallback responseCallback);
    // GET HostUrl + "/ads/" + market + "/" + PackageName (10 s).
    void GetAdsJson(ResponseCallback responseCallback);
    // GET HostUrl + "/ads/showevent/" + id + "/" + icon + "/" + PackageName.
    void AdsShowEvent(int id, const std::string& icon, ResponseCallback responseCallback);
    // GET HostUrl + "/ads/clickevent/" + id + "/" + icon + "/" + PackageName.
    void AdsEvent(int id, const std::string& icon, ResponseCallback responseCallback);
    // The address of the picture `icon`: HostUrl + "/storage/images/" + icon (encoded).
    std::string PictureUrl(const std::string& icon) const;

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "CrossAd.CrossServerConnectionController"; }

    // `text` with every byte other than A-Z a-z 0-9 - . _ ~ written as %XX, so that it stays one
    // path segment whatever it holds.
    static std::string EncodePathSegment(std::string_view text);
    // The host-address file's text without the white space around it.
    static std::string TrimmedAddress(std::string_view text);
    // The outcome of a finished HTTP request: a parsed body is a success; anything else fails
    // with the error text, or "cannot_connect_to_destination_host" when no HTTP status came back
    // (a server that closes without a reply among them, so the list is asked for again). A list
    // body that is not JSON fails too.
    static ServerResponse MakeResponse(const engine::HttpResponse& http, ResponseRules rules);

  private:
    void Request(const std::string& url, double timeoutSeconds, ResponseRules rules,
                 ResponseCallback responseCallback);

    CrossAdSettings settings_;
    bool isInstance_ = false;
    bool hostKnown_ = false;
};

}  // namespace CrossAd
