// Aquarium::BotPace and Aquarium::BotHand: how the aquarium bot's finger moves.
//
// At its own pace the bot's gestures go straight to the Finger. With the setting "bot.pace" set
// to "child" (`--set bot.pace=child`) it plays like a small child: at most one gesture (tap or
// drag) starts every 2 s of game time, and each aims up to 80 design pixels off the point it
// means, at both ends of a drag; "Bot pace: child" is logged when the bot starts. The aim
// errors come from a generator of their own, so the game's random numbers are not disturbed.
#pragma once

#include <random>
#include <string>

#include "platform/core/math.h"

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace Aquarium {

inline constexpr float kChildSecondsPerGesture = 2.0f;
inline constexpr float kChildAimPixels = 80.0f;

class BotPace {
  public:
    // Reads "bot.pace" once (later calls do nothing) and logs the child pace.
    void Configure(engine::Engine& engine);
    bool child() const { return child_; }

    // Queues the wait a child takes before its next gesture.
    void BeforeGesture(engine::Finger& finger);
    // Counts `seconds` of queued time (a gesture's or a wait's).
    void Spent(float seconds) { sinceGesture_ += seconds; }
    // `point` moved by up to kChildAimPixels in a random direction (unchanged at full pace).
    engine::Vec2 Aim(engine::Vec2 point);

  private:
    bool configured_ = false;
    bool child_ = false;
    float sinceGesture_ = kChildSecondsPerGesture;
    std::mt19937 aim_{20270105};
};

// The bot's finger for one decision: forwards to `finger`, paced and aimed by `pace`.
class BotHand {
  public:
    BotHand(engine::Engine& engine, engine::Finger& finger, BotPace& pace)
        : engine_(engine), finger_(finger), pace_(pace) {}

    // Taps the object at `path` (aimed at its point when it is already there).
    void Tap(const std::string& path);
    void TapAt(engine::Vec2 design);
    void DragAt(engine::Vec2 from, engine::Vec2 to, float seconds);
    void Drag(const std::string& fromPath, const std::string& toPath, float seconds);
    void Wait(float seconds);

  private:
    engine::Engine& engine_;
    engine::Finger& finger_;
    BotPace& pace_;
};

}  // namespace Aquarium
