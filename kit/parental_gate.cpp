/*
 * Runs a stored action only after the digits of a random number, shown in words, are tapped in
 * order. A request either replaces the action of the open gate or builds a new gate; keys then
 * pass their digits to DigitTapped, which ends in Failed or Pass. Update handles cancelling,
 * idling and the lock display, while the failure count and lock time live per engine, outside the
 * gate. Closing takes a moment, and closing_ makes the gate deaf to input and invisible to new
 * requests during that time.
 */
#include "kit/parental_gate.h"

#include <algorithm>

#include "kit/escape_button_manager_core.h"
#include "kit/parental_gate_words.h"
#include "kit/per_engine_state.h"
#include "kit/scenes/parental_gate_builder.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kCloseSeconds = 0.3f;

// Kept for the whole run: closing and reopening the gate must not give a child fresh tries.
struct GateLock {
    int failuresInARow = 0;
    float lockedUntil = 0.0f;  // unscaled seconds
};

GateLock& LockOf(engine::Engine& engine) {
    return PerEngineState<GateLock>(engine);
}

// Unscaled time, so a game paused with time scale 0 still runs the lock down.
float Now(engine::Engine& engine) {
    return engine.time().unscaledTime;
}

const engine::Input& InputOf(engine::Engine& engine) {
    return engine.GetSystem<engine::EventSystem>().input();
}

}  // namespace

void AskParentalGate(engine::Engine& engine, std::function<void()> onPassed) {
    if (ParentalGate* open = ParentalGate::Open(engine)) {
        // The earlier request is dropped without being run; the number on screen and the digits
        // already typed stay.
        open->onPassed = std::move(onPassed);
        return;
    }
    BuildParentalGate(engine).onPassed = std::move(onPassed);
}

void OpenLinkBehindGate(engine::Engine& engine, std::string url) {
    // The engine is captured by reference and must outlive the waiting request; the address is
    // moved into the action, so the caller's string need not live on.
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

// A gate playing its closing animation does not count as open. A request made in that time
// therefore gets a new gate instead of being attached to one about to vanish.
ParentalGate* ParentalGate::Open(engine::Engine& engine) {
    for (ParentalGate* gate : engine.FindObjectsOfType<ParentalGate>()) {
        if (!gate->closing_ && !gate->gameObject().destroying()) {
            return gate;
        }
    }
    return nullptr;
}

// Needs the builder's references in place, since NewNumber writes to them. The managers are
// collected once, here, and the same list is used to release them in OnDestroy.
void ParentalGate::Begin() {
    for (EscapeButtonManagerCore* manager : engine().FindObjectsOfType<EscapeButtonManagerCore>()) {
        heldBackKeys_.emplace_back(manager);
    }
    HoldBackKey();
    NewNumber();
}

void ParentalGate::HoldBackKey() {
    // After every frame's routines: a manager's own two-second lock may run out while the gate
    // is open.
    for (const engine::Ref<EscapeButtonManagerCore>& manager : heldBackKeys_) {
        // The references are weak in effect: a manager may be destroyed before the gate, so each
        // one is checked on every use.
        if (EscapeButtonManagerCore* held = manager.Get()) {
            held->bDisableEsc = true;
        }
    }
}

void ParentalGate::OnDestroy() {
    // Only once the gate is gone: the press that closed it is this frame's, and must not reach
    // the managers too.
    for (const engine::Ref<EscapeButtonManagerCore>& manager : heldBackKeys_) {
        if (EscapeButtonManagerCore* held = manager.Get()) {
            held->bDisableEsc = false;
        }
    }
}

void ParentalGate::NewNumber() {
    number_.clear();
    for (int i = 0; i < kParentalGateDigits; ++i) {
        // Digits are drawn independently from 0 to 9, so repeats and leading zeros such as "007"
        // can occur; that is why the number is kept as text.
        number_ += static_cast<char>('0' + engine().random().Range(0, 10));
    }
    typed_ = 0;
    if (engine::Text* text = words.Get()) {
        text->text = NumberInWords(ParentalGateWordsFor(kBuildLanguage), number_);
    }
    ShowState();
}

bool ParentalGate::IsLocked() {
    return Now(engine()) < LockOf(engine()).lockedUntil;
}

// Brings every visible part in line with typed_ and the lock, so it must be called after either
// changes. With one digit typed, the first dot is drawn at alpha 1 and the other two at 0.25;
// under a lock the dots, words and keypad are all hidden.
void ParentalGate::ShowState() {
    const bool lockedNow = IsLocked();
    for (engine::GameObject* question : {keypad.Get(), prompt.Get()}) {
        if (question != nullptr) {
            question->SetActive(!lockedNow);
        }
    }
    if (engine::GameObject* lock = locked.Get()) {
        lock->SetActive(lockedNow);
    }
    if (engine::GameObject* line = words ? &words.Get()->gameObject() : nullptr) {
        line->SetActive(!lockedNow);
    }
    for (int i = 0; i < kParentalGateDigits; ++i) {
        if (engine::Image* dot = entered[i].Get()) {
            dot->gameObject().SetActive(!lockedNow);
            dot->color.a = i < typed_ ? 1.0f : 0.25f;
        }
    }
}

// Compares each tap at once with the next expected digit. For "729", taps 7 and 2 raise typed_ to
// 2 and 9 passes; 7 then 3 fails at the second tap. The index stays in range because the third
// right digit closes the gate, and closing_ turns later taps away.
void ParentalGate::DigitTapped(int digit) {
    if (closing_ || IsLocked()) {
        return;
    }
    idleSeconds_ = 0.0f;
    if (number_[static_cast<std::size_t>(typed_)] != static_cast<char>('0' + digit)) {
        Failed();
        return;
    }
    ++typed_;
    if (typed_ < kParentalGateDigits) {
        ShowState();
        return;
    }
    Pass();
}

void ParentalGate::Failed() {
    GateLock& lock = LockOf(engine());
    ++lock.failuresInARow;
    // The count is not reset by the lock. With a third failure at 100 s the keypad is locked until
    // 160 s, and a fourth at 170 s locks it again until 230 s.
    if (lock.failuresInARow >= kParentalGateTriesBeforeLock) {
        lock.lockedUntil = Now(engine()) + kParentalGateLockSeconds;
        engine::Log::Write("Parental gate locked");
    }
    // Comes after the lock is set, because ShowState at its end reads the lock to choose between
    // keypad and padlock.
    NewNumber();
}

void ParentalGate::Pass() {
    LockOf(engine()).failuresInARow = 0;
    // Taken before closing: the action may ask for another gate.
    std::function<void()> action = std::move(onPassed);
    onPassed = nullptr;
    engine::Log::Write("Parental gate passed");
    // Closing before the action runs means that a gate requested by the action is built anew, not
    // found as this one.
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
    // Set first, so that a second Cancel or a late tap in the closing time does nothing.
    closing_ = true;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("tClose");
    }
    // The whole tree from the root goes, delayed so that the closing animation can be seen.
    engine().Destroy(&transform().root().gameObject(), kCloseSeconds);
}

