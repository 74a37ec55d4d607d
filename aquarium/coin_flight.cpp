/*
 * Builds a short-lived layer of coins and tweens each one to the counter. FlyCoinsToCounter queues
 * all the tweens at once with staggered delays; each completion runs Land, which removes its coin
 * and makes the counter pulse, and the last one also removes the layer and writes the total. The
 * objects are kept as references that Land checks again, since they may be gone by then.
 */
#include "aquarium/coin_flight.h"

#include <algorithm>
#include <string>

#include "aquarium/scenes/aquarium_art.h"
#include "kit/scenes/scene_kit.h"
#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Aquarium {

namespace {

constexpr int kMostCoinsShown = 10;
constexpr float kCoinSize = 130.0f;
constexpr float kFirstDelay = 0.3f;
constexpr float kBetweenCoins = 0.1f;
constexpr float kFlightSeconds = 0.7f;

struct Flight {
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> counter;
    std::int32_t total = 0;
};

void Land(engine::Engine& engine, const engine::Ref<engine::GameObject>& coin, const Flight& flight,
          bool last) {
    if (engine::GameObject* landed = coin.Get()) {
        engine.Destroy(landed);
    }
    if (engine::GameObject* holder = last ? flight.holder.Get() : nullptr) {
        engine.Destroy(holder);
    }
    engine::GameObject* plate = flight.counter.Get();
    if (plate == nullptr) {
        return;
    }
    auto& tweens = engine.GetSystem<engine::TweenSystem>();
    // Landings come 0.1 s apart and the shrink takes 0.2 s, so in a row of coins the plate is set
    // back to full swell before it has settled.
    plate->transform().SetLocalScale({1.15f, 1.15f});
    tweens.ScaleTo(*plate, {1.0f, 1.0f}, 0.2f);
    if (!last) {
        return;
    }
    if (engine::Transform* number = plate->transform().Find("Text")) {
        if (auto* text = number->gameObject().GetComponent<engine::Text>()) {
            text->text = std::to_string(flight.total);
        }
    }
}

}  // namespace

void FlyCoinsToCounter(engine::Engine& engine, std::int32_t earned, std::int32_t total) {
    engine::GameObject* counter = engine.Find("Canvas/Coins");
    // Past this test at least one coin flies, so there is a last one to write the total and remove
    // the holder. With nothing earned the counter's text stays as it is.
    if (counter == nullptr || earned <= 0) {
        return;
    }
    engine::GameObject* top = engine.Find("Canvas/PopUps");
    engine::Transform& layer = top != nullptr ? top->transform() : *counter->transform().parent();
    engine::GameObject& holder = engine::CreateUIObject(engine, "CoinFlight", &layer);
    holder.GetComponent<engine::RectTransform>()->StretchToParent();
    holder.transform().SetAsLastSibling();
    const Flight flight{engine::Ref<engine::GameObject>(holder),
                        engine::Ref<engine::GameObject>(counter), total};
    const int shown = std::min<std::int32_t>(earned, kMostCoinsShown);
    const engine::Vec2 goal = counter->transform().position();
    auto& tweens = engine.GetSystem<engine::TweenSystem>();
    for (int i = 0; i < shown; ++i) {
        // Steps of 40 around the middle: five coins start at -80 to 80, ten at -200 to 160, a
        // single one at 0.
        const float spread = static_cast<float>(i - shown / 2) * 40.0f;
        engine::GameObject& coin =
            AddEmoji(holder, "Coin" + std::to_string(i), glyph::kCoin, {spread, -60.0f}, kCoinSize);
        const engine::Ref<engine::GameObject> self(coin);
        const bool last = i == shown - 1;
        // Coin i needs 0.3 + 0.1 * i + 0.7 seconds, so the coins land in the order they were made.
        tweens.MoveTo(coin, goal, kFlightSeconds, engine::Ease::InQuad)
            .Delay(kFirstDelay + kBetweenCoins * static_cast<float>(i))
            .OnComplete([&engine, self, flight, last] { Land(engine, self, flight, last); });
    }
}

}  // namespace Aquarium
