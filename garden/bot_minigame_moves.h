// The garden bot's moves in the two minigames, through the finger only.
//
// Memory: it taps the two cards of a pair that is still on the table (it reads which cards match
// from the cards, as a child who remembers every card would), plays on after each grid and, once
// the map level is unlocked, leaves through the back button and "yes". Fruit slice: it starts the
// game from the tutorial, swipes down through fruits where they will be, never across a bomb, and
// when the stopwatch has run out goes back to the map from the unlock message. A lost game (time
// up, a bomb) is played again.
#pragma once

#include <string>

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace CleaningGarden {

// Queues the next move in the minigame scene `scene`; true when the move leaves a won game.
bool PlayMiniGame(engine::Engine& engine, engine::Finger& finger, const std::string& scene);

}  // namespace CleaningGarden
