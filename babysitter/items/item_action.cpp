/*
 * Turns taps, rubs and swings on one scene object into phase messages, with gamePhaseState
 * selecting the behaviour. Simple kinds act at once in OnPointerClick, while shampoo, blanket and
 * cradle build up progress through OnDrag, a routine or Update. The blanket and the cradle work
 * together: a sideways pull on a raised blanket is passed to its parent as the messages MoveCradle
 * and ReleasseCradle. moveCredle holds the cradle's motion, 0 at rest, 1 left, 2 right and 3
 * returning, and each change of it restarts timePom.
 */
#include "babysitter/items/item_action.h"

#include <algorithm>
#include <cmath>

#include "babysitter/bathing/bubbles_list_holder.h"
#include "babysitter/items/item_messages.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {
constexpr float kLampLock = 0.4f;
constexpr float kChimesLock = 0.25f;
// Bubbles per second of rubbing.
constexpr float kLatherRate = 9.0f;
constexpr int kBubblesNeeded = 20;
constexpr float kCradleSwing = 0.15f;
// A fraction of kCradleSwing: a swing counts from 0.4 * 0.15 = 0.06 units off the middle.
constexpr float kSwingMark = 0.4f;
constexpr float kReturnSeconds = 0.3f;
constexpr int kSwingsNeeded = 5;
}  // namespace

void ItemAction::Awake() {
    // The cradle is later moved in world space and the blanket in local space, so each needs its
    // start point in the matching space.
    StartPos = IsCradle() ? transform().position() : transform().localPosition();
    CradleLeftPos = StartPos + engine::Vec2{-kCradleSwing, 0.0f};
    CradleRightPos = StartPos + engine::Vec2{kCradleSwing, 0.0f};
    if (!animator) {
        engine::Transform* parent = transform().parent();
        // A lamp handle borrows its parent's animator; the other kinds look on their own object.
        engine::GameObject& owner =
            gamePhaseState == "LampHandle" && parent ? parent->gameObject() : gameObject();
        animator = engine::Ref<engine::Animator>(owner.GetComponent<engine::Animator>());
    }
}

bool ItemAction::IsCradle() const {
    return gamePhaseState == "Cradle";
}

bool ItemAction::MinigameCompleted() const {
    const auto* controller = engine().FindObjectOfType<MinigameController>();
    return controller != nullptr && controller->completed();
}

void ItemAction::DisableFor(float seconds) {
    bEnabled = false;
    // Re-enables through the "Enable" entry of Messages(), so the two names must agree.
    Invoke("Enable", seconds);
}

void ItemAction::StopHint() {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
}

void ItemAction::PlaySound(const std::string& slot) {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound(slot);
    }
}

void ItemAction::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (!bClickForAction || !bEnabled) {
        return;
    }
    const std::string& kind = gamePhaseState;
    if (engine().scenes().ActiveSceneName() == "BabySitterMinigame 7" &&
        (kind == "Krema" || kind == "Curtains" || kind == "LampHandle")) {
        StopHint();
    }
    if (kind == "ShowerTap") {
        SendToController(engine(), "NextPhase", kind);
    } else if (kind == "LampHandle") {
        // Once the minigame is completed the lamp is frozen, so a late tap cannot undo its phase.
        if (MinigameCompleted()) {
            return;
        }
        // The flag is flipped only after the three tests, which therefore all see the state before
        // the tap. Turning off reports before its animation starts, turning on after it.
        if (bLampOn) {
            SendToController(engine(), "UndoPhase", kind);
        }
        if (animator) {
            animator->Play(bLampOn ? "Off" : "On", -1, 0.0f);
        }
        if (!bLampOn) {
            SendToController(engine(), "NextPhase", kind);
        }
        PlaySound("LightSwitch");
        bLampOn = !bLampOn;
        DisableFor(kLampLock);
    } else if (kind == "CradleDecoration") {
        if (animator) {
            animator->SetTrigger("tDecorations");
        }
        PlaySound("Chimes");
        DisableFor(kChimesLock);
    } else if (kind == "BlenderButton") {
        StopHint();
        SendToController(engine(), "NextPhase", kind);
    } else if (kind == "Curtains") {
        SendToController(engine(), "NextPhase", kind);
        if (animator) {
            animator->SetTrigger("tClose");
        }
        // No timer follows, so the curtains answer a single pull or tap; AnimCurtainsEnd reports
        // again when the animation is done.
        bEnabled = false;
        StopHint();
    } else if (kind == "Krema" || kind == "Cream") {
        if (kind == "Krema") {
            SendToController(engine(), "NextPhase", kind);
            if (animator) {
                animator->Play("insert", -1, 0.0f);
            }
            PlaySound("CreamTube");
        } else {
            PlaySound("CreamTube");
            SendToController(engine(), "NextPhase", kind);
        }
        bEnabled = false;
    }
}

