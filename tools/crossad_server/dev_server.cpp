/*
 * Answers a game's advert requests from files in a folder, on the loopback address, and can fail
 * on purpose. The constructor registers the routes, Start binds the port and then listens on a
 * thread of its own, and httplib runs the handlers on its worker pool. A handler records the path
 * first, then, except for the host file, lets Misbehave take over the reply, and only after that
 * looks up the real answer. The mutex guards the replaced list body and the two logs, while the
 * misbehaviour and its delay are atomics.
 */
#include "tools/crossad_server/dev_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <httplib.h>

#include "platform/core/log.h"

namespace crossad_server {

namespace {

constexpr const char* kHost = "127.0.0.1";
// A delayed answer sleeps on its worker, so this is also how many delayed requests can wait side
// by side before further ones queue.
constexpr std::size_t kWorkerThreads = 32;

// Gives nullopt only when the file cannot be opened; an empty file yields an empty string, which
// callers serve as a found file.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A plain file name: letters, digits, '-', '_' and '.', not starting with a dot.
bool IsPlainName(const std::string& name) {
    // The leading-dot test also turns away "..", and the character test below turns away "a/b", so
    // a name stays a single path component.
    if (name.empty() || name.front() == '.' || name.size() > 200) {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

int PortOf(const sockaddr_in& address) {
    return ntohs(address.sin_port);
}

// Ends the connection a request came on without answering: the client sees no byte of reply.
// httplib does not hand its handlers the socket, so it is found by its two port numbers.
void DropConnection(const httplib::Request& request) {
    // Starts after the three standard streams. Both ports must match in this order: a client in
    // the same process holds a socket with the two swapped, and that one must not be picked.
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_in local{}, peer{};
        socklen_t localLength = sizeof local, peerLength = sizeof peer;
        // Skips descriptors that are not sockets, sockets without a peer such as the listening
        // one, and anything but IPv4.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 ||
            local.sin_family != AF_INET) {
            continue;
        }
        // The connection is shut down, not closed: httplib still owns the descriptor and closes it
        // itself. Closing it here would free the number for reuse while httplib still holds it.
        if (PortOf(local) == request.local_port && PortOf(peer) == request.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

// Goes by the suffix and minds case: "a.PNG" is served as application/octet-stream.
std::string ContentTypeOf(const std::string& name) {
    if (name.ends_with(".png"))
        return "image/png";
    if (name.ends_with(".jpg") || name.ends_with(".jpeg"))
        return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace

std::optional<Misbehaviour> MisbehaviourFromName(std::string_view name) {
    if (name == "none")
        return Misbehaviour::None;
    if (name == "404")
        return Misbehaviour::NotFound;
    if (name == "delay")
        return Misbehaviour::Delay;
    if (name == "close")
        return Misbehaviour::CloseWithoutReply;
    if (name == "malformed")
        return Misbehaviour::Malformed;
    if (name == "huge")
        return Misbehaviour::Huge;
    return std::nullopt;
}

// `options` is moved from first, so the later initialisers read options_, which must stay declared
// before the members built from it.
DevServer::DevServer(ServerOptions options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::Server>()),
      misbehaviour_(options_.misbehaviour),
      delayMilliseconds_(options_.delayMilliseconds) {
    // One request per connection and a wide pool: a client fetching many pictures at once never
    // waits for another connection's keep-alive to run out (and a delayed answer blocks only its
    // own).
    server_->set_keep_alive_max_count(1);
    // httplib takes ownership of the pool returned here and deletes it.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    Route();
}

// The thread and the handlers use this object, so they have to end before its members are
// destroyed.
DevServer::~DevServer() {
    Stop();
}

// Binding happens on the caller's thread, so the port is known on return and clients may connect
// at once, even before the new thread begins accepting. A call while the thread exists just
// returns the current port.
int DevServer::Start() {
    if (thread_.joinable()) {
        return port_;
    }
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(kHost);
    } else {
        port_ = server_->bind_to_port(kHost, options_.port) ? options_.port : 0;
    }
    // A failed bind arrives as a negative number from bind_to_any_port and as 0 from the line
    // above; both end as port 0 with no thread started.
    if (port_ <= 0) {
        engine::Log::Write("crossad-server: cannot bind " + std::string(kHost) + ":" +
                           std::to_string(options_.port));
        port_ = 0;
        return 0;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return port_;
}

// After the join the thread is no longer joinable, which makes a second call do nothing. port_
// keeps its last value.
void DevServer::Stop() {
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

// Before a successful Start the port in this address is 0.
std::string DevServer::BaseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_);
}

void DevServer::SetMisbehaviour(Misbehaviour misbehaviour, int delayMilliseconds) {
    misbehaviour_ = misbehaviour;
    delayMilliseconds_ = delayMilliseconds;
}

// An empty body still counts as set and is served as such.
void DevServer::SetListBody(std::string body) {
    std::lock_guard lock(mutex_);
    listBody_ = std::move(body);
}

// Returns a copy made under the lock, so the caller can read it while handlers go on adding
// events.
std::vector<ReceivedEvent> DevServer::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> DevServer::RequestedPaths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void DevServer::Record(const std::string& path) {
    std::lock_guard lock(mutex_);
    paths_.push_back(path);
}

// Returns true when the handler must leave the response alone. Delay returns false after its
// sleep, so the normal answer follows late.
bool DevServer::Misbehave(const httplib::Request& request, httplib::Response& response) {
    switch (misbehaviour_.load()) {
        case Misbehaviour::None:
            return false;
        case Misbehaviour::NotFound:
            response.status = 404;
            response.set_content("not found", "text/plain");
            return true;
        case Misbehaviour::Delay:
            // Then answers normally.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds_.load()));
            return false;
        case Misbehaviour::CloseWithoutReply:
            DropConnection(request);
            return true;
        case Misbehaviour::Malformed:
            // The JSON breaks off after "id":, so a parser runs into the end of the text in the
            // middle of an object.
            response.set_content(
                R"({"game_url": "http://127.0.0.1/", "items": [{"ads_type": 1, "id": )",
                "application/json");
            return true;
        case Misbehaviour::Huge:
            // Leading spaces are legal in JSON, so this is a valid empty object of 4194306 bytes:
            // only its size is out of order.
            response.set_content(std::string(kHugeBodyBytes, ' ') + "{}", "application/json");
            return true;
    }
    return false;
}

// Looks in order at the body set from code, the file for this market and package, and the shared
// ads.json, and answers 404 if none exists. The lock covers only the first step, so file reading
// does not hold up other requests.
void DevServer::AnswerList(const std::string& kind, const std::string& market,
                           const std::string& package, httplib::Response& response) {
    {
        std::lock_guard lock(mutex_);
        if (listBody_) {
            response.set_content(*listBody_, "application/json");
            return;
        }
    }
    std::optional<std::string> body;
    // For kind "ads", market "m" and package "a.b" the file is ads/m/a.b.json. A name that is not
    // plain is not an error here: it falls through to ads.json.
    if (IsPlainName(market) && IsPlainName(package)) {
        body = ReadFile(options_.folder / kind / market / (package + ".json"));
    }
    if (!body) {
        body = ReadFile(options_.folder / "ads.json");
    }
    if (!body) {
        response.status = 404;
        response.set_content("no ads.json in the folder", "text/plain");
        return;
    }
    response.set_content(*body, "application/json");
}

// Runs in the constructor, before there is a port, so the handlers read the port and the folder's
// files anew at each request.
void DevServer::Route() {
    server_->Get("/host.txt", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request.path);
        const auto file = ReadFile(options_.folder / "host.txt");
        response.set_content(file ? *file : BaseUrl(), "text/plain");
    });
    // Builds one handler per list route. `kind` is kept as a bare pointer, so it must be a string
    // literal or live as long as the server.
    auto list = [this](const char* kind) {
        return [this, kind](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            if (!Misbehave(request, response)) {
                AnswerList(kind, request.matches[1], request.matches[2], response);
            }
        };
    };
    // A request that misbehaviour answers or drops appears among the paths but not among the
    // events.
    auto event = [this](const httplib::Request& request, httplib::Response& response) {
        Record(request.path);
        if (Misbehave(request, response)) {
            return;
        }
        {
            // The four captures follow the field order of ReceivedEvent; reordering either one
            // would mix up the fields without a compile error.
            std::lock_guard lock(mutex_);
            events_.push_back(
                {request.matches[1], request.matches[2], request.matches[3], request.matches[4]});
        }
        response.set_content("ok", "text/plain");
    };
    // The patterns must match the whole path and a capture cannot contain a slash, so this route,
    // with three parts after the event kind, never competes with the two-part list routes below.
    // Its last three parts may be empty.
    server_->Get(R"(/ads/(showevent|clickevent)/([^/]*)/([^/]*)/([^/]*))", event);
    server_->Get(R"(/ads_v2/([^/]+)/([^/]+))", list("ads_v2"));
    server_->Get(R"(/ads/([^/]+)/([^/]+))", list("ads"));
    // This capture does admit slashes, so "x/y.png" reaches the handler and gets its 404 from the
    // name check.
    server_->Get(R"(/storage/images/(.+))", [this](const httplib::Request& request,
                                                   httplib::Response& response) {
        Record(request.path);
        if (Misbehave(request, response)) {
            return;
        }
        const std::string name = request.matches[1];
        const auto picture =
            IsPlainName(name) ? ReadFile(options_.folder / "images" / name) : std::nullopt;
        if (!picture) {
            response.status = 404;
            response.set_content("no such picture", "text/plain");
            return;
        }
        response.set_content(*picture, ContentTypeOf(name));
    });
}

}  // namespace crossad_server
