/*
 * Runs one thing of a room through its task, by tap or by drag, and reports the result to the
 * RoomScene. A tap turns the item, swaps it for a finished copy or fades it out; a drag ends in
 * the bin, on an anchor or back at StartPosition. A tap or drag that succeeds marks bTaskCompleted
 * before its effect plays, which shuts out further input. The shared bCleaning flag is raised
 * during the effect and holds back the loss of the room in GameTimer, so a routine that raises it
 * has to lower it again. The last task also pauses the room.
 */
#include "house/room/item.h"

#include <algorithm>
#include <cmath>

#include "house/game_data.h"
#include "house/room/cleaning_tool.h"
#include "house/room/destination_ghost.h"
#include "house/room/finger_sized_hit.h"
#include "house/room/glow.h"
#include "house/room/room_links.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"

namespace {

// What the items of one engine share: whether a completion effect is running, and the upper and
// left limits for a dragged item. bCleaning is a flag and not a count, so whoever writes it speaks
// for all items.
struct ItemState {
    bool bCleaning = false;
    float TopBorder = 0.0f;
    float LeftBorder = 0.0f;
};

ItemState& State(engine::Engine& engine) {
    return PerEngineState<ItemState>(engine);
}

// The name of the first child of a tutorial step object, "" when it has none.
std::string FirstChildName(const engine::Ref<engine::GameObject>& step) {
    engine::GameObject* object = step.Get();
    if (object == nullptr || object->transform().childCount() == 0) {
        return {};
    }
    return object->transform().GetChild(0)->gameObject().name();
}

// The shortest turn from `from` to `to`, in degrees (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 the
    // difference is -340, and adding 360 gives a turn of 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

void DisableColliders(engine::GameObject& object) {
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
}

}  // namespace

bool& Item::bCleaning(engine::Engine& engine) {
    return State(engine).bCleaning;
}
float& Item::TopBorder(engine::Engine& engine) {
    return State(engine).TopBorder;
}
float& Item::LeftBorder(engine::Engine& engine) {
    return State(engine).LeftBorder;
}

const engine::MessageTable& Item::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("FadeOut_CleaningTool", &Item::FadeOut_CleaningTool);
        t.On("ChangeSprite", &Item::ChangeSprite);
        t.On("EraseSprite", &Item::EraseSprite);
        t.On("Rotate", &Item::Rotate);
        t.On("SetGlow", &Item::SetGlow);
        t.On("ReleaseGlow", &Item::ReleaseGlow);
        return t;
    }();
    return table;
}

engine::SpriteRenderer* Item::Renderer() const {
    return gameObject().GetComponent<engine::SpriteRenderer>();
}

void Item::SetColliderEnabled(bool enabled) {
    for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) {
        collider->SetEnabled(enabled);
    }
}

bool Item::IsLastTask() const {
    // The + 1 stands for this item's own task, so ask before that task is counted: with 4 of 5
    // done, 4 + 1 == 5 makes this one the last.
    return GameData::CompletedTasks(engine()) + 1 == GameData::TotalTasks(engine());
}

bool Item::TakesInput() const {
    return !GameData::bOutOfTime(engine()) && !RoomScene::bPause(engine()) &&
           CleaningTool::activeToolNo(engine()) == 0 && !PopUpIsOpen(engine());
}

void Item::ReportTaskCompleted() {
    if (RoomScene* room = RoomScene::Current(engine())) {
        // The room gets the position as it is at this moment, which is why SnapToPosition puts the
        // item on its anchor before reporting.
        room->TaskCompleted(transform().position());
        return;
    }
    engine::Log::Write("TaskCompleted of " + gameObject().name() + " has no room to reach");
}

void Item::Start() {
    // The state belongs to the engine and not to the room, so a flag left raised earlier is
    // lowered here.
    bCleaning(engine()) = false;
    EnsureFingerSizedHitArea(gameObject());
    if (engine::SpriteRenderer* renderer = Renderer()) {
        // Remembered because a drag changes the order to 10; SnapToPosition and MoveBack put this
        // value back.
        sortingOrder = renderer->sortingOrder;
    }
}

