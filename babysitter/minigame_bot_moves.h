// The baby bot's moves in the minigames with their own rules: what it looks at in the scene and
// the gestures it queues on its Finger. Each returns false when the scene is not one it plays.
#pragma once

#include <string>

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace BabySitter {

bool PlayMinigameMove(const std::string& scene, engine::Engine& engine, engine::Finger& finger);

}  // namespace BabySitter
