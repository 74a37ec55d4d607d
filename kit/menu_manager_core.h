// The pop-up managers of the user-interface template, shared by every game's `MenuManager` copy.
//
// One manager per scene sits on "Canvas". MenuManagerCore holds what every copy agrees on: the
// objects hidden at start (`disabledObjects`), the message pop-up "PopUps/PopUpMessage" below the
// manager's object (header and message texts), showing and hiding objects, the rate-offer
// schedule of title scenes, and loading scenes with the "Can't load scene: ..." log lines.
//
// PopUpMenuManager (house/hub and baby copies) opens BasicMenu panels with "tOpen"/"tClose",
// names the open pop-up in the copy's `activeMenu` and lets the back key close pop-ups.
// FlagMenuManager (garden and aquarium copies) drives AnimatorFlagMenu panels by "IsOpen" and
// hides a closed panel after a delay.
//
// Operations taking a pop-up accept the object itself or, by name (messages and buttons), its
// path below the manager's object or anywhere in the scene. An unknown pop-up is logged and
// skipped.
//
// Every copy remembers the pop-ups it opened, newest last, so the back key can leave the topmost
// one the way its own buttons do (CloseTopPopUpByBack). A FlagMenuManager shows one pop-up at a
// time: a pop-up asked for while another is open waits and opens when that one has closed.
#pragma once

#include <string>
#include <vector>

#include "kit/menu_panel.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

// The names of a pop-up's ways out that the back key presses, in the order it looks for them: a
// dialog's "no", a close or exit button, a message's "ok", then the ways back to a menu.
inline constexpr const char* kBackButtonNames[] = {
    "ButtonNo",     "ButtonClose", "ButtonExit", "ButtonOk",       "ButtonBack",
    "ButtonResume", "ButtonHome",  "ButtonMap",  "ButtonNoThanks", "ButtonPlay"};

class MenuManagerCore : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> disabledObjects;
    engine::Ref<engine::GameObject> ratePopUp;  // found at start in title scenes
    int showRate_intervals = 0;

    virtual void ShowPopUpMenu(engine::GameObject& menu) = 0;
    virtual void ClosePopUpMenu(engine::GameObject& menu) = 0;
    // The pop-up at `path` (below this object first, then anywhere, hidden ones included), or null.
    engine::GameObject* FindPopUp(const std::string& path) const;
    // The pop-up opened last through this manager that is still shown and not closing, or null.
    engine::GameObject* TopOpenPopUp();
    // The back key on an open pop-up: presses the topmost pop-up's own way out (the first shown,
    // interactable button named in kBackButtonNames, searched in that order), or closes it
    // directly when it has none. Logs "Back closes <pop-up>". False when no pop-up is open.
    bool CloseTopPopUpByBack();

    // Header = `title`, message = `text`, then shows the message pop-up.
    void ShowPopUpMessage(const std::string& title, const std::string& text);
    // True when this scene has the message pop-up ShowPopUpMessage shows.
    bool HasPopUpMessage() const { return FindPopUp(MessagePopUp().popUp) != nullptr; }
    // Header text only; nothing is shown.
    void ShowPopUpMessageTitleText(const std::string& title);
    // Message text, then shows the pop-up.
    void ShowPopUpMessageCustomMessageText(const std::string& text);
    // The dialog forms (the same message pop-up unless a copy names its own dialog pop-up).
    void ShowPopUpDialog(const std::string& title, const std::string& text);
    void ShowPopUpDialogTitleText(const std::string& title);
    void ShowPopUpDialogCustomMessageText(const std::string& text);
    // Writes `text` to the log.
    void ShowMessage(const std::string& text);
    // Shows / hides `object` when it exists and is not already in that state.
    void EnableObject(engine::GameObject* object);
    void DisableObject(engine::GameObject* object);
    // Loads `name` as the only scene (see LoadSceneLogged for the failure lines).
    void LoadScene(const std::string& name);
    void LoadSceneAsync(const std::string& name);

    const engine::MessageTable& Messages() const override;

  protected:
    // The operations every copy answers to by name; copies Include it in their own table.
    static const engine::MessageTable& CoreTable();

    struct PopUpTexts {
        std::string popUp;   // path below the manager
        std::string header;  // header text object, below the manager
        std::string body;    // message text object, below the manager
    };
    static PopUpTexts MessagePopUp();
    // The pop-up the dialog operations use; the message pop-up unless a copy says otherwise.
    virtual PopUpTexts DialogPopUp() const { return MessagePopUp(); }

    void HideDisabledObjects();
    // Bookkeeping of the open pop-ups, called by the copies' show and close operations.
    void NoteOpened(engine::GameObject& menu);
    void NoteClosed(engine::GameObject& menu);
    // The rate offer of a title scene, on the stored keys "ShowRatePanelIntervals",
    // "appStartedNumber" and "alreadyRated": counts this start, and when the player has not rated
    // and the count reached the interval, sets the next interval (`nextInterval` of the current
    // one), resets the count and shows "PopUps/PopUpRate". `logCount` writes "appStartedNumber N".
    // Without `mayOffer`, and in any scene but the hub's "MainScene" (a game's home makes no
    // offer by itself), the start is counted but the offer waits for a later start.
    void RunRateOffer(int defaultInterval, int (*nextInterval)(int current), bool logCount,
                      bool mayOffer = true);

  private:
    std::vector<engine::Ref<engine::GameObject>> openPopUps_;  // newest last

    void SetTextAt(const std::string& path, const std::string& text);
    void ShowByPath(const std::string& path);
    void ShowPopUpMenuNamed(const std::string& path);
    void ClosePopUpMenuNamed(const std::string& path);
    void EnableObjectNamed(const std::string& path);
    void DisableObjectNamed(const std::string& path);
};

