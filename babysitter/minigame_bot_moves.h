// The baby bot's moves in the minigames with their own rules: what it looks at in the scene and
// the gestures it queues with its hand. Each returns false when the scene is not one it plays.
#pragma once

#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace BabySitter {

class BotHand;

bool PlayMinigameMove(const std::string& scene, engine::Engine& engine, BotHand& finger);

}  // namespace BabySitter
