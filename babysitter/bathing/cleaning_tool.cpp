/*
 * Lets the player drag a bath tool over the baby and reports when its job is done. A pick-up
 * starts a repeating contact test; a hit starts the tool's animation, and the messages listed at
 * the end come back to count cycles or end the work. ToolCleaningFinished then sends the next
 * phase once and the tool glides home. The tools share three values per engine: which tool may be
 * used, which is active and whether one is cleaning. The cleaning flag holds off further contact
 * tests until a message or a new pick-up clears it.
 */
#include "babysitter/bathing/cleaning_tool.h"

#include <algorithm>

#include "babysitter/bathing/bubbles_list_holder.h"
#include "babysitter/items/item_messages.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

// One copy is kept for each engine, so two engines in one process do not disturb each other.
struct CleaningToolStatics {
    int OneToolEnabledNo = 0;
    int activeToolNo = 0;
    bool bCleaning = false;
};

constexpr float kSetUpDelay = 0.1f;
constexpr float kTestEvery = 0.1f;
constexpr float kFollowRate = 10.0f;
// Progress per second for both glides: progress runs from 0 to 1, so a glide takes half a second.
constexpr float kSlideRate = 2.0f;
constexpr float kLiftedScale = 1.4f;
constexpr int kBubblesToFinish = 50;
constexpr float kStillFinger = 1e-3f;  // world units

// Gives the phase name sent with NextPhase. The receiver gets it as text, so a changed spelling
// here has to be changed there too.
const char* PhaseOf(ToolType type) {
    switch (type) {
        case ToolType::soap:
            return "Soap";
        case ToolType::shampoo:
            return "Shampoo";
        case ToolType::towel:
            return "Towel";
        case ToolType::bathtub_plug:
            return "BathtubPlug";
        case ToolType::spray:
            break;
    }
    return "";
}

}  // namespace

int& CleaningTool::OneToolEnabledNo(engine::Engine& engine) {
    return PerEngineState<CleaningToolStatics>(engine).OneToolEnabledNo;
}
int& CleaningTool::activeToolNo(engine::Engine& engine) {
    return PerEngineState<CleaningToolStatics>(engine).activeToolNo;
}
bool& CleaningTool::bCleaning(engine::Engine& engine) {
    return PerEngineState<CleaningToolStatics>(engine).bCleaning;
}

// Each tool resets the shared values as it wakes, so a value set before the last tool has woken is
// lost.
void CleaningTool::Awake() {
    bCleaning(engine()) = false;
    OneToolEnabledNo(engine()) = 0;
    activeToolNo(engine()) = 0;
}

void CleaningTool::Start() {
    StartRoutine(SetUp());
}

// Records the home position and parent after a short delay. setUp_ comes last because PickUp
// refuses touches until then; a tool taken earlier would have no home to return to.
engine::Routine CleaningTool::SetUp() {
    co_await engine::Wait(kSetUpDelay);
    if (engine::GameObject* holder = engine().Find("ActiveItemHolder")) {
        DragItemParent = engine::Ref<engine::GameObject>(holder);
    }
    StartPosition = transform().position();
    if (engine::Transform* point = transform().Find("TestPoint")) {
        TestPoint = engine::Ref<engine::GameObject>(point->gameObject());
    }
    if (engine::Transform* parent = transform().parent()) {
        ParentOld = engine::Ref<engine::GameObject>(parent->gameObject());
    }
    setUp_ = true;
}

void CleaningTool::StopHint() {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
}

void CleaningTool::Trigger(const char* trigger) {
    if (AnimationChild) {
        AnimationChild->SetTrigger(trigger);
    }
}

// The open towel is TowelImage and the folded one is the Image on its parent. Only that Image is
// switched off, since deactivating the parent object would hide the open towel as well.
void CleaningTool::SetFolded(bool folded) {
    if (!TowelImage) {
        return;
    }
    TowelImage->SetActive(!folded);
    if (engine::Transform* parent = TowelImage->transform().parent()) {
        if (auto* foldedImage = parent->gameObject().GetComponent<engine::Image>()) {
            foldedImage->SetEnabled(folded);
        }
    }
}

