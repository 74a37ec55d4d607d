// CleaningGarden::FruitSpawner and FruitDestroyer: what throws the fruit game's fruits and bombs
// up from below the screen, and the kill zone under it that takes away whatever falls back.
//
// The thrower throws a fruit (a template drawn from `fruit`) each time the game clock passes
// `fruitTimer`, and a bomb each time it passes `bombTimer`, from x drawn in [-6, 6] at y = -6,
// pushed with the force (r (fruitSpeed + v), fruitSpeed + v), r drawn in [-0.1, 0.1] and v in
// [-velOffset, velOffset] for fruits, [-50, 50] for bombs. The next fruit comes
// `fruitSpawnDelay` + [-0.6, 0.2] s later, the next bomb `bombSpawnDelay` + [-1, 2] s later.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace CleaningGarden {

class FruitSpawner : public engine::Component {
  public:
    static constexpr float kThrowHalfWidth = 6.0f;
    static constexpr float kThrowY = -6.0f;

    std::vector<std::string> fruit;  // template paths
    std::string bombPrefab;
    float fruitSpeed = 160.0f;
    float velOffset = 10.0f;
    float fruitSpawnDelay = 0.8f;
    float bombSpawnDelay = 4.0f;
    float fruitTimer = 0.0f;
    float bombTimer = 0.0f;

    void Awake() override;
    void Update() override;

    std::string TypeName() const override { return "FruitSpawner"; }

  private:
    // Moves the thrower to its next throw position and throws a copy of `path` with speed
    // `speed`; returns false when the template is missing.
    void Throw(const std::string& path, float speed);
};

class FruitDestroyer : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    std::string TypeName() const override { return "FruitDestroyer"; }
};

}  // namespace CleaningGarden
