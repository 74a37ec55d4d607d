// The garden bot's moves in a cleaning level, played as a child would through the finger only:
// carry each piece of loose trash to the bin, then drag the tool on offer over the next piece of
// its mess (one pass per move: a leaf takes three, a branch one), waiting while the spray works.
#pragma once

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace CleaningGarden {

// Queues the next move of the cleaning level in play; false (nothing queued) when the active
// scene is not a cleaning level.
bool PlayCleaningMove(engine::Engine& engine, engine::Finger& finger);

}  // namespace CleaningGarden
