// BabySitter::BotHand: the hand the baby bot plays with. It queues the bot's gestures on its
// Finger, either as the bot aims them or, at a small child's pace (setting "bot.pace" = "child"),
// each press and each let-go landing up to kChildMiss design pixels beside the point aimed at and
// every tap or drag followed by a pause, so that one starts at most every kChildPause seconds of
// game time. A BotHand lives for one Drive call; the random aim it draws from belongs to the bot.
#pragma once

#include <random>
#include <string>

#include "platform/core/math.h"

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace BabySitter {

class BotHand {
  public:
    static constexpr float kChildMiss = 80.0f;
    static constexpr float kChildPause = 2.0f;

    BotHand(engine::Engine& engine, engine::Finger& finger, bool childPace, std::mt19937& aim);

    bool childPace() const { return child_; }

    void TapAt(engine::Vec2 design);
    // Taps the active object at `path`; nothing (with the Finger's log line) when it is missing.
    void Tap(const std::string& path);
    void DragAt(engine::Vec2 from, engine::Vec2 to, float seconds);
    void Drag(const std::string& fromPath, const std::string& toPath, float seconds);
    void Drag(const std::string& fromPath, engine::Vec2 to, float seconds);
    void Wait(float seconds);

  private:
    // Where a child's finger lands when it aims at `design`.
    engine::Vec2 Aim(engine::Vec2 design);
    // The design point of the object at `path`, if it is there.
    bool PointOf(const std::string& path, engine::Vec2& point) const;
    // After a gesture of `seconds`: the rest of the child's pause.
    void Pause(float seconds);

    engine::Engine& engine_;
    engine::Finger& finger_;
    bool child_;
    std::mt19937& aim_;
};

}  // namespace BabySitter