void CleaningTool::OnPointerDown(engine::PointerEvent& event) {
    PickUp(event);
}

void CleaningTool::OnBeginDrag(engine::PointerEvent& event) {
    PickUp(event);
}

// Reached from both pointer down and drag begin; the second call for the same touch ends at the
// bDrag test.
void CleaningTool::PickUp(const engine::PointerEvent& event) {
    if (bMovingBack || !setUp_) {
        return;
    }
    StopAllRoutines();
    bCleaning(engine()) = false;
    const int enabled = OneToolEnabledNo(engine());
    // A negative number allows every tool; otherwise only the tool with that number can be taken.
    // With 2 set, tool 3 stays put.
    if ((enabled >= 0 && enabled != ToolNo) || bIskoriscen || bDrag) {
        return;
    }
    if (toolType != ToolType::bathtub_plug) {
        transform().SetLocalScale({kLiftedScale, kLiftedScale});
    }
    if (AnimationChild) {
        if (engine::Transform* holder = AnimationChild->transform().parent()) {
            holder->SetLocalRotation(0.0f);
        }
    }
    activeToolNo(engine()) = ToolNo;
    bDrag = true;
    // Both marks start at the finger, so a finger resting since the pick-up does not count as
    // moving in the first test.
    finger_ = fingerAtTest_ = fingerAtBubble_ = event.worldPosition;
    // The target starts at the tool's own place, so Update holds it still until the first OnDrag.
    dragTarget_ = transform().position();
    InvokeRepeating("TestContact", kTestEvery, kTestEvery);
    if (DragItemParent) {
        transform().SetParent(&DragItemParent->transform(), true);
    }
    if (toolType == ToolType::towel) {
        SetFolded(false);
    } else if (toolType == ToolType::shampoo && ShampooCover) {
        ShampooCover->SetActive(false);
    } else if (toolType == ToolType::soap) {
        InvokeRepeating("MakeBubbles", kTestEvery, kTestEvery);
    }
    StopHint();
}

void CleaningTool::OnDrag(engine::PointerEvent& event) {
    if (!bDrag) {
        return;
    }
    // The finger is kept without offset or limit, so moving it above the top limit still counts as
    // movement.
    finger_ = event.worldPosition;
    dragTarget_ = BelowTopLimit(engine(), event.worldPosition - offPos);
}

void CleaningTool::Update() {
    if (!bDrag) {
        return;
    }
    // Covers a share of the remaining way each frame: at 60 frames a second 10/60, about a sixth.
    // The clamp keeps a frame longer than 0.1 s from overshooting the target.
    const float fraction = std::clamp(kFollowRate * engine().time().deltaTime, 0.0f, 1.0f);
    const engine::Vec2 now = transform().position();
    transform().SetPosition(now + (dragTarget_ - now) * fraction);
}

// Compares with the caller's own mark and then moves that mark. The contact and bubble timers need
// separate marks, or one would use up the movement the other is waiting for.
bool CleaningTool::FingerMoved(engine::Vec2& last) const {
    const bool moved = Distance(finger_, last) > kStillFinger;
    last = finger_;
    return moved;
}

