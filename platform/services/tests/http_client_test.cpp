#include "platform/services/http_client.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/services/tests/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Encodes a `width` x `height` picture (red top-left pixel, the rest blue) as PNG or JPEG bytes.
std::string EncodePicture(int width, int height, bool jpeg = false) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    testing::TempFolder folder;
    const auto file = folder / "picture";
    // JPEG is lossy, so a decoded JPEG need not give these exact colours back; only the PNG is
    // suited to exact pixel checks.
    jpeg ? IMG_SaveJPG(surface, file.c_str(), 90) : IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A real HTTP server on 127.0.0.1 with the answers the tests need.
class TestServer {
  public:
    TestServer() {
        server_.Get("/hello",
                    [](const auto&, auto& res) { res.set_content("hello body", "text/plain"); });
        server_.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // Takes up to 300 x 10 ms = 3 s, far beyond the short timeout used against it. Looking at
        // stopping_ every 10 ms keeps the destructor from waiting out the full time.
        server_.Get("/slow", [this](const auto&, auto& res) {
            for (int i = 0; i < 300 && !stopping_; ++i) {
                std::this_thread::sleep_for(10ms);
            }
            res.set_content("late", "text/plain");
        });
        server_.Get("/redirect", [](const auto&, auto& res) { res.set_redirect("/hello"); });
        server_.Get("/loop", [](const auto&, auto& res) { res.set_redirect("/loop"); });
        server_.Get("/large", [](const auto&, auto& res) {
            res.set_content(std::string(100000, 'x'), "text/plain");
        });
        server_.Get("/picture.png", [](const auto&, auto& res) {
            res.set_content(EncodePicture(8, 4), "image/png");
        });
        server_.Get("/picture.jpg", [](const auto&, auto& res) {
            res.set_content(EncodePicture(16, 16, true), "image/jpeg");
        });
        server_.Get("/big.png", [](const auto&, auto& res) {
            res.set_content(EncodePicture(64, 64), "image/png");
        });
        server_.Get("/text.png",
                    [](const auto&, auto& res) { res.set_content("not a picture", "image/png"); });
        // Answers only once three requests are waiting at the same time.
        server_.Get("/gather", [this](const httplib::Request& req, auto& res) {
            std::unique_lock lock(mutex_);
            ++gathered_;
            gatherChanged_.notify_all();
            // wait_for releases the mutex while it waits, which lets the other handlers in to
            // raise the count. After 5 s it gives up, so a client that sends requests one by one
            // gets a wrong body instead of hanging the test.
            const bool all = gatherChanged_.wait_for(lock, 5s, [&] { return gathered_ >= 3; });
            res.set_content(all ? req.get_param_value("n") : "alone", "text/plain");
        });
        // Binding to a free port here, before the thread starts, means port_ is known and no fixed
        // port can clash with another program.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Wait for the listening loop, so that both the first request and the destructor's stop()
        // meet a running server.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~TestServer() {
        // The flag goes first so that a /slow handler leaves its loop; then stop() ends the
        // listening call, and only then can the join return.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the test thread sets it while a handler thread reads it.
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable gatherChanged_;
    int gathered_ = 0;
};

// Reads the request head from `client` so that closing it sends a clean end of stream.
void DrainRequest(int client) {
    // Closing a TCP socket with received bytes still unread makes the kernel send a reset, and the
    // client would then see another failure than an empty reply.
    std::string head;
    char buffer[512];
    // Searches all the text gathered so far, so an end marker split between two reads is still
    // found.
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        // Zero means the peer closed, a negative value an error; either way no more of the head
        // will come.
        if (got <= 0) {
            return;
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
}

// Accepts connections on 127.0.0.1, reads each request and closes it without a byte of answer.
class ClosingServer {
  public:
    ClosingServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 4);
        // The port was left at 0, which asks the kernel for a free one; getsockname tells which it
        // chose. The socket already listens before the thread starts, so an early connection
        // queues until accept runs.
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (true) {
                const int client = ::accept(socket_, nullptr, nullptr);
                // Either sign ends the loop: accept fails once the socket is shut down, or a
                // connection arrives after stopping_ was set and is closed here.
                if (client < 0 || stopping_) {
                    if (client >= 0) {
                        ::close(client);
                    }
                    return;
                }
                DrainRequest(client);
                ::close(client);
            }
        });
    }
    ~ClosingServer() {
        // The flag is set before the shutdown so that the thread sees it when it wakes. On Linux
        // the shutdown is what wakes a blocked accept; closing the descriptor alone would not, and
        // the join would hang.
        stopping_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    int Port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
int RefusingPort() {
    // Binds to port 0 to get a free number, then closes without ever listening. A connection to
    // that number is refused at once instead of running into a timeout.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Counts the calls of one callback and checks where they run.
struct CallRecord {
    int calls = 0;
    // Starts true and is combined with &=, so a single call on a wrong thread stays recorded. It
    // is also true when no call came, so it has meaning only together with calls.
    bool onMainThread = true;
    HttpResponse response;
    PictureResult picture;
};

class HttpClientTest : public ::testing::Test {
  protected:
    HttpCallback Record(CallRecord& record) {
        // The thread id is taken when the lambda is made, that is, on the thread that starts the
        // request. The record is held by reference and must stay in place until the callback has
        // run, so the tests size their vectors up front and never grow them.
        return [&record, main = std::this_thread::get_id()](const HttpResponse& response) {
            ++record.calls;
            record.onMainThread &= std::this_thread::get_id() == main;
            record.response = response;
        };
    }
    PictureCallback RecordPicture(CallRecord& record) {
        return [&record, main = std::this_thread::get_id()](const PictureResult& result) {
            ++record.calls;
            record.onMainThread &= std::this_thread::get_id() == main;
            record.picture = result;
        };
    }
    // Polls as a frame loop would until nothing is in flight (or 10 s pass), then a bit more
    // to show that no callback runs twice.
    void PollUntilDone() {
        // The deadline turns a request that never finishes into a failed check on calls instead of
        // a hung test.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (client_.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            client_.Poll();
            std::this_thread::sleep_for(2ms);
        }
        for (int i = 0; i < 5; ++i) {
            client_.Poll();
        }
    }

    // Declared before the client and so destroyed after it: the client goes away while the server
    // still runs.
    TestServer server_;
    CurlHttpClient client_;
};

TEST_F(HttpClientTest, ResponsesAndErrorTexts) {
    ClosingServer closing;
    const std::string refused = "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/x";
    const std::string closed = "http://127.0.0.1:" + std::to_string(closing.Port()) + "/x";
    struct Case {
        std::string name;
        std::string url;
        HttpOptions options;
        bool ok;
        long code;
        std::string body;
        std::string error;
    };
    // Code 0 stands for no HTTP status at all, as in the refused, timeout and closed rows. The 404
    // row is not ok yet still delivers its body, and the redirect row reports the final answer,
    // not the redirect. The too large row keeps code 200, because the status arrived before the
    // body passed 1000 bytes.
    const Case cases[] = {
        {"body", server_.Url("/hello"), {}, true, 200, "hello body", ""},
        {"404", server_.Url("/missing"), {}, false, 404, "not here", "HTTP/1.1 404 Not Found"},
        {"refused", refused, {}, false, 0, "", kHttpErrorCannotConnect},
        {"timeout", server_.Url("/slow"), {0.2, 1 << 20}, false, 0, "", kHttpErrorTimeout},
        {"closed without reply", closed, {}, false, 0, "", kHttpErrorNoData},
        {"redirect", server_.Url("/redirect"), {}, true, 200, "hello body", ""},
        {"too large",
         server_.Url("/large"),
         {0, 1000},
         false,
         200,
         "",
         "Response larger than 1000 bytes"},
    };
    std::vector<CallRecord> records(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // All the requests are started before the first Poll, so the quick ones finish while /slow
        // is still waiting for its timeout.
        client_.Get(cases[i].url, cases[i].options, Record(records[i]));
    }
    EXPECT_EQ(records[0].calls, 0) << "callbacks run only inside Poll";
    PollUntilDone();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(records[i].calls, 1);
        EXPECT_TRUE(records[i].onMainThread);
        EXPECT_EQ(records[i].response.ok, c.ok);
        EXPECT_EQ(records[i].response.code, c.code);
        EXPECT_EQ(records[i].response.error, c.error);
        // An empty expected body means it is not compared, so those rows say nothing about what
        // the response holds.
        if (!c.body.empty()) {
            EXPECT_EQ(records[i].response.body, c.body);
        }
    }
}

