/*
 * Runs a visit to the fish doctor as a loop: picking a patient hides everything, clears the shared
 * DoctorState and shows the children listed in that patient's table row. Finished items then raise
 * a counter until the cure pays the reward and schedules its dialog, and leaving the patient hides
 * it all again and returns to the selection. The free functions near the top let the drag script
 * and the mini-games reach the manager and the drag flags. PatientSetUp has to run before a
 * patient can be animated, since it looks up the animator.
 */
#include "aquarium/doctor/level_manager.h"

#include <array>
#include <vector>

#include "aquarium/coin_flight.h"
#include "aquarium/doctor/doctor_tutorial.h"
#include "aquarium/global_variables.h"
#include "aquarium/lock_script.h"
#include "aquarium/menu_manager.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"

namespace Aquarium {

namespace {

// Zero-based child positions within patientHolder, injuriesHolder and innerItemsHolder, so
// reordering the children of a holder in the scene changes what a patient shows.
struct PatientRow {
    int patientObject;
    std::vector<int> injuries;
    std::vector<int> items;
};
// Row n - 1 belongs to patient n: patient 3 shows fish 2 with injuries 6 and 7 and items 6, 7 and
// 8. That patient has one injury fewer than items, which is why the item numbers run one ahead of
// the injury numbers from patient 4 on.
const std::array<PatientRow, 5> kPatients = {{{0, {0, 1, 2}, {0, 1, 2}},
                                              {1, {3, 4, 5}, {3, 4, 5}},
                                              {2, {6, 7}, {6, 7, 8}},
                                              {3, {8, 9, 10}, {9, 10, 11}},
                                              {4, {11, 12, 13}, {12, 13, 14}}}};

constexpr float kCheerSeconds = 1.5f;

void ShowChildren(engine::GameObject* holder, const std::vector<int>& indexes) {
    for (const int index : indexes) {
        engine::Transform* child = holder ? holder->transform().GetChild(index) : nullptr;
        if (child != nullptr) {
            child->gameObject().SetActive(true);
        }
    }
}

// With keepDoneMarks, a child whose name contains "DoneMark" keeps whatever active state it has;
// it is neither hidden nor shown. The match is by name, so renaming such a child in the scene
// makes it hide with the rest.
void HideChildren(engine::GameObject* holder, bool keepDoneMarks) {
    if (holder == nullptr) {
        return;
    }
    for (engine::Transform* child : holder->transform().children()) {
        if (!keepDoneMarks || child->gameObject().name().find("DoneMark") == std::string::npos) {
            child->gameObject().SetActive(false);
        }
    }
}

}  // namespace

DoctorState& DoctorStateOf(engine::Engine& engine) {
    return PerEngineState<DoctorState>(engine);
}

bool DoctorItemsDraggable(engine::Engine& engine) {
    const DoctorState& state = DoctorStateOf(engine);
    return !state.dragStopped && engine.time().time >= state.dragBlockedUntil;
}

void BlockDoctorItems(engine::Engine& engine, float seconds) {
    DoctorState& state = DoctorStateOf(engine);
    // Taking the later end means a short block can't cut a longer one short: 5 s asked at time 10
    // holds until 15, and 1 s asked at time 12 leaves it at 15.
    state.dragBlockedUntil = std::max(state.dragBlockedUntil, engine.time().time + seconds);
}

LevelManager* LevelManagerOf(engine::Engine& engine) {
    return engine.FindObjectOfType<LevelManager>(true);
}

void LevelManager::Awake() {
    // The state belongs to the engine and not to this component, so a new manager has to clear
    // what an earlier visit left there.
    DoctorStateOf(engine()) = {};
}

void LevelManager::HideAll() {
    if (charSelectButton) {
        charSelectButton->SetActive(false);
    }
    HideChildren(innerItemsHolder.Get(), true);
    HideChildren(injuriesHolder.Get(), false);
    HideChildren(patientHolder.Get(), false);
}

void LevelManager::Start() {
    HideAll();
    if (engine::GameObject* holder = charSelectHolder.Get()) {
        for (const int position : {3, 4, 2}) {
            LockButtonAt(*holder, position, "coins");
        }
    }
}

void LevelManager::PatientSetUp(int index) {
    // Patient numbers start at 1, since patient_ uses 0 for the selection screen. A number outside
    // 1 to 5 is logged and leaves the scene as it was.
    if (index < 1 || index > static_cast<int>(kPatients.size())) {
        engine::Log::Write("Patient with index: " + std::to_string(index) + " does not exist!");
        return;
    }
    const PatientRow& row = kPatients[static_cast<std::size_t>(index - 1)];
    HideAll();
    patient_ = index;
    itemsUsedCounter = 0;
    // Drops the previous patient's cured flag and any drag block still running, and does so before
    // the tutorial starts.
    DoctorStateOf(engine()) = {};
    if (charSelectPanel) {
        charSelectPanel->SetActive(false);
    }
    if (engine::GameObject* tutorial = engine().FindIncludingInactive("Canvas/DoctorTutorial")) {
        tutorial->SetActive(true);
        if (auto* script = tutorial->GetComponent<DoctorTutorial>()) {
            script->StartTutorial();
        }
    }
    engine::Transform* patient =
        patientHolder ? patientHolder->transform().GetChild(row.patientObject) : nullptr;
    if (patient != nullptr) {
        patient->gameObject().SetActive(true);
        // The animator is looked up on the fish's first child, not on the fish object itself.
        engine::Transform* character = patient->GetChild(0);
        patientAnimator_ =
            character ? character->gameObject().GetComponent<engine::Animator>() : nullptr;
    }
    ShowChildren(injuriesHolder.Get(), row.injuries);
    ShowChildren(innerItemsHolder.Get(), row.items);
    PlayPatient("CharacterIdle");
}

void LevelManager::PlayPatient(const std::string& state) {
    if (engine::Animator* animator = patientAnimator_.Get()) {
        animator->Play(state);
    }
}

void LevelManager::ItemFinished() {
    ++itemsUsedCounter;
    // Testing for equality makes the cure run once per patient: with itemsRequired at 3 the third
    // item cures, and a fourth would only raise the counter without paying again.
    if (itemsUsedCounter == itemsRequired) {
        Cure();
    }
}

void LevelManager::Cure() {
    DoctorStateOf(engine()).allItemsDone = true;
    SendAquariumSound(engine(), "Play_WinSound");
    PlaySuccess();
    PlayPatient("CharacterHappy");
    AquariumState& state = GlobalVariables::State(engine());
    const std::int32_t reward = state.coinsRewardDoctor;
    const std::int32_t total = EarnCoins(engine(), reward);
    // The coins land in the counter while the fish cheers, before the reward's words.
    FlyCoinsToCounter(engine(), reward, total);
    // The text is built now and kept in a field because the delayed call passes only a method
    // name, with no arguments. It therefore shows the total as it was at the cure.
    cureText_ = "You have earned " + std::to_string(reward) +
                " coins. Now you have: " + std::to_string(total) + " coins.";
    // The child first sees the fish cheer, then the reward.
    Invoke("ShowCureDialog", kCheerSeconds);
    if (engine::GameObject* tutorial = engine().FindIncludingInactive("Canvas/DoctorTutorial")) {
        tutorial->SetActive(false);
    }
}

void LevelManager::PlaySuccess() {
    if (engine::GameObject* sparkles = successParticleHolder.Get()) {
        // Switching off first restarts the effect when it is still active from an earlier success;
        // activating an active object would change nothing.
        sparkles->SetActive(false);
        sparkles->SetActive(true);
    }
}

void LevelManager::ShowCharSelectButton() {
    if (charSelectButton) {
        charSelectButton->SetActive(true);
    }
}

void LevelManager::ShowCureDialog() {
    if (MenuManager* menus = menuManager.Get()) {
        menus->ShowPopUpDialog("Success!", cureText_);
    }
}

void LevelManager::BackToPatients() {
    HideAll();
    // Zero marks the selection screen, so the next BackPressed leaves for the main scene instead
    // of coming back here.
    patient_ = 0;
    if (engine::GameObject* sparkles = successParticleHolder.Get()) {
        sparkles->SetActive(false);
    }
    if (charSelectPanel) {
        charSelectPanel->SetActive(true);
    }
    if (engine::GameObject* tutorial = engine().FindIncludingInactive("Canvas/DoctorTutorial")) {
        tutorial->SetActive(false);
    }
}

void LevelManager::BackPressed() {
    if (patient_ != 0) {
        BackToPatients();
        return;
    }
    if (MenuManager* menus = menuManager.Get()) {
        menus->LoadSceneAndShowTransitionScreen("AquariumMainScene");
    }
}

const engine::MessageTable& LevelManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("PatientSetUp", &LevelManager::PatientSetUp);
        t.On("BackPressed", &LevelManager::BackPressed);
        t.On("BackToPatients", &LevelManager::BackToPatients);
        // Cure schedules the dialog under this string, so the two names have to change together.
        t.On("ShowCureDialog", &LevelManager::ShowCureDialog);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
