/*
 * Each frame turns the pointer into a goal in world space, holds it to the area's rectangle and
 * moves the light part of the way there. The picture's place is derived from the light by
 * PlaceTorch, so code that moves the light must call it afterwards. following_ carries over from
 * frame to frame whether the current hold began with a press seen here.
 */
#include "aquarium/doctor/torch_controls.h"

#include <algorithm>

#include "aquarium/cleaning_item.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Aquarium {

void TorchControls::OnEnable() {
    following_ = false;
    if (engine::GameObject* lamp = light.Get()) {
        lamp->transform().SetLocalPosition(lightStartPosition);
    }
    PlaceTorch();
}

void TorchControls::PlaceTorch() {
    engine::GameObject* lamp = light.Get();
    engine::GameObject* picture = torch.Get();
    if (lamp == nullptr || picture == nullptr) {
        return;
    }
    // The world position is copied first and the local offset added after; the other way round,
    // the copy would wipe out the offset.
    picture->transform().SetPosition(lamp->transform().position());
    picture->transform().SetLocalPosition(picture->transform().localPosition() + torchOffset);
}

void TorchControls::Update() {
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    engine::GameObject* lamp = light.Get();
    if (engine::GameObject* hand = hint.Get()) {
        hand->SetActive(!input.pointerHeld);
    }
    // Only a press made in the game moves the light, not the one that opened it.
    following_ = input.pointerHeld && (following_ || input.pointerDown);
    if (!following_ || lamp == nullptr) {
        return;
    }
    engine::Vec2 goal = DesignToWorld(input.pointerPosition);
    if (const auto* bounds = area ? area->GetComponent<engine::RectTransform>() : nullptr) {
        const auto corners = bounds->GetWorldCorners();
        // std::clamp needs its low bound first, and a mirrored rectangle could swap the corners,
        // so they are sorted.
        goal.x = std::clamp(goal.x, std::min(corners[0].x, corners[2].x),
                            std::max(corners[0].x, corners[2].x));
        goal.y = std::clamp(goal.y, std::min(corners[0].y, corners[2].y),
                            std::max(corners[0].y, corners[2].y));
    }
    engine::Transform& t = lamp->transform();
    // At speed 14 a 0.016 s frame covers about 0.22 of the gap; from about 0.072 s the cap of 1
    // prevents overshoot.
    const float fraction = std::clamp(followSpeed * engine().time().deltaTime, 0.0f, 1.0f);
    t.SetPosition(t.position() + (goal - t.position()) * fraction);
    PlaceTorch();
}

}  // namespace Aquarium
