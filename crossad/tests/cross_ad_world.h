// CrossAdWorld: a headless engine with the cross-promotion content, talking over real HTTP to a
// development server on 127.0.0.1 that the fixture starts on a free port.
//
// The scene table is "Splash" (0), "MainScene" (1), "Map" (2), "Room" (3), each a camera alone.
// The server serves a sample folder written once per test program (8 icon adverts, the last of
// weight 0, and 2 banners). Advance() steps game time quickly, but at real speed while a request
// is in flight, so answers arrive after the game time they would take in the game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/world.h"
#include "tools/crossad_server/dev_server.h"

namespace crossad_test {

// The sample folder (written on first use).
const std::filesystem::path& SampleFolder();

// Overrides that turn every placement on in every scene of the application's table, staying on
// across scene changes (for a CrossAdWorld with `wholeApp`).
std::vector<std::string> EveryPlacementEverywhere();

class CrossAdWorld {
  public:
    // `overrides` are "key=value" settings applied over the fixture's defaults (server address,
    // all five placements active and shown in "MainScene").
    // With `realHub`, "Splash" and "MainScene" are the hub's own scenes (cards, buttons, pop-ups);
    // with `wholeApp`, the scene table is the application's own, every game's scene in it.
    explicit CrossAdWorld(std::vector<std::string> overrides = {}, bool startServer = true,
                          bool realHub = false, bool wholeApp = false);

    crossad_server::DevServer server;
    std::unique_ptr<engine::testing::World> world;

    engine::Engine& engine() { return world->engine(); }
    // Steps `seconds` of game time (frames of 1/60 s), pausing briefly in real time per frame.
    void Advance(float seconds);
    // Steps until `done` holds, or `limitSeconds` of game time pass with no request in flight;
    // returns `done()`.
    bool AdvanceUntil(const std::function<bool()>& done, float limitSeconds = 5.0f);
    // Requests of the engine's HTTP client still waiting for an answer.
    std::size_t HttpInFlight();
    // Loads "MainScene" and waits until the first refill of the sample has loaded every picture.
    // Opens the hub's "more games" pop-up, which the grid fills; false without its button.
    bool OpenMoreGames();
    bool StartInHub();
    // True once `refills` refills of the sample have sent their show events (the grid's 14 once).
    bool FirstFillShown(int refills = 1);

    // Analytics event names starting with `prefix`.
    std::vector<std::string> EventsStartingWith(const std::string& prefix);
    // How many list requests the server has seen.
    int ListRequests() const;
};

}  // namespace crossad_test
