// The back-key stack of the user-interface template, shared by the house/hub and baby copies of
// `EscapeButtonManager`.
//
// The stack holds action texts: a plain operation name ("btnPauseClick") or a name joined to an
// object name by "*" ("ClosePopUpMenuEsc*PopUpPause"). It is class-wide (one per copy, per
// engine) and lives for the whole run, as does the manager's object, which survives scene loads.
// After a scene load the copy rebuilds the stack's base. On a back-key press (ignored for 2 s
// after each handled press):
//   "ClosePopUpMenuEsc*<name>"  sent with <name> to "Canvas"; the pop-up manager pops the entry
//   "<op>*<name>"               sent with <name> to the main camera's object, entry popped
//   "btnPauseClick" (only one)  sent to the main camera, entry kept (the room pauses on every
//   press)
//   "<op>"                      entry popped, sent to the main camera
// Messages without a receiver are not an error. An entry for a pop-up that is no longer shown
// is dropped and the next entry handled. With the stack at its base (no pop-up entry on it) and a
// pop-up of the copy's own pop-up manager open, the key leaves that pop-up as its own buttons do
// (MenuManagerCore::CloseTopPopUpByBack) instead, so a pop-up opened in a scene that manages its
// stack itself ("Room") is never left open under the scene's own back action. Otherwise an empty
// stack ignores the key. The 2 s lock runs on real time, so a paused game keeps its back key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/menu_manager_core.h"
#include "kit/per_engine_state.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

class EscapeButtonManagerCore : public engine::Component {
  public:
    bool bDisableEsc = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Handles one back-key press as described above (Update calls it when the key goes down).
    void HandleBackKey();

  protected:
    virtual std::vector<std::string>& Stack() = 0;
    // The copy's class-wide live manager: the first one keeps it, a later duplicate removes itself.
    virtual engine::Ref<engine::Component>& LiveInstance() = 0;
    // Rebuilds the stack after a load of scene `sceneName`.
    virtual void ResetForScene(const std::string& sceneName) = 0;
    // A copy's own handling of a plain top entry; true when it handled it.
    virtual bool HandleOwnEntry(const std::string& /*entry*/) { return false; }
    // Whether this copy listens to scene loads only while enabled (baby copy) or always.
    virtual bool ListensOnlyWhileEnabled() const { return false; }
    // The active scene's pop-up manager when it is this copy's own (on "Canvas"), else null.
    virtual MenuManagerCore* OwnMenuManager() { return nullptr; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen();
    engine::Routine ReleaseLock();
    // Drops "ClosePopUpMenuEsc" entries on top whose pop-up is no longer shown.
    void DropStaleCloseEntries();
    // Closes the open pop-up when the stack holds no entry for it; true when it did.
    bool CloseUnstackedPopUp();
    static void SendToMainCamera(engine::Engine& engine, const std::string& operation,
                                 const std::string& argument);

    engine::Subscription sceneLoaded_;
    std::size_t baseSize_ = 0;  // entries the last scene load put on the stack
};

// The object of the scene's main camera (tagged "MainCamera", else the first active camera), or
// null.
engine::GameObject* MainCameraObject(engine::Engine& engine);

// Pushes `functionName`, or `functionName` + "*" + `objectName` when the object name is not empty.
void PushEscapeAction(std::vector<std::string>& stack, std::string_view functionName,
                      std::string_view objectName);

// One copy's class-wide values, kept per engine: `Copy` is the copy's own class, so every copy
// (house-and-hub, baby) has a stack and a live manager of its own.
template <class Copy>
class EscapeButtonManagerOf : public EscapeButtonManagerCore {
  public:
    // The class-wide stack of `engine` (top = back()).
    static std::vector<std::string>& EscapeButonFunctionStack(engine::Engine& engine) {
        return PerEngineState<State>(engine).stack;
    }
    // Pushes `functionName` (joined by "*" to `objectName` when that is not empty).
    static void AddEscapeButonFunction(engine::Engine& engine, std::string_view functionName,
                                       std::string_view objectName = "") {
        PushEscapeAction(EscapeButonFunctionStack(engine), functionName, objectName);
    }

  protected:
    std::vector<std::string>& Stack() override { return EscapeButonFunctionStack(engine()); }
    engine::Ref<engine::Component>& LiveInstance() override {
        return PerEngineState<State>(engine()).live;
    }

  private:
    struct State {
        std::vector<std::string> stack;
        engine::Ref<engine::Component> live;
    };
};
