// What the render system draws frame after frame: renderers that cannot show are left out, and
// renderers drawn again from what they kept must come out as a fresh draw would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/tests/ui_fixture.h"

namespace engine::testing {
namespace {

// A sprite whose picture width names it in the draw list.
SpritePtr Named(int width) {
    return MakeSprite(std::make_shared<Picture>(width, 4, Rgba8{90, 90, 90, 255}));
}

std::vector<int> DrawnWidths(Engine& engine) {
    std::vector<int> widths;
    for (const DrawItem& item : engine.GetSystem<RenderSystem>().drawList().Items()) {
        // An item without a picture is listed as 0 rather than skipped, so an unexpected one still
        // fails the comparison.
        widths.push_back(item.picture ? item.picture->Width() : 0);
    }
    return widths;
}

class Culling : public UiTest {
  protected:
    // Every image covers 100 by 100 units whatever its picture's width, so the width serves purely
    // as a label and has no bearing on what is culled.
    GameObject& AddPicture(const std::string& name, int width, Vec2 centre, Transform* parent) {
        GameObject& object = AddImage(name, centre, {100, 100}, false, parent);
        object.GetComponent<Image>()->sprite = Named(width);
        return object;
    }
};

TEST_F(Culling, WhatLiesOutsideTheViewOrItsMaskIsNotDrawn) {
    // A 300-unit square window onto a tall list, as in a scroll view.
    GameObject& viewport = CreateUIObject(engine, "Viewport", &canvas->transform());
    // Centred and 300 on a side, the mask reaches from -150 to 150 on both axes.
    viewport.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});
    viewport.AddComponent<RectMask2D>();
    GameObject& content = CreateUIObject(engine, "Content", &viewport.transform());
    content.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});
    AddPicture("Inside", 11, {0, 0}, &content.transform());
    // Spans 130 to 230 vertically, so only its lowest 20 units are inside the mask; being partly
    // visible must be enough to be drawn.
    AddPicture("HalfInside", 12, {0, 180}, &content.transform());
    // Spans -450 to -350, wholly below the mask, though it is drawn once the content scrolls.
    AddPicture("Below", 13, {0, -400}, &content.transform());
    AddPicture("OffScreen", 14, {1200, 0}, nullptr);
    // These two bracket the view's right edge: this one begins at 940 and must be drawn, while
    // OffScreen begins at 1150 and must not.
    AddPicture("AtTheEdge", 15, {990, 0}, nullptr);
    GameObject& world = engine.CreateObject("WorldSprite");
    world.AddComponent<SpriteRenderer>().sprite = Named(16);
    world.transform().SetPosition({30, 0});
    Step();
    // The expected widths are in drawing order, so the comparison checks the order as well as
    // which pictures are present.
    EXPECT_EQ(DrawnWidths(engine), (std::vector<int>{11, 12, 15}));

    // Scrolled and moved into view, they are drawn again.
    content.GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
    world.transform().SetPosition({0, 0});
    Step();
    // The world sprite is back in view and comes first, because it is drawn beneath the canvas.
    EXPECT_EQ(DrawnWidths(engine), (std::vector<int>{16, 13, 15}));
}

// One image under a group and a mask, and one world sprite, changed one way or another after
// they have been drawn (and drawn again unchanged).
struct Change {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    std::string name;
    // Receives all three objects, so that a case can alter the image itself, something above it,
    // or the world sprite.
    std::function<void(GameObject& image, GameObject& sprite, GameObject& panel)> apply;
};

// Each Change runs as a test of its own with a new fixture, so no case sees what another one
// altered.
class KeptDrawing : public UiTest, public ::testing::WithParamInterface<Change> {};

