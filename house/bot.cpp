/*
 * Plays the house game unattended by pushing pointer events as a finger would. Each call of Drive
 * runs the front step of a queue and removes it once it reports true; when the queue is empty it
 * looks at the scene and decides on something new. Tap, Carry, Rub and Pause do not act at once
 * but append steps, so the order of the calls is the order of play. The route leads from the hub
 * over the map into the rooms and, after eight wins, back through the map to the hub, where the
 * bot marks itself finished.
 */
#include "house/bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "house/room/cleaning_tool.h"
#include "house/room/item.h"
#include "house/tutorial/tutorial.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"

namespace {

constexpr float kSettleSeconds = 0.6f;
constexpr float kCarrySeconds = 0.35f;
// Ends a rub whose dirt does not fade, so that the queue cannot stand still.
constexpr float kRubLimitSeconds = 4.0f;
constexpr int kPointer = 0;

// The event system is given window coordinates, while the bot reckons in design coordinates.
void Push(engine::Engine& engine, engine::PointerPhase phase, engine::Vec2 design) {
    const engine::Vec2 window = engine.GetSystem<engine::Screen>().DesignToWindow(design);
    engine.GetSystem<engine::EventSystem>().PushPointer(phase, kPointer, window);
}

engine::Vec2 WorldToDesign(engine::Engine& engine, engine::Vec2 world) {
    return engine.GetSystem<engine::Screen>().WorldToDesign(world);
}

// The first descendant of `root` called `name` (depth first), or null.
engine::GameObject* Descendant(engine::GameObject* root, const std::string& name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (engine::Transform* child : root->transform().children()) {
        engine::GameObject& object = child->gameObject();
        // A hidden object of that name is passed over and the search goes on.
        if (object.name() == name && object.activeInHierarchy()) {
            return &object;
        }
        if (engine::GameObject* found = Descendant(&object, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::GameObject* FirstChild(engine::GameObject* object) {
    if (object == nullptr || object->transform().children().empty()) {
        return nullptr;
    }
    return &object->transform().children().front()->gameObject();
}

// True when a tap can reach the room's buttons: no pop-up is animating and the room's own
// blocker is down.
bool TakesTaps(engine::Engine& engine) {
    for (const char* path : {"Canvas/BlockAll", "Canvas/ForegroundBlockAll"}) {
        engine::GameObject* blocker = engine.Find(path);
        auto* group = blocker ? blocker->GetComponent<engine::CanvasGroup>() : nullptr;
        // A blocker that is not found or has no CanvasGroup counts as down.
        if (group != nullptr && group->blocksRaycasts) {
            return false;
        }
    }
    return true;
}

bool ColliderOn(const engine::GameObject& object) {
    for (const engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        if (collider->enabled()) {
            return true;
        }
    }
    return false;
}

// An item the child can still work on: shown, its task open and not gliding home.
bool Open(const Item& item) {
    return item.isActiveAndEnabled() && !item.bTaskCompleted && !item.bMovingBack && !item.bDrag &&
           ColliderOn(item.gameObject());
}

// The tool in slot `slot` (1..3), or null.
CleaningTool* ToolInSlot(engine::Engine& engine, int slot) {
    for (CleaningTool* tool : engine.FindObjectsOfType<CleaningTool>()) {
        if (tool->ToolNo == slot) {
            return tool;
        }
    }
    return nullptr;
}

// The slot whose tool cleans `item` (its physics layer "Tool<i>Interact"), or 0.
int SlotCleaning(engine::Engine& engine, const Item& item) {
    // An item on layer "Tool2Interact" gives 2. A result of 0 means that none of the three tools
    // cleans it.
    for (int slot = 1; slot <= 3; ++slot) {
        if (item.gameObject().layer() ==
            engine.layers().NameToLayer("Tool" + std::to_string(slot) + "Interact")) {
            return slot;
        }
    }
    return 0;
}

// Every tool rests in its slot, so items and tools take touches again.
bool ToolsAtRest(engine::Engine& engine) {
    // The active number alone is not enough: a tool that is still gliding back to its slot also
    // has to be waited for.
    if (CleaningTool::activeToolNo(engine) != 0) {
        return false;
    }
    for (CleaningTool* tool : engine.FindObjectsOfType<CleaningTool>()) {
        if (tool->bDrag || tool->bMovingBack) {
            return false;
        }
    }
    return true;
}

// Where a carried item must go: its end anchor when free, else the first free alternative.
engine::GameObject* FreeEnd(const Item& item) {
    // An anchor is free when it has no children. With all of them taken the item's own end is
    // returned, which may be null, so the caller checks the result.
    engine::GameObject* end = item.EndPosition.Get();
    if (end != nullptr && end->transform().children().empty()) {
        return end;
    }
    for (const auto& alternative : item.alternativeEndPositions) {
        engine::GameObject* candidate = alternative.Get();
        if (candidate != nullptr && candidate->transform().children().empty()) {
            return candidate;
        }
    }
    return end;
}

engine::GameObject* Bin(engine::Engine& engine) {
    const int trash = engine.layers().NameToLayer("Trash");
    for (const auto& object : engine.objects()) {
        if (!object->destroying() && object->activeInHierarchy() && object->layer() == trash &&
            ColliderOn(*object)) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace

std::string HouseBot::Progress() const {
    return "house bot: scene " + scene_ + ", rooms won " + std::to_string(roomsWon_) +
           ", rooms lost " + std::to_string(roomsLost_) + ", tutorial phase " +
           std::to_string(tutorialPhase_);
}

void HouseBot::Drive(engine::Engine& engine, engine::Finger& /*finger*/) {
    if (!steps_.empty()) {
        // Steps are timed with unscaled time, so pauses and carries go on while the game's own
        // time is stopped.
        if (steps_.front()(engine, engine.time().unscaledDeltaTime)) {
            steps_.pop_front();
        }
        // At most one step per call, even if it has just finished: the down and up of a tap
        // therefore reach the game in separate calls.
        return;
    }
    if (engine.scenes().LoadPending()) {
        return;
    }
    engine::GameObject* camera = engine.Find("Main Camera");
    scene_ = engine.scenes().ActiveSceneName();
    // The camera object tells scenes apart, not the name: a replayed room is again called "Room"
    // but has a new camera.
    if (camera != sceneCamera_.Get()) {
        // A new scene: let it start and its pop-up animations end before touching it.
        sceneCamera_ = camera;
        Pause(kSettleSeconds);
        return;
    }
    if (scene_ == "MainScene") {
        OnHub(engine);
    } else if (scene_ == "Map") {
        OnMap(engine);
    } else if (scene_ == "Room") {
        OnRoom(engine);
    }
}

void HouseBot::OnHub(engine::Engine& engine) {
    // Set on the map after the last room, so the hub is known to be the end of the route and not
    // its start.
    if (leaving_) {
        finished_ = true;
        return;
    }
    // The rate offer may greet the child first.
    if (engine::GameObject* rate = engine.Find("PopUps/PopUpRate")) {
        if (engine::GameObject* noThanks = Descendant(rate, "ButtonNoThanks")) {
            Tap(engine, *noThanks);
            Pause(1.0f);
            return;
        }
    }
    if (engine::GameObject* house = engine.Find("Canvas/ButtonHouse")) {
        Tap(engine, *house);
        Pause(1.0f);
    }
}

void HouseBot::OnMap(engine::Engine& engine) {
    if (roomsWon_ >= 8) {
        leaving_ = true;
        // Looked for before the back button: one pass taps Back, and a later pass, after the
        // pause, finds the question on screen and answers it.
        if (engine::GameObject* sure = engine.Find("PopUps/PopUpAreYouSure")) {
            if (engine::GameObject* yes = Descendant(sure, "ButtonYes")) {
                Tap(engine, *yes);
                Pause(1.5f);
            }
            return;
        }
        if (engine::GameObject* back = engine.Find("Canvas/ButtonBack")) {
            Tap(engine, *back);
            Pause(1.0f);
        }
        return;
    }
    // Rooms are numbered from 1, so two wins lead to "Room3".
    const std::string room = "Canvas/House/Rooms/Room" + std::to_string(roomsWon_ + 1) + "/on";
    if (engine::GameObject* button = engine.Find(room)) {
        Tap(engine, *button);
        Pause(1.0f);
    }
}

void HouseBot::OnRoom(engine::Engine& engine) {
    if (!TakesTaps(engine)) {
        return;
    }
    if (engine::GameObject* won = engine.Find("PopUps/PopUpLevelCompleted")) {
        // Counted on sight of the pop-up, so the tap and the pause below have to see it gone
        // before the next look, or the same win would count twice. The count already includes this
        // room: the eighth win chooses ButtonHome.
        ++roomsWon_;
        engine::Log::Write("House bot: room " + std::to_string(roomsWon_) + " clean");
        const char* next = roomsWon_ < 8 ? "ButtonNext" : "ButtonHome";
        if (engine::GameObject* button = Descendant(won, next)) {
            Tap(engine, *button);
        }
        Pause(1.5f);
        return;
    }
    if (engine::GameObject* lost = engine.Find("PopUps/PopUpLevelFailed")) {
        ++roomsLost_;
        engine::Log::Write("House bot: room " + std::to_string(roomsWon_ + 1) +
                           " ran out of time; again");
        if (engine::GameObject* button = Descendant(lost, "ButtonReplay")) {
            Tap(engine, *button);
        }
        Pause(1.5f);
        return;
    }
    if (!ToolsAtRest(engine)) {
        return;
    }
    tutorialPhase_ = Tutorial::TutorialPhase(engine);
    const bool tutorial =
        Tutorial::bTutorial(engine) && Tutorial::Instance(engine) && tutorialPhase_ < 10;
    const bool acted = tutorial ? PlayTutorialStep(engine, tutorialPhase_) : PlayNextTask(engine);
    // Calls in a row that found nothing to do, which includes the phases where a lesson is merely
    // watched.
    stuckFrames_ = acted ? 0 : stuckFrames_ + 1;
}

bool HouseBot::PlayTutorialStep(engine::Engine& engine, int phase) {
    Tutorial* tutorial = Tutorial::Instance(engine).Get();
    // Three phases wait for the player: 2 wants dirt rubbed with the first tool, 4 a tap and 7 a
    // carry.
    if (phase == 2) {
        CleaningTool* tool = ToolInSlot(engine, 1);
        engine::GameObject* end = tutorial->F1End.Get();
        if (tool == nullptr || end == nullptr) {
            return false;
        }
        // The dirt of the first tool nearest to where the lesson pointed.
        Item* nearest = nullptr;
        float best = 1e9f;
        for (Item* item : engine.FindObjectsOfType<Item>()) {
            if (!Open(*item) || SlotCleaning(engine, *item) != 1) {
                continue;
            }
            const float distance =
                engine::Vec2::Distance(item->transform().position(), end->transform().position());
            if (distance < best) {
                best = distance;
                nearest = item;
            }
        }
        if (nearest == nullptr) {
            return false;
        }
        Rub(tool->transform().position(), &nearest->gameObject());
        Pause(0.3f);
        return true;
    }
    if (phase == 4) {
        // The item to tap is whatever lies under the lesson's start anchor; once it has moved away
        // there is nothing to do.
        if (engine::GameObject* item = FirstChild(tutorial->F2Start.Get())) {
            Tap(engine, *item);
            Pause(0.3f);
            return true;
        }
        return false;
    }
    if (phase == 7) {
        engine::GameObject* item = FirstChild(tutorial->F3Start.Get());
        engine::GameObject* end = tutorial->F3End.Get();
        if (item == nullptr || end == nullptr) {
            return false;
        }
        Carry(item->transform().position(), end->transform().position(), kCarrySeconds);
        Pause(0.3f);
        return true;
    }
    // The lesson is being shown: watch it.
    return false;
}

bool HouseBot::PlayNextTask(engine::Engine& engine) {
    // Holders come last: they can only be finished once their contents are inside.
    std::vector<Item*> items = engine.FindObjectsOfType<Item>();
    std::stable_partition(items.begin(), items.end(),
                          [](const Item* item) { return item->DepnedentItemsList.empty(); });
    // One task per decision: the list is fetched anew next time, since a finished task may open or
    // close other items.
    for (Item* item : items) {
        if (Open(*item)) {
            PlayTask(engine, *item);
            return true;
        }
    }
    return false;
}

void HouseBot::PlayTask(engine::Engine& engine, Item& item) {
    const engine::Vec2 at = item.transform().position();
    switch (item.itemActionType) {
        case ItemActionType::move:
        case ItemActionType::moveAndChangeSprite:
            if (engine::GameObject* end = FreeEnd(item)) {
                Carry(at, end->transform().position(), kCarrySeconds);
            }
            break;
        case ItemActionType::dispose:
            if (engine::GameObject* bin = Bin(engine)) {
                Carry(at, bin->transform().position(), kCarrySeconds);
            }
            break;
        case ItemActionType::clean:
            if (CleaningTool* tool = ToolInSlot(engine, SlotCleaning(engine, item))) {
                Rub(tool->transform().position(), &item.gameObject());
            }
            break;
        default:
            Tap(engine, item.gameObject());
            break;
    }
    // Queued in each case, so the game has time to take in the move. When no end, bin or tool was
    // found this is the sole step.
    Pause(0.25f);
}

void HouseBot::Tap(engine::Engine& engine, const engine::GameObject& object) {
    // The point is worked out now, so the object may be gone by the time the steps run.
    TapAt(engine::DesignPointOf(engine, object));
}

void HouseBot::TapAt(engine::Vec2 design) {
    steps_.push_back([design](engine::Engine& engine, float) {
        Push(engine, engine::PointerPhase::Down, design);
        return true;
    });
    steps_.push_back([design](engine::Engine& engine, float) {
        Push(engine, engine::PointerPhase::Up, design);
        return true;
    });
}

void HouseBot::Carry(engine::Vec2 fromWorld, engine::Vec2 toWorld, float seconds,
                     bool keepHolding) {
    // The move step runs over many calls, so the elapsed time lives on the heap and is held by the
    // step instead of being a local that is gone when Carry returns.
    auto elapsed = std::make_shared<float>(0.0f);
    steps_.push_back([fromWorld](engine::Engine& engine, float) {
        Push(engine, engine::PointerPhase::Down, WorldToDesign(engine, fromWorld));
        return true;
    });
    steps_.push_back([fromWorld, toWorld, seconds, elapsed](engine::Engine& engine, float dt) {
        *elapsed += dt;
        // Clamped at 1 so that the last move lands exactly on the target: with 0.1 s per call and
        // 0.35 s in all, t is 0.29, 0.57, 0.86 and then 1.
        const float t = std::min(1.0f, *elapsed / seconds);
        Push(engine, engine::PointerPhase::Move,
             WorldToDesign(engine, engine::Vec2::Lerp(fromWorld, toWorld, t)));
        return t >= 1.0f;
    });
    // Leaves the pointer down; the caller then has to queue the step that releases it, as Rub
    // does.
    if (keepHolding) {
        return;
    }
    steps_.push_back([toWorld](engine::Engine& engine, float) {
        Push(engine, engine::PointerPhase::Up, WorldToDesign(engine, toWorld));
        return true;
    });
}

void HouseBot::Rub(engine::Vec2 toolWorld, engine::Ref<engine::GameObject> dirt) {
    engine::GameObject* target = dirt.Get();
    if (target == nullptr) {
        return;
    }
    const engine::Vec2 dirtWorld = target->transform().position();
    // Carry the tool onto the dirt without letting go, then scrub until the dirt fades away.
    Carry(toolWorld, dirtWorld, kCarrySeconds, true);
    auto elapsed = std::make_shared<float>(0.0f);
    steps_.push_back([dirt, dirtWorld, elapsed](engine::Engine& engine, float dt) {
        *elapsed += dt;
        // Looked up afresh in each call, because the dirt may be destroyed while it is being
        // rubbed. Gone, completed and without an enabled collider all mean that the work is done.
        const engine::GameObject* object = dirt.Get();
        const Item* item = object != nullptr ? object->GetComponent<Item>() : nullptr;
        const bool clean = item == nullptr || item->bTaskCompleted || !ColliderOn(*object);
        // Swings up to 0.25 units sideways and 0.15 up and down around the dirt, about 3.2 and 2.2
        // times a second, so the tool keeps moving over it.
        const engine::Vec2 wiggle{0.25f * std::sin(*elapsed * 20.0f),
                                  0.15f * std::cos(*elapsed * 14.0f)};
        // Both ways out release the pointer. After the time limit the item may still be open, in
        // which case a later decision takes it up again.
        if (clean || *elapsed >= kRubLimitSeconds) {
            Push(engine, engine::PointerPhase::Up, WorldToDesign(engine, dirtWorld + wiggle));
            return true;
        }
        Push(engine, engine::PointerPhase::Move, WorldToDesign(engine, dirtWorld + wiggle));
        return false;
    });
}

void HouseBot::Pause(float seconds) {
    auto left = std::make_shared<float>(seconds);
    steps_.push_back([left](engine::Engine&, float dt) {
        *left -= dt;
        return *left <= 0.0f;
    });
}
