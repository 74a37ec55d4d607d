/*
 * Turns requests for adverts, events and pictures into HTTP GETs on one server and their answers
 * into ServerResponse values. FindServer has to settle HostUrl first, because the address builders
 * read it at the moment they are called and do not wait for it. The list and event calls then go
 * through Request, which sets the limits, and MakeResponse, which judges the answer. Pending
 * answers hold a weak handle to the controller, so one that arrives after its destruction does
 * nothing.
 */
#include "crossad/cross_server_connection_controller.h"

#include "crossad/cross_ad_statics.h"
#include "crossad/unicode_escapes.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

namespace CrossAd {

CrossServerConnectionController* CrossServerConnectionController::Instance(engine::Engine& engine) {
    return StaticsOf(engine).connection.Get();
}

void CrossServerConnectionController::Awake() {
    CrossAdStatics& statics = StaticsOf(engine());
    // A duplicate leaves before isInstance_ is set, so its own OnDestroy cannot clear the handle
    // that belongs to the first controller.
    if (statics.connection && statics.connection.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    statics.connection = this;
    isInstance_ = true;
    engine().DontDestroyOnLoad(gameObject());
    settings_ = CrossAdSettings::From(engine::SettingsOf(engine()));
    PackageName = settings_.packageName;
    Market_ = settings_.market;
}

void CrossServerConnectionController::OnDestroy() {
    if (isInstance_) {
        StaticsOf(engine()).connection.Reset();
    }
}

void CrossServerConnectionController::FindServer(std::function<void()> then) {
    // Both outcomes below end here, so HostUrl and hostKnown_ are set before `then` runs and
    // `then` may send requests at once. If the controller is gone, `then` is not called either.
    auto settle = [self = engine::Ref<CrossServerConnectionController>(this),
                   then](std::string host) {
        if (!self) {
            return;
        }
        self->HostUrl = std::move(host);
        self->hostKnown_ = true;
        if (then) {
            then();
        }
    };
    // Without a file address `then` runs before FindServer returns; with one it runs later, from
    // the HTTP answer. Callers must cope with both.
    if (settings_.hostFileUrl.empty()) {
        settle(settings_.serverUrl);
        return;
    }
    const engine::HttpOptions options{kHostFileTimeoutSeconds, kMaxHostFileBytes};
    engine::HttpOf(engine()).Get(
        settings_.hostFileUrl, options,
        [settle, fallback = settings_.serverUrl](const engine::HttpResponse& response) {
            // The file's text is the address; a line break or spaces around it, as any editor
            // leaves them, would end up inside every request address.
            settle(response.ok ? TrimmedAddress(response.body) : fallback);
        });
}

std::string CrossServerConnectionController::TrimmedAddress(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Text that is empty or all white space gives an empty address; without this return, substr
    // would throw on npos.
    if (first == std::string_view::npos) {
        return {};
    }
    // The +1 keeps the last character: for " ab\n" first is 1 and the last kept index is 2, so the
    // length is 2 and the result "ab".
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

void CrossServerConnectionController::GetAdsJson_v2(ResponseCallback responseCallback) {
    // The market travels as its enum number, so a Googleplay build asks under "/ads_v2/2/";
    // renumbering Market would change the addresses sent.
    Request(HostUrl + "/ads_v2/" + std::to_string(static_cast<int>(Market_)) + "/" +
                EncodePathSegment(PackageName),
            kListTimeoutSeconds, ResponseRules::List, std::move(responseCallback));
}

void CrossServerConnectionController::GetAdsJson(ResponseCallback responseCallback) {
    Request(HostUrl + "/ads/" + std::to_string(static_cast<int>(Market_)) + "/" +
                EncodePathSegment(PackageName),
            kListTimeoutSeconds, ResponseRules::List, std::move(responseCallback));
}

void CrossServerConnectionController::AdsShowEvent(int id, const std::string& icon,
                                                   ResponseCallback responseCallback) {
    Request(HostUrl + "/ads/showevent/" + std::to_string(id) + "/" + EncodePathSegment(icon) + "/" +
                EncodePathSegment(PackageName),
            kEventTimeoutSeconds, ResponseRules::Event, std::move(responseCallback));
}

void CrossServerConnectionController::AdsEvent(int id, const std::string& icon,
                                               ResponseCallback responseCallback) {
    Request(HostUrl + "/ads/clickevent/" + std::to_string(id) + "/" + EncodePathSegment(icon) +
                "/" + EncodePathSegment(PackageName),
            kEventTimeoutSeconds, ResponseRules::Event, std::move(responseCallback));
}

std::string CrossServerConnectionController::PictureUrl(const std::string& icon) const {
    return HostUrl + "/storage/images/" + EncodePathSegment(icon);
}

void CrossServerConnectionController::Request(const std::string& url, double timeoutSeconds,
                                              ResponseRules rules,
                                              ResponseCallback responseCallback) {
    const engine::HttpOptions options{
        timeoutSeconds, rules == ResponseRules::List ? kMaxListBytes : kMaxEventBytes};
    engine::HttpOf(engine()).Get(
        url, options,
        [self = engine::Ref<CrossServerConnectionController>(this), rules,
         callback = std::move(responseCallback)](const engine::HttpResponse& http) {
            // The request is sent even with an empty callback, so an event can be reported without
            // anyone waiting for the answer.
            if (!self || !callback) {
                return;
            }
            callback(MakeResponse(http, rules));
        });
}

ServerResponse CrossServerConnectionController::MakeResponse(const engine::HttpResponse& http,
                                                             ResponseRules rules) {
    ServerResponse response;
    if (http.ok) {
        std::string parseError;
        // Escapes are decoded before parsing, so the parser and its error text see the decoded
        // body.
        response.DataJson = engine::ParseJson(DecodeUnicodeEscapes(http.body), &parseError);
        // An event succeeds even when its body is not JSON, so DataJson can be empty on a
        // successful event; a successful list always has it.
        if (response.DataJson || rules == ResponseRules::Event) {
            response.Success = true;
            return response;
        }
        response.Message = "malformed answer: " + parseError;
        return response;
    }
    // Code 0 means no HTTP status came back, and callers can recognise that case by the fixed
    // text; otherwise the client's own error text is passed on.
    response.Message = http.code == 0 ? std::string(kMessageCannotConnect) : http.error;
    return response;
}

std::string CrossServerConnectionController::EncodePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // "." and ".." are path steps, not names: written encoded they cannot climb out of a folder.
    const bool onlyDots = !text.empty() && text.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The unsigned cast keeps bytes from 0x80 up non-negative, as the shift and the index into
        // kHex need.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' ||
                                (byte == '.' && !onlyDots) || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            // The high four bits come first: "/" is 0x2F, so "a/b" becomes "a%2Fb", while ".."
            // becomes "%2E%2E" and "a.png" stays as it is.
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace CrossAd
