// ParentalGate: the grown-ups' check that stands before everything that leaves the game.
//
// A store page, a web address, the in-app browser and any sharing only open after a grown-up
// passes the gate: a three-digit number written in words ("seven, two, nine") over a keypad of
// the ten digits; tapping the three digits in order passes. The chance of a child's taps is one
// in a thousand per try, and the gate takes care to give a child no more tries than that:
// - a wrong digit ends the try: a new number is written and the grown-up starts again;
// - a press held longer than a tap, or a press while another finger touches the screen, is no
//   tap; more than one finger down at once (a palm, two hands), the back key, the close button
//   or 30 s without a touch drop the request and close the gate;
// - three failed tries in a row lock the keypad for a minute (a padlock and a clock that runs
//   down, nothing to read); the count of failures is only cleared by a pass, so each further
//   failure locks again. The lock is kept for the whole run, so reopening the gate does not
//   clear it.
// While the gate is open the back key is the gate's alone: the template's back-key managers are
// held locked (their own `bDisableEsc`) until the gate is gone, so the press that closes the
// gate does not also pause the room or leave the map. A scene load destroys an open gate (and
// its request) with the scene.
//
// How a game leaves: it never calls the link opener or the web view itself, it calls
// OpenLinkBehindGate or OpenWebViewBehindGate (or, for anything else that leaves, such as a
// share, AskParentalGate with the action to run). One request waits at a time; a new one
// replaces it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"
#include "platform/services/web_view.h"
#include "platform/ui/selectable.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

inline constexpr int kParentalGateDigits = 3;
inline constexpr float kParentalGateIdleSeconds = 30.0f;
inline constexpr int kParentalGateTriesBeforeLock = 3;
inline constexpr float kParentalGateLockSeconds = 60.0f;
// A press held longer is a resting finger, not a tap.
inline constexpr float kParentalGateLongestTapSeconds = 1.0f;

// Shows the gate over everything; `onPassed` runs once if a grown-up passes it.
void AskParentalGate(engine::Engine& engine, std::function<void()> onPassed);
// The engine's link opener on `url`, once the gate is passed.
void OpenLinkBehindGate(engine::Engine& engine, std::string url);
// The engine's web view on `url`, once the gate is passed; `beforeOpen` runs just before.
void OpenWebViewBehindGate(engine::Engine& engine, std::string url, engine::WebViewOptions options,
                           std::function<void()> beforeOpen = {});

class EscapeButtonManagerCore;

class ParentalGate : public engine::Component {
  public:
    std::function<void()> onPassed;
    // The scene objects the gate writes to (set by its builder).
    engine::Ref<engine::Text> words;
    engine::Ref<engine::GameObject> prompt;
    engine::Ref<engine::GameObject> keypad;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::Image> lockClock;
    engine::Ref<engine::Image> entered[kParentalGateDigits];

    // The gate on screen, or null.
    static ParentalGate* Open(engine::Engine& engine);

    // Writes a fresh number and shows the keypad or the lock.
    void Begin();
    // A digit key was tapped with one finger.
    void DigitTapped(int digit);
    // Closes the gate; the request is dropped.
    void Cancel();
    // The number the gate asks for ("729").
    const std::string& number() const { return number_; }

    void AnimationEnded() {}

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "ParentalGate"; }

  private:
    void NewNumber();
    void Failed();
    void Pass();
    void ShowState();
    bool IsLocked();
    void Close();
    void HoldBackKey();

    std::vector<engine::Ref<EscapeButtonManagerCore>> heldBackKeys_;
    std::string number_;
    int typed_ = 0;
    float idleSeconds_ = 0.0f;
    bool closing_ = false;
};

// One key of the gate's keypad: a short press and release by a lone finger is a tap of `digit`.
// A Selectable, so it shows its press and a thumb that drifts while it taps stays a tap.
class ParentalGateKey : public engine::Selectable {
  public:
    int digit = 0;
    engine::Ref<ParentalGate> gate;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void Update() override;
    std::string TypeName() const override { return "ParentalGateKey"; }

  private:
    bool pressed_ = false;
    bool spoilt_ = false;  // held too long or shared with another finger
    float pressedSeconds_ = 0.0f;
};
