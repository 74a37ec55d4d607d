/*
 * Handles a tap on a design button, either passing the design on or offering a video first. Awake
 * clears the lock and Start may set it again, so Choose has one flag to test. An unlocked tap
 * answers the waiting item and then closes the pop-up; a locked one goes to OpenRewardDialog,
 * which leaves UnlockWithVideo as the callback for a finished video. The Preferences entry under
 * UnlockKey links Start with UnlockWithVideo across visits.
 */
#include "aquarium/doctor/popup_item.h"

#include "aquarium/doctor/doctor_tutorial.h"
#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/menu_manager.h"
#include "kit/ad_controller.h"
#include "kit/analytics_manager.h"
#include "kit/reward_video_panel.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/services/advert_client.h"
#include "platform/services/preferences.h"
#include "platform/services/service_access.h"
#include "platform/ui/image.h"

namespace Aquarium {

namespace {
constexpr const char* kBadge = "PlasterBGWatchVideo";
}  // namespace

void PopupItem::Awake() {
    locked = false;
    ShowBadge(false);
}

void PopupItem::Start() {
    if (!lockedBehindVideo || !engine::AdvertsOf(engine()).IsRewardedVideoLoaded()) {
        return;
    }
    if (engine::PreferencesOf(engine()).GetInt(UnlockKey(), 0) == 1) {
        return;
    }
    locked = true;
    ShowBadge(true);
}

// An object Design3 with lockIndex 3 in the scene AquariumDoctor gives AquariumDoctorDesign33;
// renaming the scene or the object therefore orphans a stored unlock.
std::string PopupItem::UnlockKey() const {
    return engine().scenes().ActiveSceneName() + gameObject().name() + std::to_string(lockIndex);
}

void PopupItem::ShowBadge(bool shown) {
    if (engine::Transform* badge = transform().Find(kBadge)) {
        badge->gameObject().SetActive(shown);
    }
}

void PopupItem::Choose() {
    if (locked) {
        OpenRewardDialog();
        return;
    }
    if (!popupItemSound.empty()) {
        SendAquariumSound(engine(), "Play_" + popupItemSound);
    }
    if (HoldItemOverItem* item = itemForThisPopup.Get()) {
        item->AnswerFromPopUp(popupItemSprite, needsWaitTime ? timeWait : 0.0f);
    }
    DoctorStateOf(engine()).dragBlockedUntil = 0.0f;
    if (engine::GameObject* panel = popup.Get()) {
        if (auto* menus = engine().FindObjectOfType<MenuManager>()) {
            menus->ClosePopUpMenu(*panel);
        }
    }
}

void PopupItem::OpenRewardDialog() {
    AdController* adverts = AdController::instance(engine());
    engine::GameObject* panel = rewardPanel.Get();
    if (adverts == nullptr || panel == nullptr) {
        engine::Log::Write("Aquarium doctor: no reward dialog, " + gameObject().name() +
                           " stays locked");
        return;
    }
    engine::Ref<PopupItem> self(this);
    // Set before the dialog opens and in place of an earlier design's callback, so the reward goes
    // to the design tapped last. The Ref is checked because the video can outlast this component.
    adverts->OnRewardComplete = [self] {
        if (PopupItem* choice = self.Get()) {
            choice->UnlockWithVideo();
        }
    };
    panel->SetActive(true);
    // The dialog shows what the video opens.
    if (engine::Transform* picture =
            panel->transform().Find("AnimationHolder/Body/ContentHolder/Picture")) {
        if (auto* image = picture->gameObject().GetComponent<engine::Image>()) {
            image->sprite = popupItemSprite;
        }
    }
    if (auto* video = panel->GetComponent<RewardVideoPanel>()) {
        video->OpenDialog();
    }
}

// Opens the design without choosing it: the child has to tap it again, and Choose then takes the
// unlocked path. The unlock is saved at once, before the analytics and the panel.
void PopupItem::UnlockWithVideo() {
    ShowBadge(false);
    locked = false;
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    preferences.SetInt(UnlockKey(), 1);
    preferences.Save();
    if (AnalyticsManager* analytics = AnalyticsManager::instance(engine())) {
        analytics->SendEvent("RewardVideo_Aquarium_UnlockItem");
    }
    if (engine::GameObject* panel = rewardPanel.Get()) {
        if (auto* video = panel->GetComponent<RewardVideoPanel>()) {
            video->ClosePanel();
        }
    }
}

const engine::MessageTable& PopupItem::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The name is what the button's click listener sends, so it must match the string used in
        // the scene.
        t.On("Choose", &PopupItem::Choose);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