void ItemAction::OnDrag(engine::PointerEvent& event) {
    // Curtains react to a pull through the tap code, which still asks for bClickForAction.
    if (gamePhaseState == "Curtains" && bEnabled) {
        OnPointerClick(event);
        return;
    }
    if (!bDragForAction || !bEnabled) {
        return;
    }
    if (gamePhaseState == "RubCream") {
        StopHint();
        dragProgres += engine().time().deltaTime;
        // Nothing is switched off here, so each further rub past one second sends the message
        // again.
        if (dragProgres > 1.0f) {
            SendToController(engine(), "NextPhase", gamePhaseState);
        }
    } else if (gamePhaseState == "ShampooHead") {
        dragProgres += kLatherRate * engine().time().deltaTime;
        // Catches up when a long frame earns several bubbles: progress 2.3 with a mark of 0 makes
        // three and leaves the mark at 3. bEnabled is tested each time because CreateBubbles
        // clears it at the last bubble.
        while (bEnabled && dragProgres > targertProgres) {
            CreateBubbles();
        }
    } else if (gamePhaseState == "Blanket") {
        BlanketDrag(event.delta);
    } else if (gamePhaseState == "Cradle") {
        CradleDrag(event.delta);
    }
}

void ItemAction::CreateBubbles() {
    // A mark of 0 means the first bubble, the moment the child has understood the rubbing.
    if (targertProgres == 0.0f) {
        StopHint();
    }
    targertProgres += 1.0f;
    // The drop fades by a tenth per bubble: alpha 0.9 after the first, 0 after the tenth, when it
    // is hidden. The limit of 11 keeps the alpha from going below 0.
    if (ShampoDrop && targertProgres < 11.0f) {
        ShampoDrop->color = ShampoDrop->color.WithAlpha(1.0f - 0.1f * targertProgres);
        if (targertProgres >= 10.0f) {
            ShampoDrop->gameObject().SetActive(false);
        }
    }
    // Lather joins the scene's bubble list, beside the bubbles already made, so one rinse
    // washes soap and shampoo away alike.
    BubblesListHolder* lather = engine().FindObjectOfType<BubblesListHolder>();
    engine::Transform* parent = bubblesAnimHolder ? &bubblesAnimHolder->transform() : nullptr;
    // An existing bubble decides the parent, so new ones become its siblings; bubblesAnimHolder
    // serves when there is none yet.
    if (engine::GameObject* first = lather ? lather->FirstBubble() : nullptr) {
        parent = first->transform().parent();
    }
    // With no prefab named no bubble appears, but the count above has already moved on, so the
    // step can still be finished.
    if (engine::GameObject* bubble =
            BubblesPref.empty() ? nullptr : engine().Instantiate(BubblesPref, parent)) {
        engine::Random& random = engine().random();
        bubble->transform().SetPosition(
            transform().position() +
            engine::Vec2{random.Range(-0.8f, 0.8f), random.Range(-0.2f, 0.2f)});
        bubbles.emplace_back(bubble);
        if (lather) {
            lather->Add(*bubble);
        }
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("Bubble", engine().random().Range(0.9f, 1.7f));
    }
    if (targertProgres >= kBubblesNeeded) {
        SendToController(engine(), "NextPhase", gamePhaseState);
        // Also ends the loop in OnDrag, so no bubble is made beyond the twentieth.
        bEnabled = false;
        gameObject().SetActive(false);
    }
}

void ItemAction::BlanketDrag(engine::Vec2 delta) {
    // A drag with equal parts counts as vertical.
    const bool sideways = std::abs(delta.x) > std::abs(delta.y);
    if (bBlanketUp && sideways) {
        if (engine::Transform* parent = transform().parent()) {
            parent->gameObject().SendMessage("MoveCradle", delta.x < 0.0f ? 1 : 2,
                                             engine::SendMessageOptions::DontRequireReceiver);
        }
        // From here until the finger lifts the pull belongs to the cradle, and the vertical part
        // of the drag no longer moves the blanket.
        bBlanketMoveCradle = true;
        return;
    }
    if (bBlanketMoveCradle || MinigameCompleted()) {
        return;
    }
    // Only a drag towards the other end counts: up while the blanket is low, down while it is
    // raised.
    if ((!bBlanketUp && delta.y > 0.0f) || (bBlanketUp && delta.y < 0.0f)) {
        StopAllRoutines();
        StartRoutine(MoveBlanket(!bBlanketUp));
    }
}

