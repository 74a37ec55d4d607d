// WebView: an in-app browser page opened over the game (the cross-promotion web game).
//
// Open() shows an address with display options; the page may send text messages, and the owner
// hears once when the view closes (by Close() or by the player). Callbacks run on the main thread.
// DesktopWebView has no embedded browser: it hands the address to the link opener (same scheme
// rules) and reports closed when asked to close. FakeWebView, the test double, records what was
// opened and lets a test inject page messages and a player's close.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LinkOpener;

struct WebViewOptions {
    bool showTopBar = true;
    std::string title;
    bool backButtonCloses = true;    // the back key closes the view
    bool allowMixedContent = false;  // http content inside an https page
};

using WebViewMessageCallback = std::function<void(const std::string& message)>;
using WebViewClosedCallback = std::function<void()>;

class WebView {
  public:
    virtual ~WebView() = default;

    // Opens `url`; returns false (with a log line) when the address is refused.
    virtual bool Open(std::string_view url, const WebViewOptions& options) = 0;
    // Closes the view if open; the closed callback runs once.
    void Close();
    bool IsOpen() const { return open_; }

    void SetMessageCallback(WebViewMessageCallback callback) { onMessage_ = std::move(callback); }
    void SetClosedCallback(WebViewClosedCallback callback) { onClosed_ = std::move(callback); }

  protected:
    void MarkOpen() { open_ = true; }
    void DeliverMessage(const std::string& message);

  private:
    bool open_ = false;
    WebViewMessageCallback onMessage_;
    WebViewClosedCallback onClosed_;
};

// `links` must outlive the view (both live in the Services aggregate).
class DesktopWebView final : public WebView {
  public:
    explicit DesktopWebView(LinkOpener& links) : links_(links) {}
    bool Open(std::string_view url, const WebViewOptions& options) override;

  private:
    LinkOpener& links_;
};

class FakeWebView final : public WebView {
  public:
    // Accepts every address the link rule allows.
    bool Open(std::string_view url, const WebViewOptions& options) override;
    // A message from the page; ignored while closed.
    void InjectMessage(const std::string& message);

    const std::vector<std::string>& OpenedUrls() const { return opened_; }
    const WebViewOptions& LastOptions() const { return lastOptions_; }

  private:
    std::vector<std::string> opened_;
    WebViewOptions lastOptions_;
};

}  // namespace engine
