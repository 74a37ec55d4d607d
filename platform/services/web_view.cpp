#include "platform/services/web_view.h"

#include "platform/core/log.h"
#include "platform/services/link_opener.h"

namespace engine {

void WebView::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    if (onClosed_) {
        onClosed_();
    }
}

void WebView::DeliverMessage(const std::string& message) {
    if (open_ && onMessage_) {
        onMessage_(message);
    }
}

bool DesktopWebView::Open(std::string_view url, const WebViewOptions&) {
    // The system browser has no top bar, title or back key of ours; the options do not apply.
    if (!links_.Open(url)) {
        return false;
    }
    MarkOpen();
    return true;
}

bool FakeWebView::Open(std::string_view url, const WebViewOptions& options) {
    if (!IsAllowedLink(url)) {
        Log::Write("Web view refused an address with a scheme that is not allowed");
        return false;
    }
    opened_.emplace_back(url);
    lastOptions_ = options;
    MarkOpen();
    return true;
}

void FakeWebView::InjectMessage(const std::string& message) {
    DeliverMessage(message);
}

}  // namespace engine
