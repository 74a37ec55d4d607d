// The garden bot's moves in the two minigames, through the finger only.
//
// Memory: it taps the two cards of a pair that is still on the table (it reads which cards match
// from the cards, as a child who remembers every card would), plays on after each grid and, once
// the map level is unlocked, leaves through the back button and "yes". Fruit slice: it starts the
// game from the tutorial, swipes down through fruits where they will be, never across a bomb, and
// when the stopwatch has run out goes back to the map from the unlock message. A lost game (time
// up, a bomb) is played again.
//
// A child's memory (ChildMemory, optional): instead of knowing every card, the bot turns one card
// every `secondsPerCard` and remembers each face it has seen only with the chance `keeps`
// (the rest it forgets at once); it turns a remembered pair when it knows one, else a card it
// has not seen, else any. Its own seeded draw keeps a run repeatable.
#pragma once

#include <map>
#include <random>
#include <string>

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace CleaningGarden {

struct ChildMemory {
    float secondsPerCard = 2.0f;
    float keeps = 0.5f;
    std::mt19937 draw{7};
    std::map<std::string, int> known;  // card object name -> pair number, for the grid below
    int grid = 0;                      // the grid these cards were seen in
};

// Queues the next move in the minigame scene `scene`; true when the move leaves a won game.
// With `child`, the memory game is played with that child's memory and pace.
bool PlayMiniGame(engine::Engine& engine, engine::Finger& finger, const std::string& scene,
                  ChildMemory* child = nullptr);

}  // namespace CleaningGarden
