// LinkOpener: opens web addresses and store pages outside the application.
//
// Only http, https and the store schemes "market", "bazaar" and "myket" are opened; anything else
// (file, javascript, data, intent, a shell command, an empty text, control characters) is refused
// with a log line, because these addresses come from a server. SdlLinkOpener hands allowed
// addresses to SDL_OpenURL; RecordingLinkOpener, the test double, applies the same rule and keeps
// what it would have opened. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True if `url` may be opened: an allowed scheme followed by "://" and at least one character,
// with no spaces or control characters.
bool IsAllowedLink(std::string_view url);

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // Opens `url`; returns false (with a log line) when it is refused or cannot be opened.
    virtual bool Open(std::string_view url) = 0;
};

class SdlLinkOpener final : public LinkOpener {
  public:
    bool Open(std::string_view url) override;
};

class RecordingLinkOpener final : public LinkOpener {
  public:
    bool Open(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine
