/*
 * Checks what UI graphics put in the draw list, and that drawing order, clipping and canvas
 * settings agree with hit testing. A test builds rects on a canvas, usually calls Step to run a
 * frame, then reads vertices, sort keys or raycast results. Draw list positions are in world
 * units, and 108 units of the fixture's canvas make one, so expected edges are canvas sizes
 * divided by 108.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "platform/render/render_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// The area covered by an item's triangles (world units squared).
float Area(const DrawItem& item) {
    // Sums half the absolute cross product of each triangle, so winding does not matter, but
    // overlapping triangles count twice. A 2 by 1 rectangle made of two triangles of area 1 gives
    // 2. Testing i + 2 against the size keeps an empty list from wrapping round below zero.
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        const Vec2 a = item.vertices[item.indices[i]].position;
        const Vec2 b = item.vertices[item.indices[i + 1]].position;
        const Vec2 c = item.vertices[item.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// One fill setting and the share of the rectangle it should cover. The area alone cannot tell
// which side is filled, so inside gives a point that must lie there.
struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float expectedShare;  // of the full rectangle
    Vec2 inside;          // a point (fractions of the rect from its lower-left) that is filled

    friend void PrintTo(const FillCase& c, std::ostream* os) {
        switch (c.method) {
            case FillMethod::Horizontal:
                *os << "Horizontal";
                break;
            case FillMethod::Vertical:
                *os << "Vertical";
                break;
            case FillMethod::Radial360:
                *os << "Radial360";
                break;
        }
        *os << " origin " << c.origin << " amount " << c.amount;
    }
};

class FillAmount : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAmount, CoversTheFilledShare) {
    GameObject& object = AddImage("Bar", {0, 0}, {216, 108}, false);
    auto& image = *object.GetComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = GetParam().method;
    image.fillOrigin = GetParam().origin;
    image.fillAmount = GetParam().amount;
    Step();

    const auto& items = engine.GetSystem<RenderSystem>().drawList().Items();
    ASSERT_EQ(items.size(), 1u);
    const float full = 2.0f * 1.0f;  // 216 x 108 canvas units = 2 x 1 world units
    EXPECT_NEAR(Area(items[0]) / full, GetParam().expectedShare, 1e-3f);
    // Every vertex of a horizontal or vertical fill lies on the filled side.
    Vec2 lo = items[0].vertices[0].position, hi = lo;
    for (const DrawVertex& v : items[0].vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Maps fractions to the 2 by 1 rectangle centred on the origin: {0.1, 0.5} becomes (-0.8, 0).
    // A fill of 0.25 from the right spans x 0.5 to 1, so its point at fraction 0.9 becomes 0.8 and
    // falls inside.
    const Vec2 point{-1.0f + 2.0f * GetParam().inside.x, -0.5f + GetParam().inside.y};
    EXPECT_TRUE(point.x >= lo.x - 1e-4f && point.x <= hi.x + 1e-4f && point.y >= lo.y - 1e-4f &&
                point.y <= hi.y + 1e-4f);
}

// An eighth of a radial fill from origin 1 is the triangle of centre, right middle and lower-right
// corner: 0.5 x 1 x 0.5 = 0.25 of an area of 2, or 0.125. A true 45-degree wedge in this shape
// would cover 0.1875, so the sweep is measured by the corners and not by the plain angle. The
// amount 1.7 expects a share of 1, so an amount above 1 counts as full.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillAmount,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.5f, 0.5f, {0.1f, 0.5f}},
                      FillCase{FillMethod::Horizontal, 1, 0.25f, 0.25f, {0.9f, 0.5f}},
                      FillCase{FillMethod::Vertical, 0, 0.3f, 0.3f, {0.5f, 0.1f}},
                      FillCase{FillMethod::Vertical, 1, 0.3f, 0.3f, {0.5f, 0.9f}},
                      FillCase{FillMethod::Radial360, 2, 0.25f, 0.25f, {0.9f, 0.9f}},
                      FillCase{FillMethod::Radial360, 0, 0.5f, 0.5f, {0.1f, 0.5f}},
                      FillCase{FillMethod::Radial360, 1, 0.125f, 0.125f, {0.9f, 0.45f}},
                      FillCase{FillMethod::Radial360, 0, 0.75f, 0.75f, {0.5f, 0.9f}},
                      FillCase{FillMethod::Horizontal, 0, 1.7f, 1.0f, {0.99f, 0.5f}}));

TEST_F(UiTest, EmptyFillDrawsNothingButStillTakesHits) {
    GameObject& object = AddImage("Bar", {0, 0}, {216, 108}, false);
    auto& image = *object.GetComponent<Image>();
    image.type = ImageType::Filled;
    image.fillAmount = 0.0f;
    Step();
    // Amount 0 produces no geometry, yet the raycast still finds the object, so hits go by the
    // rect and not by the filled part.
    EXPECT_EQ(engine.GetSystem<RenderSystem>().drawList().Size(), 0u);
    EXPECT_EQ(events().Raycast(Window(Design({0, 0}))), &object);
}

TEST_F(UiTest, NestedGroupsMultiplyAlphaUntilOneIgnoresItsParents) {
    canvas->AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& panel = AddImage("Panel", {0, 0}, {400, 400}, false);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& icon = AddImage("Icon", {0, 0}, {100, 100}, false, &panel.transform());
    // 0.5 from the canvas times 0.5 from the panel is 0.25; once the panel ignores its parents,
    // only its own 0.5 is left. No Step comes between, so DrawColor has to work from the current
    // group settings.
    EXPECT_FLOAT_EQ(icon.GetComponent<Image>()->DrawColor().a, 0.25f);
    panel.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(icon.GetComponent<Image>()->DrawColor().a, 0.5f);
}

TEST_F(UiTest, OverlayGraphicsDrawOverTheWorldInCanvasOrder) {
    GameObject& back = CreateCanvas(engine, "Back");
    back.GetComponent<Canvas>()->sortingOrder = -1;
    GameObject& low = AddImage("Low", {0, 0}, {100, 100}, false, &back.transform());
    GameObject& high = AddImage("High", {0, 0}, {100, 100}, false);
    Step();
    const SortKey lowKey = low.GetComponent<Image>()->lastKey();
    const SortKey highKey = high.GetComponent<Image>()->lastKey();
    // Overlay graphics carry group 1, where the world-space canvas test below expects 0. Within
    // the group the canvas order decides.
    EXPECT_EQ(lowKey.group, 1);
    EXPECT_LT(lowKey, highKey);
    // The later canvas in the hierarchy is still below: its order is lower.
    EXPECT_EQ(events().Raycast(Window(Design({0, 0}))), &high);
}

TEST_F(UiTest, RectMaskClipsDrawingAndHits) {
    GameObject& mask = CreateUIObject(engine, "Mask", &canvas->transform());
    mask.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {216, 216});
    mask.AddComponent<RectMask2D>();
    GameObject& wide = AddImage("Wide", {0, 0}, {1000, 100}, false, &mask.transform());
    Step();

    const auto& items = engine.GetSystem<RenderSystem>().drawList().Items();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].clip.has_value());
    // The 216-unit mask is 2 world units wide, so its right edge is at 1. The image reaches 500
    // canvas units to each side and the mask 108: x 50 is inside both, while 400 is on the image
    // but clipped away.
    EXPECT_NEAR(items[0].clip->max.x, 1.0f, 1e-4f);
    EXPECT_EQ(events().Raycast(Window(Design({50, 0}))), &wide);
    EXPECT_EQ(events().Raycast(Window(Design({400, 0}))), nullptr);
}

TEST_F(UiTest, IgnoreRaycastLetsTouchesThroughASubtree) {
    GameObject& below = AddImage("Below", {0, 0}, {300, 300}, false);
    GameObject& curtain = AddImage("Curtain", {0, 0}, {300, 300}, false);
    AddImage("Fold", {0, 0}, {100, 100}, false, &curtain.transform());
    // Fold has no IgnoreRaycast of its own, so the one on its parent must cover it too before
    // Below can be hit.
    curtain.AddComponent<IgnoreRaycast>();
    Step();
    EXPECT_EQ(events().Raycast(Window(Design({0, 0}))), &below);
}

TEST_F(UiTest, TextDrawsItsPictureAtItsAlignment) {
    GameObject& label = CreateUIObject(engine, "Label", &canvas->transform());
    label.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 216});
    auto& text = label.AddComponent<Text>();
    text.text = "Hello";
    text.fontSize = 60;
    text.alignment = TextAnchor::UpperLeft;
    Step();

    const auto& items = engine.GetSystem<RenderSystem>().drawList().Items();
    if (text.PreferredSize().x <= 0.0f) {
        GTEST_SKIP() << "the text font is not installed";
    }
    ASSERT_EQ(items.size(), 1u);
    Vec2 lo = items[0].vertices[0].position, hi = lo;
    for (const DrawVertex& v : items[0].vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    EXPECT_NEAR(lo.x, -5.0f, 1e-3f);  // left edge of the 10-unit-wide rect
    EXPECT_NEAR(hi.y, 1.0f, 1e-3f);   // top edge
    EXPECT_GT(hi.x - lo.x, 0.5f);
}

TEST_F(UiTest, WorldSpaceCanvasSortsWithTheWorldAndHitsByItsOwnPlacement) {
    GameObject& sign = CreateUIObject(engine, "Sign");
    auto& canvasHere = sign.AddComponent<Canvas>();
    canvasHere.renderMode = RenderMode::WorldSpace;
    canvasHere.sortingOrder = 3;
    // Scale 0.01 turns 200 by 100 canvas units into 2 by 1 world units around (4, 2), that is x 3
    // to 5 and y 1.5 to 2.5. So (4.9, 2.4) is on the board and (5.1, 2) just off it.
    sign.transform().SetLocalScale({0.01f, 0.01f});
    sign.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {4, 2}, {200, 100});
    GameObject& board = AddImage("Board", {0, 0}, {200, 100}, false, &sign.transform());
    Step();

    EXPECT_EQ(board.GetComponent<Image>()->lastKey().group, 0);
    EXPECT_EQ(board.GetComponent<Image>()->lastKey().order, 3);
    const Vec2 inside = screen().WorldToWindow({4.9f, 2.4f});
    const Vec2 outside = screen().WorldToWindow({5.1f, 2.0f});
    EXPECT_EQ(events().Raycast(inside), &board);
    EXPECT_EQ(events().Raycast(outside), nullptr);
}

TEST_F(UiTest, NestedCanvasOverridingSortingDrawsWithItsOwnOrder) {
    GameObject& popup = CreateUIObject(engine, "Popup", &canvas->transform());
    popup.GetComponent<RectTransform>()->StretchToParent();
    auto& nested = popup.AddComponent<Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 10;
    GameObject& inner = AddImage("Inner", {0, 0}, {100, 100}, false, &popup.transform());
    // Later follows Popup in the hierarchy and would cover Inner by that alone; the popup's own
    // order of 10 against 0 keeps Inner on top.
    GameObject& later = AddImage("Later", {0, 0}, {100, 100}, false);
    Step();

    EXPECT_EQ(inner.GetComponent<Image>()->lastKey().order, 10);
    EXPECT_EQ(later.GetComponent<Image>()->lastKey().order, 0);
    EXPECT_EQ(events().Raycast(Window(Design({0, 0}))), &inner);
}

}  // namespace
}  // namespace engine::testing