engine::GameObject* CleaningTool::Touched() {
    // The layer follows from the tool's number: tool 3 touches only objects on "Tool3Interact". A
    // negative layer must be turned away before it is used as a shift below.
    const int layer = engine().layers().Ensure("Tool" + std::to_string(ToolNo) + "Interact");
    if (layer < 0) {
        return nullptr;
    }
    const engine::Vec2 at = TestPoint ? TestPoint->transform().position() : transform().position();
    const std::vector<engine::Collider2D*> hits =
        engine().GetSystem<engine::PhysicsWorld>().OverlapCircleAll(at, testDistance,
                                                                    engine::LayerMask{1u} << layer);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void CleaningTool::TestContact() {
    // Tested before FingerMoved, so the mark stays put during an animation and movement made
    // meanwhile counts at the next test.
    if (bCleaning(engine())) {
        return;
    }
    if (toolBehavior == ToolBehavior::AnimateOnlyWhenMovingOverObject &&
        !FingerMoved(fingerAtTest_)) {
        return;
    }
    engine::GameObject* touched = Touched();
    if (touched == nullptr) {
        return;
    }
    trPom = engine::Ref<engine::GameObject>(touched);
    bCleaning(engine()) = true;
    switch (toolType) {
        case ToolType::shampoo:
            if (!bDrag) {
                return;
            }
            // Ending the drag here stops Update from pulling against the slide, and makes Release
            // ignore the finger lifting while the bottle is at work.
            bDrag = false;
            Trigger("tShampooBottle");
            StartRoutine(SlideTo(trPom));
            StopHint();
            break;
        case ToolType::soap:
            Trigger("tUpDownClean");
            StopHint();
            break;
        case ToolType::towel:
            Trigger("tUpDownClean");
            if (SoundManager* sounds = SoundManager::Instance(engine())) {
                sounds->StopAndPlay_Sound("Towel");
            }
            StopHint();
            break;
        case ToolType::bathtub_plug:
            Trigger("tPlug");
            StopHint();
            break;
        case ToolType::spray:
            break;
    }
}

// Glides the bottle to the touched object. The target is taken by value because the routine
// outlives the call, and trPom may change meanwhile.
engine::Routine CleaningTool::SlideTo(engine::Ref<engine::GameObject> target) {
    OneToolEnabledNo(engine()) = 0;
    CancelInvoke("TestContact");
    co_await engine::EndOfFrame();
    const engine::Vec2 from = transform().position();
    float t = 0.0f;
    while (t < 1.0f && target) {
        co_await engine::FixedStep();
        t += kSlideRate * engine().time().fixedDeltaTime;
        // The target can vanish during the wait, so it is tested again. Its position is read at
        // each step, so a moving target is followed.
        const engine::Vec2 to = target ? target->transform().position() : from;
        transform().SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }
}

// Soap measures its work in bubbles, not in animation cycles. At one bubble per 0.1 s, the 50
// needed take at least 5 s of rubbing. Letting go keeps the count, so the work can be done in
// several goes.
void CleaningTool::MakeBubbles() {
    if (toolBehavior == ToolBehavior::AnimateOnlyWhenMovingOverObject &&
        !FingerMoved(fingerAtBubble_)) {
        return;
    }
    engine::GameObject* touched = Touched();
    if (touched == nullptr) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("Bubble", engine().random().Range(0.9f, 1.7f));
    }
    ++bubblesCount;
    // The bubble becomes a sibling of the touched object but is placed at the tool.
    engine::Transform* parent = touched->transform().parent();
    if (engine::GameObject* bubble =
            BubblesPref.empty() ? nullptr : engine().Instantiate(BubblesPref, parent)) {
        bubble->transform().SetPosition(transform().position());
        if (bubblesAnimHolder) {
            bubblesAnimHolder->Add(*bubble);
        }
    }
    if (bubblesCount >= kBubblesToFinish) {
        CancelInvoke("MakeBubbles");
        ToolCleaningFinished();
    }
}

void CleaningTool::ShampooBottleDrop() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound("CreamTube");
    }
    if (ShampooDrop) {
        ShampooDrop->SetActive(true);
        if (auto* drop = ShampooDrop->GetComponent<engine::Animator>()) {
            drop->Play("ShampooDrop", -1, 0.0f);
        }
    }
}

void CleaningTool::ShampooBottleMoveBack() {
    bCleaning(engine()) = false;
    ToolCleaningFinished();
}

void CleaningTool::BathTubgPlugMoveBack() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound("BathtubPlug");
    }
    bCleaning(engine()) = false;
    ToolCleaningFinished();
}

void CleaningTool::CleaningAnimationFinished() {
    bCleaning(engine()) = false;
    ++cycles;
    // Comes one cycle before the end: with cyclesToFinish at 3, the drops are hidden after the
    // second cycle and the third finishes the towel.
    if (toolType == ToolType::towel && cycles + 1 == cyclesToFinish) {
        SendToController(engine(), "HideWaterDropsTowel", {}, true);
    }
    // Soap is left out because MakeBubbles decides when it is done.
    if (toolType != ToolType::soap && cycles == cyclesToFinish) {
        ToolCleaningFinished();
    }
}

