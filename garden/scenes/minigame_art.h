// The pictures and object templates of the garden's two minigames: memory cards (garden fruit,
// vegetables, flowers and little garden animals on white cards, leafy backs), the grass the cards
// lie on, the sky the fruits fly in, the fruits and the bomb with their colliders and bodies, juice
// splashes and the cartoon explosion. Pictures are made on first use and kept in the garden's
// sprite library; templates are registered by RegisterMiniGameArt.
#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace CleaningGarden {

// The template paths of the fruit game.
inline constexpr const char* kFruitTemplateFolder = "Prefabs/FruitSlice/";
inline constexpr const char* kBombTemplate = "Prefabs/FruitSlice/Bomb";
inline constexpr const char* kExplosionTemplate = "Prefabs/FruitSlice/Explosion";
// Each fruit's template path (watermelon, orange, apple, pear, banana, pineapple).
const std::vector<std::string>& FruitTemplates();
// The juice splash templates, one per juice colour.
const std::vector<std::string>& SplashTemplates();
// World radius of a thrown fruit's (and the bomb's) collider.
inline constexpr float kFruitRadius = 0.8f;

// The card faces, each a picture a child names (more than the largest grid needs).
std::vector<engine::SpritePtr> MemoryCardFaces(engine::Engine& engine);
// The card backs a game picks one of.
std::vector<engine::SpritePtr> MemoryCardBacks(engine::Engine& engine);
// World size of a card (square, world units).
inline constexpr float kCardSize = 1.5f;

// The screen-sized world backgrounds: grass with flowers round its edge, and the fruit game's sky.
engine::SpritePtr MemoryGrassSprite(engine::Engine& engine);
engine::SpritePtr FruitSkySprite(engine::Engine& engine);

// Hides the header bar of a pop-up that speaks in pictures only (built with an empty title).
void HidePopUpHeader(engine::GameObject& popUp);

// Registers the fruit game's templates (fruits, bomb, splashes, explosion).
void RegisterMiniGameArt(engine::Engine& engine);

}  // namespace CleaningGarden