// What each renderer's own Draw adds now, in drawing order: the truth the kept items must match.
std::vector<DrawItem> FreshDraw(Engine& engine, const std::vector<Renderer*>& renderers) {
    DrawList list;
    const RenderSystem& system = engine.GetSystem<RenderSystem>();
    for (Renderer* renderer : renderers) {
        // A switched-off renderer adds nothing here, so the kept list must drop its items too.
        if (renderer->isActiveAndEnabled()) {
            // The sort key is the one the renderer was last given, so a frame has to be stepped
            // before this is called.
            DrawContext context{list, renderer->lastKey(), system};
            renderer->Draw(context);
        }
    }
    // The order of `renderers` does not matter: sorting by key puts the items in the order they
    // are compared in.
    list.Sort();
    // The items are copied out because `list` ends with this function.
    return {list.Items().begin(), list.Items().end()};
}

void ExpectSameItems(std::span<const DrawItem> drawn, const std::vector<DrawItem>& fresh) {
    // A fatal check, since the loop indexes `drawn` by the size of `fresh`. It leaves this helper
    // only; the calling test carries on.
    ASSERT_EQ(drawn.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        // The streamed index tells which item differs when a check fails.
        EXPECT_EQ(drawn[i].picture, fresh[i].picture) << i;
        EXPECT_EQ(drawn[i].vertices, fresh[i].vertices) << i;
        EXPECT_EQ(drawn[i].indices, fresh[i].indices) << i;
        EXPECT_EQ(drawn[i].clip, fresh[i].clip) << i;
        EXPECT_EQ(drawn[i].key, fresh[i].key) << i;
    }
}

TEST_P(KeptDrawing, FollowsEveryChange) {
    GameObject& panel = CreateUIObject(engine, "Panel", &canvas->transform());
    panel.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
    panel.AddComponent<RectMask2D>();
    panel.AddComponent<CanvasGroup>();
    // Spans -50 to 250 across a panel that ends at 200, so the mask cuts off the last 50 units.
    // Cases that move, turn or switch off the mask therefore change something that can be seen.
    GameObject& image = AddImage("Image", {100, 0}, {300, 120}, false, &panel.transform());
    image.GetComponent<Image>()->sprite = Named(21);
    GameObject& sprite = engine.CreateObject("Sprite");
    sprite.AddComponent<SpriteRenderer>().sprite = Named(22);
    const std::vector<Renderer*> renderers{image.GetComponent<Image>(),
                                           sprite.GetComponent<SpriteRenderer>()};
    const auto& list = engine.GetSystem<RenderSystem>().drawList();
    // Two frames, so that the second one finds both renderers unchanged and can reuse what the
    // first one drew.
    Step(2);
    ExpectSameItems(list.Items(), FreshDraw(engine, renderers));

    GetParam().apply(image, sprite, panel);
    // The very next frame must show the change; an item kept from before would differ from the
    // fresh draw.
    Step();
    ExpectSameItems(list.Items(), FreshDraw(engine, renderers));
    // One more frame without a change checks what was kept after the change, not just the redraw
    // itself.
    Step();
    ExpectSameItems(list.Items(), FreshDraw(engine, renderers));
}

// The object must have an Image, because the result is dereferenced without a check; SpriteOf
// expects a SpriteRenderer in the same way.
Image& ImageOf(GameObject& object) {
    return *object.GetComponent<Image>();
}
SpriteRenderer& SpriteOf(GameObject& object) {
    return *object.GetComponent<SpriteRenderer>();
}

