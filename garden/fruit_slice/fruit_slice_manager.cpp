/*
 * Runs the fruit-slicing game from swipe to end pop-up. Each frame Update hands the stretch of the
 * swipe since the last frame to SwipeAcross, which looks for bodies along it and passes them to
 * Break. Break scores a fruit or ends the game on a bomb, then cuts the object in pieces. The
 * score and the current controller are kept per engine, so the static functions can reach them
 * without a component. Start must run before play, because it resets the score and stops game time
 * until UnPause.
 */
#include "garden/fruit_slice/fruit_slice_manager.h"

#include <algorithm>
#include <cmath>

#include "garden/fruit_slice/fruit_slice_spawner.h"
#include "garden/fruit_slice/fruit_slice_stopwatch.h"
#include "garden/game_manager.h"
#include "garden/menu_manager.h"
#include "garden/sound_manager.h"
#include "garden/start_mini_game.h"
#include "kit/goto_other_game.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/services/service_access.h"
#include "platform/shatter/sprite_shatter.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

constexpr float kStillSquared = 1e-10f;
constexpr float kStraightPixels = 7.0f;
constexpr float kTrailZ = -9.0f;
// The swipe is searched at points this far apart (world units), so a fast finger that crosses a
// fruit between two frames still slices it.
constexpr float kSwipeStep = 0.2f;
// A swipe shorter than this has no direction of its own: the fruit is cut across.
constexpr float kShortestCut = 0.05f;
// Shared by both loops of SwipeAcross; it also guarantees that the inner one ends if objects keep
// turning up at one point.
constexpr int kMostBreaksPerFrame = 16;
constexpr float kBoomSeconds = 1.0f;

// Belongs to the engine and not to the component, so the score outlives a scene reload until the
// new controller's Start sets it to zero.
struct FruitSliceState {
    int score = 0;
    engine::Ref<SpriteSlicer2DDemoManager> instance;
};

FruitSliceState& State(engine::Engine& engine) {
    return PerEngineState<FruitSliceState>(engine);
}

MenuManager* CanvasMenus(engine::Engine& engine) {
    engine::GameObject* canvas = engine.Find("Canvas");
    // Null when there is no canvas or it has no menus; the callers test for it.
    return canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
}

void ShowPopUp(engine::Engine& engine, const std::string& path) {
    MenuManager* menus = CanvasMenus(engine);
    engine::GameObject* popUp = menus != nullptr ? menus->FindPopUp(path) : nullptr;
    if (popUp == nullptr) {
        engine::Log::Write("Fruit slice: no pop-up " + path);
        return;
    }
    menus->ShowPopUpMenu(*popUp);
}

// The caller names the sound by its member, such as &SoundManager::bomb, and it is looked up on
// the engine's manager. Without a manager the game stays silent.
void Play(engine::Engine& engine, engine::Ref<engine::AudioSource> SoundManager::*slot) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->PlaySound(sounds->*slot);
    }
}

// The first unbroken object with a physics body under `point`, or null.
engine::GameObject* BreakableAt(engine::PhysicsWorld& physics, engine::Vec2 point) {
    for (engine::Collider2D* collider : physics.OverlapPointAll(point)) {
        engine::GameObject& object = collider->gameObject();
        // An object broken a moment ago may still be found here until it is gone, and skipping it
        // keeps one fruit from scoring twice. Colliders without a body are not for slicing.
        if (!object.destroying() && object.GetComponent<engine::Rigidbody2D>() != nullptr) {
            return &object;
        }
    }
    return nullptr;
}

}  // namespace

int SwipeDirectionClass(engine::Vec2 dif) {
    if (dif.x * dif.x + dif.y * dif.y < kStillSquared) {
        return 3;
    }
    // The sideways test comes first, so a small movement of (5, 5) gives 2. Likewise (30, 5) gives
    // 2 and (5, 30) gives 3, while (20, 20) and (-20, -20) give 1 and (20, -20) gives 0.
    if (std::fabs(dif.y) <= kStraightPixels) {
        return 2;
    }
    if (std::fabs(dif.x) <= kStraightPixels) {
        return 3;
    }
    return (dif.x > 0.0f) == (dif.y > 0.0f) ? 1 : 0;
}

int& SpriteSlicer2DDemoManager::pointsToScore(engine::Engine& engine) {
    // A reference into the launcher's own values, so writing to it changes the goal there too.
    return StartMiniGame::fruitSlice(engine).pointsToScore;
}
int& SpriteSlicer2DDemoManager::levelToUnlock(engine::Engine& engine) {
    return StartMiniGame::fruitSlice(engine).levelToUnlock;
}
int& SpriteSlicer2DDemoManager::score(engine::Engine& engine) {
    return State(engine).score;
}
SpriteSlicer2DDemoManager* SpriteSlicer2DDemoManager::instance(engine::Engine& engine) {
    return State(engine).instance.Get();
}

void SpriteSlicer2DDemoManager::Awake() {
    State(engine()).instance = this;
}

