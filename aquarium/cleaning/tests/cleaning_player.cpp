/*
 * Plays the cleaning phases by reading object positions from the running scene, turning them into
 * design coordinates and dragging between them. After a drag the world is stepped, so that the
 * tool's animation and any hand-over to the next phase can finish before the next position is
 * read. The phase methods build on each other: a drag needs its tool to be active in the scene, so
 * they have to be called in the order PlayAll uses.
 */
#include "aquarium/cleaning/tests/cleaning_player.h"

#include <gtest/gtest.h>

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/cleaning/decos_script.h"
#include "aquarium/cleaning_item.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"

namespace aquarium_test {

namespace {

// Round trips per pass of water or sand, the same number out and in. If a phase ended sooner and
// its tool left, the next DragToolTo would report a failure.
constexpr int kTrips = 5;

engine::Collider2D* ColliderOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace

// A missing object is reported but does not end the test: the caller goes on with the origin.
// Inactive objects are found too.
engine::Vec2 CleaningPlayer::WorldOf(const std::string& path) {
    engine::GameObject* object = world_.engine().FindIncludingInactive(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->transform().position() : engine::Vec2{};
}

void CleaningPlayer::DragToolTo(const std::string& path, engine::Vec2 goal, float seconds) {
    engine::GameObject* tool = world_.engine().Find(path);
    engine::Collider2D* area = ColliderOf(tool);
    if (area == nullptr) {
        ADD_FAILURE() << "no tool to drag at " << path;
        return;
    }
    // The finger goes down at the centre of the collider's bounds, which need not be where the
    // transform is.
    const engine::Vec2 grip = area->bounds().center();
    world_.DragAt(Aquarium::WorldToDesign(grip), Aquarium::WorldToDesign(goal), seconds);
}

void CleaningPlayer::NetFishOut() {
    auto* manager = world_.engine().FindObjectOfType<Aquarium::CleaningManager>();
    ASSERT_NE(manager, nullptr);
    engine::GameObject* holder = world_.engine().FindIncludingInactive("FishHolder");
    engine::GameObject* tank = world_.engine().FindIncludingInactive("Tank/InsideTank");
    // A missed catch leaves the fish's parent unchanged, so the next round picks it again; 40
    // rounds bound the search.
    for (int attempt = 0; attempt < 40; ++attempt) {
        engine::GameObject* fish = nullptr;
        for (auto& candidate : manager->fishes) {
            if (candidate->transform().parent() == &tank->transform()) {
                fish = candidate.Get();
                break;
            }
        }
        if (fish == nullptr) {
            break;
        }
        if (holder->transform().childCount() == 0) {
            // Aim where the fish will be when the net gets there.
            const engine::Vec2 now = fish->transform().position();
            world_.StepFrames(1);
            // One frame's movement times 60 gives units per second: a fish that moves 0.02 in a
            // frame swims 1.2 per second, so the net aims 0.96 ahead for a 0.8 second drag.
            const engine::Vec2 velocity = (fish->transform().position() - now) * 60.0f;
            constexpr float kSeconds = 0.8f;
            DragToolTo("PlayerObjects/FishNet", fish->transform().position() + velocity * kSeconds,
                       kSeconds);
            world_.Step(0.5f);
        }
        if (holder->transform().childCount() > 0) {
            DragToolTo("PlayerObjects/FishNet", WorldOf("HelpTank"));
            world_.Step(1.0f);
        }
    }
    world_.Step(1.5f);
}

void CleaningPlayer::ScoopWater(bool out) {
    for (int trip = 0; trip < kTrips; ++trip) {
        const engine::Vec2 tank = WorldOf("Tank");
        const engine::Vec2 bucket = WorldOf("PlayerObjects/Bucket");
        DragToolTo("PlayerObjects/WaterBucket", out ? tank : bucket);
        world_.Step(1.0f);
        DragToolTo("PlayerObjects/WaterBucket", out ? bucket : tank);
        world_.Step(1.2f);
    }
    world_.Step(2.5f);
}

void CleaningPlayer::DigSand(bool out) {
    for (int trip = 0; trip < kTrips; ++trip) {
        const engine::Vec2 tank = WorldOf("Tank");
        const engine::Vec2 bucket = WorldOf("PlayerObjects/Bucket");
        DragToolTo("PlayerObjects/Shovel", out ? tank : bucket);
        world_.Step(1.0f);
        DragToolTo("PlayerObjects/Shovel", out ? bucket : tank);
        world_.Step(1.2f);
    }
    world_.Step(2.5f);
}

void CleaningPlayer::LiftDecorations(bool out) {
    auto* manager = world_.engine().FindObjectOfType<Aquarium::CleaningManager>();
    ASSERT_NE(manager, nullptr);
    // Decorations are dragged by themselves, without a tool. The start is read anew for each one,
    // since it lies in the tank on the way out and in the bucket on the way in.
    for (auto& deco : manager->decosList) {
        const engine::Vec2 from = deco->transform().position();
        const auto* script = deco->GetComponent<Aquarium::DecosScript>();
        const engine::Vec2 to =
            out ? WorldOf("PlayerObjects/Bucket") : script->posInsideTank->transform().position();
        world_.DragAt(Aquarium::WorldToDesign(from), Aquarium::WorldToDesign(to), 0.6f);
        world_.Step(0.4f);
    }
    world_.Step(2.2f);
}

void CleaningPlayer::WipeStains(const std::string& tool) {
    auto* manager = world_.engine().FindObjectOfType<Aquarium::CleaningManager>();
    ASSERT_NE(manager, nullptr);
    // Rubs the first stain still to do, again and again, until the tool leaves with its phase
    // (the sponge's last stain makes every stain touchable again for the shower).
    for (int attempt = 0; attempt < 40 && world_.Find(tool) != nullptr; ++attempt) {
        engine::GameObject* next = nullptr;
        for (auto& stain : manager->stainList) {
            // An enabled collider marks a stain still to do, because a finished one stops taking
            // touches. One drag may not finish a stain, so the same one can come up again.
            if (engine::Collider2D* area = ColliderOf(stain.Get()); area && area->enabled()) {
                next = stain.Get();
                break;
            }
        }
        if (next == nullptr) {
            break;
        }
        DragToolTo(tool, next->transform().position(), 0.5f);
        // Let go off the glass, the tool glides back to the tray: pick it up there.
        world_.Step(0.6f);
    }
    world_.Step(2.0f);
    EXPECT_EQ(world_.Find(tool), nullptr) << tool << " did not finish its stains";
}

void CleaningPlayer::NetFishBack() {
    auto* manager = world_.engine().FindObjectOfType<Aquarium::CleaningManager>();
    ASSERT_NE(manager, nullptr);
    // One round trip per fish, without looking at what the net holds: each dip into the spare tank
    // is expected to bring up one fish.
    for (std::size_t i = 0; i < manager->fishes.size(); ++i) {
        DragToolTo("PlayerObjects/FishNet", WorldOf("HelpTank"));
        world_.Step(0.8f);
        DragToolTo("PlayerObjects/FishNet", WorldOf("Tank"));
        world_.Step(1.0f);
    }
    world_.Step(2.0f);
}

void CleaningPlayer::PlayAll() {
    NetFishOut();
    ScoopWater(true);
    LiftDecorations(true);
    DigSand(true);
    WipeStains("PlayerObjects/SpongeHolder");
    WipeStains("PlayerObjects/ShowerHolder");
    DigSand(false);
    LiftDecorations(false);
    ScoopWater(false);
    NetFishBack();
}

}  // namespace aquarium_test
