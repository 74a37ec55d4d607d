/*
 * Moves one mosquito along straight legs and shares out a small number of buzz sounds among all of
 * them. Start parks it far away, FlyIn puts it beside the flight area and sets bMove, and from
 * then on Update slides it from PrevTargetPos to TargetPos and asks for a new target as each leg
 * ends. Smack stops the flight for good through bUnisten. The buzz count is shared per engine, so
 * a slot taken in TakeBuzz has to be given back once by FreeBuzz, which bSoundActive keeps track
 * of.
 */
#include "babysitter/mosquitoes/mosquito_move.h"

#include <algorithm>

#include "babysitter/items/item_messages.h"
#include "babysitter/sound_manager.h"
#include "kit/per_engine_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

struct MosquitoStatics {
    int activeSoundsCount = 0;
};

constexpr engine::Vec2 kParked{1000.0f, 1000.0f};
constexpr float kArriveDelay = 0.2f;
constexpr float kGoneDelay = 1.0f;

}  // namespace

int& MosquitoMove::activeSoundsCount(engine::Engine& engine) {
    return PerEngineState<MosquitoStatics>(engine).activeSoundsCount;
}

void MosquitoMove::Start() {
    TakeBuzz();
    transform().SetPosition(kParked);
    engine::Transform* parent = transform().parent();
    engine::Transform* area = parent != nullptr ? parent->parent() : nullptr;
    if (area != nullptr) {
        if (engine::Transform* tl = area->Find("TL")) {
            LimitTopLeft = engine::Ref<engine::GameObject>(tl->gameObject());
        }
        if (engine::Transform* br = area->Find("BR")) {
            LimitBottomRight = engine::Ref<engine::GameObject>(br->gameObject());
        }
    }
    StartRoutine(FlyIn());
}

void MosquitoMove::TakeBuzz() {
    if (bSoundActive || !mosquitoSound || SoundManager::soundOn(engine()) != 1 ||
        activeSoundsCount(engine()) >= maxActiveSounds) {
        return;
    }
    ++activeSoundsCount(engine());
    bSoundActive = true;
    engine::Random& random = engine().random();
    // A random pitch and a random delay keep the loops from sounding in step; 50000 samples are
    // about 1.1 s at 44.1 kHz.
    mosquitoSound->pitch = random.Range(0.95f, 1.5f);
    mosquitoSound->PlayDelayedSamples(static_cast<std::uint64_t>(random.Range(0, 50000)));
}

void MosquitoMove::FreeBuzz() {
    if (!bSoundActive) {
        return;
    }
    bSoundActive = false;
    // Minigame7 sets the count to zero in Awake, so a mosquito that took its buzz earlier could
    // otherwise push it below zero.
    activeSoundsCount(engine()) = std::max(0, activeSoundsCount(engine()) - 1);
    if (mosquitoSound) {
        mosquitoSound->Stop();
    }
}

engine::Vec2 MosquitoMove::RandomPoint() {
    if (!LimitTopLeft || !LimitBottomRight) {
        return transform().position();
    }
    const engine::Vec2 tl = LimitTopLeft->transform().position();
    const engine::Vec2 br = LimitBottomRight->transform().position();
    engine::Random& random = engine().random();
    return {random.Range(std::min(tl.x, br.x), std::max(tl.x, br.x)),
            random.Range(std::min(tl.y, br.y), std::max(tl.y, br.y))};
}

engine::Routine MosquitoMove::FlyIn() {
    co_await engine::Wait(kArriveDelay);
    // Without both corners bMove stays false and the mosquito remains parked.
    if (!LimitTopLeft || !LimitBottomRight) {
        co_return;
    }
    const engine::Vec2 tl = LimitTopLeft->transform().position();
    const engine::Vec2 br = LimitBottomRight->transform().position();
    engine::Random& random = engine().random();
    const float y = random.Range(std::min(tl.y, br.y), std::max(tl.y, br.y));
    const float x =
        random.Value() < 0.5f ? tl.x - random.Range(2.0f, 3.0f) : br.x + random.Range(2.0f, 3.0f);
    transform().SetPosition({x, y});
    SetTargetPos();
    bMove = true;
}

void MosquitoMove::SetTargetPos() {
    StartRoutine(PickTarget());
}

engine::Routine MosquitoMove::PickTarget() {
    co_await engine::EndOfFrame();
    // The new leg starts from where the mosquito stands at the end of the frame, so the path has
    // no jump.
    PrevTargetPos = transform().position();
    TargetPos = RandomPoint();
    TakeBuzz();
}

void MosquitoMove::Update() {
    if (!bMove || bUnisten) {
        return;
    }
    // timePom is the share of the leg already flown, so speed means legs per second, not distance:
    // at 0.25 a leg takes 4 s, long or short.
    timePom += engine().time().deltaTime * speed;
    transform().SetPosition(PrevTargetPos +
                            (TargetPos - PrevTargetPos) * std::clamp(timePom, 0.0f, 1.0f));
    if (timePom > 1.0f) {
        speed = engine().random().Range(0.1f, 0.3f);
        timePom = 0.0f;
        SetTargetPos();
    }
}

void MosquitoMove::Smack() {
    if (bUnisten) {
        return;
    }
    // Set before anything else, so a second swat during the last second is not counted.
    bUnisten = true;
    bMove = false;
    // Child 0 is the flying picture and child 1 the squashed one, in the order the template adds
    // them.
    if (transform().childCount() > 1) {
        transform().GetChild(0)->gameObject().SetActive(false);
        transform().GetChild(1)->gameObject().SetActive(true);
    }
    SendToController(engine(), "NextPhase", std::string("MosquitoHit"), true);
    FreeBuzz();
    engine().Destroy(&gameObject(), kGoneDelay);
}

void MosquitoMove::OnDestroy() {
    // Covers a mosquito removed without a swat; with no buzz held, FreeBuzz does nothing.
    FreeBuzz();
}

const engine::MessageTable& MosquitoMove::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Smack", &MosquitoMove::Smack);
        t.On("SetTargetPos", &MosquitoMove::SetTargetPos);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
