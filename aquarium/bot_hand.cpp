/*
 * Puts pace and aim between the bot's decisions and the engine's finger. Each tap or drag follows
 * the same order: BeforeGesture queues any missing wait, the finger gets the gesture, and Spent
 * adds its length. Time is thus counted from what is queued, not measured by a clock.
 */
#include "aquarium/bot_hand.h"

#include <cmath>

#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"
#include "platform/services/settings.h"

namespace Aquarium {

namespace {

// A tap is down for a frame and up for a frame.
constexpr float kTapSeconds = 2.0f / 60.0f;

}  // namespace

void BotPace::Configure(engine::Engine& engine) {
    if (configured_) {
        return;
    }
    configured_ = true;
    child_ = engine::SettingsOf(engine).GetString("bot.pace") == "child";
    if (child_) {
        engine::Log::Write("Bot pace: child");
    }
}

void BotPace::BeforeGesture(engine::Finger& finger) {
    // The gap runs from start to start: a 0.6 s drag and a 0.8 s wait make 1.4, so 0.6 s more is
    // queued. The counter begins at the full gap, so the first gesture isn't delayed.
    if (child_ && sinceGesture_ < kChildSecondsPerGesture) {
        finger.Wait(kChildSecondsPerGesture - sinceGesture_);
    }
    sinceGesture_ = 0.0f;
}

engine::Vec2 BotPace::Aim(engine::Vec2 point) {
    if (!child_) {
        return point;
    }
    // A first draw of 0.25 gives a radius of 40 pixels: a quarter of the aims fall within half the
    // radius, which is a quarter of the area.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Uniform over the disc: the radius grows with the square root.
    const float radius = kChildAimPixels * std::sqrt(unit(aim_));
    const float angle = 6.2831853f * unit(aim_);
    return point + engine::Vec2{radius * std::cos(angle), radius * std::sin(angle)};
}

void BotHand::Tap(const std::string& path) {
    engine::GameObject* target = engine_.Find(path);
    // The path is kept where no shifted point is needed or the target isn't there to aim at.
    if (target == nullptr || !pace_.child()) {
        pace_.BeforeGesture(finger_);
        finger_.Tap(path);
        pace_.Spent(kTapSeconds);
        return;
    }
    TapAt(engine::DesignPointOf(engine_, *target));
}

void BotHand::TapAt(engine::Vec2 design) {
    pace_.BeforeGesture(finger_);
    finger_.TapAt(pace_.Aim(design));
    pace_.Spent(kTapSeconds);
}

void BotHand::DragAt(engine::Vec2 from, engine::Vec2 to, float seconds) {
    pace_.BeforeGesture(finger_);
    finger_.DragAt(pace_.Aim(from), pace_.Aim(to), seconds);
    pace_.Spent(seconds);
}

void BotHand::Drag(const std::string& fromPath, const std::string& toPath, float seconds) {
    engine::GameObject* from = engine_.Find(fromPath);
    engine::GameObject* to = engine_.Find(toPath);
    // Without both ends there are no points to aim, so the paths are passed on as they are.
    if (from == nullptr || to == nullptr) {
        pace_.BeforeGesture(finger_);
        finger_.Drag(fromPath, toPath, seconds);
        pace_.Spent(seconds);
        return;
    }
    DragAt(engine::DesignPointOf(engine_, *from), engine::DesignPointOf(engine_, *to), seconds);
}

void BotHand::Wait(float seconds) {
    finger_.Wait(seconds);
    pace_.Spent(seconds);
}

}  // namespace Aquarium
