/*
 * Treats stains by contact while the tool is held, either as a sponge that builds up foam or as a
 * shower that fades it, with IsShower choosing the role. OnTriggerStay2D passes contacts to Soap
 * or Rinse, which shift the alpha until a limit is reached and then switch the stain's collider
 * off. That switch marks the stain as finished and keeps it from being counted twice. StainDone
 * counts down the shared numOfStains and, at the last stain, retires the tool and schedules
 * SetNextScreen.
 */
#include "aquarium/cleaning/sponge_and_shower.h"

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Aquarium {

namespace {

engine::SpriteRenderer* Picture(engine::GameObject& object) {
    return object.GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* Foam(engine::GameObject& stain) {
    engine::Transform* foam = stain.transform().GetChild(0);
    return foam ? foam->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void SpongeAndShower::Awake() {
    if (showerParticles) {
        showerParticles->SetActive(false);
    }
}

void SpongeAndShower::OnEnable() {
    done_ = false;
    SetColliderEnabled(true);
    TutorialTarget(0);
}

// The object can be disabled in the middle of a hold, so sound and particles are stopped here as
// well.
void SpongeAndShower::OnDisable() {
    StopToolSound();
}

void SpongeAndShower::OnApplicationPause(bool /*paused*/) {
    isHoldingItem = false;
    StopToolSound();
}

// The shower runs as long as it is held, on a stain or not. The sponge's sound waits for
// OnTriggerStay2D, when it rubs a stain.
void SpongeAndShower::OnHoldStart() {
    if (IsShower()) {
        if (showerParticles) {
            showerParticles->SetActive(true);
        }
        SoundManager::PlaySound(engine(), "Shower");
    }
}

void SpongeAndShower::OnHoldEnd() {
    StopToolSound();
}

void SpongeAndShower::StopToolSound() {
    if (IsShower()) {
        if (showerParticles) {
            showerParticles->SetActive(false);
        }
        SoundManager::StopSound(engine(), "Shower");
    } else {
        SoundManager::StopSound(engine(), "SoapingGlass");
    }
}

void SpongeAndShower::OnTriggerStay2D(engine::Collider2D& other) {
    if (done_ || !isHoldingItem || !other.gameObject().CompareTag("Stain")) {
        return;
    }
    if (IsShower()) {
        Rinse(other.gameObject());
        return;
    }
    SoundManager* sounds = SoundManager::Instance(engine());
    // Contacts repeat while the sponge stays on a stain, so the sound is started only when it is
    // not already playing.
    if (sounds != nullptr && !sounds->Playing("SoapingGlass")) {
        sounds->PlaySound(engine(), "SoapingGlass");
    }
    Soap(other.gameObject(), showerIntensity);
}

void SpongeAndShower::OnTriggerExit2D(engine::Collider2D& other) {
    // Only a rub counts: a sponge gliding back to the tray over the glass soaps nothing.
    if (done_ || !isHoldingItem || IsShower() || !other.gameObject().CompareTag("Stain") ||
        !other.enabled()) {
        return;
    }
    // Leaving a stain adds a double amount, so quick strokes across it make progress too.
    Soap(other.gameObject(), 2.0f * showerIntensity);
}

// A stain without a collider counts as finished, so Soap and Rinse leave it alone and it is never
// counted.
bool SpongeAndShower::StillToDo(engine::GameObject& stain) {
    // Several contacts of one step may report a stain that the first of them finished.
    auto* collider = stain.GetComponent<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
}

// The amount is added per contact report and not scaled by time. The limit is tested again after
// adding, so a stain can finish in the same call: 0.875 plus 0.05 gives 0.925, which is above 0.9.
void SpongeAndShower::Soap(engine::GameObject& stain, float amount) {
    engine::SpriteRenderer* foam = Foam(stain);
    if (foam == nullptr || !StillToDo(stain)) {
        return;
    }
    if (foam->color.a <= 0.9f) {
        foam->color.a += amount;
    }
    if (foam->color.a <= 0.9f) {
        return;
    }
    SoundManager::StopSound(engine(), "SoapingGlass");
    foam->color = engine::Color::White();
    if (auto* animator = stain.GetComponent<engine::Animator>()) {
        animator->Play("ShowFoam");
    }
    if (auto* collider = stain.GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    StainDone();
}

void SpongeAndShower::Rinse(engine::GameObject& stain) {
    engine::SpriteRenderer* foam = Foam(stain);
    engine::SpriteRenderer* picture = Picture(stain);
    if (foam == nullptr || picture == nullptr || !StillToDo(stain)) {
        return;
    }
    // Foam and stain fade by equal amounts until the foam is at 0.4 or less; the next contact
    // clears both. With an intensity of 0.25 the foam goes 1, 0.75, 0.5, 0.25, and the fourth
    // contact finishes it.
    if (foam->color.a > 0.4f) {
        foam->color.a -= showerIntensity;
        picture->color.a -= showerIntensity;
        return;
    }
    foam->color.a = 0.0f;
    picture->color.a = 0.0f;
    if (auto* collider = stain.GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    StainDone();
}

void SpongeAndShower::StainDone() {
    CleaningCounters& counters = CleaningCountersOf(engine());
    // With three stains left, the first two calls return here and the third ends the phase.
    if (--counters.numOfStains > 0) {
        return;
    }
    // Set first, so that further contacts are ignored while the tool leaves.
    done_ = true;
    LetGo();
    StopToolSound();
    SetColliderEnabled(false);
    engine::Transform* motion = transform().GetChild(0);
    auto* animator = motion ? motion->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (IsShower()) {
        if (CleaningManager* manager = Manager()) {
            if (auto* bucket = manager->playerObjects[3]
                                   ? manager->playerObjects[3]->GetComponent<engine::Animator>()
                                   : nullptr) {
                // Clears the flag that the scoop tools set on the bucket's animator.
                bucket->SetBool("BucketStayAway", false);
            }
        }
        if (animator) {
            animator->Play("ShowerAway");
        }
        Invoke("SetNextScreen", 1.3f);
        return;
    }
    // The sponge has used the stain count up, so the counters are reset before the next screen
    // starts.
    if (CleaningManager* manager = Manager()) {
        manager->ResetCounters();
    }
    if (animator) {
        animator->Play("SpongeAway");
    }
    Invoke("SetNextScreen", 1.0f);
}

void SpongeAndShower::SetNextScreen() {
    if (CleaningManager* manager = Manager()) {
        manager->activateNextScreen();
    }
    gameObject().SetActive(false);
}

// The name must match the string that StainDone gives to Invoke.
const engine::MessageTable& SpongeAndShower::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetNextScreen", &SpongeAndShower::SetNextScreen);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
