/*
 * Turns back-key presses into messages. Each press that gets past the lock first drops stale
 * entries, then either closes a pop-up the stack does not know of or acts on the top entry. A
 * scene load resets the lock, the stack and the base size together, and only the live manager
 * subscribes to those loads.
 */
#include "kit/escape_button_manager_core.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

namespace {
constexpr float kBackKeyLock = 2.0f;
}  // namespace

engine::GameObject* MainCameraObject(engine::Engine& engine) {
    if (engine::GameObject* tagged = engine.FindWithTag("MainCamera")) {
        return tagged;
    }
    engine::Camera* camera = engine.FindObjectOfType<engine::Camera>();
    return camera ? &camera->gameObject() : nullptr;
}

void PushEscapeAction(std::vector<std::string>& stack, std::string_view functionName,
                      std::string_view objectName) {
    if (objectName.empty()) {
        stack.emplace_back(functionName);
        return;
    }
    stack.push_back(std::string(functionName) + "*" + std::string(objectName));
}

void EscapeButtonManagerCore::Awake() {
    engine::Ref<engine::Component>& live = LiveInstance();
    if (live && live.Get() != this) {
        // Only the component goes: a scene may keep other things on the same object.
        engine().Destroy(this);
        return;
    }
    live = engine::Ref<engine::Component>(this);
    engine().DontDestroyOnLoad(gameObject());
    if (!ListensOnlyWhileEnabled()) {
        Listen();
    }
}

// Relies on Awake having claimed the live slot already; a duplicate fails the test and never
// subscribes.
void EscapeButtonManagerCore::OnEnable() {
    if (ListensOnlyWhileEnabled() && LiveInstance().Get() == this) {
        Listen();
    }
}

void EscapeButtonManagerCore::OnDisable() {
    if (ListensOnlyWhileEnabled()) {
        sceneLoaded_.Cancel();
    }
}

void EscapeButtonManagerCore::OnDestroy() {
    sceneLoaded_.Cancel();
    engine::Ref<engine::Component>& live = LiveInstance();
    // A duplicate is destroyed through here too and must not clear the live manager's record.
    if (live.Get() == this) {
        live.Reset();
    }
}

void EscapeButtonManagerCore::Listen() {
    sceneLoaded_ = engine().scenes().sceneLoaded.Connect([this](engine::Scene& scene) {
        bDisableEsc = false;
        // Ends a pending ReleaseLock, which could otherwise free a newer lock early: locked at 0
        // s, loaded at 1 s, pressed at 1.5 s, it would unlock at 2 s.
        StopAllRoutines();
        ResetForScene(scene.name());
        // Taken after the reset, so it counts the base entries only; CloseUnstackedPopUp compares
        // against it.
        baseSize_ = Stack().size();
    });
}

void EscapeButtonManagerCore::Update() {
    if (engine().GetSystem<engine::EventSystem>().input().backKeyDown) {
        HandleBackKey();
    }
}

void EscapeButtonManagerCore::DropStaleCloseEntries() {
    std::vector<std::string>& stack = Stack();
    constexpr std::string_view kClose = "ClosePopUpMenuEsc*";
    // For "ClosePopUpMenuEsc*PopUpPause" this looks up "PopUpPause". The loop stops at the first
    // entry that is not stale, so stale ones further down stay until they reach the top.
    while (!stack.empty() && stack.back().starts_with(kClose) &&
           engine().Find(std::string_view(stack.back()).substr(kClose.size())) == nullptr) {
        stack.pop_back();
    }
}

bool EscapeButtonManagerCore::CloseUnstackedPopUp() {
    // With a base of 1, a pushed pop-up entry makes the size 2, and that entry decides what the
    // key does.
    if (Stack().size() > baseSize_) {
        return false;
    }
    MenuManagerCore* menus = OwnMenuManager();
    return menus != nullptr && menus->CloseTopPopUpByBack();
}

void EscapeButtonManagerCore::HandleBackKey() {
    if (bDisableEsc) {
        return;
    }
    DropStaleCloseEntries();
    std::vector<std::string>& stack = Stack();
    const bool closed = CloseUnstackedPopUp();
    // Leaves before the lock is taken, so a press with nothing to do does not block the next one.
    if (!closed && stack.empty()) {
        return;
    }
    bDisableEsc = true;
    StartRoutine(ReleaseLock());
    if (closed) {
        return;
    }

    // A copy, because the entry is popped below while its text is still needed.
    const std::string top = stack.back();
    if (const auto star = top.find('*'); star != std::string::npos) {
        const std::string function = top.substr(0, star);
        const std::string object = top.substr(star + 1);
        // Popping here as well would remove the entry beneath it.
        if (function == "ClosePopUpMenuEsc") {
            // The pop-up manager pops the entry itself when it closes the pop-up.
            if (engine::GameObject* canvas = engine().Find("Canvas")) {
                canvas->SendMessage(function, object,
                                    engine::SendMessageOptions::DontRequireReceiver);
            }
            return;
        }
        stack.pop_back();
        SendToMainCamera(engine(), function, object);
        return;
    }
    // With anything beneath it, "btnPauseClick" is popped like other plain entries.
    if (stack.size() == 1 && top == "btnPauseClick") {
        SendToMainCamera(engine(), top, {});
        return;
    }
    // Popped before it is handled, so an entry pushed by the handler is not the one removed.
    stack.pop_back();
    if (HandleOwnEntry(top)) {
        return;
    }
    SendToMainCamera(engine(), top, {});
}

engine::Routine EscapeButtonManagerCore::ReleaseLock() {
    co_await engine::WaitRealtime(kBackKeyLock);
    bDisableEsc = false;
}

void EscapeButtonManagerCore::SendToMainCamera(engine::Engine& engine, const std::string& operation,
                                               const std::string& argument) {
    engine::GameObject* camera = MainCameraObject(engine);
    if (camera == nullptr) {
        return;
    }
    const engine::MessageArg arg =
        argument.empty() ? engine::MessageArg{} : engine::MessageArg{argument};
    camera->SendMessage(operation, arg, engine::SendMessageOptions::DontRequireReceiver);
}
