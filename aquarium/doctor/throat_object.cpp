/*
 * Lets a light find a hidden object by staying on it long enough. Each Update compares the light's
 * box with the object's own and mirrors the result in the collider of the first child, which lit()
 * reads back. Lit time adds up only while the overlap lasts, and reaching secondsToCatch hides the
 * child and tells the owning game. Enabling the object again starts the search afresh.
 */
#include "aquarium/doctor/throat_object.h"

#include <algorithm>

#include "aquarium/doctor/item_game.h"
#include "aquarium/menu_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/rect_transform.h"

namespace Aquarium {

namespace {

// The world box of an object: its collider's bounds, else its rectangle on the canvas.
bool WorldBox(const engine::GameObject& object, engine::Bounds2D& box) {
    // A disabled collider is passed over in favour of the canvas rectangle.
    if (const auto* area = object.GetComponent<engine::Collider2D>();
        area != nullptr && area->enabled()) {
        box = area->bounds();
        return true;
    }
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        box = {corners[0], corners[0]};
        for (const engine::Vec2 corner : corners) {
            box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
            box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
        }
        return true;
    }
    return false;
}

engine::BoxCollider2D* FirstChildCollider(const engine::Transform& transform) {
    engine::Transform* first = transform.GetChild(0);
    return first ? first->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace

void ThroatObject::OnEnable() {
    caught_ = false;
    litFor_ = 0.0f;
    if (engine::Transform* first = transform().GetChild(0)) {
        first->gameObject().SetActive(true);
    }
    if (engine::BoxCollider2D* area = FirstChildCollider(transform())) {
        area->SetEnabled(false);
    }
}

bool ThroatObject::lit() const {
    const engine::BoxCollider2D* area = FirstChildCollider(transform());
    return area != nullptr && area->enabled();
}

bool ThroatObject::Overlapped() const {
    const engine::GameObject* light = blacknessHolder.Get();
    // Without an assigned light the object is looked up by name, on every call.
    if (light == nullptr) {
        light = engine().Find("BlacknessHolder");
    }
    engine::Bounds2D lightBox;
    engine::Bounds2D ownBox;
    if (light == nullptr || !light->activeInHierarchy() || !WorldBox(*light, lightBox) ||
        !WorldBox(gameObject(), ownBox)) {
        return false;
    }
    // Boxes overlap when they do so on both axes; edges that merely touch count as well.
    return lightBox.min.x <= ownBox.max.x && ownBox.min.x <= lightBox.max.x &&
           lightBox.min.y <= ownBox.max.y && ownBox.min.y <= lightBox.max.y;
}

void ThroatObject::Update() {
    if (caught_) {
        return;
    }
    const bool overlapped = Overlapped();
    if (engine::BoxCollider2D* area = FirstChildCollider(transform())) {
        area->SetEnabled(overlapped);
    }
    // Any frame without overlap starts the count again, so separate short spells never add up to a
    // catch.
    litFor_ = overlapped ? litFor_ + engine().time().deltaTime : 0.0f;
    if (litFor_ >= secondsToCatch) {
        Catch();
    }
}

void ThroatObject::Catch() {
    // Set first, so that Update returns early from now on and the game hears of this piece once
    // per enabling.
    caught_ = true;
    if (engine::Transform* first = transform().GetChild(0)) {
        first->gameObject().SetActive(false);
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>();
        animator != nullptr && animator->HasState("Caught")) {
        animator->Play("Caught");
    }
    SendAquariumSound(engine(), "Play_PoppingHook");
    if (ItemGame* owner = game.Get()) {
        owner->PieceFound();
    }
}

}  // namespace Aquarium
