/*
 * Turns taps and drags on one scene object into phase messages for the minigame controller, with
 * gamePhaseState choosing the branch and serving as the message argument. bEnabled is the lock
 * shared by taps and drags: the lamp and the chimes clear it for a moment through DisableFor,
 * while curtains and cream clear it with no timer to set it again. Animator, tutorial and sound
 * manager are optional, and each use checks for them.
 */
#include "babysitter/item_action.h"

#include "babysitter/item_messages.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {
constexpr float kLampLock = 0.4f;
constexpr float kChimesLock = 0.25f;
}  // namespace

void ItemAction::Awake() {
    if (!animator) {
        engine::Transform* parent = transform().parent();
        // A lamp handle is animated by its parent, every other kind by its own object. An animator
        // that is already set is kept.
        engine::GameObject& owner =
            gamePhaseState == "LampHandle" && parent ? parent->gameObject() : gameObject();
        animator = engine::Ref<engine::Animator>(owner.GetComponent<engine::Animator>());
    }
}

bool ItemAction::MinigameCompleted() const {
    const auto* controller = engine().FindObjectOfType<MinigameController>();
    // A scene without a controller counts as not completed, so the lamp keeps working there.
    return controller != nullptr && controller->completed();
}

void ItemAction::DisableFor(float seconds) {
    bEnabled = false;
    // The name must match the "Enable" entry in Messages().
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
    // In this scene the hint ends on the tap itself, even when the lamp branch below then returns
    // because the minigame is completed.
    if (engine().scenes().ActiveSceneName() == "BabySitterMinigame 7" &&
        (kind == "Krema" || kind == "Curtains" || kind == "LampHandle")) {
        StopHint();
    }
    if (kind == "ShowerTap") {
        SendToController(engine(), "NextPhase", kind);
    } else if (kind == "LampHandle") {
        if (MinigameCompleted()) {
            return;
        }
        // bLampOn keeps its old value until the flip further down, so these three tests see the
        // state before the tap. A tap on a dark lamp plays "On", sends NextPhase and then sets the
        // flag; a tap on a lit one sends UndoPhase and plays "Off".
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
        // The first of two NextPhase messages for the curtains; AnimCurtainsEnd sends the second
        // when they have closed.
        SendToController(engine(), "NextPhase", kind);
        if (animator) {
            animator->SetTrigger("tClose");
        }
        // Also shuts the drag path, which checks bEnabled before passing the curtains on to this
        // method.
        bEnabled = false;
        StopHint();
    } else if (kind == "Krema" || kind == "Cream") {
        // The two creams differ in order as well as in animation: "Krema" reports its phase before
        // the sound, "Cream" after it.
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
    // A pull on the curtains counts as a tap, so bClickForAction must still be set for it to work;
    // bDragForAction plays no part.
    if (gamePhaseState == "Curtains" && bEnabled) {
        OnPointerClick(event);
        return;
    }
    if (!bDragForAction || !bEnabled || gamePhaseState != "RubCream") {
        return;
    }
    StopHint();
    // Adds one frame's time per drag event, so holding still without events adds nothing. At 0.02
    // s a frame the one-second mark takes about fifty events.
    dragProgres += engine().time().deltaTime;
    if (dragProgres > 1.0f) {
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
        return t;
    }();
    return table;
}

}  // namespace BabySitter
