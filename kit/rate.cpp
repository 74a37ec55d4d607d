/*
 * Records the answer to the rate pop-up in the stored preferences and in a per-engine mirror, then
 * plays out the reaction in a routine. RateClicked stores "rated" at once and starts
 * ActivateStars, which either takes that back for a low answer or sends the player to the store
 * through the parental gate. The pop-up is closed through the manager supplied by the derived
 * class, and each step that finds its object or manager missing is skipped.
 */
#include "kit/rate.h"

#include "kit/parental_gate.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/services/service_access.h"

namespace {

constexpr int kIntervalAfterLowRating = 10;
constexpr float kStarPause = 0.5f;
constexpr const char* kRatePopUpName = "PopUpRate";
constexpr const char* kStarsPath =
    "PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";

// Writes the stored keys and the mirror together; code reading the mirror would otherwise see the
// old answer until it was loaded again.
void StoreNoRating(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt("ShowRatePanelIntervals", kIntervalAfterLowRating);
    preferences.Save();
    preferences.SetInt("alreadyRated", 0);
    preferences.Save();
    RateCore::mirror(engine).alreadyRated = 0;
}

void StoreRated(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt("alreadyRated", 1);
    preferences.Save();
    RateCore::mirror(engine).alreadyRated = 1;
}

}  // namespace

RateMirror& RateCore::mirror(engine::Engine& engine) {
    return PerEngineState<RateMirror>(engine);
}

std::string RateCore::StoreLink(engine::Engine& engine) {
    const std::string package =
        engine::SettingsOf(engine).GetString("app.package_id", "com.littlehelpers.games");
    return "market://details?id=" + package;
}

void RateCore::Start() {
    rateURL = StoreLink(engine());
}

void RateCore::RateClicked(int stars) {
    // Only the five star buttons answer; anything else must not count as a rating.
    if (stars < 1 || stars > 5) {
        return;
    }
    // Stored before the routine's first pause. For three stars or fewer this is provisional:
    // ActivateStars sets the value back to 0 after half a second.
    StoreRated(engine());
    rateClicked = true;
    StartRoutine(ActivateStars(stars));
}

void RateCore::NoThanks() {
    StoreNoRating(engine());
    CloseRatePopUp();
}

void RateCore::ShowRateMenu() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->Play("Open");
    }
}

void RateCore::HideRateMenu(engine::GameObject& popUp) {
    if (MenuManagerCore* manager = CanvasManager()) {
        manager->ClosePopUpMenu(popUp);
    }
}

void RateCore::LightStars(int stars) {
    for (int i = 1; i <= stars; ++i) {
        // The base path ends in "StarBG", so star 3 is found at ".../StarBG3/Star3". Numbering
        // starts at 1 to match the scene's names.
        const std::string path = kStarsPath + std::to_string(i) + "/Star" + std::to_string(i);
        // Unlit stars may be inactive, and a search among active objects would miss them.
        engine::GameObject* star = engine().FindIncludingInactive(path);
        if (star == nullptr) {
            continue;
        }
        star->SetActive(true);
        if (auto* picture = star->GetComponent<engine::Renderer>()) {
            // An active object with its renderer switched off would still not be seen, so both are
            // turned on.
            picture->SetEnabled(true);
        }
    }
}

void RateCore::CloseRatePopUp() {
    engine::GameObject* popUp = engine().Find(kRatePopUpName);
    MenuManagerCore* manager = CanvasManager();
    if (popUp != nullptr && manager != nullptr) {
        manager->ClosePopUpMenu(*popUp);
    }
}

engine::Routine RateCore::ActivateStars(int stars) {
    // The routine is public and can be started without RateClicked, so it checks the range itself.
    if (stars < 1 || stars > 5) {
        co_return;
    }
    LightStars(stars);
    if (stars <= 3) {
        co_await engine::Wait(kStarPause);
        // Undoes the "rated" mark from RateClicked and sets the waiting interval, so the offer can
        // come back.
        StoreNoRating(engine());
        // Some scenes offer the rating without having a message pop-up; they thank no one.
        if (MenuManagerCore* manager = CanvasManager(); manager && manager->HasPopUpMessage()) {
            manager->ShowPopUpMessage("Thank you", "Thank you for rating our app!");
        }
        CloseRatePopUp();
        co_return;
    }
    // The link is built here if Start has not filled rateURL yet. This call only puts up the gate
    // and returns; the routine goes on without waiting, so the rating stays recorded even if the
    // gate is cancelled.
    OpenLinkBehindGate(engine(), rateURL.empty() ? StoreLink(engine()) : rateURL);
    StoreRated(engine());
    co_await engine::Wait(kStarPause);
    CloseRatePopUp();
    co_await engine::Wait(kStarPause);
}

const engine::MessageTable& RateCore::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("RateClicked", &RateCore::RateClicked);
        t.On("NoThanks", &RateCore::NoThanks);
        t.On("ShowRateMenu", &RateCore::ShowRateMenu);
        return t;
    }();
    return table;
}
