// DevServer: the development cross-promotion server, for tests and for trying the game by hand.
//
// Serves, from a folder, on 127.0.0.1 only:
//   GET /host.txt                            the host-address file: "host.txt" of the folder, else
//                                            the server's own base address (no line break)
//   GET /ads_v2/<market>/<package>           "ads_v2/<market>/<package>.json", else "ads.json"
//   GET /ads/<market>/<package>              "ads/<market>/<package>.json", else "ads.json"
//   GET /storage/images/<name>               "images/<name>" (plain file names only)
//   GET /ads/showevent/<id>/<icon>/<package> and /ads/clickevent/...: "ok", recorded
// and can be told to misbehave on every route but /host.txt: answer 404, wait before answering,
// close the connection without a byte of reply, answer a malformed or a huge body. The list
// answer can also be replaced from code (hostile bodies in tests).
//
// Start() serves on a thread of its own until Stop() or destruction; every other member may be
// called from any thread while it runs.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace crossad_server {

enum class Misbehaviour { None, NotFound, Delay, CloseWithoutReply, Malformed, Huge };

// "none", "404", "delay", "close", "malformed", "huge"; nullopt for anything else.
std::optional<Misbehaviour> MisbehaviourFromName(std::string_view name);

// Bytes of the huge answer: well above what the game accepts.
inline constexpr std::size_t kHugeBodyBytes = 4 * 1024 * 1024;

struct ServerOptions {
    std::filesystem::path folder;
    int port = 0;  // 0: any free port
    Misbehaviour misbehaviour = Misbehaviour::None;
    int delayMilliseconds = 15000;
};

// One show or click event received.
struct ReceivedEvent {
    std::string kind;  // "showevent" or "clickevent"
    std::string id;
    std::string icon;
    std::string package;
};

class DevServer {
  public:
    explicit DevServer(ServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 (the options' port, or any free one) and serves on a thread. Returns the
    // port, or 0 when it cannot bind (the reason goes to the log).
    int Start();
    // Stops serving and joins the thread. Safe to call twice.
    void Stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    void SetMisbehaviour(Misbehaviour misbehaviour, int delayMilliseconds = 15000);
    // Serves `body` (status 200) as every list answer from now on, instead of the folder's files.
    void SetListBody(std::string body);

    // The events received so far, and every path requested, in order.
    std::vector<ReceivedEvent> Events() const;
    std::vector<std::string> RequestedPaths() const;

  private:
    void Route();
    // True when a misbehaviour answered (or dropped) the request.
    bool Misbehave(const httplib::Request& request, httplib::Response& response);
    void AnswerList(const std::string& kind, const std::string& market, const std::string& package,
                    httplib::Response& response);
    void Record(const std::string& path);

    ServerOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<Misbehaviour> misbehaviour_;
    std::atomic<int> delayMilliseconds_;
    mutable std::mutex mutex_;
    std::optional<std::string> listBody_;
    std::vector<ReceivedEvent> events_;
    std::vector<std::string> paths_;
};

// Fills `folder` with a sample: "ads.json" with `iconCount` icon adverts (weights 1..3, one of
// weight 0), two banners and a web game address, and their PNG pictures under "images/", drawn
// with the art kit. Returns false (with a log line) when a file cannot be written.
bool WriteSampleFolder(const std::filesystem::path& folder, int iconCount = 8);

}  // namespace crossad_server
