/*
 * Turns a tap into a swing and the end of the swing into hits. OnPointerDown sets startPos, endPos
 * and timePom, Update carries the swatter along that line, and AnimSmackEnd looks for colliders
 * once the clip is over, so a mosquito that flies off during the swing is missed. bEnabled opens
 * and closes the whole tool, while bAnimation holds off further taps until the swing has ended.
 */
#include "babysitter/mosquitoes/muhotepaljka.h"

#include <algorithm>
#include <vector>

#include "babysitter/items/item_messages.h"
#include "babysitter/mosquitoes/mosquito_move.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

// One flight takes 1 / 4 = 0.25 s, the same as kSwingSeconds, so the swatter arrives as the clip's
// end event tests for hits.
constexpr float kFlyRate = 4.0f;

}  // namespace

void Muhotepaljka::Start() {
    startPos = {5.0f, -2.0f};
    endPos = {0.5f, -2.0f};
}

void Muhotepaljka::Update() {
    if (!bEnabled || timePom >= 1.0f || !swatter) {
        return;
    }
    timePom += kFlyRate * engine().time().deltaTime;
    swatter->transform().SetPosition(startPos +
                                     (endPos - startPos) * std::clamp(timePom, 0.0f, 1.0f));
}

void Muhotepaljka::OnPointerDown(engine::PointerEvent& event) {
    if (!bEnabled || bAnimation || !swatter || OnTheBaby(event.worldPosition)) {
        return;
    }
    // Starting from the present position lets a tap during the entry flight redirect the swatter
    // without a jump.
    startPos = swatter->transform().position();
    endPos = BelowTopLimit(engine(), event.worldPosition);
    timePom = 0.0f;
    if (anim) {
        anim->Play("Smack", -1, 0.0f);
    }
    bAnimation = true;
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
}

bool Muhotepaljka::OnTheBaby(engine::Vec2 worldPoint) const {
    if (!babyGuard) {
        return false;
    }
    const auto* area = babyGuard->GetComponent<engine::RectTransform>();
    return area != nullptr && area->ContainsWorldPoint(worldPoint);
}

void Muhotepaljka::AnimSmackEnd() {
    bAnimation = false;
    // Without a TestPoint the swatter's own position is the striking point.
    const engine::Vec2 strike = TestPoint
                                    ? TestPoint->transform().position()
                                    : (swatter ? swatter->transform().position() : engine::Vec2{});
    // The layer number becomes a one-bit mask below: layer 8, for instance, gives 256.
    const int layer = engine().layers().Ensure(kSwatLayer);
    if (layer < 0) {
        engine::Log::Write("Muhotepaljka: no free layer for \"" + std::string(kSwatLayer) +
                           "\"; the swat hits nothing");
    } else {
        // Collect first: a swatted mosquito tells the controller, which may change the scene.
        std::vector<engine::Ref<engine::GameObject>> hit;
        for (engine::Collider2D* collider :
             engine().GetSystem<engine::PhysicsWorld>().OverlapCircleAll(
                 strike, testDistance, engine::LayerMask{1u} << layer)) {
            hit.emplace_back(collider->gameObject());
        }
        for (const auto& target : hit) {
            // A hit handled earlier in this loop may have led to this object being destroyed.
            if (target) {
                target->SendMessage("Smack", engine::SendMessageOptions::DontRequireReceiver);
            }
        }
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("MoquitoSmack");
    }
}

void Muhotepaljka::Hide() {
    // With bEnabled false, Update and OnPointerDown both return at once, even if a late
    // AnimSmackEnd clears bAnimation.
    bEnabled = false;
    bAnimation = true;
    if (anim) {
        anim->Play("completed", -1, 0.0f);
    }
}

const engine::MessageTable& Muhotepaljka::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("AnimSmackEnd", &Muhotepaljka::AnimSmackEnd);
        t.On("Hide", &Muhotepaljka::Hide);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