void SpriteSlicer2DDemoManager::Start() {
    engine::Engine& e = engine();
    tutorialWatched = false;
    // A trail that is already set is kept; otherwise it is looked up by name among the direct
    // children.
    if (!trail) {
        for (engine::Transform* child : transform().children()) {
            if (child->gameObject().name() == "Trail") {
                trail = &child->gameObject();
            }
        }
    }
    score(e) = 0;
    if (engine::Text* text = scoreText.Get()) {
        text->text = "0";
    }
    UpdateGoal();
    engine::GameObject* first = tutorialWatched ? tapToStart.Get() : tutorial.Get();
    MenuManager* menus = CanvasMenus(e);
    if (menus != nullptr && first != nullptr) {
        menus->ShowPopUpMenu(*first);
    }
    // Update ignores the finger while time stands still, so touching the pop-up cuts nothing.
    e.time().timeScale = 0.0f;
}

void SpriteSlicer2DDemoManager::UnPause() {
    engine().time().timeScale = 1.0f;
}

void SpriteSlicer2DDemoManager::UpdateScore(int points) {
    int& total = score(engine());
    // `total` refers to the stored score, so the goal check below already sees the new points.
    total += points;
    if (engine::Text* text = scoreText.Get()) {
        text->text = std::to_string(total);
    }
    WinOnceTheGoalIsReached();
}

void SpriteSlicer2DDemoManager::WinOnceTheGoalIsReached() {
    engine::Engine& e = engine();
    // With a goal of 500 the fifth fruit wins, as reaching the goal is enough. The flag makes
    // later fruits return here, so the level is unlocked and the sound played once per game.
    if (won_ || score(e) < pointsToScore(e)) {
        return;
    }
    won_ = true;
    GameManager* manager = GameManager::instance(e);
    if (manager == nullptr) {
        return;
    }
    // Won the moment the goal is reached: what happens after (a bomb) cannot take it away.
    manager->UnlockLevel(levelToUnlock(e));
    engine::PreferencesOf(e).Save();
    engine::Log::Write("Fruit slice: goal reached, level " + std::to_string(levelToUnlock(e)) +
                       " unlocked");
    Play(e, &SoundManager::particle);
}

void SpriteSlicer2DDemoManager::UpdateGoal() {
    if (engine::Text* text = goalText.Get()) {
        text->text = "\\ " + std::to_string(pointsToScore(engine()));
    }
}

void SpriteSlicer2DDemoManager::Update() {
    engine::Engine& e = engine();
    const engine::Input& input = e.GetSystem<engine::EventSystem>().input();
    if (!input.pointerHeld || e.time().timeScale <= 0.0f) {
        // Forgets the last position, so the next touch starts a new swipe instead of cutting along
        // a line from where the finger was lifted.
        swiping_ = false;
        return;
    }
    const engine::Vec2 world = input.pointerWorldPosition;
    // On the first frame of a swipe both ends are the same point, so only what lies under the
    // finger is broken.
    SwipeAcross(swiping_ ? lastWorld_ : world, world);
    if (engine::GameObject* line = trail.Get()) {
        line->transform().SetPosition(world);
        // The pointer's position has just x and y, so the depth is set separately.
        line->transform().SetLocalZ(kTrailZ);
    }
    lastWorld_ = world;
    swiping_ = true;
}

void SpriteSlicer2DDemoManager::FixedUpdate() {
    const engine::Vec2 pointer =
        engine().GetSystem<engine::EventSystem>().input().pointerScreenPosition;
    // A zero position counts as not yet known: the first step then measures no movement and gets
    // class 3, not a jump from the corner.
    if (lastPos.x == 0.0f && lastPos.y == 0.0f) {
        lastPos = pointer;
    }
    currentPos = pointer;
    dif = currentPos - lastPos;
    lastPos = currentPos;
    vectorIndex = SwipeDirectionClass(dif);
}

void SpriteSlicer2DDemoManager::SwipeAcross(engine::Vec2 from, engine::Vec2 to) {
    auto& physics = engine().GetSystem<engine::PhysicsWorld>();
    const float length = (to - from).Length();
    // A stretch of 0.9 units gives 5 steps, so six points 0.18 apart are searched. At least one
    // step is needed, or a finger at rest would divide by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kSwipeStep)));
    int broken = 0;
    for (int i = 0; i <= steps && broken < kMostBreaksPerFrame; ++i) {
        const engine::Vec2 point =
            engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        // Several objects can overlap at one point, so the search is repeated until nothing
        // breakable is left there.
        while (broken < kMostBreaksPerFrame) {
            engine::GameObject* hit = BreakableAt(physics, point);
            if (hit == nullptr) {
                break;
            }
            ++broken;
            Break(*hit, from, to);
            // Break has switched this component off if it hit a bomb; fruits further along the
            // swipe must no longer score.
            if (!enabled()) {
                return;  // a bomb ended the game
            }
        }
    }
}