engine::Routine ItemAction::MoveBlanket(bool up) {
    // Locks out drags for the whole move; a new one would stop this routine halfway and leave the
    // blanket between its two ends.
    bEnabled = false;
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound("Blanket");
    }
    const engine::Vec2 lowPosition = StartPos;
    // Without EndPos both ends are the same, so the blanket stays put, though the messages are
    // still sent.
    const engine::Vec2 highPosition = EndPos ? EndPos->transform().localPosition() : StartPos;
    const engine::Vec2 highScale = EndPos ? EndPos->transform().localScale() : engine::Vec2{1, 1};
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::FixedStep();
        t += engine().time().fixedDeltaTime;
        // Runs from 0 to 1 going up and from 1 to 0 coming down, over one second, so both
        // directions share the same two lines below.
        const float k = std::clamp(up ? t : 1.0f - t, 0.0f, 1.0f);
        transform().SetLocalPosition(lowPosition + (highPosition - lowPosition) * k);
        transform().SetLocalScale(engine::Vec2{1, 1} + (highScale - engine::Vec2{1, 1}) * k);
        // Sent on every step rather than once at the end, about fifty times at a step of 0.02 s,
        // so the receiver must cope with repeats.
        SendToController(engine(), up ? "NextPhase" : "UndoPhase", gamePhaseState);
    }
    bBlanketUp = up;
    co_await engine::FixedStep();
    bEnabled = true;
}

void ItemAction::CradleDrag(engine::Vec2 delta) {
    // A drag that keeps its direction must not reset timePom, or the cradle would hardly get
    // going.
    if (delta.x < 0.0f && moveCredle != 1) {
        moveCredle = 1;
        timePom = 0.0f;
    } else if (delta.x > 0.0f && moveCredle != 2) {
        moveCredle = 2;
        timePom = 0.0f;
    }
}

// The same change as in CradleDrag, but asked for by the blanket; a side other than 1 or 2 is
// ignored.
void ItemAction::MoveCradle(int side) {
    if (side != moveCredle && (side == 1 || side == 2)) {
        moveCredle = side;
        timePom = 0.0f;
    }
}

// The side plays no part; the parameter is there because the message carries one.
void ItemAction::ReleasseCradle(int /*side*/) {
    moveCredle = 3;
    timePom = 0.0f;
}

void ItemAction::OnPointerUp(engine::PointerEvent& /*event*/) {
    // A cradle at rest needs no way back, so a plain tap does not start one.
    if (gamePhaseState == "Cradle" && moveCredle != 0) {
        ReleasseCradle(0);
    } else if (gamePhaseState == "Blanket" && bBlanketMoveCradle) {
        bBlanketMoveCradle = false;
        if (engine::Transform* parent = transform().parent()) {
            parent->gameObject().SendMessage("ReleasseCradle", 2,
                                             engine::SendMessageOptions::DontRequireReceiver);
        }
    }
}

void ItemAction::Update() {
    if (gamePhaseState != "Cradle" || moveCredle == 0) {
        return;
    }
    timePom += engine().time().deltaTime;
    const engine::Vec2 rest = moveCredle == 1   ? CradleLeftPos
                              : moveCredle == 2 ? CradleRightPos
                                                : StartPos;
    const engine::Vec2 now = transform().position();
    // timePom grows while the side is held, so the share of the gap closed rises from frame to
    // frame: 0.02, then 0.04, then 0.06 at 0.02 s a frame. After one second the cradle sits on its
    // target.
    transform().SetPosition(now + (rest - now) * std::clamp(timePom, 0.0f, 1.0f));
    const float offset = transform().position().x - StartPos.x;
    // lastCompletedSide makes each side count once, so holding the cradle out does not add swings;
    // it takes the other side or a full rest to count this side again.
    if (moveCredle == 2 && offset > kSwingMark * kCradleSwing && lastCompletedSide != 2) {
        CompleteSwing(2);
    } else if (moveCredle == 1 && offset < -kSwingMark * kCradleSwing && lastCompletedSide != 1) {
        CompleteSwing(1);
    } else if (moveCredle == 3 && timePom > kReturnSeconds) {
        moveCredle = 0;
        timePom = 0.0f;
        // After a rest either side may count, including the one that counted last.
        lastCompletedSide = 0;
    }
}

void ItemAction::CompleteSwing(int side) {
    lastCompletedSide = side;
    if (bCradleCountEnabled) {
        ++cradle_swing_count;
        // The first swing sends BabySleep with 1 and the third sends it with 2; the others do not
        // send it.
        if (cradle_swing_count == 1 || cradle_swing_count == 3) {
            SendToController(engine(), "BabySleep", cradle_swing_count == 1 ? 1 : 2);
        }
    }
    StopHint();
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("CradleSwing");
    }
    if (bCradleCountEnabled && cradle_swing_count == kSwingsNeeded) {
        // Steps past the goal, so the next swing makes it 7 and the test for 5 does not hold
        // again; NextPhase goes out once.
        cradle_swing_count = kSwingsNeeded + 1;
        SendToController(engine(), "NextPhase", gamePhaseState);
    }
}

void ItemAction::AnimCurtainsEnd() {
    SendToController(engine(), "NextPhase", gamePhaseState);
}

const engine::MessageTable& ItemAction::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Enable", &ItemAction::Enable);
        t.On("AnimCurtainsEnd", &ItemAction::AnimCurtainsEnd);
        // These two are sent by name from the blanket to its parent. The send asks for no
        // receiver, so a changed name would fail silently.
        t.On("MoveCradle", &ItemAction::MoveCradle);
        t.On("ReleasseCradle", &ItemAction::ReleasseCradle);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
