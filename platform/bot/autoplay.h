// Autoplay: bots that play a game to its end through the same input path as a child's finger.
//
// A game registers a bot factory under its name (`--autoplay NAME` picks it) in the engine's
// AutoplayRegistry, usually from its content registration function:
//
//     engine.GetSystem<engine::AutoplayRegistry>().Register("house", [] {
//         return std::make_unique<HouseBot>();
//     });
//
// Before each frame, while its finger is idle (every queued gesture played), the front end calls
// the bot's Drive(). A bot reads the scene (objects, components, stored keys) to decide and acts
// ONLY by queueing gestures on the Finger it is given (tap, drag, back key, wait); it never calls
// game code. Queueing nothing is fine: Drive comes again next frame. The run ends when the bot
// reports Finished(), when the game quits, or at the time limit. The registry lives as long as its
// engine; bots are owned by whoever made them (the front end or a test) and must not outlive the
// engine they drive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.h"

namespace engine {

class Engine;
class Finger;

class AutoplayBot {
  public:
    virtual ~AutoplayBot() = default;
    // Looks at the scene and queues the next gestures on `finger`; called each frame it is idle.
    virtual void Drive(Engine& engine, Finger& finger) = 0;
    // True once the bot has played its game to the end.
    virtual bool Finished() const = 0;
    // A line on how far it got, logged when a run ends (for failed runs mostly).
    virtual std::string Progress() const { return {}; }
};

using AutoplayFactory = std::function<std::unique_ptr<AutoplayBot>()>;

class AutoplayRegistry : public System {
  public:
    explicit AutoplayRegistry(Engine& engine) : System(engine) {}

    // Registers (or replaces) the bot for `game`.
    void Register(const std::string& game, AutoplayFactory factory);
    bool Has(const std::string& game) const { return factories_.count(game) > 0; }
    // A new bot for `game`; null (with a log line naming the known games) if none is registered.
    std::unique_ptr<AutoplayBot> Create(const std::string& game) const;
    // Every registered game name, sorted.
    std::vector<std::string> Games() const;

  private:
    std::map<std::string, AutoplayFactory> factories_;
};

// Drives `bot` with `finger` until it finishes or `maxSeconds` of frames have passed, stepping
// `engine` at 1/60 s per frame (the headless loop; tests use it too). Returns true if it finished;
// otherwise logs the bot's progress and returns false.
bool RunAutoplay(Engine& engine, AutoplayBot& bot, Finger& finger, float maxSeconds);

}  // namespace engine
