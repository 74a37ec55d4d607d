/*
 * Lets a dragged item treat spots on the patient. ChooseSpots draws the spots once in Awake, and
 * Update then watches which one lies under the held item. A spot is either worked on over time
 * (WorkOn) or reached once (Arrive), which may finish it directly, after a wait, or after a pop-up
 * calls AnswerFromPopUp. These paths end in FinishSpot, which marks the spot done and, after the
 * last one, locks the item and reports to the LevelManager. The per-spot lists share one index, so
 * they must grow together and keep their order.
 */
#include "aquarium/doctor/hold_item_over_item.h"

#include <algorithm>
#include <cmath>

#include "aquarium/doctor/doctor_tutorial.h"
#include "aquarium/doctor/item_drag_script.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/doctor/popup_item.h"
#include "aquarium/menu_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"

namespace Aquarium {

namespace {

constexpr float kRubStep = 0.05f;  // world units the finger must move in a frame to rub

engine::SpriteRenderer* PictureOf(engine::GameObject* spot) {
    return spot ? spot->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A missing object, animator or state is skipped silently, so callers can build state names from
// the item's name without checking that the item has such an animation.
void PlayOn(engine::GameObject* object, const std::string& state) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && animator->HasState(state)) {
        animator->Play(state);
    }
}

void ShowPopUp(engine::Engine& engine, engine::GameObject& popUp) {
    if (auto* menus = engine.FindObjectOfType<MenuManager>()) {
        menus->ShowPopUpMenu(popUp);
    }
}

}  // namespace

// Draws distinct indices by removing each pick from the remaining ones. With 3 candidates and a
// count of 2, left is {0,1,2}; a pick of 1 draws index 1 and leaves {0,2}; another pick of 1 then
// draws index 2, giving {1,2}.
std::vector<int> DrawSpots(engine::Engine& engine, int candidates, int countMin, int countMax) {
    int count = countMin == countMax ? countMin : engine.random().Range(countMin, countMax);
    // More spots than candidates cannot be drawn: the clamp keeps left from running empty inside
    // the loop, and a negative count becomes zero.
    count = std::clamp(count, 0, candidates);
    std::vector<int> left(static_cast<std::size_t>(candidates));
    for (int i = 0; i < candidates; ++i) {
        left[static_cast<std::size_t>(i)] = i;
    }
    std::vector<int> drawn;
    for (int n = 0; n < count; ++n) {
        const int pick = engine.random().Range(0, static_cast<int>(left.size()));
        drawn.push_back(left[static_cast<std::size_t>(pick)]);
        left.erase(left.begin() + pick);
    }
    return drawn;
}

void HoldItemOverItem::Awake() {
    ChooseSpots();
}

void HoldItemOverItem::ChooseSpots() {
    for (auto& hint : allIndicatorImagesObjectHolders) {
        if (hint) {
            hint->SetActive(false);
        }
    }
    targetIndices = DrawSpots(engine(), static_cast<int>(allTargetItems.size()),
                              targetItemsCountMin, targetItemsCountMax);
    for (const int index : targetIndices) {
        targetItems.push_back(allTargetItems[static_cast<std::size_t>(index)]);
        // An index without a hint gets an empty reference, which keeps this list aligned with
        // targetItems.
        indicatorImagesObjects.push_back(
            static_cast<std::size_t>(index) < allIndicatorImagesObjectHolders.size()
                ? allIndicatorImagesObjectHolders[static_cast<std::size_t>(index)]
                : engine::Ref<engine::GameObject>());
        progressTimeByItem.push_back(progressTime);
        itemsDone.push_back(false);
    }
    for (std::size_t i = 0; i < allTargetItems.size(); ++i) {
        const bool chosen = std::find(targetIndices.begin(), targetIndices.end(),
                                      static_cast<int>(i)) != targetIndices.end();
        // The spots of an item that waits for another are that item's too: they stay.
        if (!chosen && !itemThatNeedToBeDone && allTargetItems[i]) {
            engine().Destroy(allTargetItems[i].Get());
        }
    }
}

void HoldItemOverItem::Start() {
    if (ItemDragScript* drag = Drag()) {
        drag->OnGrab = [this] { OnGrab(); };
        drag->OnRelease = [this] { OnRelease(); };
    }
}

ItemDragScript* HoldItemOverItem::Drag() const {
    return gameObject().GetComponent<ItemDragScript>();
}

// An item that drew no spots counts as unfinished; all_of alone would return true for the empty
// list.
bool HoldItemOverItem::finished() const {
    return !itemsDone.empty() &&
           std::all_of(itemsDone.begin(), itemsDone.end(), [](bool done) { return done; });
}

