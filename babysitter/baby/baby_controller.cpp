/*
 * Puts the baby figure into a mood by setting animator parameters, starting a state and, for
 * crying, keeping a timer that repeats the wail. The pending timer is the state the moods share:
 * entering a mood cancels it, and only the crying methods set it again. Clip callbacks arriving
 * through Messages() then vary the current mood without changing it. SelectMinigame_SetBaby sits
 * on top of this, dressing the figure and choosing its first mood.
 */
#include "babysitter/baby/baby_controller.h"

#include "babysitter/baby/set_baby_atlas.h"
#include "babysitter/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

// Both state lists are indexed with Range(0, 3), which gives 0 to 2, so a change in their length
// must be matched in BabyCryingIdle and BabyIdle.
constexpr const char* kCryingStates[] = {"BabyCryingIdle", "BabyCryingIdle2", "BabyCryingIdle3"};
constexpr const char* kHappyStates[] = {"BabyHappyIdle", "BabyHappyIdle2", "BabyHappyIdle3"};
constexpr float kSoundDelay = 0.1f;

}  // namespace

void BabyController::Awake() {
    TakeParts();
}

// Called from Awake and again by SelectMinigame_SetBaby, so selecting a baby doesn't depend on
// Awake having run first.
void BabyController::TakeParts() {
    anim = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    atlas = engine::Ref<SetBabyAtlas>(gameObject().GetComponent<SetBabyAtlas>());
}

void BabyController::Start() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->AddStopOnExit("BabyChew");
        sounds->AddStopOnExit("BabyCry");
    }
}

float BabyController::RandomSpeed(float low, float high) {
    return engine().random().Range(low, high);
}

void BabyController::BabyCryingIdle() {
    if (!anim) {
        return;
    }
    anim->SetInteger("Happy", 0);
    anim->SetBool("bCrying", true);
    anim->Play(kCryingStates[engine().random().Range(0, 3)], -1, 0.0f);
    anim->speed = RandomSpeed(0.9f, 1.2f);
    // Cancelling before the new Invoke keeps a single wail pending, even when this mood is entered
    // several times in a row. The name passed to Invoke is the one listed in Messages().
    CancelInvoke();
    Invoke("BabyCryOpenMouth", engine().random().Range(1.5f, 4.0f));
}

// Sets itself up again on each call, so one call from BabyCryingIdle keeps the wails coming. The
// chain ends when another mood cancels the pending call.
void BabyController::BabyCryOpenMouth() {
    if (!anim) {
        return;
    }
    anim->SetInteger("Happy", 0);
    anim->SetBool("bCrying", true);
    anim->SetTrigger("tCryOpenMouth");
    CancelInvoke();
    Invoke("BabyCryOpenMouth", engine().random().Range(4.5f, 12.0f));
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Stop_Sound("BabyCry");
        sounds->StopAndPlay_SoundDelayed("BabyCry", kSoundDelay);
    }
}

void BabyController::BabyIdle() {
    // Comes before the animator check so that the wailing timer stops even on a figure without an
    // animator.
    CancelInvoke();
    if (!anim) {
        return;
    }
    anim->SetBool("bCrying", false);
    anim->SetInteger("Crying", 0);
    anim->SetBool("bEat", false);
    // Clears a smile that BabySmile asked for but the animator hasn't used yet; otherwise it could
    // fire after the idle state has started.
    anim->ResetTrigger("tSmile");
    const int variant = engine().random().Range(0, 3);
    anim->Play(kHappyStates[variant], -1, 0.0f);
    // The parameter counts from 1 and the list from 0: variant 1 plays BabyHappyIdle2 and sets
    // Happy to 2, so the two agree.
    anim->SetInteger("Happy", variant + 1);
    anim->speed = RandomSpeed(0.9f, 1.2f);
}

void BabyController::BabySmile() {
    CancelInvoke();
    if (!anim) {
        return;
    }
    anim->SetBool("bCrying", false);
    anim->SetInteger("Crying", 0);
    anim->SetBool("bEat", false);
    anim->SetInteger("Happy", 2);
    anim->SetTrigger("tSmile");
}

