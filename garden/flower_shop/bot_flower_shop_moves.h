// The garden bot's moves in the flower shop, made as a child would: take the order at the icon,
// tap on the shelves the element the order shows that the arrangement still lacks (the basket
// first), and hand the arrangement over with the tick.
#pragma once

namespace engine {
class Engine;
class Finger;
}  // namespace engine

namespace CleaningGarden {

// Queues the next move when the scene is the flower shop; false in any other scene. With nothing
// to do (a customer walking in) it queues nothing and still returns true.
bool PlayFlowerShopMove(engine::Engine& engine, engine::Finger& finger);

}  // namespace CleaningGarden