void ParentalGate::LateUpdate() {
    HoldBackKey();
}

void ParentalGate::Update() {
    if (closing_) {
        return;
    }
    const engine::Input& input = InputOf(engine());
    if (input.backKeyDown || input.fingersPeak > 1) {
        Cancel();
        return;
    }
    // Any touch or click this frame, even one that came and went within it, keeps the gate.
    const bool touched = input.fingersPeak > 0 || input.pointerDown || input.pointerHeld;
    // Idle time also runs while the keypad is locked, so an untouched locked gate closes before
    // its minute is over.
    idleSeconds_ = touched ? 0.0f : idleSeconds_ + engine().time().unscaledDeltaTime;
    if (idleSeconds_ >= kParentalGateIdleSeconds) {
        Cancel();
        return;
    }
    const GateLock& lock = LockOf(engine());
    if (engine::Image* clock = lockClock.Get()) {
        // With the lock ending at 160 s, the clock is half full at 130 s; once the lock has passed
        // the value would be negative and is held at 0.
        clock->fillAmount =
            std::clamp((lock.lockedUntil - Now(engine())) / kParentalGateLockSeconds, 0.0f, 1.0f);
    }
    const bool lockShown = locked && locked.Get()->activeSelf();
    // Redraws only when the lock has begun or run out, not every frame.
    if (lockShown != IsLocked()) {
        ShowState();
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

void ParentalGateKey::OnPointerDown(engine::PointerEvent& event) {
    Selectable::OnPointerDown(event);
    event.used = true;
    pressed_ = true;
    pressedSeconds_ = 0.0f;
    // More than one, because the finger making this press is already counted.
    spoilt_ = engine().GetSystem<engine::EventSystem>().FingersDown() > 1;
    if (spoilt_) {
        if (ParentalGate* owner = gate.Get()) {
            owner->Cancel();
        }
    }
}

void ParentalGateKey::Update() {
    if (!pressed_) {
        return;
    }
    // Real seconds: a paused game (time scale 0) keeps its gate.
    pressedSeconds_ += engine().time().unscaledDeltaTime;
    spoilt_ = spoilt_ || pressedSeconds_ > kParentalGateLongestTapSeconds;
}

void ParentalGateKey::OnPointerClick(engine::PointerEvent& /*event*/) {
    // Both flags are read and cleared before any early return, so a spoilt press cannot affect the
    // next one. A press held too long is ignored and does not count as a wrong digit.
    const bool spoilt = spoilt_ || !pressed_;
    pressed_ = false;
    spoilt_ = false;
    ParentalGate* owner = gate.Get();
    if (owner == nullptr || spoilt) {
        return;
    }
    // Another finger on the screen now, or earlier in this frame: a palm, not a tap.
    const engine::EventSystem& events = engine().GetSystem<engine::EventSystem>();
    if (events.FingersDown() > 0 || events.input().fingersPeak > 1) {
        owner->Cancel();
        return;
    }
    owner->DigitTapped(digit);
}
