/*
 * Plays one step of a garden minigame per call: it looks at the scene's present state and queues
 * at most one move on the finger, so the caller has to call it again as the game goes on. Pop-ups
 * are answered first, then the board is played. In the memory game the cards' own fields, or a
 * ChildMemory that the caller keeps between calls, choose the next card; in fruit slicing the
 * flight of fruits and bombs is predicted and the first swipe that keeps its distance from bombs
 * is dragged. A true result means the tap just queued leaves the minigame.
 */
#include "garden/bot_minigame_moves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "garden/fruit_slice/fruit_slice_manager.h"
#include "garden/global_variables.h"
#include "garden/memory/memory_card_script.h"
#include "garden/memory/memory_game_manager.h"
#include "garden/memory/memory_timer.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/minigame_art.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/screen.h"

namespace CleaningGarden {

namespace {

constexpr const char* kButtons = "/AnimationHolder/Body/ButtonsHolder/";
// A child who knows where both cards of a pair are taps them one right after the other.
constexpr float kBetweenCards = 0.15f;
constexpr float kSwipeSeconds = 0.1f;
constexpr float kSwipeHalfLength = 1.6f;
// The swipe reaches the fruit about this long after it is queued (its first frames).
constexpr float kLeadSeconds = kSwipeSeconds * 0.5f + 1.0f / 60.0f;
// Added to two fruit radii, this is the least distance a bomb may have from the swipe.
constexpr float kBombMargin = 0.6f;
// Where a fruit can be swiped: on screen, below the stopwatch and the score.
constexpr float kLowestY = -4.2f;
// The limits apply to the fruit's centre; a swipe at 2.6 still begins 1.6 higher, at 4.2.
constexpr float kHighestY = 2.6f;
constexpr float kWidestX = 7.8f;

bool Shown(engine::Engine& engine, const std::string& path) {
    engine::GameObject* object = engine.Find(path);
    return object != nullptr && object->activeInHierarchy();
}

// Taps `button` of the pop-up `popUp` when that pop-up is shown.
bool TapIfShown(engine::Engine& engine, engine::Finger& finger, const std::string& popUp,
                const std::string& button) {
    const std::string path = "Canvas/PopUps/" + popUp;
    if (!Shown(engine, path)) {
        return false;
    }
    finger.Tap(path + kButtons + button);
    return true;
}

std::string CardPath(const CardScript& card) {
    return "Cards/" + card.gameObject().name();
}

// Taps `card`, and sees its face: remembered only with the child's chance.
void TurnLikeAChild(engine::Finger& finger, ChildMemory& child, const CardScript& card) {
    finger.Tap(CardPath(card));
    finger.Wait(child.secondsPerCard);
    // The draw is made on each turn, so a card known from before can also be forgotten when it is
    // turned again.
    if (std::bernoulli_distribution(child.keeps)(child.draw)) {
        child.known[card.gameObject().name()] = card.index;
    } else {
        child.known.erase(card.gameObject().name());
    }
}

const CardScript* Pick(const std::vector<CardScript*>& cards, ChildMemory& child) {
    // The distribution below needs a non-empty range; with no cards, size() - 1 would wrap around,
    // hence the early null.
    if (cards.empty()) {
        return nullptr;
    }
    std::uniform_int_distribution<std::size_t> pick(0, cards.size() - 1);
    return cards[pick(child.draw)];
}

// The card a child with `child`'s memory turns next, with `open` (0 or 1 cards) face up.
const CardScript* ChildsChoice(const std::vector<CardScript*>& open,
                               const std::vector<CardScript*>& closed, ChildMemory& child) {
    auto remembered = [&](const CardScript& card) {
        const auto it = child.known.find(card.gameObject().name());
        return it != child.known.end() ? std::optional<int>(it->second) : std::nullopt;
    };
    if (!open.empty()) {
        // The twin of the card that is up, if the child remembers where it is.
        for (const CardScript* card : closed) {
            // An empty optional never equals a pair number, so a forgotten card cannot match here.
            if (remembered(*card) == open.front()->index) {
                return card;
            }
        }
    } else {
        // A pair whose two places the child remembers.
        for (const CardScript* first : closed) {
            const std::optional<int> face = remembered(*first);
            for (const CardScript* second : closed) {
                // `face` is tested because two empty optionals compare equal, and two forgotten
                // cards would pass for a pair. Only the first card is returned; once it is up, a
                // later call finds its twin in the branch above.
                if (face && second != first && remembered(*second) == face) {
                    return first;
                }
            }
        }
    }
    // Without a remembered match, a card with no remembered face comes first; when every closed
    // card is remembered, any of them will do, and with none closed the result is null.
    std::vector<CardScript*> unseen;
    for (CardScript* card : closed) {
        if (!remembered(*card)) {
            unseen.push_back(card);
        }
    }
    const CardScript* choice = Pick(unseen, child);
    return choice != nullptr ? choice : Pick(closed, child);
}

void PlayCardsLikeAChild(engine::Engine& engine, engine::Finger& finger, ChildMemory& child,
                         const std::vector<CardScript*>& open,
                         const std::vector<CardScript*>& closed) {
    const int grid = MemoryGameManager::currentLevel(engine);
    if (grid != child.grid) {
        child.known.clear();  // a new deal: what was seen is gone
        child.grid = grid;
    }
    if (const CardScript* card = ChildsChoice(open, closed, child)) {
        TurnLikeAChild(finger, child, *card);
    }
}

bool PlayMemory(engine::Engine& engine, engine::Finger& finger, ChildMemory* child) {
    if (TapIfShown(engine, finger, "PopUpTimeUp", "ButtonRestart") ||
        TapIfShown(engine, finger, "PopUpMessage", "ButtonOk")) {
        return false;
    }
    if (TapIfShown(engine, finger, "PopUpFinishedGame", "ButtonMap")) {
        return true;
    }
    // Once the level is unlocked no more cards are turned: the back button is tapped first, and a
    // later call confirms the dialog when it is shown.
    if (GlobalVariables::Contains(GlobalVariables::Of(engine).unlockedLevels,
                                  MemoryGameManager::levelToUnlock(engine))) {
        if (TapIfShown(engine, finger, "PopUpDialog", "ButtonYes")) {
            return true;
        }
        finger.Tap("Canvas/ButtonBack");
        return false;
    }
    const Timer* clock = Timer::instance(engine);
    if (MemoryGameManager::clickedCards(engine).size() >= 2 || clock == nullptr ||
        clock->gamePaused) {
        return false;
    }
    std::vector<CardScript*> open, closed;
    for (CardScript* card : engine.FindObjectsOfType<CardScript>()) {
        if (!card->done) {
            (card->turned ? open : closed).push_back(card);
        }
    }
    if (child != nullptr) {
        PlayCardsLikeAChild(engine, finger, *child, open, closed);
        return false;
    }
    // With a card face up, only its twin is looked for among the closed ones; otherwise the first
    // matching pair in list order is taken. The index is the pair number, equal on both cards.
    for (CardScript* first : open.empty() ? closed : open) {
        for (CardScript* second : closed) {
            if (second == first || second->index != first->index) {
                continue;
            }
            if (open.empty()) {
                finger.Tap(CardPath(*first));
                finger.Wait(kBetweenCards);
            }
            finger.Tap(CardPath(*second));
            return false;
        }
    }
    return false;
}

struct Flight {
    engine::Vec2 at;
    bool bomb;
};

// Where each fruit and bomb in the air will be `seconds` from now.
std::vector<Flight> Flights(engine::Engine& engine, float seconds) {
    const engine::Vec2 gravity = engine.GetSystem<engine::PhysicsWorld>().gravity();
    std::vector<Flight> flights;
    for (const char* tag : {"Fruits", "Bomb"}) {
        for (engine::GameObject* object : engine.FindGameObjectsWithTag(tag)) {
            const auto* body = object->GetComponent<engine::Rigidbody2D>();
            if (body == nullptr || object->destroying() || !object->activeInHierarchy()) {
                continue;
            }
            // Uniform acceleration: p + v*t + g*scale*t*t/2. Rising at 6 units per second under a
            // gravity of -9.81 and scale 1, a fruit is expected after 1/15 second at 0.4 - 0.022 =
            // 0.378 units higher.
            const engine::Vec2 at = object->transform().position() + body->velocity() * seconds +
                                    gravity * (body->gravityScale * 0.5f * seconds * seconds);
            flights.push_back({at, std::string(tag) == "Bomb"});
        }
    }
    return flights;
}

// Projects the point on the line from a to b and clamps to the ends; a and b must differ, or the
// division is by zero. From (1, 1.6) to (1, -1.6), the point (1, 2.6) gives t = -0.31, clamped to
// 0, and so a distance of 1.
float DistanceToSegment(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 along = b - a;
    const float t = std::clamp(
        engine::Vec2::Dot(point - a, along) / engine::Vec2::Dot(along, along), 0.0f, 1.0f);
    return (point - (a + along * t)).Length();
}

// Tries the fruits in list order and returns the vertical swipe, top to bottom, through the first
// one that no bomb is too near; nullopt when there is none. Bombs count even outside the limits
// set for fruits.
std::optional<std::pair<engine::Vec2, engine::Vec2>> SafeSwipe(const std::vector<Flight>& flights) {
    for (const Flight& fruit : flights) {
        if (fruit.bomb || fruit.at.y < kLowestY || fruit.at.y > kHighestY ||
            std::fabs(fruit.at.x) > kWidestX) {
            continue;
        }
        const engine::Vec2 from = fruit.at + engine::Vec2{0.0f, kSwipeHalfLength};
        const engine::Vec2 to = fruit.at - engine::Vec2{0.0f, kSwipeHalfLength};
        const bool nearBomb = std::any_of(flights.begin(), flights.end(), [&](const Flight& f) {
            return f.bomb && DistanceToSegment(f.at, from, to) < 2.0f * kFruitRadius + kBombMargin;
        });
        if (!nearBomb) {
            return std::make_pair(from, to);
        }
    }
    return std::nullopt;
}

bool PlayFruitSlice(engine::Engine& engine, engine::Finger& finger) {
    if (TapIfShown(engine, finger, "PopUpTutorial", "ButtonPlay") ||
        TapIfShown(engine, finger, "PopUpTapToStart", "ButtonPlay") ||
        TapIfShown(engine, finger, "PopUpTimeUp", "ButtonRestart")) {
        return false;
    }
    if (TapIfShown(engine, finger, "PopUpMessage", "ButtonOk")) {
        return true;
    }
    const SpriteSlicer2DDemoManager* game = SpriteSlicer2DDemoManager::instance(engine);
    if (game == nullptr || !game->enabled()) {
        return false;
    }
    const auto swipe = SafeSwipe(Flights(engine, kLeadSeconds));
    if (!swipe) {
        return false;
    }
    const engine::Screen& screen = engine.GetSystem<engine::Screen>();
    finger.DragAt(screen.WorldToDesign(swipe->first), screen.WorldToDesign(swipe->second),
                  kSwipeSeconds);
    return false;
}

}  // namespace

bool PlayMiniGame(engine::Engine& engine, engine::Finger& finger, const std::string& scene,
                  ChildMemory* child) {
    // Any scene name other than the memory game's is played as fruit slicing, where `child` has no
    // effect.
    return scene == kGardenMemoryGameScene ? PlayMemory(engine, finger, child)
                                           : PlayFruitSlice(engine, finger);
}

}  // namespace CleaningGarden
