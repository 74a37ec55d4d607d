/*
 * Throws fruits and bombs on two separate timers and destroys whatever enters the kill zone. Awake
 * sets both timers one plain delay ahead, without the random part. Update compares them with game
 * time and passes a template path and a speed to Throw, which makes the copy and pushes it.
 */
#include "garden/fruit_slice/fruit_slice_spawner.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace CleaningGarden {

namespace {

constexpr float kTurnRange = 0.1f;
constexpr float kBombSpeedRange = 50.0f;

}  // namespace

void FruitSpawner::Awake() {
    const float now = engine().time().time;
    fruitTimer = now + fruitSpawnDelay;
    bombTimer = now + bombSpawnDelay;
}

void FruitSpawner::Update() {
    engine::Engine& e = engine();
    engine::Random& random = e.random();
    const float now = e.time().time;
    if (now > fruitTimer && !fruit.empty()) {
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(fruit.size())));
        Throw(fruit[pick], fruitSpeed + random.Range(-velOffset, velOffset));
        // Counted from now rather than from the old timer, so a long frame brings one fruit and
        // not a burst. With the default delay of 0.8 s the gap is 0.2 to 1.0 s.
        fruitTimer = now + fruitSpawnDelay + random.Range(-0.6f, 0.2f);
    }
    if (now > bombTimer && !bombPrefab.empty()) {
        Throw(bombPrefab, fruitSpeed + random.Range(-kBombSpeedRange, kBombSpeedRange));
        bombTimer = now + bombSpawnDelay + random.Range(-1.0f, 2.0f);
    }
}

void FruitSpawner::Throw(const std::string& path, float speed) {
    engine::Engine& e = engine();
    const engine::Vec2 at{e.random().Range(-kThrowHalfWidth, kThrowHalfWidth), kThrowY};
    transform().SetPosition(at);
    transform().SetLocalZ(0.0f);
    engine::GameObject* thrown = e.Instantiate(path, at);
    if (thrown == nullptr) {
        engine::Log::Write("FruitSpawner: no template " + path);
        return;
    }
    const float turn = e.random().Range(-kTurnRange, kTurnRange);
    if (auto* body = thrown->GetComponent<engine::Rigidbody2D>()) {
        body->AddForce({turn * speed, speed});
    }
}

void FruitDestroyer::OnTriggerEnter2D(engine::Collider2D& other) {
    engine().Destroy(&other.gameObject());
}

}  // namespace CleaningGarden
