#include "house/room/room_links.h"

#include "kit/ad_controller.h"
#include "kit/analytics_manager.h"
#include "kit/escape_button_manager.h"
#include "kit/menu_manager.h"
#include "kit/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

MenuManager* MenuManagerOf(engine::Engine& engine, engine::GameObject& popUp) {
    MenuManager* manager = engine.FindObjectOfType<MenuManager>();
    if (manager == nullptr) {
        engine::Log::Write("No menu manager for the pop-up " + popUp.name());
    }
    return manager;
}

}  // namespace

void PlaySlot(engine::Engine& engine, std::string_view slot) {
    if (!SoundIsOn(engine)) {
        return;
    }
    SoundManager* sounds = SoundManager::Instance(engine);
    if (sounds == nullptr) {
        return;
    }
    if (slot == "buttonClick") {
        sounds->Play_ButtonClick();
    } else if (slot == "toolClick") {
        sounds->Play_ToolClick();
    } else if (slot == "error") {
        sounds->Play_Error();
    } else if (slot == "taskCompleted") {
        sounds->Play_TaskCompleted();
    } else if (slot == "timeCountdown") {
        sounds->Play_TimeCountdown();
    } else {
        // A misnamed slot would leave the child in silence: say so.
        engine::Log::Write("Unknown sound slot: " + std::string(slot));
    }
}

void StopSlot(engine::Engine& engine, std::string_view slot) {
    SoundManager* sounds = SoundManager::Instance(engine);
    if (sounds != nullptr && slot == "timeCountdown") {
        sounds->Stop_TimeCountdown();
    }
}

bool SoundIsOn(engine::Engine& engine) {
    return SoundManager::soundOn(engine) != 0;
}

void SetSoundOn(engine::Engine& engine, bool on) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->SetSound(on);
        return;
    }
    SoundManager::soundOn(engine) = on ? 1 : 0;
    engine::PreferencesOf(engine).SetInt("SoundOn", on ? 1 : 0);
}

bool PopUpIsOpen(engine::Engine& engine) {
    return !MenuManager::activeMenu(engine).empty();
}

void ShowPopUp(engine::Engine& engine, engine::GameObject* popUp) {
    if (popUp == nullptr) {
        return;
    }
    if (MenuManager* manager = MenuManagerOf(engine, *popUp)) {
        manager->ShowPopUpMenu(*popUp);
    }
}

void ClosePopUp(engine::Engine& engine, engine::GameObject* popUp) {
    if (popUp == nullptr || !popUp->activeSelf()) {
        return;
    }
    if (MenuManager* manager = MenuManagerOf(engine, *popUp)) {
        manager->ClosePopUpMenu(*popUp);
    }
}

void PushBackKeyAction(engine::Engine& engine, std::string_view operation) {
    EscapeButtonManager::AddEscapeButonFunction(engine, operation);
}

void ShowPopUpMessage(engine::Engine& engine, std::string_view title, std::string_view text) {
    if (MenuManager* manager = engine.FindObjectOfType<MenuManager>()) {
        manager->ShowPopUpMessage(std::string(title), std::string(text));
        return;
    }
    engine::Log::Write("No menu manager for the message: " + std::string(title) + " " +
                       std::string(text));
}

void RequestInterstitial(engine::Engine& engine) {
    if (AdController::instance(engine) != nullptr) {
        RequestInterstitialAd(engine);
        return;
    }
    engine::AdvertsOf(engine).ShowInterstitial();
}

void RequestRewardedVideo(engine::Engine& engine, std::function<void(bool)> done) {
    engine::AdvertsOf(engine).ShowRewardedVideo(std::move(done));
}

bool RewardedVideoReady(engine::Engine& engine) {
    return engine::AdvertsOf(engine).IsRewardedVideoLoaded();
}

void SendAnalytics(engine::Engine& engine, std::string_view name,
                   std::vector<engine::AnalyticsParameter> parameters) {
    if (AnalyticsManager* manager = AnalyticsManager::instance(engine)) {
        manager->SendEvent(name, std::move(parameters));
        return;
    }
    // A room opened on its own (tests, benchmarks) reports straight to the client.
    engine::AnalyticsOf(engine).LogEvent(name, std::move(parameters));
}

void SendScreenView(engine::Engine& engine, std::string_view screenName) {
    if (AnalyticsManager* manager = AnalyticsManager::instance(engine)) {
        manager->SendSceneName(screenName);
        return;
    }
    SendAnalytics(engine, engine::kAnalyticsEventScreenView,
                  {{engine::kAnalyticsParamScreenName, std::string(screenName)}});
}

int LaunchCount(engine::Engine& engine) {
    return AnalyticsManager::GameLaunchCount(engine);
}

namespace {

engine::Animator* AnimatorOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void SetTrigger(engine::GameObject* object, std::string_view trigger) {
    if (engine::Animator* animator = AnimatorOf(object)) {
        animator->SetTrigger(trigger);
    }
}

void ResetTrigger(engine::GameObject* object, std::string_view trigger) {
    if (engine::Animator* animator = AnimatorOf(object)) {
        animator->ResetTrigger(trigger);
    }
}

void SetBool(engine::GameObject* object, std::string_view name, bool value) {
    if (engine::Animator* animator = AnimatorOf(object)) {
        animator->SetBool(name, value);
    }
}

void PlayState(engine::GameObject* object, std::string_view state) {
    if (engine::Animator* animator = AnimatorOf(object)) {
        animator->Play(state, -1, 0.0f);
    }
}

bool HasAnimator(engine::GameObject* object) {
    return AnimatorOf(object) != nullptr;
}

float CurrentStateLength(engine::GameObject* object, float fallback) {
    engine::Animator* animator = AnimatorOf(object);
    const float length = animator ? animator->currentStateLength() : 0.0f;
    return length > 0.0f ? length : fallback;
}

void SetText(engine::GameObject* object, std::string_view text) {
    if (object == nullptr) {
        return;
    }
    if (auto* label = object->GetComponent<engine::Text>()) {
        label->text = std::string(text);
    }
}

std::string TextOf(engine::GameObject* object) {
    if (object == nullptr) {
        return {};
    }
    auto* label = object->GetComponent<engine::Text>();
    return label ? label->text : std::string();
}

void SetBlocking(engine::GameObject* blocker, bool block) {
    if (blocker == nullptr) {
        return;
    }
    if (auto* group = blocker->GetComponent<engine::CanvasGroup>()) {
        group->blocksRaycasts = block;
        group->alpha = block ? 1.0f : 0.0f;
    }
}

bool IsBlocking(engine::GameObject* blocker) {
    if (blocker == nullptr) {
        return false;
    }
    auto* group = blocker->GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->blocksRaycasts;
}
