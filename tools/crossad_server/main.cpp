// crossad-server: the development cross-promotion server (see dev_server.h).
//
//   crossad-server --folder DIR [--port N] [--sample [COUNT]] [--misbehave MODE] [--delay-ms N]
//
// Binds 127.0.0.1 only; port 0 (the default) takes any free port. The chosen address is printed
// as "crossad-server: serving DIR on http://127.0.0.1:PORT". --sample first writes a sample
// folder (COUNT icon adverts, default 8). MODE is none, 404, delay, close, malformed or huge.
// Runs until interrupted.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "tools/crossad_server/dev_server.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
    gStop = 1;
}

int Usage() {
    std::cerr << "usage: crossad-server --folder DIR [--port N] [--sample [COUNT]] "
                 "[--misbehave none|404|delay|close|malformed|huge] [--delay-ms N]\n";
    return 2;
}

bool ParseInt(const std::string& text, int& value) {
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    crossad_server::ServerOptions options;
    bool sample = false;
    int sampleCount = 8;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--folder" && hasValue) {
            options.folder = argv[++i];
        } else if (arg == "--port" && hasValue) {
            if (!ParseInt(argv[++i], options.port) || options.port < 0 || options.port > 65535)
                return Usage();
        } else if (arg == "--sample") {
            sample = true;
            if (hasValue && ParseInt(argv[i + 1], sampleCount))
                ++i;
        } else if (arg == "--misbehave" && hasValue) {
            const auto mode = crossad_server::MisbehaviourFromName(argv[++i]);
            if (!mode)
                return Usage();
            options.misbehaviour = *mode;
        } else if (arg == "--delay-ms" && hasValue) {
            if (!ParseInt(argv[++i], options.delayMilliseconds))
                return Usage();
        } else {
            return Usage();
        }
    }
    if (options.folder.empty()) {
        return Usage();
    }
    if (sample && !crossad_server::WriteSampleFolder(options.folder, sampleCount)) {
        return 1;
    }
    crossad_server::DevServer server(options);
    if (server.Start() == 0) {
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "crossad-server: serving " << options.folder.string() << " on " << server.BaseUrl()
              << std::endl;
    while (gStop == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.Stop();
    return 0;
}