void Item::Update() {
    // When time runs out in mid-drag the item is sent home from here, because OnDrag and OnEndDrag
    // return early once bOutOfTime is set.
    if (GameData::bOutOfTime(engine()) && bDrag) {
        DestinationGhost::HideFor(*this);
        StartMoveBack();
        bDrag = false;
    }
}

void Item::OnDisable() {
    RoomScene* room = RoomScene::Current(engine());
    if (room == nullptr) {
        return;
    }
    // Until the room is ready an item goes without particles and without DestroyItem; the steps
    // after this block apply either way.
    if (room->roomIsReady) {
        room->CreateParticle(transform());
        room->DestroyItem(this);
    }
    if (transform().childCount() > 0) {
        room->DestroyHighlightObject(&transform().GetChild(0)->gameObject());
    }
    // A drag that succeeds does not clear DoingTask itself; that happens here, when the finished
    // item is disabled or destroyed.
    room->DoingTask = false;
}

// --- taps ------------------------------------------------------------------------------------

void Item::OnPointerClick(engine::PointerEvent& /*event*/) {
    // TakesInput is not used here because it also looks at the time. That test comes further down,
    // after the tutorial's branch, so a lesson's tap counts even with bOutOfTime set.
    if (!enabled() || bTaskCompleted || RoomScene::bPause(engine()) ||
        CleaningTool::activeToolNo(engine()) != 0 || PopUpIsOpen(engine())) {
        return;
    }
    // While the tutorial runs, a tap does nothing unless phase 4 is waiting for this very item,
    // known by the name of the first child of F2Start. Such a tap moves the lesson on to phase 5.
    if (Tutorial::Runs(engine())) {
        const bool taught =
            Tutorial::TutorialPhase(engine()) == 4 &&
            itemActionType == ItemActionType::changeSprite && Tutorial::Instance(engine()) &&
            gameObject().name() == FirstChildName(Tutorial::Instance(engine())->F2Start);
        if (taught) {
            Tutorial::TutorialPhase(engine()) = 5;
            ChangeSprite();
            PlaySlot(engine(), "toolClick");
        }
        return;
    }
    if (GameData::bOutOfTime(engine())) {
        return;
    }
    switch (itemActionType) {
        case ItemActionType::rotate:
            Rotate();
            PlaySlot(engine(), "toolClick");
            break;
        case ItemActionType::changeSprite:
            ChangeSprite();
            break;
        case ItemActionType::eraseSprite:
            EraseSprite();
            break;
        // Items that are carried end up here: a tap does nothing to them.
        default:
            break;
    }
}

void Item::Rotate() {
    // Rotate can also arrive as a message, past the bTaskCompleted test in OnPointerClick, so
    // bRotated keeps a second turn from starting and reporting the task twice.
    if (bRotated) {
        return;
    }
    bRotated = true;
    StartRoutine(RotateSprite(0.05f, 0.2f));
}

engine::Routine Item::RotateSprite(float waitTime, float rotateTime) {
    bTaskCompleted = true;
    RoomScene::bTaskAnim(engine()) = true;
    bCleaning(engine()) = true;
    SetGlow();
    // The pause stops GameTimer from counting down while the last effect plays.
    if (IsLastTask()) {
        RoomScene::bPause(engine()) = true;
    }
    co_await engine::Wait(waitTime);
    const float turn = ShortestTurn(startRotation, endRotation);
    float t = 0.0f;
    // With 0.2 seconds and 60 frames a second t grows by about 0.083 a frame, so the turn takes 12
    // or 13 frames, and min holds the last one at endRotation. The limit of 1000 frames ends the
    // loop even if deltaTime stays 0.
    for (int frames = 0; t <= 1.0f && frames < 1000; ++frames) {
        t += engine().time().deltaTime / rotateTime;
        transform().SetLocalRotation(startRotation + turn * std::min(t, 1.0f));
        co_await engine::NextFrame();
    }
    ReportTaskCompleted();
    SetColliderEnabled(false);
    SetEnabled(false);
    ReleaseGlow();
    // bCleaning stays up for this half second too, so a clock that has reached zero does not yet
    // end the room.
    co_await engine::Wait(0.5f);
    bCleaning(engine()) = false;
}

