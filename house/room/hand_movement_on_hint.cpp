/*
 * Plays the pointing-hand hint as a chain of routines. Scale checks that a hint may start and
 * Replay restarts ScaleRoutine, which for a moving hint plays the press and calls Move a second
 * later. Move starts Glide, which at its end puts the hand back and calls Replay, closing the
 * loop. The caller sets `canPlay`, `original` and `target`; `canPlay` also decides whether the
 * hand is seen, and clearing it keeps the loop from going round again.
 */
#include "house/room/hand_movement_on_hint.h"

#include "house/room/room_links.h"
#include "platform/anim/rest_clock.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

const engine::MessageTable& HandMovementOnHint::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Move", &HandMovementOnHint::Move);
        t.On("StopTween", &HandMovementOnHint::StopTween);
        return t;
    }();
    return table;
}

void HandMovementOnHint::LateUpdate() {
    for (engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        renderer->SetEnabled(canPlay);
    }
}

bool HandMovementOnHint::isRightSide() const {
    return transform().position().x >= 0.0f;
}

void HandMovementOnHint::Scale(bool isMove) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // Under a pop-up's dim (the room paused) a hint would play for nobody.
    if (PopUpIsOpen(engine())) {
        // Hides the hand from the next LateUpdate on and lets a loop already running end at its
        // next look at canPlay.
        canPlay = false;
        return;
    }
    // A hint is due: the game wants to be looked at.
    if (engine::RestClock* rest = engine().FindSystem<engine::RestClock>()) {
        rest->Wake();
    }
    Replay(isMove);
}

void HandMovementOnHint::Replay(bool isMove) {
    StopRoutine(scale_);
    scale_ = StartRoutine(ScaleRoutine(isMove));
}

engine::Routine HandMovementOnHint::ScaleRoutine(bool isMove) {
    // This frame leaves a caller time to set canPlay after calling Scale; if it is still false
    // then, nothing plays.
    co_await engine::NextFrame();
    if (!canPlay) {
        co_return;
    }
    if (isMove) {
        PlayState(&gameObject(), "HandOnTouch");
        // Called by name, so that StopTween can cancel it during this second.
        Invoke("Move", 1.0f);
    } else {
        PlayState(&gameObject(), isRightSide() ? "HintHandRight" : "HintHandLeft");
    }
}

void HandMovementOnHint::Move() {
    StopRoutine(glide_);
    glide_ = StartRoutine(Glide());
}

engine::Routine HandMovementOnHint::Glide() {
    // The first glide starts from wherever the hand stands; a repeated one starts at `original`,
    // where the end of this routine puts it.
    const engine::Vec2 from = transform().position();
    const engine::Vec2 to = target;
    for (float t = 0.0f; t < moveSeconds; t += engine().time().deltaTime) {
        transform().SetPosition(engine::Vec2::Lerp(from, to, t / moveSeconds));
        co_await engine::NextFrame();
    }
    // The loop ends with t / moveSeconds still below 1, so the last bit of the way is set
    // outright.
    transform().SetPosition(to);
    if (!canPlay) {
        co_return;
    }
    co_await engine::Wait(0.5f);
    // Shown again only to someone who may be looking: a game left standing rests its hints
    // until a touch or a new hint.
    co_await engine::Until([this] {
        const engine::RestClock* rest = engine().FindSystem<engine::RestClock>();
        return rest == nullptr || !rest->resting();
    });
    transform().SetPosition(original);
    Replay(true);
}

void HandMovementOnHint::StopTween() {
    // The hint may be in its press, waiting for Move or gliding, so each of these is stopped.
    CancelInvoke("Move");
    StopRoutine(glide_);
    StopRoutine(scale_);
    canPlay = false;
    PlayState(&gameObject(), "HintHand");
}
