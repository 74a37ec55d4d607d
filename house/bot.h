// HouseBot: plays the house game from the hub to its end through pointer input, like a child's
// finger: opens the house from the hub, plays the tutorial, cleans rooms 1 to 8 in order (rubbing
// dirt with the right tool, carrying things to their places or into the bin, tapping what turns
// or changes), goes back to the map and leaves for the hub.
//
// It reads the scene as a UI test does (active objects by name and path, their positions, the
// items' and tools' visible state, the tutorial step) and acts only with pointer events pushed
// into the event system in window pixels, the path every finger takes. A room that runs out of
// time is replayed. One bot drives one engine and must not outlive it.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/bot/autoplay.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Item;

class HouseBot : public engine::AutoplayBot {
  public:
    void Drive(engine::Engine& engine, engine::Finger& finger) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

    // Rooms won in this run, and rooms lost (then replayed).
    int roomsWon() const { return roomsWon_; }
    int roomsLost() const { return roomsLost_; }

  private:
    // One frame of a gesture: pushes what it needs and returns true when it is over.
    using Step = std::function<bool(engine::Engine&, float)>;

    void OnHub(engine::Engine& engine);
    void OnMap(engine::Engine& engine);
    void OnRoom(engine::Engine& engine);
    bool PlayTutorialStep(engine::Engine& engine, int phase);
    bool PlayNextTask(engine::Engine& engine);
    void PlayTask(engine::Engine& engine, Item& item);

    // Gestures, queued as steps.
    void Tap(engine::Engine& engine, const engine::GameObject& object);
    void TapAt(engine::Vec2 design);
    // Presses at `fromWorld`, moves to `toWorld` over `seconds` and lets go unless `keepHolding`.
    void Carry(engine::Vec2 fromWorld, engine::Vec2 toWorld, float seconds,
               bool keepHolding = false);
    void Rub(engine::Vec2 toolWorld, engine::Ref<engine::GameObject> dirt);
    void Pause(float seconds);

    std::deque<Step> steps_;
    engine::Ref<engine::GameObject> sceneCamera_;
    std::string scene_;
    int roomsWon_ = 0;
    int roomsLost_ = 0;
    bool leaving_ = false;  // all rooms won: on the way back to the hub
    bool finished_ = false;
    int stuckFrames_ = 0;
    int tutorialPhase_ = 0;  // the lesson step last seen, for Progress
};