// One entry for each way a kept drawing could go stale: by the renderer's own settings, by its
// rectangle, or by a parent, group or mask above it. "Nothing" is the baseline in which reuse
// alone must be right. A new property that affects drawing needs an entry here.
INSTANTIATE_TEST_SUITE_P(UiTest, KeptDrawing,
                         ::testing::Values(
                             Change{"Nothing", [](GameObject&, GameObject&, GameObject&) {}},
                             Change{"Colour",
                                    [](GameObject& i, GameObject&, GameObject&) {
                                        // A bare assignment with no call after it, so the next
                                        // frame has to notice the new value by itself.
                                        ImageOf(i).color = Color::Hex(0x336699);
                                    }},
                             Change{"Picture", [](GameObject& i, GameObject&,
                                                  GameObject&) { ImageOf(i).sprite = Named(23); }},
                             Change{"Sliced",
                                    [](GameObject& i, GameObject&, GameObject&) {
                                        // Works on its own copy of the sprite, so the borders are
                                        // set before the image sees it. Borders of 8 on both sides
                                        // of a 24-wide picture leave 8 in the middle to stretch.
                                        auto sliced = std::make_shared<Sprite>(*Named(24));
                                        sliced->borderLeft = sliced->borderRight = 8;
                                        ImageOf(i).sprite = sliced;
                                        ImageOf(i).type = ImageType::Sliced;
                                    }},
                             Change{"Filled",
                                    [](GameObject& i, GameObject&, GameObject&) {
                                        ImageOf(i).type = ImageType::Filled;
                                        ImageOf(i).fillMethod = FillMethod::Radial360;
                                        ImageOf(i).fillAmount = 0.3f;
                                    }},
                             Change{"PressFeedback",
                                    [](GameObject& i, GameObject&, GameObject&) {
                                        // Changes the drawn size while the Transform and the
                                        // rectangle stay as they were, so watching those two alone
                                        // would miss it.
                                        ImageOf(i).SetFeedbackScale(0.9f);
                                    }},
                             Change{"Resized",
                                    [](GameObject& i, GameObject&, GameObject&) {
                                        i.GetComponent<RectTransform>()->SetSizeDelta({50, 50});
                                    }},
                             Change{"ParentMovedLikeATween",
                                    [](GameObject&, GameObject&, GameObject& p) {
                                        // The image's own Transform is not touched; its kept
                                        // vertices must follow a move made on its parent. The mask
                                        // sits on the same panel and moves along.
                                        p.transform().Translate({1, 0});
                                    }},
                             Change{"ParentTurned",
                                    [](GameObject&, GameObject&, GameObject& p) {
                                        // Turns the image and the mask together, so vertices and
                                        // clip both have to be worked out again.
                                        p.transform().Rotate(20.0f);
                                    }},
                             Change{"GroupFaded",
                                    [](GameObject&, GameObject&, GameObject& p) {
                                        // The fade comes from the group above; nothing on the
                                        // image itself changes.
                                        p.GetComponent<CanvasGroup>()->alpha = 0.5f;
                                    }},
                             Change{"MaskSwitchedOff",
                                    [](GameObject&, GameObject&, GameObject& p) {
                                        // The 50 units beyond the panel's edge are no longer cut
                                        // off, so a clip kept from earlier frames would be wrong.
                                        p.GetComponent<RectMask2D>()->SetEnabled(false);
                                    }},
                             Change{"ImageSwitchedOff",
                                    [](GameObject& i, GameObject&, GameObject&) {
                                        // Only the world sprite's items remain, so the size check
                                        // fails if the image's kept ones are still drawn.
                                        ImageOf(i).SetEnabled(false);
                                    }},
                             Change{"SpriteMovedAndFlipped",
                                    [](GameObject&, GameObject& s, GameObject&) {
                                        // Two changes in one frame, one on the Transform and one
                                        // on the renderer; picking up either alone is not enough.
                                        s.transform().SetLocalPosition({1, 1});
                                        SpriteOf(s).flipX = true;
                                    }},
                             Change{"SpriteTinted",
                                    [](GameObject&, GameObject& s,
                                       GameObject&) { SpriteOf(s).color.a = 0.5f; }},
                             Change{"SpriteSlicedToASize",
                                    [](GameObject&, GameObject& s, GameObject&) {
                                        // Mode and size change together, so the shape has to come
                                        // from `size` and no longer from the picture's own
                                        // measure.
                                        SpriteOf(s).drawMode = SpriteDrawMode::Sliced;
                                        SpriteOf(s).size = {3, 1};
                                    }}),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             // Names each case after its Change, so a failure reads as
                             // "GroupFaded" instead of a bare index.
                             return info.param.name;
                         });

}  // namespace
}  // namespace engine::testing
