/*
 * Builds a small object tree in a test world, dumps it as JSON and parses the text back to check
 * names, paths, activity, positions and components.
 */
#include "platform/app/scene_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"

namespace engine {
namespace {

TEST(SceneDumpTest, ListsTheTreeWithPathsActivityPositionsAndComponents) {
    testing::World world;
    GameObject& room = world.engine().CreateObject("Room");
    GameObject& cup = world.engine().CreateObject("Cup", &room.transform());
    cup.transform().SetPosition({1.5f, -2});
    cup.AddComponent<SpriteRenderer>();
    // Switched off on purpose: an inactive object must still be listed, marked as inactive.
    world.engine().CreateObject("Hidden", &room.transform()).SetActive(false);
    world.StepFrames(1);

    const nlohmann::json dump = nlohmann::json::parse(DumpSceneJson(world.engine()));
    const nlohmann::json* roomJson = nullptr;
    // Room is looked up by name, so the test does not depend on its place among the top-level
    // objects.
    for (const auto& object : dump["objects"]) {
        if (object["name"] == "Room") {
            roomJson = &object;
        }
    }
    // Stops the test here, because the next line dereferences the pointer.
    ASSERT_NE(roomJson, nullptr);
    const auto& children = (*roomJson)["children"];
    // Children are expected in the order they were created, which the indexes below rely on.
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]["path"], "Room/Cup");
    EXPECT_EQ(children[0]["components"], nlohmann::json::array({"SpriteRenderer"}));
    EXPECT_FLOAT_EQ(children[0]["position"][0].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(children[0]["position"][1].get<float>(), -2.0f);
    EXPECT_EQ(children[1]["name"], "Hidden");
    EXPECT_EQ(children[1]["active"], false);
    EXPECT_TRUE(dump.contains("scene"));
}

}  // namespace
}  // namespace engine
