// Rate: the five-star rate pop-up of the user-interface template.
//
// RateClicked(stars) records the answer: 1-3 stars light those stars, thank the player through
// the message pop-up and make the next offer wait 10 starts; 4-5 stars light them and open the
// store page (rateURL, behind the parental gate) and no offer is made again. NoThanks
// waits 10 starts. Any other answer does nothing. Every copy behaves the same and closes through
// its own game's pop-up manager on "Canvas" (RateOf<Manager>). The class-wide `appStartedNumber`
// and `alreadyRated` mirror the stored keys.
#pragma once

#include <string>

#include "kit/menu_manager.h"
#include "kit/menu_manager_core.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"

struct RateMirror {
    int appStartedNumber = 0;
    int alreadyRated = 0;
};

class RateCore : public engine::Component {
  public:
    std::string rateURL;
    bool rateClicked = false;

    // The class-wide mirrors of "appStartedNumber" and "alreadyRated" (shared by every copy).
    static RateMirror& mirror(engine::Engine& engine);
    // The app's store link: "market://details?id=" + the package identifier (setting
    // "app.package_id", default "com.littlehelpers.games").
    static std::string StoreLink(engine::Engine& engine);

    void Start() override;
    void RateClicked(int stars);
    void NoThanks();
    // Plays the animation state "Open" on this object's animator.
    void ShowRateMenu();
    // Closes `popUp` through the "Canvas" manager.
    void HideRateMenu(engine::GameObject& popUp);
    engine::Routine ActivateStars(int stars);

    const engine::MessageTable& Messages() const override;

  protected:
    // The pop-up manager of this copy's game on "Canvas", or null.
    virtual MenuManagerCore* CanvasManager() const = 0;

  private:
    void CloseRatePopUp();
    void LightStars(int stars);
};

template <class Manager>
class RateOf : public RateCore {
  protected:
    MenuManagerCore* CanvasManager() const override {
        engine::GameObject* canvas = engine().Find("Canvas");
        return canvas ? canvas->GetComponent<Manager>() : nullptr;
    }
};

class Rate : public RateOf<MenuManager> {
  public:
    std::string TypeName() const override { return "Rate"; }
};
