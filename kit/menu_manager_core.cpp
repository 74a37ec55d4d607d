/*
 * Keeps track of a scene's pop-ups and routes requests to open and close them, which arrive as
 * direct calls or as messages carrying a path. The message forms resolve the path with FindPopUp
 * and hand the object to the virtual ShowPopUpMenu or ClosePopUpMenu, so the derived manager
 * decides how a panel moves. Both managers report to NoteOpened and NoteClosed, and the resulting
 * list tells the back key which pop-up is on top. PopUpMenuManager opens a pop-up at once,
 * whatever else is open; FlagMenuManager queues a second one and shows it from the routine that
 * hides the first.
 */
#include "kit/menu_manager_core.h"

#include <algorithm>

#include "kit/goto_other_game.h"
#include "kit/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kRatePopUpPath = "PopUps/PopUpRate";

// The first shown, interactable button called `name` in `root`'s tree (depth first), or null.
engine::Button* ShownButtonNamed(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.children()) {
        engine::GameObject& object = child->gameObject();
        // A hidden object is skipped with its whole subtree, since nothing below it can be on
        // screen.
        if (!object.activeInHierarchy()) {
            continue;
        }
        // A name match without a usable button does not end the search: it goes on into that
        // object's children, then to its siblings.
        if (object.name() == name) {
            if (auto* button = object.GetComponent<engine::Button>();
                button != nullptr && button->IsInteractable()) {
                return button;
            }
        }
        if (engine::Button* below = ShownButtonNamed(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

}  // namespace

// --- MenuManagerCore -----------------------------------------------------------------------

MenuManagerCore::PopUpTexts MenuManagerCore::MessagePopUp() {
    return {"PopUps/PopUpMessage",
            "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader",
            "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"};
}

engine::GameObject* MenuManagerCore::FindPopUp(const std::string& path) const {
    if (path.empty()) {
        return nullptr;
    }
    // Looking below this object first lets the manager's own pop-up win over one with the same
    // path elsewhere in the scene.
    if (engine::Transform* below = transform().Find(path)) {
        return &below->gameObject();
    }
    return engine().FindIncludingInactive(path);
}

void MenuManagerCore::NoteOpened(engine::GameObject& menu) {
    // Removing the entry first keeps each pop-up in the list once, so reopening moves it to the
    // top: with A, B open, showing A again gives B, A.
    NoteClosed(menu);
    openPopUps_.emplace_back(menu);
}

// Besides `menu`, this drops entries whose object no longer exists. Closing a pop-up that is not
// listed is no error.
void MenuManagerCore::NoteClosed(engine::GameObject& menu) {
    std::erase_if(openPopUps_, [&](const engine::Ref<engine::GameObject>& open) {
        return !open || open.Get() == &menu;
    });
}

engine::GameObject* MenuManagerCore::TopOpenPopUp() {
    // Pop-ups hidden some other way (a scene's own SetActive) are no longer open.
    std::erase_if(openPopUps_, [](const engine::Ref<engine::GameObject>& open) {
        return !open || !open->activeInHierarchy();
    });
    return openPopUps_.empty() ? nullptr : openPopUps_.back().Get();
}

bool MenuManagerCore::CloseTopPopUpByBack() {
    engine::GameObject* top = TopOpenPopUp();
    if (top == nullptr) {
        return false;
    }
    engine::Log::Write("Back closes " + top->name());
    // Each name is searched through the whole pop-up before the next one is tried, so a shown
    // "ButtonNo" is pressed even when a "ButtonOk" comes before it in the tree.
    for (const char* name : kBackButtonNames) {
        if (engine::Button* button = ShownButtonNamed(top->transform(), name)) {
            // A button that closes the pop-up takes it off the open list through NoteClosed, even
            // if it stays visible while it closes, so the check below does not close it twice. The
            // check also leaves it alone when the button opened another pop-up on top of it.
            button->Press();
            // A way out that leaves the pop-up open (a reward offer's "no" that only plays a
            // sound) still closes it: the back key never leaves the child where it was.
            if (top->activeInHierarchy() && TopOpenPopUp() == top) {
                ClosePopUpMenu(*top);
            }
            return true;
        }
    }
    ClosePopUpMenu(*top);
    return true;
}

// Works on a hidden pop-up too, because FindPopUp reaches inactive objects. A missing label is
// logged and the caller carries on, so the pop-up can still open.
void MenuManagerCore::SetTextAt(const std::string& path, const std::string& text) {
    engine::GameObject* object = FindPopUp(path);
    engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (label == nullptr) {
        engine::Log::Write("Pop-up text not found: " + path);
        return;
    }
    label->text = text;
}

void MenuManagerCore::ShowByPath(const std::string& path) {
    if (engine::GameObject* popUp = FindPopUp(path)) {
        ShowPopUpMenu(*popUp);
        return;
    }
    engine::Log::Write("Pop-up not found: " + path);
}

void MenuManagerCore::ShowPopUpMessage(const std::string& title, const std::string& text) {
    const PopUpTexts texts = MessagePopUp();
    // The texts go in before the pop-up is shown, so the player does not see the previous message
    // being replaced.
    SetTextAt(texts.header, title);
    SetTextAt(texts.body, text);
    ShowByPath(texts.popUp);
}

void MenuManagerCore::ShowPopUpMessageTitleText(const std::string& title) {
    SetTextAt(MessagePopUp().header, title);
}

void MenuManagerCore::ShowPopUpMessageCustomMessageText(const std::string& text) {
    const PopUpTexts texts = MessagePopUp();
    SetTextAt(texts.body, text);
    ShowByPath(texts.popUp);
}

void MenuManagerCore::ShowPopUpDialog(const std::string& title, const std::string& text) {
    // DialogPopUp is virtual, so a derived manager redirects all three dialog operations by
    // overriding it alone.
    const PopUpTexts texts = DialogPopUp();
    SetTextAt(texts.header, title);
    SetTextAt(texts.body, text);
    ShowByPath(texts.popUp);
}

void MenuManagerCore::ShowPopUpDialogTitleText(const std::string& title) {
    SetTextAt(DialogPopUp().header, title);
}

void MenuManagerCore::ShowPopUpDialogCustomMessageText(const std::string& text) {
    const PopUpTexts texts = DialogPopUp();
    SetTextAt(texts.body, text);
    ShowByPath(texts.popUp);
}

void MenuManagerCore::ShowMessage(const std::string& text) {
    engine::Log::Write(text);
}

void MenuManagerCore::EnableObject(engine::GameObject* object) {
    // This tests the object's own flag, not its visibility: an object already active under a
    // hidden parent is left as it is and stays unseen.
    if (object != nullptr && !object->activeSelf()) {
        object->SetActive(true);
    }
}

void MenuManagerCore::DisableObject(engine::GameObject* object) {
    if (object != nullptr && object->activeSelf()) {
        object->SetActive(false);
    }
}

void MenuManagerCore::LoadScene(const std::string& name) {
    LoadSceneLogged(engine(), name);
}
void MenuManagerCore::LoadSceneAsync(const std::string& name) {
    LoadSceneLogged(engine(), name, true);
}

void MenuManagerCore::HideDisabledObjects() {
    for (const auto& object : disabledObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

// With an interval of 2 and nothing stored, the first start counts 1 and stops at the check; the
// second counts 2 and may make the offer. If `nextInterval` then returns 10, the count restarts at
// 0 and the next offer is due at the tenth start after that.
void MenuManagerCore::RunRateOffer(int defaultInterval, int (*nextInterval)(int current),
                                   bool logCount, bool mayOffer) {
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    showRate_intervals = preferences.GetInt("ShowRatePanelIntervals", defaultInterval);
    const int started = engine::NextCount(preferences.GetInt("appStartedNumber", 0));
    preferences.SetInt("appStartedNumber", started);
    // Saved before the checks below, so the start counts even when no offer follows. The count is
    // not reset on such a start, so an offer that is due stays due until a start that may make it.
    preferences.Save();
    ratePopUp = engine().FindIncludingInactive(kRatePopUpPath);

    // This must come before the offer: a rate pop-up listed in `disabledObjects` would otherwise
    // be hidden right after it was shown. It also precedes the early return, so the objects are
    // hidden on starts without an offer.
    HideDisabledObjects();

    const int alreadyRated = preferences.GetInt("alreadyRated", 0);
    if (logCount) {
        engine::Log::Write("appStartedNumber " + std::to_string(started));
    }
    // Only the hub asks by itself: a child who opens a game's home came to play, and meets no
    // store request there (the start still counts).
    mayOffer = mayOffer && engine().scenes().ActiveSceneName() == kMainScene;
    if (!mayOffer || alreadyRated != 0 || started < showRate_intervals) {
        return;
    }
    // The new interval and the zero count are saved before the pop-up shows, so quitting the app
    // while it is open does not bring the offer back at the next start.
    showRate_intervals = nextInterval(showRate_intervals);
    preferences.SetInt("ShowRatePanelIntervals", showRate_intervals);
    preferences.SetInt("appStartedNumber", 0);
    preferences.Save();
    if (ratePopUp) {
        ShowPopUpMenu(*ratePopUp);
    } else {
        engine::Log::Write(std::string("Pop-up not found: ") + kRatePopUpPath);
    }
}

void MenuManagerCore::ShowPopUpMenuNamed(const std::string& path) {
    ShowByPath(path);
}

void MenuManagerCore::ClosePopUpMenuNamed(const std::string& path) {
    if (engine::GameObject* popUp = FindPopUp(path)) {
        ClosePopUpMenu(*popUp);
        return;
    }
    engine::Log::Write("Pop-up not found: " + path);
}

void MenuManagerCore::EnableObjectNamed(const std::string& path) {
    // An unknown path gives null, which EnableObject ignores, so nothing is logged here, unlike
    // the pop-up operations.
    EnableObject(FindPopUp(path));
}
void MenuManagerCore::DisableObjectNamed(const std::string& path) {
    DisableObject(FindPopUp(path));
}

const engine::MessageTable& MenuManagerCore::Messages() const {
    return CoreTable();
}

// Built once, at the first call, then shared. A message carries a path, so "ShowPopUpMenu" leads
// to ShowPopUpMenuNamed and not to the virtual method that takes an object. Senders use the
// string, so it must stay the same when a method is renamed.
const engine::MessageTable& MenuManagerCore::CoreTable() {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ShowPopUpMenu", &MenuManagerCore::ShowPopUpMenuNamed);
        t.On("ClosePopUpMenu", &MenuManagerCore::ClosePopUpMenuNamed);
        t.On("ShowPopUpMessageTitleText", &MenuManagerCore::ShowPopUpMessageTitleText);
        t.On("ShowPopUpMessageCustomMessageText",
             &MenuManagerCore::ShowPopUpMessageCustomMessageText);
        t.On("ShowPopUpDialogTitleText", &MenuManagerCore::ShowPopUpDialogTitleText);
        t.On("ShowPopUpDialogCustomMessageText",
             &MenuManagerCore::ShowPopUpDialogCustomMessageText);
        t.On("ShowMessage", &MenuManagerCore::ShowMessage);
        t.On("EnableObject", &MenuManagerCore::EnableObjectNamed);
        t.On("DisableObject", &MenuManagerCore::DisableObjectNamed);
        t.On("LoadScene", &MenuManagerCore::LoadScene);
        t.On("LoadSceneAsync", &MenuManagerCore::LoadSceneAsync);
        return t;
    }();
    return table;
}

// --- PopUpMenuManager ----------------------------------------------------------------------

void PopUpMenuManager::ShowPopUpMenu(engine::GameObject& menu) {
    NoteOpened(menu);
    menu.SetActive(true);
    // Null when the object has no BasicMenu. Such a pop-up is only made active, but it is still
    // listed, named and passed to AfterShow.
    currentPopUpMenu = menu.GetComponent<BasicMenu>();
    if (currentPopUpMenu) {
        currentPopUpMenu->OpenMenu();
    }
    ActiveMenu() = menu.name();
    AfterShow(menu);
}

void PopUpMenuManager::ClosePopUpMenu(engine::GameObject& menu) {
    // Taken off the list first, so a back key pressed while the panel is still closing does not
    // pick this pop-up again.
    NoteClosed(menu);
    if (auto* panel = menu.GetComponent<BasicMenu>()) {
        panel->CloseMenu();
    }
    // Closing A while the name is that of B, opened later, leaves B's name in place.
    if (ActiveMenu() == menu.name()) {
        ActiveMenu().clear();
    }
    AfterClose(menu);
}

void PopUpMenuManager::ClosePopUpMenuEsc(const std::string& name) {
    if (engine::GameObject* popUp = engine().Find(name)) {
        ClosePopUpMenu(*popUp);
    }
}

engine::Routine PopUpMenuManager::HidePopUp(engine::Ref<engine::GameObject> menu) {
    co_await engine::NextFrame();
    // The object may have been destroyed during the frame, hence the test after the wait. This
    // path leaves the open list, ActiveMenu and AfterClose untouched.
    if (menu) {
        if (auto* panel = menu->GetComponent<BasicMenu>()) {
            panel->CloseMenu();
        }
    }
}

const engine::MessageTable& PopUpMenuManager::Messages() const {
    return PopUpTable();
}

const engine::MessageTable& PopUpMenuManager::PopUpTable() {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ClosePopUpMenuEsc", &PopUpMenuManager::ClosePopUpMenuEsc);
        t.Include(CoreTable());
        return t;
    }();
    return table;
}

// --- FlagMenuManager -----------------------------------------------------------------------

void FlagMenuManager::Start() {
    if (currentMenu) {
        currentMenu->SetIsOpen(true);
    }
}

void FlagMenuManager::ShowPopUpMenu(engine::GameObject& menu) {
    engine::GameObject* open = TopOpenPopUp();
    // Asking again for the pop-up on top shows it again instead of queueing it behind itself. A
    // pop-up in its hide delay no longer counts as open, so another one asked for then is shown at
    // once.
    if (open == nullptr || open == &menu) {
        ShowNow(menu);
        return;
    }
    const bool alreadyWaiting =
        std::any_of(waiting_.begin(), waiting_.end(),
                    [&](const engine::Ref<engine::GameObject>& w) { return w.Get() == &menu; });
    if (!alreadyWaiting) {
        engine::Log::Write("Pop-up " + menu.name() + " waits for " + open->name());
        waiting_.emplace_back(menu);
    }
}

void FlagMenuManager::ShowNow(engine::GameObject& menu) {
    NoteOpened(menu);
    BeforeShow();
    menu.SetActive(true);
    currentPopUpMenu = menu.GetComponent<AnimatorFlagMenu>();
    if (currentPopUpMenu) {
        currentPopUpMenu->SetIsOpen(true);
    }
}

void FlagMenuManager::ClosePopUpMenu(engine::GameObject& menu) {
    // Closing a pop-up that is still waiting cancels its turn.
    std::erase_if(waiting_,
                  [&](const engine::Ref<engine::GameObject>& w) { return !w || w.Get() == &menu; });
    NoteClosed(menu);
    BeforeClose();
    StartRoutine(HidePopUp(engine::Ref<engine::GameObject>(menu)));
}

engine::Routine FlagMenuManager::HidePopUp(engine::Ref<engine::GameObject> menu) {
    if (!menu) {
        co_return;
    }
    if (auto* panel = menu->GetComponent<AnimatorFlagMenu>()) {
        panel->SetIsOpen(false);
    }
    // Real time: a pop-up closed while the game is paused (a tutorial that stops the clock) still
    // goes away.
    co_await engine::WaitRealtime(HideDelay());
    if (menu) {
        menu->SetActive(false);
    }
    // Dead entries go first because the front one is dereferenced below. One pop-up opens per
    // close: with B and C waiting behind A, hiding A opens B, and C waits for B. If another pop-up
    // was opened during the delay, the queue keeps waiting.
    std::erase_if(waiting_, [](const engine::Ref<engine::GameObject>& w) { return !w; });
    if (!waiting_.empty() && TopOpenPopUp() == nullptr) {
        engine::GameObject& next = *waiting_.front();
        waiting_.erase(waiting_.begin());
        ShowNow(next);
    }
}

// Menus are kept apart from pop-ups: they are not passed to NoteOpened, so they never queue and
// CloseTopPopUpByBack does not see them. The previous menu only gets "IsOpen" false here; its
// object is not deactivated.
void FlagMenuManager::ShowMenu(engine::GameObject& menu) {
    if (currentMenu) {
        currentMenu->SetIsOpen(false);
    }
    menu.SetActive(true);
    currentMenu = menu.GetComponent<AnimatorFlagMenu>();
    if (currentMenu) {
        currentMenu->SetIsOpen(true);
    }
}

void FlagMenuManager::CloseMenu(engine::GameObject& menu) {
    if (auto* panel = menu.GetComponent<AnimatorFlagMenu>()) {
        panel->SetIsOpen(false);
    }
    menu.SetActive(false);
}

void FlagMenuManager::ShowMenuNamed(const std::string& path) {
    if (engine::GameObject* menu = FindPopUp(path)) {
        ShowMenu(*menu);
        return;
    }
    engine::Log::Write("Pop-up not found: " + path);
}

void FlagMenuManager::CloseMenuNamed(const std::string& path) {
    if (engine::GameObject* menu = FindPopUp(path)) {
        CloseMenu(*menu);
        return;
    }
    engine::Log::Write("Pop-up not found: " + path);
}

const engine::MessageTable& FlagMenuManager::Messages() const {
    return FlagTable();
}

const engine::MessageTable& FlagMenuManager::FlagTable() {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ShowMenu", &FlagMenuManager::ShowMenuNamed);
        t.On("CloseMenu", &FlagMenuManager::CloseMenuNamed);
        // FlagMenuManager's Messages replaces the core version, so without this Include the
        // pop-up, text and scene messages would be missing from its table.
        t.Include(CoreTable());
        return t;
    }();
    return table;
}