TEST_F(HttpClientTest, EndlessRedirectsStop) {
    CallRecord record;
    client_.Get(server_.Url("/loop"), {}, Record(record));
    // The path redirects to itself without end, so the client has to give up by itself within the
    // 10 s that PollUntilDone allows. The wording of the error is left open.
    PollUntilDone();
    EXPECT_EQ(record.calls, 1);
    EXPECT_FALSE(record.response.ok);
    EXPECT_FALSE(record.response.error.empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreRequested) {
    // Covers a local file, other schemes, an empty string, a script and an http URL with one slash
    // missing.
    const std::string refused[] = {"file:///etc/passwd",  "ftp://127.0.0.1/x",  "", "gopher://a",
                                   "http:/missing-slash", "javascript:alert(1)"};
    std::vector<CallRecord> records(std::size(refused));
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        client_.Get(refused[i], {}, Record(records[i]));
        EXPECT_EQ(records[i].calls, 0) << "answered through Poll, never inside Get";
    }
    // One Poll must be enough: a refused URL needs no network, so its answer is due at once.
    client_.Poll();
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(refused[i]);
        EXPECT_EQ(records[i].calls, 1);
        EXPECT_FALSE(records[i].response.ok);
        EXPECT_EQ(records[i].response.code, 0);
        EXPECT_FALSE(records[i].response.error.empty());
    }
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    std::vector<CallRecord> records(3);
    for (int n = 0; n < 3; ++n) {
        client_.Get(server_.Url("/gather?n=" + std::to_string(n)), {}, Record(records[n]));
    }
    EXPECT_EQ(client_.InFlight(), 3u);
    PollUntilDone();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(records[n].calls, 1);
        EXPECT_TRUE(records[n].onMainThread);
        // The server answers "alone" if it never saw all three waiting together.
        EXPECT_EQ(records[n].response.body, std::to_string(n));
    }
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
    CallRecord second;
    int firstCalls = 0;
    client_.Get(server_.Url("/hello"), {}, [&](const HttpResponse&) {
        ++firstCalls;
        // This runs inside Poll, so the client must cope with a new request being added while it
        // delivers an answer. The second request then counts as in flight, which keeps
        // PollUntilDone going until it is answered too.
        client_.Get(server_.Url("/missing"), {}, Record(second));
    });
    PollUntilDone();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.response.code, 404);
}