// Shared by the sleepy, sleeping and bath moods. Besides the mood values it clears tCryOpenMouth,
// since a wail triggered just before would otherwise still be waiting and could break into the
// calm state.
void BabyController::PlayCalm(const char* state) {
    if (anim) {
        anim->SetInteger("Happy", 0);
        anim->SetInteger("Crying", 0);
        anim->SetBool("bCrying", false);
        anim->SetBool("bEat", false);
        anim->ResetTrigger("tCryOpenMouth");
        anim->Play(state, -1, 0.0f);
    }
    CancelInvoke();
}

void BabyController::BabySleepy() {
    PlayCalm("Sleepy");
}
void BabyController::BabySleepy2() {
    PlayCalm("Sleepy2");
}
void BabyController::BabySleeping() {
    PlayCalm("Sleeping");
}
void BabyController::BabyBath() {
    PlayCalm("BabyBath");
}

void BabyController::BabyWaitToEat() {
    CancelInvoke();
    if (!anim) {
        return;
    }
    anim->Play("BabyWaitEatAnimation", -1, 0.0f);
    anim->SetBool("bEat", true);
    anim->SetInteger("Happy", 0);
}

void BabyController::BabyEat() {
    CancelInvoke();
    if (anim) {
        anim->Play("BabyEatAnimation", -1, 0.0f);
        anim->SetBool("bEat", true);
    }
    // Outside the animator check, so chewing is heard even on a figure that can't be animated.
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Stop_Sound("BabyChew");
        sounds->StopAndPlay_SoundDelayed("BabyChew", kSoundDelay);
    }
}

void BabyController::BabyWaitToBrushTeeth() {
    CancelInvoke();
    if (!anim) {
        return;
    }
    anim->Play("BrushTeethWait", -1, 0.0f);
    anim->SetBool("bBrushingTeeth", false);
    anim->SetInteger("Happy", 0);
}

void BabyController::BabyBrushTeeth(bool brushing) {
    if (anim) {
        anim->SetBool("bBrushingTeeth", brushing);
    }
}

void BabyController::AnimHappyCompleted() {
    if (anim) {
        // Yields 1 to 3, never 0, because 0 is the value the other moods use to switch Happy off.
        // AnimCryingCompleted does the same for Crying.
        anim->SetInteger("Happy", engine().random().Range(1, 4));
        anim->speed = RandomSpeed(0.8f, 1.2f);
    }
}

void BabyController::AnimCryingCompleted() {
    if (anim) {
        anim->SetInteger("Crying", engine().random().Range(1, 4));
        anim->speed = RandomSpeed(0.8f, 1.2f);
    }
}

void BabyController::Show(const engine::Ref<engine::GameObject>& part) {
    if (part) {
        part->SetActive(true);
    }
}

// Parts are only ever switched on here; those a minigame doesn't name keep the state they had. The
// atlas is set before the mood starts, and without an atlas the parts and the mood are still
// applied.
void BabyController::SelectMinigame_SetBaby(int baby, int minigame) {
    TakeParts();
    if (atlas) {
        atlas->SetBaby(baby);
        atlas->SetMinigame(minigame);
    }
    switch (minigame) {
        case 0:
            Show(Clothes);
            Show(DirtCltohes);
            BabyCryingIdle();
            break;
        case 2:
            Show(Clothes);
            BabySleepy();
            break;
        case 3:
            Show(RedSpots[0]);
            Show(RedSpots[1]);
            Show(CleanWithTissue);
            Show(Poop);
            BabyCryingIdle();
            break;
        case 4:
        case 7:
            BabyCryingIdle();
            break;
        case 6:
            BabySleepy();
            break;
        // Takes 1, 5 and any number outside the known minigames, so an unexpected value gives a
        // happy baby with no extra parts.
        default:
            BabyIdle();
            break;
    }
}

const engine::MessageTable& BabyController::Messages() const {
    // Holds the names called from outside the code: the timer's wail and the two clip callbacks.
    // The moods themselves aren't listed, since they are called directly.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("BabyCryOpenMouth", &BabyController::BabyCryOpenMouth);
        t.On("AnimHappyCompleted", &BabyController::AnimHappyCompleted);
        t.On("AnimCryingCompleted", &BabyController::AnimCryingCompleted);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
