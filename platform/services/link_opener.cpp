/*
 * Both openers pass an address through IsAllowedLink first and end a refusal in Refuse, so the
 * test double turns down what the real one would. Only an accepted address reaches SDL or the
 * recorded list.
 */
#include "platform/services/link_opener.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 5> kAllowedSchemes = {"http", "https", "market", "bazaar",
                                                             "myket"};

// The address as it may appear in a log line: bounded, without control characters.
std::string Printable(std::string_view url) {
    constexpr std::size_t kMaxShown = 200;
    std::string shown;
    for (const char c : url.substr(0, kMaxShown)) {
        // Where char is signed, bytes of 0x80 and up are negative and would count as control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (url.size() > kMaxShown) {
        shown += "...";
    }
    return shown;
}

// Returns false so that Open can log and refuse in one statement.
bool Refuse(std::string_view url) {
    Log::Write("Refusing to open link \"" + Printable(url) +
               "\": only http, https, market, bazaar and myket addresses are opened");
    return false;
}

}  // namespace

bool IsAllowedLink(std::string_view url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    const std::size_t separator = url.find("://");
    if (!clean || separator == std::string_view::npos || separator + 3 >= url.size()) {
        return false;
    }
    std::string scheme(url.substr(0, separator));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) !=
           kAllowedSchemes.end();
}

bool SdlLinkOpener::Open(std::string_view url) {
    if (!IsAllowedLink(url)) {
        return Refuse(url);
    }
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Write("Cannot open link \"" + Printable(url) + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

bool RecordingLinkOpener::Open(std::string_view url) {
    if (!IsAllowedLink(url)) {
        return Refuse(url);
    }
    opened_.emplace_back(url);
    return true;
}

}  // namespace engine
