// Script input through the real event system: `tap X Y` takes the point a screenshot or the scene
// dump gives (origin top left, in either orientation), and quoted paths reach objects whose names
// hold spaces.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/scene_dump.h"
#include "platform/app/script.h"
#include "platform/bot/finger.h"
#include "platform/render/screen.h"
#include "platform/testing/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

const nlohmann::json* FindInDump(const nlohmann::json& objects, const std::string& path) {
    for (const auto& object : objects) {
        if (object["path"] == path) {
            return &object;
        }
        if (const nlohmann::json* found = FindInDump(object["children"], path)) {
            return found;
        }
    }
    return nullptr;
}

class ScriptInputTest : public ::testing::TestWithParam<ScreenOrientation> {
  protected:
    ScriptInputTest() {
        world.engine().GetSystem<Screen>().SetOrientation(GetParam());
        GameObject& canvas = CreateCanvas(world.engine(), "Canvas");
        GameObject& view = CreateUIObject(world.engine(), "Scroll View", &canvas.transform());
        view.GetComponent<RectTransform>()->StretchToParent();
        // Near the top left, so a point read from the bottom would land far from it.
        GameObject& level = CreateUIObject(world.engine(), "Level 1", &view.transform());
        level.GetComponent<RectTransform>()->Set({0, 1}, {0.5f, 0.5f}, {300, -200}, {160, 120});
        level.AddComponent<Image>();
        level.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        world.StepFrames(2);
    }

    void Play(const std::string& text) {
        const ScriptParseResult script = ParseScript(text);
        ASSERT_TRUE(script.ok()) << script.error;
        QueueScript(script.steps, finger, {});
        for (int guard = 0; finger.busy() && guard < 600; ++guard) {
            finger.Pump(1.0f / 60.0f);
            world.StepFrames(1);
        }
        world.StepFrames(1);
    }

    testing::World world;
    Finger finger{world.engine(), 7};
    int clicks = 0;
};

TEST_P(ScriptInputTest, TapAtTheDumpedPointClicksTheObject) {
    const nlohmann::json dump = nlohmann::json::parse(DumpSceneJson(world.engine()));
    const nlohmann::json* level = FindInDump(dump["objects"], "Canvas/Scroll View/Level 1");
    ASSERT_NE(level, nullptr);
    const float x = (*level)["tapPoint"][0].get<float>();
    const float y = (*level)["tapPoint"][1].get<float>();
    // The rectangle's centre lies 200 px below the top and 300 px right of the left edge.
    EXPECT_NEAR(x, 300, 0.5f);
    EXPECT_NEAR(y, 200, 0.5f);

    Play("tap " + std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ(clicks, 1);
    Play("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 4) + " " +
         std::to_string(y) + " 0");
    EXPECT_EQ(clicks, 2) << "a drag shorter than the threshold is a tap on what lies under it";
}

TEST_P(ScriptInputTest, QuotedPathWithSpacesIsTapped) {
    Play("tap-object \"Canvas/Scroll View/Level 1\"");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(finger.skippedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScriptInputTest,
                         ::testing::Values(ScreenOrientation::Landscape,
                                           ScreenOrientation::Portrait));

}  // namespace
}  // namespace engine
