/*
 * Looks up bots by game name and runs one against an engine in a loop of equal frames. In each
 * pass the bot queues gestures if its finger is idle, the finger pushes that frame's events, and
 * the engine then runs the frame that reads them. That order keeps a gesture and its effect in
 * step.
 */
#include "platform/bot/autoplay.h"

#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void AutoplayRegistry::Register(const std::string& game, AutoplayFactory factory) {
    factories_[game] = std::move(factory);
}

std::unique_ptr<AutoplayBot> AutoplayRegistry::Create(const std::string& game) const {
    auto it = factories_.find(game);
    // An empty factory counts as unregistered, because calling an empty std::function would throw.
    if (it == factories_.end() || !it->second) {
        std::string known;
        for (const std::string& name : Games()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        Log::Write("No autoplay bot for '" + game +
                   "' (known: " + (known.empty() ? "none" : known) + ")");
        return nullptr;
    }
    return it->second();
}

std::vector<std::string> AutoplayRegistry::Games() const {
    std::vector<std::string> games;
    for (const auto& [name, factory] : factories_) {
        games.push_back(name);
    }
    return games;
}

bool RunAutoplay(Engine& engine, AutoplayBot& bot, Finger& finger, float maxSeconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    const long long frames = static_cast<long long>(maxSeconds / kFrame);
    for (long long frame = 0; frame < frames && !engine.quitRequested(); ++frame) {
        if (bot.Finished()) {
            return true;
        }
        if (!finger.busy()) {
            bot.Drive(engine, finger);
        }
        finger.Pump(kFrame);
        engine.Frame(kFrame);
    }
    // The bot may have finished in the very last frame, after the check at the top of the loop.
    if (bot.Finished()) {
        return true;
    }
    Log::Write("Autoplay did not finish: " + bot.Progress());
    return false;
}

}  // namespace engine
