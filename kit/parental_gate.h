// ParentalGate: the grown-ups' check that stands before everything that leaves the game.
//
// A store page, a web address, the in-app browser and any sharing only open after a grown-up
// passes the gate: two numbers written as digits, and the bigger one must be pressed and held
// for three seconds. A child's random taps never hold anything for three seconds, and holding
// the smaller number, the close button or the back key closes the gate without a word: the way
// out is simply dropped. A scene load destroys an open gate (and its request) with the scene.
//
// How a game leaves: it never calls the link opener or the web view itself, it calls
// OpenLinkBehindGate or OpenWebViewBehindGate (or, for anything else that leaves, such as a
// share, AskParentalGate with the action to run). One request waits at a time; a new one
// replaces it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"
#include "platform/services/web_view.h"

namespace engine {
class Image;
}

inline constexpr float kParentalGateHoldSeconds = 3.0f;

// Shows the gate over everything; `onPassed` runs once if a grown-up passes it.
void AskParentalGate(engine::Engine& engine, std::function<void()> onPassed);
// The engine's link opener on `url`, once the gate is passed.
void OpenLinkBehindGate(engine::Engine& engine, std::string url);
// The engine's web view on `url`, once the gate is passed; `beforeOpen` runs just before.
void OpenWebViewBehindGate(engine::Engine& engine, std::string url, engine::WebViewOptions options,
                           std::function<void()> beforeOpen = {});

class ParentalGate : public engine::Component {
  public:
    std::function<void()> onPassed;
    int biggerSide = 0;  // 0: "NumberLeft", 1: "NumberRight"

    // The gate on screen, or null.
    static ParentalGate* Open(engine::Engine& engine);

    // A number was held for the full time: the bigger one passes, the smaller one cancels.
    void Held(int side);
    // Closes the gate; the request is dropped.
    void Cancel();

    void AnimationEnded() {}

    void Update() override;
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "ParentalGate"; }

  private:
    void Close();
    bool closing_ = false;
};

// One of the gate's two numbers: counts how long one finger holds it, showing the time as a bar.
class ParentalGateNumber : public engine::Component, public engine::PointerHandler {
  public:
    int side = 0;
    engine::Ref<ParentalGate> gate;
    engine::Ref<engine::Image> progress;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void Update() override;
    std::string TypeName() const override { return "ParentalGateNumber"; }

  private:
    void Release();
    bool held_ = false;
    float heldSeconds_ = 0.0f;
};
