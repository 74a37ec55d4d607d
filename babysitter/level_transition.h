// BabySitter::LevelTransition: the curtain between the baby game's scenes.
//
// One instance lives on a surviving object (made by the game's first scene, destroyed when the
// player leaves the game) and is Instance; another one made while it lives goes (WaitAndDestroy).
// HideSceneAndLoadNext closes the curtain "TransitionImageC" (animation bool "bClose" true), stops
// the sounds registered to stop on exit, and 1.2 s later loads "BabySitterTransitionScene"; the
// LevelTransition of that scene loads the wanted scene at once. A request while a change is under
// way is ignored. Every other scene starts behind its closed curtain ("DefaultClosed") until its
// controller calls ShowScene. Leaving for the hub ("MainScene") also ends the baby game's surviving
// objects, so its music does not follow the player into the hub.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace engine {
class Animator;
}

namespace BabySitter {

inline constexpr const char* kTransitionScene = "BabySitterTransitionScene";
inline constexpr const char* kCurtainObject = "TransitionImageC";

class LevelTransition : public engine::Component {
  public:
    static LevelTransition* Instance(engine::Engine& engine);
    static std::string& nextLevelName(engine::Engine& engine);

    engine::Ref<engine::Animator> anim;
    bool bLoadScene = false;

    void Awake() override;
    void Start() override;

    // The one way the game's scenes change; ignored while a change is under way.
    void HideSceneAndLoadNext(const std::string& levelName);
    // Opens the curtain and blocks input for 1 s.
    void ShowScene();
    // Closes the curtain over the scene as it is, with input blocked, and opens it again 2 s
    // later (as ShowScene).
    void HideAndShowSceneWithoutLoading();
    // At the end of the frame hides the live instance's curtain and destroys this object (a
    // second transition that is not needed).
    void WaitAndDestroy();
    void AnimEventHideSceneAnimStarted() {}
    void AnimEventShowSceneAnimFinished();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.LevelTransition"; }

  private:
    bool InTransitionScene() const;
    engine::Animator* Curtain();
    void OnSceneLoaded();
    engine::Routine CloseAndLoad();
    engine::Routine ReopenLater();
    engine::Routine HideCurtainAndDestroy();

    engine::Subscription sceneLoaded_;
};

// The baby game's surviving LevelTransition, made when the game has none yet.
LevelTransition& EnsureLevelTransition(engine::Engine& engine);

}  // namespace BabySitter