TEST_F(HttpClientTest, PicturesDecodeWithinLimits) {
    struct Case {
        const char* path;
        PictureOptions options;
        int width;  // 0 = must fail
        int height;
    };
    // The first /big.png row breaks the pixel limit, 64 x 64 against 32 x 32; the second allows
    // 4096 x 4096 but only 100 bytes of file. The text row is labelled image/png, so the label
    // alone must not make it a picture. Rows 0 and 5 are used by index at the end of the test.
    const Case cases[] = {
        {"/picture.png", {}, 8, 4},
        {"/picture.jpg", {}, 16, 16},
        {"/big.png", {0, 1 << 20, 32, 32}, 0, 0},
        {"/big.png", {0, 100, 4096, 4096}, 0, 0},
        {"/text.png", {}, 0, 0},
        {"/missing", {}, 0, 0},
    };
    std::vector<CallRecord> records(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        client_.GetPicture(server_.Url(cases[i].path), cases[i].options, RecordPicture(records[i]));
    }
    PollUntilDone();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.path) + " case " + std::to_string(i));
        EXPECT_EQ(records[i].calls, 1);
        EXPECT_TRUE(records[i].onMainThread);
        const PictureResult& result = records[i].picture;
        if (c.width == 0) {
            EXPECT_FALSE(result.picture);
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        // Stops the test here, because the lines below dereference the picture.
        ASSERT_TRUE(result.picture) << result.error;
        EXPECT_EQ(result.picture->Width(), c.width);
        EXPECT_EQ(result.picture->Height(), c.height);
    }
    // PNG is lossless, so exact colours can be expected: the red corner, and blue at (7, 3), the
    // last pixel of the 8 x 4 picture.
    const Picture& png = *records[0].picture.picture;
    EXPECT_EQ(png.At(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(png.At(7, 3), (Rgba8{0, 0, 255, 255}));
    // A failed download must report its HTTP status line, not a decoding error for the "not here"
    // body.
    EXPECT_EQ(records[5].picture.error, "HTTP/1.1 404 Not Found");
}

TEST(FakeHttpClient, AnswersWhatTheTestScriptsOnTheNextPoll) {
    FakeHttpClient fake;
    fake.SetBody("http://host/list", "{\"items\":[]}");
    fake.SetResponse("http://host/gone", {false, 404, "", "HTTP/1.1 404 Not Found"});
    std::vector<HttpResponse> answers;
    // Stores answers in the order they are delivered. The checks by index below therefore also
    // require that order to match the order of the requests.
    auto keep = [&](const HttpResponse& response) { answers.push_back(response); };
    fake.Get("http://host/list", {}, keep);
    fake.Get("http://host/gone", {}, keep);
    // A URL without a script must look like a host that cannot be reached, with code 0, so a
    // forgotten script shows up as an ordinary connection failure.
    fake.Get("http://host/unscripted", {}, keep);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(fake.InFlight(), 3u);
    // A single Poll has to deliver all three answers.
    fake.Poll();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].body, "{\"items\":[]}");
    EXPECT_EQ(answers[1].error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(answers[2].error, kHttpErrorCannotConnect);
    EXPECT_EQ(answers[2].code, 0);
    EXPECT_EQ(fake.RequestedUrls().size(), 3u);
}

}  // namespace
}  // namespace engine