void CleaningTool::ToolCleaningFinished() {
    // Keeps NextPhase to one message per tool, even if a further animation message arrives.
    if (finished_) {
        return;
    }
    finished_ = true;
    SendToController(engine(), "NextPhase", std::string(PhaseOf(toolType)), true);
    bIskoriscen = true;
    bDrag = false;
    // A tool already gliding home must keep its routine: stopping it would leave bMovingBack set,
    // and PickUp would refuse the tool from then on.
    if (bMovingBack) {
        return;
    }
    // Ends a slide still running, which would otherwise set the position in turn with MoveBack.
    StopAllRoutines();
    CancelInvoke("TestContact");
    StartMoveBack();
}

void CleaningTool::OnPointerUp(engine::PointerEvent& /*event*/) {
    Release();
}

// Sends a tool home when it is let go before its work is done. A used tool or one not being
// dragged only has its bubble timer stopped.
void CleaningTool::Release() {
    CancelInvoke("MakeBubbles");
    if (bIskoriscen || !bDrag) {
        return;
    }
    bDrag = false;
    CancelInvoke("TestContact");
    StartMoveBack();
    if (toolType == ToolType::spray && AnimationChild && AnimationChild->transform().childCount()) {
        if (auto* spray = AnimationChild->transform()
                              .GetChild(0)
                              ->gameObject()
                              .GetComponent<engine::ParticleSystem>()) {
            spray->Stop();
        }
    }
}

// Returning to the app with a drag still open counts as a lift, so the tool does not hang on a
// finger that may be gone.
void CleaningTool::OnApplicationFocus(bool focused) {
    if (focused && bDrag && !bIskoriscen) {
        Release();
    }
}

void CleaningTool::StartMoveBack() {
    if (!bMovingBack) {
        StartRoutine(MoveBack());
    }
}

engine::Routine CleaningTool::MoveBack() {
    bMovingBack = true;
    co_await engine::EndOfFrame();
    const engine::Vec2 from = transform().position();
    const bool scales = toolType != ToolType::bathtub_plug;
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::FixedStep();
        t += kSlideRate * engine().time().fixedDeltaTime;
        transform().SetPosition(from + (StartPosition - from) * std::clamp(t, 0.0f, 1.0f));
        if (scales && transform().localScale().x > 1.0f) {
            // Shrinks faster than it travels: 1.4 - t reaches 1 at t = 0.4, which is 0.2 s into
            // the half-second glide.
            const float scale = std::max(1.0f, kLiftedScale - t);
            transform().SetLocalScale({scale, scale});
        }
    }
    if (scales) {
        transform().SetLocalScale({1.0f, 1.0f});
    }
    // The old parent is restored only on arrival, so the tool stays under the drag holder for the
    // whole glide.
    if (ParentOld) {
        transform().SetParent(&ParentOld->transform(), true);
    }
    transform().SetPosition(StartPosition);
    if (toolType == ToolType::towel) {
        SetFolded(true);
    } else if (toolType == ToolType::shampoo && ShampooCover) {
        ShampooCover->SetActive(true);
    }
    // Cleared last, so the tool cannot be taken again before its place, size and cover or fold are
    // restored.
    bMovingBack = false;
}

// The names are matched as text, so "BathTubgPlugMoveBack" must keep this spelling for its sender.
// TestContact and MakeBubbles are listed because InvokeRepeating names them by string.
const engine::MessageTable& CleaningTool::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ShampooBottleDrop", &CleaningTool::ShampooBottleDrop);
        t.On("ShampooBottleMoveBack", &CleaningTool::ShampooBottleMoveBack);
        t.On("BathTubgPlugMoveBack", &CleaningTool::BathTubgPlugMoveBack);
        t.On("CleaningAnimationFinished", &CleaningTool::CleaningAnimationFinished);
        t.On("StartMoveBack", &CleaningTool::StartMoveBack);
        t.On("TestContact", &CleaningTool::TestContact);
        t.On("MakeBubbles", &CleaningTool::MakeBubbles);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