// Compares what is needed with what JoinHolder has noted as arrived. If A and B are needed and
// only B has come, A is not found and the answer is false. Order and extra names make no
// difference, and an empty list of needs gives true.
bool Item::HolderIsFull() const {
    const std::vector<std::string> arrived = SplitList(ContainingItemsList);
    for (const std::string& needed : SplitList(DepnedentItemsList)) {
        if (std::find(arrived.begin(), arrived.end(), needed) == arrived.end()) {
            return false;
        }
    }
    return true;
}

bool Item::HasChildNamed(const std::string& name) const {
    for (engine::Transform* child : transform().children()) {
        // A child already marked for destruction may still be in the list, so it does not count.
        if (child->gameObject().name() == name && !child->gameObject().destroying()) {
            return true;
        }
    }
    return false;
}

// Hangs the finished look on the end anchor: level 3 and prefab "X" load "Items/Room3/X". Returns
// null without an anchor or when nothing could be instantiated; the callers then finish the task
// without a copy.
engine::GameObject* Item::MakeFinishedCopy(const std::string& prefab, engine::Vec2 localScale) {
    engine::GameObject* end = EndPosition.Get();
    if (end == nullptr) {
        engine::Log::Write("Item " + gameObject().name() + " has no end anchor");
        return nullptr;
    }
    const std::string path =
        "Items/Room" + std::to_string(GameData::CurrentLevel(engine())) + "/" + prefab;
    engine::GameObject* copy = engine().Instantiate(path);
    if (copy == nullptr) {
        return nullptr;
    }
    // The anchor goes to scale 1 first, so that its own scale does not multiply the one given to
    // the copy.
    end->transform().SetLocalScale({1.0f, 1.0f});
    copy->transform().SetParent(&end->transform(), false);
    copy->transform().SetLocalPosition({});
    copy->transform().SetLocalScale(localScale);
    copy->transform().SetLocalRotation(endRotation);
    // The copy serves as a picture only. With its colliders and its own Item off, it takes no taps
    // or drags.
    DisableColliders(*copy);
    if (auto* item = copy->GetComponent<Item>()) {
        item->SetEnabled(false);
    }
    return copy;
}

void Item::ChangeSprite() {
    // An item that waits for others answers with the error sound until they have arrived; an empty
    // list means it waits for nothing.
    if (!DepnedentItemsList.empty() && !HolderIsFull()) {
        PlaySlot(engine(), "error");
        return;
    }
    if (IsLastTask()) {
        RoomScene::bPause(engine()) = true;
    }
    const engine::Vec2 scaled = transform().localScale() * endScaleFactor;
    transform().SetLocalScale(scaled);
    MakeFinishedCopy(FinishedLookName(gameObject().name()), scaled * endScaleFactor);
    bTaskCompleted = true;
    bCleaning(engine()) = true;
    ReportTaskCompleted();
    PlaySlot(engine(), "toolClick");
    StartRoutine(CiscenjeJeUToku());
    // The hidden renderer is also a signal: CiscenjeJeUToku destroys the item half a second later
    // when it finds the renderer off.
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->SetEnabled(false);
    }
}

engine::Routine Item::CiscenjeJeUToku() {
    bCleaning(engine()) = true;
    co_await engine::Wait(0.5f);
    bCleaning(engine()) = false;
    engine::SpriteRenderer* renderer = Renderer();
    // The item goes only if its picture is hidden or missing; had the renderer been switched on
    // again during the wait, the item would stay.
    if (renderer == nullptr || !renderer->enabled()) {
        engine().Destroy(&gameObject());
    }
}

void Item::EraseSprite() {
    // Looks at the children the item holds now, where ChangeSprite looks at the list of arrivals.
    // The needed things must therefore be parented to this item, as JoinHolder does when
    // destroyWithItemHolder is set; one missing name refuses the tap.
    if (!DepnedentItemsList.empty()) {
        for (const std::string& needed : SplitList(DepnedentItemsList)) {
            if (!HasChildNamed(needed)) {
                PlaySlot(engine(), "error");
                return;
            }
        }
    }
    PlaySlot(engine(), "toolClick");
    bTaskCompleted = true;
    RoomScene::bTaskAnim(engine()) = true;
    SetGlow();
    SetColliderEnabled(false);
    StartRoutine(FadeOutSprite(0.0f));
}