class PopUpMenuManager : public MenuManagerCore {
  public:
    engine::Ref<BasicMenu> currentPopUpMenu;

    void ShowPopUpMenu(engine::GameObject& menu) override;
    void ClosePopUpMenu(engine::GameObject& menu) override;
    // Closes the shown pop-up called `name` (the back key's action); unknown names do nothing.
    void ClosePopUpMenuEsc(const std::string& name);
    // Waits one frame, then closes `menu`'s panel (CloseMenu only).
    engine::Routine HidePopUp(engine::Ref<engine::GameObject> menu);

    const engine::MessageTable& Messages() const override;

  protected:
    static const engine::MessageTable& PopUpTable();
    // The copy's class-wide name of the open pop-up ("" when none).
    virtual std::string& ActiveMenu() = 0;
    // What the copy adds after a pop-up opened / closed (sounds, back-key entries).
    virtual void AfterShow(engine::GameObject& menu) = 0;
    virtual void AfterClose(engine::GameObject& menu) = 0;
};

class FlagMenuManager : public MenuManagerCore {
  public:
    engine::Ref<AnimatorFlagMenu> currentPopUpMenu;
    engine::Ref<AnimatorFlagMenu> currentMenu;

    void ShowPopUpMenu(engine::GameObject& menu) override;
    void ClosePopUpMenu(engine::GameObject& menu) override;
    // Closes `currentMenu` when set, shows `menu`, makes it current, "IsOpen" true.
    void ShowMenu(engine::GameObject& menu);
    // "IsOpen" false and hidden at once.
    void CloseMenu(engine::GameObject& menu);
    // "IsOpen" false, waits the copy's hide delay (real time), hides the object, then opens the
    // pop-up that waited first.
    engine::Routine HidePopUp(engine::Ref<engine::GameObject> menu);

    void Start() override;
    const engine::MessageTable& Messages() const override;

  protected:
    static const engine::MessageTable& FlagTable();
    // Seconds between "IsOpen" turning false and the panel being hidden.
    virtual float HideDelay() const = 0;
    // What the copy adds when a pop-up opens / closes (sounds).
    virtual void BeforeShow() {}
    virtual void BeforeClose() {}

  private:
    std::vector<engine::Ref<engine::GameObject>> waiting_;  // asked for while another was open

    void ShowNow(engine::GameObject& menu);
    void ShowMenuNamed(const std::string& path);
    void CloseMenuNamed(const std::string& path);
};
