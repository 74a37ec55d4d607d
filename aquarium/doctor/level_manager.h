// Aquarium::LevelManager: the fish doctor "AquariumDoctor".
//
// The scene opens on the patient selection; patients 3, 4 and 5 (selection buttons 2, 3 and 4)
// sit behind coin locks. Choosing a patient (PatientSetUp, 1..5) shows that fish with its
// injuries and the medical items that treat them, and starts the doctor tutorial. Every item
// that finishes its work counts; when the count reaches itemsRequired the fish is cured: it
// cheers, the player earns coinsRewardDoctor coins and, 1.5 s later, the dialog pop-up says so. The
// count starts again with each patient, so every patient of a visit can be cured. A cure reached
// by a mini-game also shows `charSelectButton`, a big button back to the patients.
//
// DoctorState holds the design's class-wide flags, once per engine: whether all items are done,
// whether the tutorial waits (an item is being tapped or waited for), and until when the items
// may not be dragged (a pop-up or a tapping item holds them).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

namespace Aquarium {

class MenuManager;

struct DoctorState {
    bool allItemsDone = false;
    bool tutorialPaused = false;
    float dragBlockedUntil = 0.0f;  // game time
    bool dragStopped = false;       // until a tapping item lets the items go
};
DoctorState& DoctorStateOf(engine::Engine& engine);
// True when doctor items may be picked up now.
bool DoctorItemsDraggable(engine::Engine& engine);
// Keeps the doctor items from being picked up for `seconds`.
void BlockDoctorItems(engine::Engine& engine, float seconds);

class LevelManager : public engine::Component {
  public:
    engine::Ref<engine::GameObject> patientHolder;
    engine::Ref<engine::GameObject> injuriesHolder;
    engine::Ref<engine::GameObject> innerItemsHolder;
    engine::Ref<engine::GameObject> charSelectHolder;  // the patient buttons
    engine::Ref<engine::GameObject> charSelectPanel;   // the selection screen they sit on
    engine::Ref<engine::GameObject> charSelectButton;  // shown when a mini-game cures the fish
    // The pop-up lists of designs (their first child is not a choice).
    engine::Ref<engine::GameObject> hammersHolder;
    engine::Ref<engine::GameObject> thermometersHolder;
    engine::Ref<engine::GameObject> plastersHolder;
    engine::Ref<engine::GameObject> successParticleHolder;
    engine::Ref<MenuManager> menuManager;
    int itemsRequired = 3;
    int itemsUsedCounter = 0;

    void Awake() override;
    void Start() override;

    void PatientSetUp(int index);
    // One more finished item; cures the patient when enough are done.
    void ItemFinished();
    // The corner button: from a patient back to the selection, from the selection to the
    // aquarium's main scene.
    void BackPressed();
    void BackToPatients();
    void ShowCharSelectButton();
    // The success sparkles (each finished mini-game and the cure).
    void PlaySuccess();
    // The patient's animator state ("CharacterIdle", "CharacterSad", "CharacterHappy").
    void PlayPatient(const std::string& state);
    int patient() const { return patient_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.LevelManager"; }

  private:
    void HideAll();
    void Cure();
    void ShowCureDialog();
    std::string cureText_;
    int patient_ = 0;
    engine::Ref<engine::Animator> patientAnimator_;
};

// The scene's level manager, or null.
LevelManager* LevelManagerOf(engine::Engine& engine);

}  // namespace Aquarium