// The common end of an erased, a thrown-away and a tool-cleaned item. The task is reported before
// the fade begins, and bCleaning is lowered only when the fade is over, just before the object is
// destroyed.
engine::Routine Item::FadeOutSprite(float waitTime) {
    bCleaning(engine()) = true;
    if (IsLastTask()) {
        RoomScene::bPause(engine()) = true;
    }
    co_await engine::Wait(waitTime);
    ReportTaskCompleted();
    ReleaseGlow();
    // The item fades while the completion effect lasts, with whatever it holds.
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
    for (engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Kept as weak references, because a renderer may be destroyed while the fade waits for
        // the next frame.
        renderers.emplace_back(renderer);
    }
    for (float t = 0.0f; t < 0.5f; t += engine().time().deltaTime) {
        for (auto& renderer : renderers) {
            if (renderer) {
                // min keeps a faint picture from brightening at the start: with alpha 0.4 it stays
                // at 0.4 until t reaches 0.3, where 1 - 0.3 / 0.5 is 0.4 as well, and fades from
                // there.
                renderer->color.a = std::min(renderer->color.a, 1.0f - t / 0.5f);
            }
        }
        co_await engine::NextFrame();
    }
    bCleaning(engine()) = false;
    engine().Destroy(&gameObject());
}

void Item::FadeOut_CleaningTool() {
    // The colliders go off at once, while the report waits 0.3 seconds, so the item cannot be
    // touched in between.
    SetColliderEnabled(false);
    StartRoutine(FadeOutSprite(0.3f));
}

void Item::SetGlow() {
    if (Glow* glow = Glow::Of(engine())) {
        glow->ActiveItem = &gameObject();
    }
}

void Item::ReleaseGlow() {
    if (Glow* glow = Glow::Of(engine())) {
        glow->ActiveItem = nullptr;
    }
}

// --- drags -----------------------------------------------------------------------------------

void Item::OnBeginDrag(engine::PointerEvent& event) {
    // bMovingBack refuses a new grab while the item is gliding home, since MoveBack would go on
    // pulling it away from the finger.
    if (!enabled() || bTaskCompleted || bMovingBack || !TakesInput()) {
        return;
    }
    RoomScene* room = RoomScene::Current(engine());
    if (room != nullptr) {
        // Set before it is known whether anything will be carried; for a drag refused further
        // down, OnEndDrag takes it back.
        room->DoingTask = true;
    }
    if (Tutorial::Runs(engine())) {
        // Only the drag lesson's item, and it counts even while the pointer is still showing
        // the way: a child's first try is the one to take.
        Tutorial* lessons = Tutorial::Instance(engine()).Get();
        engine::GameObject* step = lessons ? lessons->F3Start.Get() : nullptr;
        const bool taught = step != nullptr && step->transform().childCount() == 1 &&
                            lessons->ChildTakesTheDragLesson(gameObject());
        if (!taught) {
            return;
        }
    }
    PlaySlot(engine(), "toolClick");
    const bool carried = itemActionType == ItemActionType::move ||
                         itemActionType == ItemActionType::moveAndChangeSprite ||
                         itemActionType == ItemActionType::dispose;
    if (!carried) {
        return;
    }
    bCleaning(engine()) = false;
    bDrag = true;
    // Measured from where the finger went down, so the object stays where it was grabbed.
    diffPos = transform().position() - event.pressWorldPosition;
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->sortingOrder = 10;
        renderer->sortingLayerName = "MOVE";
    }
    SetGlow();
    DestinationGhost::ShowFor(*this);
}

void Item::OnDrag(engine::PointerEvent& event) {
    if (bTaskCompleted || GameData::bOutOfTime(engine()) || !bDrag) {
        return;
    }
    x = event.position.x;
    y = event.position.y;
    engine::Vec2 target = event.worldPosition + diffPos;
    // Limits the position after the grab offset is added: with TopBorder at 3, a target y of 3.4
    // becomes 3. There is no limit downwards or to the right.
    target.y = std::min(target.y, TopBorder(engine()));
    target.x = std::max(target.x, LeftBorder(engine()));
    transform().SetPosition(target);
}

