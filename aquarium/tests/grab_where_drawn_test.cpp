// Every thing a child can drag or tap in the aquarium takes the finger where its picture is: a
// press at the centre of the picture reaches that very object, in every scene and phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/pointer_handler.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::testing::World;

bool HandlesPointer(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->enabled() && dynamic_cast<engine::PointerHandler*>(component.get())) {
            return true;
        }
    }
    return false;
}

bool Within(const GameObject* inner, const GameObject& outer) {
    for (const engine::Transform* t = inner ? &inner->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (&t->gameObject() == &outer) {
            return true;
        }
    }
    return false;
}

// False when `world` is clipped away by a scroll view's viewport above `object`.
bool InsideItsViewport(const GameObject& object, Vec2 world) {
    for (const engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        const auto* rect = t->gameObject().GetComponent<engine::RectTransform>();
        if (t->gameObject().name() != "Viewport" || rect == nullptr) {
            continue;
        }
        const std::array<Vec2, 4> c = rect->GetWorldCorners();
        return world.x >= c[0].x && world.x <= c[2].x && world.y >= c[0].y && world.y <= c[2].y;
    }
    return true;
}

// The object that a press on `hit` is delivered to: the first at or above it with a handler.
GameObject* HandlerOf(GameObject* hit) {
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (HandlesPointer(t->gameObject())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// The centre of what is drawn for `object`, in world units: its UI image's rectangle, else the
// box around the sprites drawn by it and its children. Nothing drawn: nullopt.
std::optional<Vec2> PictureCentre(GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (image != nullptr && image->enabled() && rect != nullptr) {
        const std::array<Vec2, 4> corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    std::optional<Vec2> low;
    std::optional<Vec2> high;
    for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sprite->enabled() || !sprite->gameObject().activeInHierarchy() || !sprite->sprite ||
            sprite->color.a <= 0.0f) {
            continue;
        }
        Vec2 corners[4];
        sprite->WorldCorners(corners);
        for (const Vec2& c : corners) {
            low = Vec2{std::min(low ? low->x : c.x, c.x), std::min(low ? low->y : c.y, c.y)};
            high = Vec2{std::max(high ? high->x : c.x, c.x), std::max(high ? high->y : c.y, c.y)};
        }
    }
    if (!low) {
        return std::nullopt;
    }
    return (*low + *high) * 0.5f;
}

bool TakesTouches(const GameObject& object) {
    if (object.layer() == object.engine().layers().NameToLayer("Ignore Raycast")) {
        return false;
    }
    const auto* image = object.GetComponent<engine::Image>();
    if (image != nullptr && image->enabled() && image->raycastTarget) {
        return true;
    }
    const auto* collider = object.GetComponent<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
}

// Every active object that takes touches whose picture's centre does not reach it, with what
// the press reached instead. Objects drawn off the screen or scrolled out of their viewport
// are skipped.
std::vector<std::string> MissedAtTheirPictures(World& world) {
    engine::Engine& engine = world.engine();
    auto& events = engine.GetSystem<engine::EventSystem>();
    std::vector<std::string> missed;
    for (const auto& owned : engine.objects()) {
        GameObject& object = *owned;
        if (!object.activeInHierarchy() || !HandlesPointer(object) || !TakesTouches(object)) {
            continue;
        }
        const std::optional<Vec2> centre = PictureCentre(object);
        if (!centre) {
            continue;
        }
        const Vec2 window = events.WorldToScreenPoint(*centre);
        if (window.x < 0.0f || window.y < 0.0f || window.x > 1920.0f || window.y > 1080.0f ||
            !InsideItsViewport(object, *centre)) {
            continue;
        }
        // A lock over a button is part of it: the press reaches the button's own lock.
        GameObject* reached = HandlerOf(events.Raycast(window));
        if (!Within(reached, object)) {
            std::ostringstream line;
            line << object.Path() << " at (" << window.x << ", " << window.y
                 << ") reaches " << (reached ? reached->Path() : "nothing");
            missed.push_back(line.str());
        }
    }
    return missed;
}

class GrabWhereDrawn : public ::testing::Test {
  protected:
    void ExpectAllReachable(const std::string& when) {
        world.StepFrames(2);
        for (const std::string& line : MissedAtTheirPictures(world)) {
            ADD_FAILURE() << when << ": " << line;
        }
    }
    World world{aquarium_test::AquariumContent};
};

TEST_F(GrabWhereDrawn, MainScene) {
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    world.Step(1.0f);
    ExpectAllReachable("main scene");
}

TEST_F(GrabWhereDrawn, EveryCleaningTool) {
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    world.Step(1.0f);
    ExpectAllReachable("the net's phase");
    auto* manager = world.engine().FindObjectOfType<Aquarium::CleaningManager>();
    ASSERT_NE(manager, nullptr);
    // Each tool as it arrives in its phase, alone beside the bucket.
    for (std::size_t tool : {1u, 2u, 4u, 5u}) {
        for (std::size_t other : {0u, 1u, 2u, 4u, 5u}) {
            manager->playerObjects[other]->SetActive(other == tool);
        }
        world.Step(1.0f);
        ExpectAllReachable(manager->playerObjects[tool]->name());
    }
    manager->DecosClickableStatus(true);
    manager->DecosVisibleStatus(true);
    ExpectAllReachable("the decorations");
}

TEST_F(GrabWhereDrawn, DecorationScene) {
    std::vector<std::int32_t> fish(20, 0);
    fish[0] = 2;
    fish[5] = 1;
    aquarium_test::WriteFile(world.dataFolder() / "SavkeFile.dat",
                             aquarium_test::SaveStream(fish, {0, 4, -1, -1, -1}, 100, true));
    ASSERT_TRUE(world.LoadScene("AquariumDecoration"));
    world.Step(2.0f);
    ExpectAllReachable("decoration");
}

TEST_F(GrabWhereDrawn, DoctorScene) {
    ASSERT_TRUE(world.LoadScene("AquariumDoctor"));
    world.Step(1.5f);
    ExpectAllReachable("patients");
    world.Tap("Canvas/Panels/CharSelect/Board/Patients/Patient1");
    world.Step(2.5f);
    ExpectAllReachable("the first patient");
}

}  // namespace
