#include "kit/parental_gate.h"

#include <algorithm>

#include "kit/scenes/parental_gate_builder.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace {

constexpr float kCloseSeconds = 0.3f;

}  // namespace

void AskParentalGate(engine::Engine& engine, std::function<void()> onPassed) {
    if (ParentalGate* open = ParentalGate::Open(engine)) {
        open->onPassed = std::move(onPassed);
        return;
    }
    BuildParentalGate(engine).onPassed = std::move(onPassed);
}

void OpenLinkBehindGate(engine::Engine& engine, std::string url) {
    AskParentalGate(engine, [&engine, url = std::move(url)] { engine::LinksOf(engine).Open(url); });
}

void OpenWebViewBehindGate(engine::Engine& engine, std::string url, engine::WebViewOptions options,
                           std::function<void()> beforeOpen) {
    AskParentalGate(engine, [&engine, url = std::move(url), options = std::move(options),
                             beforeOpen = std::move(beforeOpen)] {
        if (beforeOpen) {
            beforeOpen();
        }
        engine::WebViewOf(engine).Open(url, options);
    });
}

ParentalGate* ParentalGate::Open(engine::Engine& engine) {
    for (ParentalGate* gate : engine.FindObjectsOfType<ParentalGate>()) {
        if (!gate->closing_ && !gate->gameObject().destroying()) {
            return gate;
        }
    }
    return nullptr;
}

void ParentalGate::Held(int side) {
    if (closing_) {
        return;
    }
    if (side != biggerSide) {
        Cancel();
        return;
    }
    // Taken before closing: the action may ask for another gate.
    std::function<void()> action = std::move(onPassed);
    onPassed = nullptr;
    engine::Log::Write("Parental gate passed");
    Close();
    if (action) {
        action();
    }
}

void ParentalGate::Cancel() {
    if (closing_) {
        return;
    }
    onPassed = nullptr;
    Close();
}

void ParentalGate::Close() {
    closing_ = true;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("tClose");
    }
    engine().Destroy(&transform().root().gameObject(), kCloseSeconds);
}

void ParentalGate::Update() {
    if (!closing_ && engine().GetSystem<engine::EventSystem>().input().backKeyDown) {
        Cancel();
    }
}

const engine::MessageTable& ParentalGate::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Cancel", &ParentalGate::Cancel);
        // The pop-up's animation events: the gate needs no blocker or back-key entry.
        t.On("MenuOpened", &ParentalGate::AnimationEnded);
        t.On("MenuClosed", &ParentalGate::AnimationEnded);
        return t;
    }();
    return table;
}

void ParentalGateNumber::OnPointerDown(engine::PointerEvent& event) {
    event.used = true;
    held_ = true;
    heldSeconds_ = 0.0f;
}

void ParentalGateNumber::OnPointerUp(engine::PointerEvent& /*event*/) {
    Release();
}

void ParentalGateNumber::OnPointerExit(engine::PointerEvent& /*event*/) {
    Release();
}

void ParentalGateNumber::Release() {
    held_ = false;
    heldSeconds_ = 0.0f;
    if (engine::Image* bar = progress.Get()) {
        bar->fillAmount = 0.0f;
    }
}

void ParentalGateNumber::Update() {
    if (!held_) {
        return;
    }
    // Real seconds: a paused game (time scale 0) must not stop a grown-up's hold.
    heldSeconds_ += engine().time().unscaledDeltaTime;
    if (engine::Image* bar = progress.Get()) {
        bar->fillAmount = std::min(1.0f, heldSeconds_ / kParentalGateHoldSeconds);
    }
    if (heldSeconds_ < kParentalGateHoldSeconds) {
        return;
    }
    held_ = false;
    if (ParentalGate* owner = gate.Get()) {
        owner->Held(side);
    }
}