bool HoldItemOverItem::SpotDone(const engine::GameObject& spot) const {
    for (std::size_t i = 0; i < targetItems.size(); ++i) {
        // Spots are compared by object, not by index, because another item asks about its own spot
        // and the two items may have drawn their spots in a different order. A spot unknown to
        // this item counts as not done.
        if (targetItems[i].Get() == &spot) {
            return itemsDone[i];
        }
    }
    return false;
}

engine::GameObject* HoldItemOverItem::NextSpot() const {
    for (std::size_t i = 0; i < targetItems.size(); ++i) {
        // Spots whose object no longer exists are passed over.
        if (!itemsDone[i] && targetItems[i]) {
            return targetItems[i].Get();
        }
    }
    return nullptr;
}

void HoldItemOverItem::ShowHints(bool shown) {
    for (std::size_t i = 0; i < indicatorImagesObjects.size(); ++i) {
        if (indicatorImagesObjects[i]) {
            // Hints of finished spots stay hidden even while the item is held.
            indicatorImagesObjects[i]->SetActive(shown && !itemsDone[i]);
        }
    }
}

void HoldItemOverItem::OnGrab() {
    if (finished()) {
        return;
    }
    ShowHints(true);
    if (!DoctorStateOf(engine()).allItemsDone) {
        if (LevelManager* level = LevelManagerOf(engine())) {
            level->PlayPatient(thisItemMakesCharacterSad ? "CharacterSad" : "CharacterIdle");
        }
    }
    // Rubbing is measured from the point of the grab, so the distance from the previous release
    // does not count as a movement.
    lastFinger_ = engine().GetSystem<engine::EventSystem>().input().pointerWorldPosition;
}

void HoldItemOverItem::OnRelease() {
    ShowHints(false);
    StopSound();
    // Forgetting the spot makes the next grab over the same place count as a new entry, so Arrive
    // can run again.
    overSpot_ = -1;
    PlayOn(transform().GetChild(0) ? &transform().GetChild(0)->gameObject() : nullptr,
           gameObject().name() + "Idle");
    if (!DoctorStateOf(engine()).allItemsDone) {
        if (LevelManager* level = LevelManagerOf(engine())) {
            level->PlayPatient("CharacterIdle");
        }
    }
}

bool ItemOverSpot(const engine::GameObject& item, const engine::GameObject& spot) {
    if (!spot.activeInHierarchy()) {
        return false;
    }
    // Either way round, so a spot that shrinks as it heals is still reached.
    const auto* own = item.GetComponent<engine::Collider2D>();
    const auto* area = spot.GetComponent<engine::Collider2D>();
    // One match is enough: the item's collider holds the spot's centre, or the spot's collider
    // holds the item's centre. A side without a collider does not match.
    return (own != nullptr && own->OverlapPoint(spot.transform().position())) ||
           (area != nullptr && area->OverlapPoint(item.transform().position()));
}