void Item::OnEndDrag(engine::PointerEvent& /*event*/) {
    if (bTaskCompleted || GameData::bOutOfTime(engine()) || !bDrag) {
        // A drag that carried nothing (a tap-only item, a refused lesson) must not leave the
        // room thinking a task is under way, or the hint button would stay dead.
        if (!bDrag && !bMovingBack) {
            if (RoomScene* room = RoomScene::Current(engine())) {
                room->DoingTask = false;
            }
        }
        return;
    }
    bDrag = false;
    DestinationGhost::HideFor(*this);
    if (itemActionType == ItemActionType::dispose) {
        engine::PhysicsWorld& physics = engine().GetSystem<engine::PhysicsWorld>();
        const int trash = engine().layers().NameToLayer("Trash");
        // A negative layer number cannot be used as a shift, so it counts as no bin found.
        // Otherwise layer 8, say, gives the mask 1 << 8 = 256, and the search takes in colliders
        // of that layer within half a unit of the item.
        const auto found =
            trash < 0 ? std::vector<engine::Collider2D*>{}
                      : physics.OverlapCircleAll(transform().position(), 0.5f, 1u << trash);
        if (!found.empty()) {
            // Marked done at once so that the same rubbish cannot be thrown away twice.
            bTaskCompleted = true;
            SetColliderEnabled(false);
            StartRoutine(FadeOutSprite(0.0f));
        } else {
            PlaySlot(engine(), "error");
            StartMoveBack();
        }
    }
    if (RoomScene* room = RoomScene::Current(engine())) {
        room->HideHintTarget();
    }
    if (itemActionType == ItemActionType::move ||
        itemActionType == ItemActionType::moveAndChangeSprite) {
        DropOnEnd();
    }
}

// Tries the main anchor first and then the alternatives in list order. The first that holds no
// child and lies nearer than SnapItemOffset takes the item; if none does, the item goes home with
// the error sound.
void Item::DropOnEnd() {
    const engine::Vec2 here = transform().position();
    auto freeAndNear = [&](engine::GameObject* anchor) {
        return anchor != nullptr && anchor->transform().childCount() == 0 &&
               engine::Vec2::Distance(here, anchor->transform().position()) < SnapItemOffset;
    };
    if (freeAndNear(EndPosition.Get())) {
        // A thing that belongs in a holder is refused as long as no object of that name is found,
        // even if its anchor is free.
        if (!itemHolder.empty() && engine().Find(itemHolder) == nullptr) {
            PlaySlot(engine(), "error");
            StartMoveBack();
            return;
        }
        StartRoutine(SnapToPosition());
        // An accepted drop completes the lesson waiting at phase 7.
        if (Tutorial::TutorialPhase(engine()) == 7) {
            Tutorial::TutorialPhase(engine()) = 8;
        }
        return;
    }
    const std::vector<std::string> prefabs = SplitList(alternativePrefabsName);
    for (std::size_t i = 0; i < alternativeEndPositions.size(); ++i) {
        engine::GameObject* alternative = alternativeEndPositions[i].Get();
        if (freeAndNear(alternative)) {
            // SnapToPosition reads both fields, so they are set before it starts. Names and
            // anchors pair up by index: with 3 anchors and 2 names the third gets "", and the
            // item's own finished look is used instead.
            EndPosition = alternative;
            selectedAltPrefabName = i < prefabs.size() ? prefabs[i] : std::string();
            StartRoutine(SnapToPosition());
            return;
        }
    }
    PlaySlot(engine(), "error");
    StartMoveBack();
}

void Item::JoinHolder(engine::GameObject& placed) {
    if (itemHolder.empty()) {
        return;
    }
    engine::GameObject* holder = engine().Find(itemHolder);
    if (holder == nullptr) {
        return;
    }
    // As a child, the placed thing also fades and disappears with its holder in FadeOutSprite.
    if (destroyWithItemHolder) {
        placed.transform().SetParent(&holder->transform(), true);
    }
    if (auto* holderItem = holder->GetComponent<Item>()) {
        // This is the list HolderIsFull searches; the closing ";" separates the name from the next
        // one to arrive.
        holderItem->ContainingItemsList += FinishedLookName(gameObject().name()) + ";";
    }
}

