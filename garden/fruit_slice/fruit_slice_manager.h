// CleaningGarden::SpriteSlicer2DDemoManager: the fruit-slicing game's controller.
//
// Fruits (tag "Fruits") and bombs (tag "Bomb") fly up from below; while the finger is down, every
// object with a physics body under the stretch of the swipe drawn since the last frame is broken:
// a fruit scores 100 points with a slice sound, a splash of juice and its two halves falling apart
// along the swipe; a bomb explodes, stops the stopwatch, switches the thrower and this controller
// off and ends the game (the end pop-up, showing the bomb, comes a second later, once the bang has
// been seen). The map level the game was started for is won the moment the score reaches
// `pointsToScore`: a bomb after that still ends the game, but the win is kept and the end pop-up
// shows it beside the bomb. When the stopwatch runs out a won game shows "CONGRATULATIONS!" /
// "Level successfully unlocked!", any other ends with the stopwatch on the end pop-up.
//
// The game starts behind the tutorial pop-up with game time stopped; UnPause (its button) lets it
// run. The class-wide values (the launcher's goal and level, the score) live per engine.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Text;
}

namespace CleaningGarden {

// The direction class of a pointer movement `dif` (screen pixels) over one physics step: 3 when it
// did not move, 2 when mostly sideways (|y| <= 7), 3 when mostly up or down (|x| <= 7), 1 along
// the rising diagonal (same signs), 0 along the falling one.
int SwipeDirectionClass(engine::Vec2 dif);

class SpriteSlicer2DDemoManager : public engine::Component {
  public:
    static constexpr int kPointsPerFruit = 100;
    static constexpr float kBreakForce = 60.0f;

    static int& pointsToScore(engine::Engine& engine);
    static int& levelToUnlock(engine::Engine& engine);
    static int& score(engine::Engine& engine);
    static SpriteSlicer2DDemoManager* instance(engine::Engine& engine);
    // Ends the game: unlocks the level when the score reached the goal, else the time-up pop-up.
    static void UnlockLevelIfEnoughPoints(engine::Engine& engine);

    engine::Ref<engine::Text> scoreText, goalText;
    std::vector<std::string> splashes;  // splash effect templates
    std::string explosion;              // explosion effect template
    engine::Ref<engine::GameObject> tutorial, tapToStart;
    // The end pop-up's pictures: the stopwatch (time ran out), the bomb and the won mark.
    engine::Ref<engine::GameObject> endStopwatch, endBomb, endWon;
    bool tutorialWatched = false;
    engine::Ref<engine::GameObject> trail;  // found among the children at start
    int vectorIndex = 3;
    engine::Vec2 lastPos, currentPos, dif;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void UpdateScore(int points);
    void UpdateGoal();
    void Splash(engine::Vec2 position);
    void Boom(engine::Vec2 position);
    // The end pop-up after the stopwatch ran out without the goal.
    void EndGame();
    // The end pop-up after a bomb: the bomb, and the won mark when the goal had been reached.
    void EndGameByBomb();
    void RestartLevel();
    void UnPause();
    // Switches off the thrower and this controller (the game is over).
    void SwitchOffPlay();
    // Breaks `object` as the swipe from `from` to `to` (world points) crossed it.
    void Break(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "SpriteSlicer2DDemoManager"; }

  private:
    // Breaks everything with a body along the swipe from `from` to `to`.
    void SwipeAcross(engine::Vec2 from, engine::Vec2 to);
    // Unlocks the level the first time the score reaches the goal.
    void WinOnceTheGoalIsReached();
    void ShowEndPicture(bool bomb);

    bool swiping_ = false;  // the pointer was down last frame
    bool won_ = false;      // the goal was reached in this game
    engine::Vec2 lastWorld_;
};

}  // namespace CleaningGarden
