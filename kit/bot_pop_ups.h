// What the hub or a game may show a bot before its game (the rate offer, a message): a bot calls
// DismissPopUpBeforeGame first, and the pop-up goes the way a child sends it away, by a tap on
// its "No thanks" or "OK" button.
#pragma once

namespace engine {
class Engine;
class Finger;
}  // namespace engine

// When one of those pop-ups is shown, queues a tap on its button and a wait for it to close, and
// returns true (the bot then leaves the scene alone this time); false when none is shown.
bool DismissPopUpBeforeGame(engine::Engine& engine, engine::Finger& finger);