// Glides the item onto EndPosition, reports the task and then ends in one of two ways. With
// moveAndChangeSprite a finished copy takes the place of the item, which is destroyed; otherwise
// the item itself stays on the anchor, disabled.
engine::Routine Item::SnapToPosition() {
    bCleaning(engine()) = true;
    bTaskCompleted = true;
    RoomScene::bTaskAnim(engine()) = true;
    if (IsLastTask()) {
        RoomScene::bPause(engine()) = true;
    }
    co_await engine::NextFrame();
    for (int step = 1; step <= 10; ++step) {
        // Fetched again at each step, as the anchor may be destroyed during the waits.
        engine::GameObject* end = EndPosition.Get();
        if (end == nullptr) {
            break;
        }
        const engine::Vec2 position = transform().position();
        // t is a share of the way still left, not of the whole: after steps of 0.1 and 0.2, 0.9 *
        // 0.8 = 0.72 of the way remains, and the tenth step with t = 1 covers the rest. The ten
        // waits take about 0.2 seconds.
        const float t = std::min(0.1f * static_cast<float>(step), 1.0f);
        transform().SetPosition(position + (end->transform().position() - position) * t);
        co_await engine::Wait(0.02f);
    }
    engine::GameObject* end = EndPosition.Get();
    if (end != nullptr) {
        transform().SetPosition(end->transform().position());
    }
    ReportTaskCompleted();
    if (itemActionType == ItemActionType::moveAndChangeSprite) {
        const std::string prefab = selectedAltPrefabName.empty()
                                       ? FinishedLookName(gameObject().name())
                                       : selectedAltPrefabName;
        if (engine::GameObject* copy =
                MakeFinishedCopy(prefab, transform().localScale() * endScaleFactor)) {
            // The copy joins the holder, because this item is about to be destroyed.
            JoinHolder(*copy);
        }
        if (engine::SpriteRenderer* renderer = Renderer()) {
            renderer->SetEnabled(false);
        }
        // Lowered before Destroy, since this routine ends with the item and has no later step to
        // do it.
        bCleaning(engine()) = false;
        ReleaseGlow();
        engine().Destroy(&gameObject());
        co_return;
    }
    if (end != nullptr) {
        end->transform().SetLocalScale({1.0f, 1.0f});
        // As a child of the anchor the item marks it as taken, so DropOnEnd turns the next one
        // away.
        transform().SetParent(&end->transform(), true);
        transform().SetLocalPosition({});
    }
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->sortingOrder = sortingOrder;
        renderer->sortingLayerName = "Default";
    }
    transform().SetLocalRotation(endRotation);
    transform().SetLocalScale(transform().localScale() * endScaleFactor);
    SetColliderEnabled(false);
    SetEnabled(false);
    JoinHolder(gameObject());
    ReleaseGlow();
    co_await engine::Wait(0.5f);
    bCleaning(engine()) = false;
}

void Item::StartMoveBack() {
    // Two routines moving the same item would pull at its position together, so a second request
    // is dropped.
    if (bMovingBack) {
        return;
    }
    StartRoutine(MoveBack());
}

engine::Routine Item::MoveBack() {
    // Stays up until the item is home, which blocks new drags and a second return. The steps ease
    // as in SnapToPosition, with StartPosition as the goal.
    bMovingBack = true;
    co_await engine::NextFrame();
    ReleaseGlow();
    for (int step = 1; step <= 10; ++step) {
        const engine::Vec2 position = transform().position();
        const float t = std::min(0.1f * static_cast<float>(step), 1.0f);
        transform().SetPosition(position + (StartPosition - position) * t);
        co_await engine::Wait(0.02f);
    }
    transform().SetPosition(StartPosition);
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->sortingOrder = sortingOrder;
        renderer->sortingLayerName = "Default";
    }
    bMovingBack = false;
    // The room is free for another task only now that the item is back in place.
    if (RoomScene* room = RoomScene::Current(engine())) {
        room->DoingTask = false;
    }
}