void SpriteSlicer2DDemoManager::Break(engine::GameObject& object, engine::Vec2 from,
                                      engine::Vec2 to) {
    engine::Engine& e = engine();
    const std::string tag = object.tag();
    const engine::Vec2 at = object.transform().position();
    engine::Log::Write("Destroyed: " + tag);
    if (tag == "Bomb") {
        Play(e, &SoundManager::bomb);
        Boom(at);
        StopwatchScript::stopTimer(e) = true;
        SwitchOffPlay();
        // The child sees the bang before the pop-up covers it.
        Invoke("EndGameByBomb", kBoomSeconds);
    } else if (tag == "Fruits") {
        Play(e, &SoundManager::sliceFruit);
        Play(e, &SoundManager::splashFruit);
        UpdateScore(kPointsPerFruit);
        Splash(at);
    }
    // A swipe with no direction of its own (the finger just came down) cuts the fruit across.
    if ((to - from).Length() < kShortestCut) {
        // A fruit at (2, 1) is cut from (1, 1) to (3, 1), a level line through its middle.
        from = at - engine::Vec2{1.0f, 0.0f};
        to = at + engine::Vec2{1.0f, 0.0f};
    }
    std::vector<engine::GameObject*> pieces = engine::SliceSprite(object, from, to, kBreakForce);
    // No pieces means that the cut did not divide the sprite, so it is shattered instead and the
    // object still breaks.
    if (pieces.empty()) {
        pieces = engine::ShatterSprite(object, kBreakForce);
    }
    // The halves only fall: the swipe goes through them.
    for (engine::GameObject* piece : pieces) {
        if (auto* collider = piece->GetComponent<engine::Collider2D>()) {
            collider->SetEnabled(false);
        }
    }
}

void SpriteSlicer2DDemoManager::Splash(engine::Vec2 position) {
    // Without templates there is no index to draw, so this must come before the random pick.
    if (splashes.empty()) {
        return;
    }
    const auto pick =
        static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(splashes.size())));
    engine().Instantiate(splashes[pick], position);
}

void SpriteSlicer2DDemoManager::Boom(engine::Vec2 position) {
    if (!explosion.empty()) {
        engine().Instantiate(explosion, position);
    }
}

void SpriteSlicer2DDemoManager::EndGame() {
    // The time-up and bomb endings share one pop-up; its pictures are chosen before it is shown.
    ShowEndPicture(false);
    ShowPopUp(engine(), "PopUps/PopUpTimeUp");
}

void SpriteSlicer2DDemoManager::EndGameByBomb() {
    ShowEndPicture(true);
    ShowPopUp(engine(), "PopUps/PopUpTimeUp");
}

void SpriteSlicer2DDemoManager::ShowEndPicture(bool bomb) {
    if (engine::GameObject* picture = endStopwatch.Get()) {
        picture->SetActive(!bomb);
    }
    if (engine::GameObject* picture = endBomb.Get()) {
        picture->SetActive(bomb);
    }
    if (engine::GameObject* picture = endWon.Get()) {
        // The won mark belongs to the bomb ending alone: a won game whose time runs out gets the
        // congratulations message and not this pop-up.
        picture->SetActive(bomb && won_);
    }
}

void SpriteSlicer2DDemoManager::SwitchOffPlay() {
    if (engine::GameObject* thrower = engine().Find("FruitSpawner")) {
        thrower->SetActive(false);
    }
    // Stops further swipes, and is also the sign by which SwipeAcross leaves its loops.
    SetEnabled(false);
}

void SpriteSlicer2DDemoManager::UnlockLevelIfEnoughPoints(engine::Engine& engine) {
    if (score(engine) < pointsToScore(engine)) {
        // Goes through the controller where there is one, so that the end pictures are set;
        // otherwise the pop-up is shown as it is.
        if (SpriteSlicer2DDemoManager* game = instance(engine)) {
            game->EndGame();
        } else {
            ShowPopUp(engine, "PopUps/PopUpTimeUp");
        }
        return;
    }
    if (MenuManager* menus = CanvasMenus(engine)) {
        menus->ShowPopUpMessage("CONGRATULATIONS!", "Level successfully unlocked!");
    }
    if (GameManager* manager = GameManager::instance(engine)) {
        // WinOnceTheGoalIsReached has usually unlocked this level already; here it is asked for
        // again as the game ends.
        manager->UnlockLevel(levelToUnlock(engine));
    }
    engine::PreferencesOf(engine).Save();
}

void SpriteSlicer2DDemoManager::RestartLevel() {
    engine::Engine& e = engine();
    // Loads the active scene again by its own name; the new controller's Start then resets the
    // score.
    LoadSceneLogged(e, e.scenes().ActiveSceneName());
    e.time().timeScale = 1.0f;
}

const engine::MessageTable& SpriteSlicer2DDemoManager::Messages() const {
    // Built on the first call and shared by all controllers. The strings are the names by which
    // buttons and Invoke reach these methods, so renaming one means changing its callers too.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("UpdateGoal", &SpriteSlicer2DDemoManager::UpdateGoal);
        t.On("EndGame", &SpriteSlicer2DDemoManager::EndGame);
        t.On("EndGameByBomb", &SpriteSlicer2DDemoManager::EndGameByBomb);
        t.On("RestartLevel", &SpriteSlicer2DDemoManager::RestartLevel);
        t.On("UnPause", &SpriteSlicer2DDemoManager::UnPause);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
