#include "house/room/reward_stars.h"

#include <algorithm>

#include "house/game_data.h"
#include "house/room/room_links.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

int StarsForTimeLeft(int timeLeft, int roomSeconds) {
    if (roomSeconds <= 0) {
        return 3;  // a clock that never ran cannot have been slow
    }
    // Whole-number shares, so a threshold is met exactly and not by rounding luck.
    const long left = std::clamp(timeLeft, 0, roomSeconds);
    if (left * 100 >= 40L * roomSeconds) {
        return 3;
    }
    if (left * 100 >= 15L * roomSeconds) {
        return 2;
    }
    return 1;
}

void RewardStars::OnEnable() {
    for (engine::Ref<engine::GameObject>& star : stars) {
        PlayState(star.Get(), "Hidden");
    }
    engine::Engine& e = engine();
    const int earned =
        StarsForTimeLeft(GameData::TimeLeft(e), GameData::RoomSeconds(GameData::CurrentLevel(e)));
    StartRoutine(PopIn(earned));
}

engine::Routine RewardStars::PopIn(int count) {
    co_await engine::Wait(firstDelay);
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i) {
        if (engine::GameObject* star = stars[static_cast<std::size_t>(i)].Get()) {
            Pop(*star);
        }
        co_await engine::Wait(interval);
    }
}

void RewardStars::Pop(engine::GameObject& star) {
    PlayState(&star, "Pop");
    auto* sound = star.GetComponent<engine::AudioSource>();
    if (sound != nullptr && SoundIsOn(engine())) {
        sound->Play();
    }
}
