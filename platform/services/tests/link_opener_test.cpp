/*
 * Checks which addresses may be opened and how refusals are reported. A link opener filters each
 * address by its scheme and form before it opens anything, and the desktop web view passes its
 * addresses through such an opener, so both share one set of rules. The recording and fake
 * variants keep what they were given, which lets the tests see the outcome without opening a real
 * page.
 */
#include "platform/services/link_opener.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/services/web_view.h"

namespace engine {
namespace {

TEST(LinkOpener, OpensOnlyWebAndStoreAddresses) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The length 22 is explicit because the text has a zero byte after its first 20 characters;
    // without the length the string would end there and be an allowed address.
    const Case cases[] = {
        {"https://example.org/game", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"market://details?id=com.example.app", true},
        {"bazaar://details?id=com.example.app", true},
        {"myket://details?id=com.example.app", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"intent://scan#Intent;end", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:example.org", false},
        {"com.example.app", false},
        {"; rm -rf ~", false},
        {"$(touch /tmp/x)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nsecond", false},
        {std::string("https://example.org/\0x", 22), false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh opener and log for each case keep an earlier refusal from counting for a later
        // address.
        RecordingLinkOpener opener;
        Log::Capture log;
        EXPECT_EQ(IsAllowedLink(c.url), c.allowed);
        EXPECT_EQ(opener.Open(c.url), c.allowed);
        EXPECT_EQ(opener.Opened().size(), c.allowed ? 1u : 0u);
        EXPECT_EQ(log.Contains("Refusing to open link"), !c.allowed);
    }
}

TEST(LinkOpener, RefusalLogLineIsBoundedAndPrintable) {
    RecordingLinkOpener opener;
    Log::Capture log;
    // An escape byte written raw could change the terminal that shows the log, and the 1000
    // letters must not fill it.
    opener.Open("evil:\x1b[31m" + std::string(1000, 'a'));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_LT(log.Lines()[0].size(), 400u);
    EXPECT_EQ(log.Lines()[0].find('\x1b'), std::string::npos);
}

TEST(WebView, DesktopOpensThroughTheLinkRulesAndReportsCloseOnce) {
    RecordingLinkOpener links;
    DesktopWebView view(links);
    int closed = 0;
    view.SetClosedCallback([&] { ++closed; });
    EXPECT_FALSE(view.Open("javascript:alert(1)", {}));
    EXPECT_FALSE(view.IsOpen());
    // The refused address never opened the view, so this Close has nothing to report.
    view.Close();
    EXPECT_EQ(closed, 0);

    EXPECT_TRUE(view.Open("https://games.example/play", {true, "Game", true, false}));
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://games.example/play"});
    view.Close();
    view.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view.IsOpen());
}

TEST(WebView, FakeDeliversInjectedMessagesWhileOpen) {
    FakeWebView view;
    std::vector<std::string> messages;
    view.SetMessageCallback([&](const std::string& message) { messages.push_back(message); });
    // This message is dropped and not queued, so it does not turn up after Open.
    view.InjectMessage("before open");
    WebViewOptions options;
    options.title = "Play";
    options.allowMixedContent = true;
    ASSERT_TRUE(view.Open("https://games.example", options));
    EXPECT_EQ(view.LastOptions().title, "Play");
    EXPECT_TRUE(view.LastOptions().allowMixedContent);
    view.InjectMessage("score:10");
    view.Close();
    view.InjectMessage("after close");
    EXPECT_EQ(messages, std::vector<std::string>{"score:10"});
    EXPECT_FALSE(view.Open("file:///etc/passwd", {}));
}

}  // namespace
}  // namespace engine
