/*
 * Tests what ends up being drawn, on two levels. The DrawList tests fill a list by hand with
 * quads, sort it and call DropHidden, checking that items beneath a cover go only when the cover
 * is opaque and fills the view. The RenderSystem test changes a tree of objects step by step and
 * reads the drawn order after each step; its steps build on one another.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

// 20 by 10 around the origin, so a cover that is not turned needs half sizes of at least 10 and 5.
const ClipRect kView{{-10.0f, -5.0f}, {10.0f, 5.0f}};
// Bottom left first, then round in the same order as the corners in AddTurnedQuad; v is 1 at the
// bottom.
const Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// Opaque except for pixel (1, 1), which takes the given alpha: 255 gives a full cover, 0 a single
// hole.
PicturePtr Solid(std::uint8_t alpha) {
    auto picture = std::make_shared<Picture>(4, 4, Rgba8{200, 100, 50, 255});
    picture->Set(1, 1, Rgba8{200, 100, 50, alpha});
    return picture;
}

// A quad of half size `half` around the origin, turned by `degrees`.
void AddTurnedQuad(DrawList& list, PicturePtr picture, Vec2 half, float degrees, Color color,
                   int order, std::optional<ClipRect> clip = std::nullopt) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    const Vec2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
    }
    list.AddQuad(std::move(picture), corners, kUvs, color, SortKey{0, 0, order, 0}, clip);
}

TEST(DrawList, DropsOnlyWhatAnOpaqueCoverOfTheWholeViewHides) {
    struct Case {
        std::string what;
        PicturePtr picture;
        Vec2 half;
        float degrees;
        Color color;
        std::optional<ClipRect> clip;
        std::size_t left;  // items left of the four drawn
    };
    const Color white = Color::White();
    // Each cover lies at order 2, above two quads and below one, so a good cover leaves 2 items
    // and a failing one 4. At 5 degrees the view's corners reach up to about 10.4 and 5.9 along
    // the quad's own axes: half sizes 12 and 8 hold them, 10.2 and 5.2 do not.
    const std::vector<Case> cases = {
        {"opaque cover", Solid(255), {10, 5}, 0, white, {}, 2},
        {"bare colour cover", nullptr, {12, 6}, 0, white, {}, 2},
        {"turned but still covering", Solid(255), {12, 8}, 5, white, {}, 2},
        {"turned, a corner uncovered", Solid(255), {10.2f, 5.2f}, 5, white, {}, 4},
        {"one clear pixel", Solid(0), {10, 5}, 0, white, {}, 4},
        {"faded", Solid(255), {10, 5}, 0, white.WithAlpha(0.99f), {}, 4},
        {"narrower than the view", Solid(255), {9.9f, 5}, 0, white, {}, 4},
        {"clipped inside the view", Solid(255), {10, 5}, 0, white, ClipRect{{-5, -5}, {5, 5}}, 4},
    };
    for (const Case& c : cases) {
        DrawList list;
        AddTurnedQuad(list, Solid(255), {1, 1}, 0, white, 0);
        AddTurnedQuad(list, Solid(255), {2, 2}, 0, white, 1);
        AddTurnedQuad(list, c.picture, c.half, c.degrees, c.color, 2, c.clip);
        AddTurnedQuad(list, Solid(255), {1, 1}, 0, white, 3);
        // Sorting settles what lies beneath the cover before DropHidden judges it.
        list.Sort();
        list.DropHidden(kView, [](const Picture& p) {
            for (int y = 0; y < p.Height(); ++y) {
                for (int x = 0; x < p.Width(); ++x) {
                    if (p.At(x, y).a != 255) {
                        return false;
                    }
                }
            }
            return true;
        });
        ASSERT_EQ(list.Size(), c.left) << c.what;
        EXPECT_EQ(list.Items().back().key.order, 3) << c.what;
        if (c.left == 2) {
            EXPECT_EQ(list.Items().front().key.order, 2) << c.what;
        }
    }
}

TEST(DrawList, HiddenItemsKeepTheirStorageForTheNextFrame) {
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        AddTurnedQuad(list, Solid(255), {1, 1}, 0, Color::White(), 0);
        AddTurnedQuad(list, nullptr, {10, 5}, 0, Color::White(), 1);
        AddTurnedQuad(list, Solid(255), {1, 1}, 0, Color::White(), 2);
        list.Sort();
        list.DropHidden(kView, [](const Picture&) { return true; });
        ASSERT_EQ(list.Size(), 2u);
        // The list is reused over three frames, so an item that kept its old vertices would hold
        // more than 4 from the second frame on.
        EXPECT_EQ(list.Items()[0].vertices.size(), 4u);
        EXPECT_EQ(list.Items()[1].key.order, 2);
    }
}

// Which sprites the render system draws, by name, in drawing order.
std::vector<std::string> Drawn(Engine& engine) {
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    render.Rebuild();
    std::vector<std::string> names;
    for (const DrawItem& item : render.drawList().Items()) {
        names.push_back(item.picture ? std::to_string(item.picture->Width()) : "?");
    }
    return names;
}

TEST(RenderSystem, WhatIsDrawnFollowsEveryChangeOfTheTree) {
    Engine engine(1);
    // Each sprite's picture width names it.
    auto make = [&](int width, Transform* parent) -> GameObject& {
        GameObject& object = engine.CreateObject("Sprite" + std::to_string(width), parent);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = MakeSprite(std::make_shared<Picture>(width, 2, Rgba8{9, 9, 9, 255}));
        return object;
    };
    GameObject& a = make(11, nullptr);
    GameObject& b = make(12, nullptr);
    GameObject& c = make(13, &b.transform());
    // Parents are drawn before their children and siblings in order, so c follows b.
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"11", "12", "13"}));

    c.SetActive(false);
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"11", "12"}));
    c.SetActive(true);
    a.GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"12", "13"}));
    a.GetComponent<SpriteRenderer>()->SetEnabled(true);
    // Moves a below c, and with it from first place to last.
    a.transform().SetParent(&c.transform());
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"12", "13", "11"}));
    GameObject& d = make(14, &c.transform());
    // Index 0 puts d ahead of a among the children of c.
    d.transform().SetSiblingIndex(0);
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"12", "13", "14", "11"}));
    engine.Destroy(&d);
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"12", "13", "11"}));
    // Destroys the renderer only: b stays in the tree, so c and a below it are still drawn. A
    // frame runs before the check.
    engine.Destroy(b.GetComponent<SpriteRenderer>());
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(Drawn(engine), (std::vector<std::string>{"13", "11"}));
}

}  // namespace
}  // namespace engine