// Where spots overlap, the lowest index wins. Finished spots are returned too, so callers must
// check itemsDone.
int HoldItemOverItem::SpotUnderItem() const {
    for (std::size_t i = 0; i < targetItems.size(); ++i) {
        if (targetItems[i] && ItemOverSpot(gameObject(), *targetItems[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HoldItemOverItem::Update() {
    ItemDragScript* drag = Drag();
    // While WaitAndFinish runs, alreadyWaiting keeps the item from working on or entering another
    // spot.
    if (drag == nullptr || !drag->held() || finished() || alreadyWaiting) {
        return;
    }
    const int spot = SpotUnderItem();
    // This block runs on the frame the spot changes, so an item resting on a spot triggers Arrive
    // once and not on each frame. Leaving a spot, or moving straight to another, first ends the
    // sound and the working animation.
    if (spot != overSpot_) {
        if (overSpot_ >= 0) {
            StopSound();
            PlayOn(transform().GetChild(0) ? &transform().GetChild(0)->gameObject() : nullptr,
                   gameObject().name() + "Idle");
        }
        overSpot_ = spot;
        if (spot >= 0 && !itemsDone[static_cast<std::size_t>(spot)] && justDragToAppropriatePlace) {
            // The other item has to have finished this very spot, not all of its spots. Until then
            // it blinks to show what comes first.
            if (itemNeedsToBeDoneBeforeThisOne && itemThatNeedToBeDone &&
                !itemThatNeedToBeDone->SpotDone(*targetItems[static_cast<std::size_t>(spot)])) {
                PlayOn(&itemThatNeedToBeDone->transform().GetChild(0)->gameObject(),
                       "ItemBlinking");
            } else {
                Arrive(spot);
            }
            return;
        }
    }
    // Unlike an arrival, this work repeats on each frame the item stays over an unfinished spot.
    if (spot >= 0 && !itemsDone[static_cast<std::size_t>(spot)] && !justDragToAppropriatePlace) {
        WorkOn(spot);
    }
    lastFinger_ = engine().GetSystem<engine::EventSystem>().input().pointerWorldPosition;
}

void HoldItemOverItem::WorkOn(int spot) {
    const std::size_t i = static_cast<std::size_t>(spot);
    if (itemNeedsToBeDoneBeforeThisOne && itemThatNeedToBeDone &&
        !itemThatNeedToBeDone->SpotDone(*targetItems[i])) {
        PlayOn(&itemThatNeedToBeDone->transform().GetChild(0)->gameObject(), "ItemBlinking");
        return;
    }
    const engine::Vec2 finger =
        engine().GetSystem<engine::EventSystem>().input().pointerWorldPosition;
    // Rubbing counts a finger moving either way; one held still does nothing.
    const engine::Vec2 moved = finger - lastFinger_;
    // Moving more than the step along one axis is enough. Returning here leaves the progress as it
    // was, so a pause in rubbing loses nothing.
    if (rub && std::abs(moved.x) <= kRubStep && std::abs(moved.y) <= kRubStep) {
        return;
    }
    const float dt = engine().time().deltaTime;
    progressTimeByItem[i] -= itemsProgressSpeed * dt;
    // The share of the whole work done in this frame. With progressTime 2 and speed 1, a spot
    // needs 2 seconds and the rate is dt / 2, so a picture starting at alpha 1 drops below 0.5
    // after about 1 second and stops fading there until FinishSpot clears it.
    const float rate = itemsProgressSpeed * dt / progressTime;
    if (engine::SpriteRenderer* picture = PictureOf(targetItems[i].Get())) {
        if (fadeout && picture->color.a >= 0.5f) {
            picture->color.a -= rate;
        }
        engine::Transform& t = targetItems[i]->transform();
        // Shrinking stops just below 0.3, so the spot does not vanish before its time has run out.
        if (scale && t.localScale().x >= 0.3f) {
            t.SetLocalScale(t.localScale() - engine::Vec2{rate, rate});
        }
    }
    // WorkOn runs each frame, so the flag keeps the sound from being started again until StopSound
    // clears it.
    if (soundNeedsToPlayWhenOnTarget && !soundPlaying_) {
        SendAquariumSound(engine(), "Play_" + soundName);
        soundPlaying_ = true;
    }
    PlayOn(transform().GetChild(0) ? &transform().GetChild(0)->gameObject() : nullptr,
           gameObject().name() + "Working");
    if (progressTimeByItem[i] <= 0.0f) {
        FinishSpot(spot);
    }
}

void HoldItemOverItem::Arrive(int spot) {
    ItemDragScript* drag = Drag();
    if (opensPopup || thisItemOpensMiniGame) {
        // When both flags are set, the pop-up is taken before the mini-game panel.
        engine::GameObject* panel = opensPopup ? itemPopup.Get() : itemPanel.Get();
        // The answer comes later through AnswerFromPopUp, which needs to know the spot it belongs
        // to.
        pendingSpot_ = spot;
        BlockDoctorItems(engine(), 0.4f);
        if (drag != nullptr) {
            drag->Drop();
        }
        if (panel != nullptr) {
            // One pop-up of designs serves every item of its kind: it answers the one that opened
            // it.
            for (auto* choice : panel->GetComponentsInChildren<PopupItem>(true)) {
                choice->itemForThisPopup = this;
            }
            ShowPopUp(engine(), *panel);
        }
        return;
    }
    if (needsWaitTime) {
        BlockDoctorItems(engine(), 0.4f);
        StartRoutine(WaitAndFinish(spot, waitTime));
        return;
    }
    FinishSpot(spot);
}

void HoldItemOverItem::AnswerFromPopUp(engine::SpritePtr sprite, float seconds,
                                       bool countsTowardsCure) {
    // An answer with no spot pending is ignored. Clearing pendingSpot_ below makes a second answer
    // to the same pop-up harmless.
    if (pendingSpot_ < 0 || pendingSpot_ >= static_cast<int>(targetItems.size())) {
        return;
    }
    const int spot = pendingSpot_;
    pendingSpot_ = -1;
    // Kept in a member because FinishSpot reads it later, possibly after a wait.
    countsTowardsCure_ = countsTowardsCure;
    engine::GameObject* target = targetItems[static_cast<std::size_t>(spot)].Get();
    engine::Transform* holder = target ? target->transform().Find("AnimationHolder") : nullptr;
    if (sprite && holder != nullptr) {
        holder->gameObject().SetActive(true);
        if (auto* picture = holder->gameObject().GetComponent<engine::SpriteRenderer>()) {
            picture->sprite = sprite;
        }
        PlayOn(&holder->gameObject(), "Active");
    }
    // The sprite is moved here, after its last use above; moving it earlier would leave the
    // picture without it.
    spriteThatNeedsToBeSet = std::move(sprite);
    // A duration of zero or less finishes the spot at once, without pausing the tutorial.
    if (seconds > 0.0f) {
        StartRoutine(WaitAndFinish(spot, seconds));
    } else {
        FinishSpot(spot);
    }
}

// Holds the item at the spot for the given time and then finishes it. Both flags are set before
// the first wait, so Update and the tutorial hand stand still from the start, and they are cleared
// before FinishSpot.
engine::Routine HoldItemOverItem::WaitAndFinish(int spot, float seconds) {
    alreadyWaiting = true;
    DoctorStateOf(engine()).tutorialPaused = true;
    ItemDragScript* drag = Drag();
    if (drag != nullptr && drag->held()) {
        drag->Park();
        ShowHints(false);
    }
    if (graphicsDissappearWhenTargetReached) {
        if (auto* picture = gameObject().GetComponentInChildren<engine::SpriteRenderer>()) {
            picture->SetEnabled(false);
        }
    }
    if (soundNeedsToPlayWhenOnTarget) {
        SendAquariumSound(engine(), "Play_" + soundName);
        soundPlaying_ = true;
    }
    co_await engine::Wait(seconds);
    alreadyWaiting = false;
    DoctorStateOf(engine()).tutorialPaused = false;
    // The picture is switched on again whether or not this item hid it above.
    if (auto* picture = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        picture->SetEnabled(true);
    }
    FinishSpot(spot);
    if (ItemDragScript* again = Drag(); again != nullptr && !again->held()) {
        again->GoHome();
    }
    co_await engine::Wait(0.7f);
    // allItemsDone is read after the pause, so a level completed by this spot or during the pause
    // keeps its patient animation.
    if (LevelManager* level = LevelManagerOf(engine());
        level && !DoctorStateOf(engine()).allItemsDone) {
        level->PlayPatient("CharacterIdle");
    }
}

void HoldItemOverItem::FinishSpot(int spot) {
    const std::size_t i = static_cast<std::size_t>(spot);
    // A spot finishes once; a repeated call must not replay the effects or report the item to the
    // level again.
    if (itemsDone[i]) {
        return;
    }
    itemsDone[i] = true;
    if (indicatorImagesObjects[i]) {
        indicatorImagesObjects[i]->SetActive(false);
    }
    PlayOn(transform().GetChild(0) ? &transform().GetChild(0)->gameObject() : nullptr,
           gameObject().name() + "Idle");
    if (engine::SpriteRenderer* picture = PictureOf(targetItems[i].Get())) {
        if (fadeout) {
            picture->color.a = 0.0f;
        }
        if (scale) {
            // The size goes back to full while alpha 0 keeps the picture hidden, so children of
            // the spot, such as the particles, are not shown shrunken.
            targetItems[i]->transform().SetLocalScale({1.0f, 1.0f});
            picture->color.a = 0.0f;
        }
    }
    if (engine::Transform* particle =
            targetItems[i] ? targetItems[i]->transform().Find("ParticleHolder") : nullptr) {
        // Switching off and on restarts an effect whose object was already active.
        particle->gameObject().SetActive(false);
        particle->gameObject().SetActive(true);
    }
    StopSound();
    if (hideTargetGraphics && targetItems[i]) {
        if (engine::Transform* holder = targetItems[i]->transform().Find("AnimationHolder")) {
            holder->gameObject().SetActive(false);
        }
    }
    // From here on the code runs once for the item, when its last spot is done.
    if (!finished()) {
        return;
    }
    if (ItemDragScript* drag = Drag()) {
        if (drag->held()) {
            // The item is let go before dragging is disabled, so it does not stay held by the
            // finger.
            drag->Drop();
        }
        drag->dragEnabled = false;
    }
    if (engine::GameObject* mark = finishedUsingItemMarkHolder.Get()) {
        mark->SetActive(true);
        PlayOn(mark, "ItemDoneAnimation");
    }
    // After a pop-up answer that does not count towards the cure, the item is finished and locked,
    // but the level is not told.
    if (LevelManager* level = LevelManagerOf(engine()); level != nullptr && countsTowardsCure_) {
        level->ItemFinished();
    }
}

void HoldItemOverItem::StopSound() {
    // The stop message is sent just when a start was sent before, so callers can call this freely.
    if (soundPlaying_) {
        SendAquariumSound(engine(), "Stop_" + soundName);
        soundPlaying_ = false;
    }
}

}  // namespace Aquarium
