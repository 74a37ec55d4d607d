/*
 * Runs the sewing game as a small state machine per thread. OnEnable starts StartGame, which
 * resets the progress and, after a short pause, lets Update in; Update then pulls the needle
 * towards the finger and hands its tip to Touch once it has nearly caught up. Touch moves the
 * entries of progress_ from 0 to 1 to 2, and the last 2 shuts Update out again and starts Finish.
 * gameStarted is the gate between these steps, and progress_ must stay as long as threads.
 */
#include "aquarium/doctor/needle_controls.h"

#include <algorithm>

#include "aquarium/cleaning_item.h"
#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/item_game.h"
#include "aquarium/menu_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Aquarium {

namespace {

constexpr float kDesignHeight = 1080.0f;
constexpr float kReach = 2.0f;
constexpr const char* kStitches[] = {"FirstStich", "SecondStich", "ThirdStich"};

void PlayOn(engine::GameObject* object, const char* state) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && animator->HasState(state)) {
        animator->Play(state);
    }
}

bool Touches(engine::GameObject& thread, const std::string& dot, engine::Vec2 tip) {
    engine::Transform* found = thread.transform().Find(dot);
    auto* area = found ? found->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return area != nullptr && area->ContainsWorldPoint(tip);
}

}  // namespace

void NeedleControls::Awake() {
    // Rolled once in Awake, so reopening the game keeps the same tilt: StartGame uses the mean,
    // for example -30 and -5 give -17.5 degrees.
    woundAngle1 = engine().random().Range(-30, 0);
    woundAngle2 = engine().random().Range(-30, 0);
}

void NeedleControls::OnEnable() {
    StartRoutine(StartGame());
}

engine::Routine NeedleControls::StartGame() {
    // Closed first, so Update cannot stitch while the wound and threads are being reset and the
    // pause runs.
    gameStarted = false;
    threadsPatched = 0;
    progress_.assign(threads.size(), 0);
    if (needle) {
        needle->transform().SetLocalPosition(needleStartPosition);
    }
    if (engine::GameObject* wound = woundAnimationHolder.Get()) {
        wound->transform().SetLocalRotation(static_cast<float>(woundAngle1 + woundAngle2) / 2.0f);
        PlayOn(wound, "Empty");
    }
    for (auto& thread : threads) {
        PlayOn(thread.Get(), "Empty");
    }
    co_await engine::Wait(0.2f);
    gameStarted = true;
}

int NeedleControls::ThreadState(int n) const {
    return n >= 0 && n < static_cast<int>(progress_.size()) ? progress_[static_cast<std::size_t>(n)]
                                                            : 0;
}

void NeedleControls::Update() {
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    holdingMouseDown = input.pointerHeld;
    if (!gameStarted || !holdingMouseDown || !needle) {
        return;
    }
    engine::Vec2 design = input.pointerPosition;
    design.y = std::min(design.y, topMarker * kDesignHeight);
    const engine::Vec2 goal = DesignToWorld(design);
    engine::Transform& t = needle->transform();
    // Closes a share of the remaining gap per frame: speed 18 at 1/60 s gives 0.3, while a 0.1 s
    // frame gives 1.8, clamped to 1 so the needle lands on the goal instead of passing it.
    const float fraction = std::clamp(needleMovementSpeed * engine().time().deltaTime, 0.0f, 1.0f);
    t.SetPosition(t.position() + (goal - t.position()) * fraction);
    if ((goal - t.position()).Length() <= kReach) {
        Touch(t.position());
    }
}

void NeedleControls::Touch(engine::Vec2 tip) {
    for (std::size_t i = 0; i < threads.size(); ++i) {
        engine::GameObject* thread = threads[i].Get();
        if (thread == nullptr || progress_[i] == 2) {
            continue;
        }
        const std::string n = std::to_string(i + 1);
        // Thread 0 looks for Collider11, then Collider12. The else-if lets a thread advance one
        // step per call, so the second dot needs a later frame.
        if (progress_[i] == 0 && Touches(*thread, "Collider" + n + "1", tip)) {
            progress_[i] = 1;
        } else if (progress_[i] == 1 && Touches(*thread, "Collider" + n + "2", tip)) {
            progress_[i] = 2;
            // Indexed by the count before it grows, so the wound follows the order of sewing, not
            // the thread number; a fourth stitch would reuse ThirdStich.
            PlayOn(woundAnimationHolder.Get(), kStitches[std::min(threadsPatched, 2)]);
            PlayOn(thread, "Stiched");
            SendAquariumSound(engine(), "Play_Scissors");
            if (++threadsPatched == static_cast<int>(threads.size())) {
                gameStarted = false;
                StartRoutine(Finish());
            }
        }
    }
}

engine::Routine NeedleControls::Finish() {
    co_await engine::Wait(0.8f);
    auto* game = gameObject().GetComponent<ItemGame>();
    if (game != nullptr) {
        game->GameFinished();
    } else if (engine::GameObject* panel = popUp.Get()) {
        if (auto* menus = engine().FindObjectOfType<MenuManager>()) {
            menus->ClosePopUpMenu(*panel);
        }
    }
    // The game counted towards the cure; the needle only shows that it is done.
    if (HoldItemOverItem* item = needleItem.Get()) {
        item->AnswerFromPopUp(nullptr, 0.0f, game == nullptr);
    }
}

}  // namespace Aquarium
