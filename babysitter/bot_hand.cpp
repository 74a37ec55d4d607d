/*
 * Turns the bot's taps, drags and waits into calls on the Finger. Without the child's pace they
 * pass through unchanged; with it, a path is first resolved to a design point so that Aim can
 * scatter it, and the point versions then add the pause. Aim draws from the bot's own generator,
 * so the random sequence runs on from one BotHand to the next.
 */
#include "babysitter/bot_hand.h"

#include <cmath>
#include <numbers>

#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

// A tap is two frames: down, then up.
constexpr float kTapSeconds = 2.0f / 60.0f;

}  // namespace

BotHand::BotHand(engine::Engine& engine, engine::Finger& finger, bool childPace, std::mt19937& aim)
    : engine_(engine), finger_(finger), child_(childPace), aim_(aim) {}

engine::Vec2 BotHand::Aim(engine::Vec2 design) {
    if (!child_) {
        return design;
    }
    // The square root evens out the landings over the area: a draw of 0.25 gives 40 pixels, so a
    // quarter of them fall within half the radius.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Uniform over the disc: a child misses by anything up to kChildMiss, in any direction.
    const float distance = kChildMiss * std::sqrt(unit(aim_));
    const float angle = 2.0f * std::numbers::pi_v<float> * unit(aim_);
    return design + engine::Vec2{std::cos(angle), std::sin(angle)} * distance;
}

bool BotHand::PointOf(const std::string& path, engine::Vec2& point) const {
    const engine::GameObject* object = engine_.Find(path);
    if (object == nullptr) {
        return false;
    }
    point = engine::DesignPointOf(engine_, *object);
    return true;
}

// The gesture's own time counts toward the pause: a drag of 0.5 s is followed by 1.5 s of waiting,
// one of 2 s or longer by none.
void BotHand::Pause(float seconds) {
    if (child_ && seconds < kChildPause) {
        finger_.Wait(kChildPause - seconds);
    }
}

void BotHand::TapAt(engine::Vec2 design) {
    finger_.TapAt(Aim(design));
    Pause(kTapSeconds);
}

void BotHand::Tap(const std::string& path) {
    engine::Vec2 at;
    // A missing object also goes to the Finger by its path, and the pause still follows.
    if (!child_ || !PointOf(path, at)) {
        finger_.Tap(path);
        Pause(kTapSeconds);
        return;
    }
    TapAt(at);
}

void BotHand::DragAt(engine::Vec2 from, engine::Vec2 to, float seconds) {
    finger_.DragAt(Aim(from), Aim(to), seconds);
    Pause(seconds);
}

void BotHand::Drag(const std::string& fromPath, const std::string& toPath, float seconds) {
    engine::Vec2 to;
    // The target is resolved here and the start in the overload below, which can still fall back
    // to the path.
    if (!child_ || !PointOf(toPath, to)) {
        finger_.Drag(fromPath, toPath, seconds);
        Pause(seconds);
        return;
    }
    Drag(fromPath, to, seconds);
}

void BotHand::Drag(const std::string& fromPath, engine::Vec2 to, float seconds) {
    engine::Vec2 from;
    if (!child_ || !PointOf(fromPath, from)) {
        finger_.Drag(fromPath, to, seconds);
        Pause(seconds);
        return;
    }
    DragAt(from, to, seconds);
}

void BotHand::Wait(float seconds) {
    finger_.Wait(seconds);
}

}  // namespace BabySitter
