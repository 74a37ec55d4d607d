// The garden bot's moves on the allotment, made as a child would: drag to each free lot the tool
// it shows it waits for, open the seed bag when a lot waits for seeds and plant a packet of a
// plant the customer still wants, and close the message between flowers and vegetables.
#pragma once

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace CleaningGarden {

// Queues the next move when the scene is the allotment; false in any other scene. With nothing
// to do (every lot busy) it queues nothing and still returns true.
bool PlayGardeningMove(engine::Engine& engine, engine::Finger& finger);

}  // namespace CleaningGarden
