/*
 * Checks how canvases scale, how rects are placed from anchors, pivots, offsets and sizes, and how
 * window points map to the world. Some tests expect a change to show at once, while others call
 * Step first so that a frame lays the tree out. A parameterized test compares the layout left by a
 * frame with a full Layout call, so partial updates have to end where a complete pass would.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A match of 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric middle. For a
// 1280 x 1080 reference the ratios are 1920 / 1280 = 1.5 and 1080 / 1080 = 1, so 0.5 gives the
// square root of 1.5, about 1.2247.
struct ScalerCase {
    Vec2 reference;
    float match;
    float expected;

    friend void PrintTo(const ScalerCase& c, std::ostream* os) {
        *os << "reference " << c.reference.x << "x" << c.reference.y << " match " << c.match;
    }
};

class ScalerFactor : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerFactor, BlendsWidthAndHeightRatios) {
    CanvasScaler scaler;
    scaler.referenceResolution = GetParam().reference;
    scaler.matchWidthOrHeight = GetParam().match;
    EXPECT_NEAR(scaler.ScaleFactorFor({1920, 1080}), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(References, ScalerFactor,
                         ::testing::Values(ScalerCase{{1920, 1080}, 0.0f, 1.0f},
                                           ScalerCase{{960, 540}, 0.5f, 2.0f},
                                           ScalerCase{{1280, 1080}, 0.0f, 1.5f},
                                           ScalerCase{{1280, 1080}, 1.0f, 1.0f},
                                           // geometric middle of 1.5 and 1
                                           ScalerCase{{1280, 1080}, 0.5f, std::sqrt(1.5f)},
                                           // a broken reference falls back to no scaling
                                           ScalerCase{{0, 0}, 0.5f, 1.0f}));

TEST_F(UiTest, OverlayCanvasCoversTheCameraView) {
    // This reference gives a scale factor of 2, so the canvas measures 960 by 540 units but still
    // fills the same 17.78 by 10 world units.
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {960, 540};
    Step();
    const auto corners = canvas->GetComponent<RectTransform>()->GetWorldCorners();
    // The camera view is 10 units high and 1920/108 wide, whatever the canvas units are.
    ExpectNear(corners[0], {-960.0f / 108.0f, -5.0f});
    ExpectNear(corners[2], {960.0f / 108.0f, 5.0f});
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), Vec2(960, 540));
}

TEST_F(UiTest, AnchoredPositionMovesTheWorldPositionAtOnce) {
    GameObject& corner = CreateUIObject(engine, "Corner", &canvas->transform());
    auto& rect = *corner.GetComponent<RectTransform>();
    rect.Set({1, 1}, {1, 1}, {-108, -108}, {216, 108});
    // Top-right anchor, pivot at its top-right corner, one world unit in from each edge.
    ExpectNear(corner.transform().position(), {960.0f / 108.0f - 1.0f, 4.0f});
    // No Step follows, so the setter has to update the transform itself. The view's top-right
    // corner is at (8.89, 5), and an offset of 0 puts the pivot right there.
    rect.SetAnchoredPosition({0, 0});
    ExpectNear(corner.transform().position(), {960.0f / 108.0f, 5.0f});
}

TEST_F(UiTest, StretchedRectFollowsItsParentAndOffsets) {
    GameObject& panel = CreateUIObject(engine, "Panel", &canvas->transform());
    panel.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200});
    GameObject& fill = CreateUIObject(engine, "Fill", &panel.transform());
    auto& rect = *fill.GetComponent<RectTransform>();
    rect.StretchToParent();
    // Offsets shift the lower-left and upper-right corners from the parent's. The size becomes 400
    // - 10 - 30 = 360 by 200 - 20 - 40 = 140, with the left edge at -100 + 10 = -90. Widening the
    // parent to 800 then gives 760, as the offsets stay.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});

    EXPECT_EQ(rect.rect().size(), Vec2(360, 140));
    ExpectNear(rect.offsetMin(), {10, 20});
    ExpectNear(rect.offsetMax(), {-30, -40});
    const auto corners = rect.GetWorldCorners();
    // Panel spans x -100..300, y -100..100 in canvas units (= design pixels from the centre).
    ExpectNear(corners[0], Vec2{-90.0f, -80.0f} / 108.0f);
    ExpectNear(corners[2], Vec2{270.0f, 60.0f} / 108.0f);

    panel.GetComponent<RectTransform>()->SetSizeDelta({800, 200});
    EXPECT_EQ(rect.rect().size(), Vec2(760, 140));
}

TEST_F(UiTest, DirectTransformMovesAreKeptByTheLayout) {
    GameObject& object = CreateUIObject(engine, "Moved", &canvas->transform());
    auto& rect = *object.GetComponent<RectTransform>();
    rect.Set({0, 0}, {0.5f, 0.5f}, {200, 200}, {100, 100});
    Step();
    // The anchor is the canvas's lower-left corner, 960 and 540 units from the centre, and world
    // (1, 2) is 108 and 216 units from the centre. The layout must work the anchored position back
    // from the transform instead of overwriting the move.
    object.transform().SetPosition({1, 2});  // as a tween would
    Step();

    ExpectNear(object.transform().position(), {1, 2});
    ExpectNear(rect.anchoredPosition(), Vec2{960 + 108, 540 + 216});
}

TEST_F(UiTest, RectMovedLikeATweenKeepsItsOffsetFromItsAnchorWhenItsParentGrows) {
    GameObject& panel = CreateUIObject(engine, "Panel", &canvas->transform());
    panel.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    GameObject& row = CreateUIObject(engine, "Row", &panel.transform());
    row.GetComponent<RectTransform>()->StretchToParent();
    GameObject& badge = CreateUIObject(engine, "Badge", &row.transform());
    badge.GetComponent<RectTransform>()->Set({1, 1}, {1, 1}, {-10, -10}, {50, 50});
    Step();
    // Moving the transform by -30 must turn the anchored x from -10 into -40. Once the panel is
    // 600 wide its right edge is at 300, so the badge ends at 260; keeping the old local position
    // would leave it at 160.
    badge.transform().SetLocalPosition(badge.transform().localPosition() + Vec2{-30, 0});
    Step();

    // 200 units wider about its centre: the right edge moves 100 units.
    panel.GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    ExpectNear(badge.transform().localPosition(), {300 - 40, 100 - 10});
    ExpectNear(badge.GetComponent<RectTransform>()->anchoredPosition(), {-40, -10});
}

// A change made to a tree that is already laid out. apply gets the canvas and the deepest level,
// so it can act at the top, at the bottom, or in between through a parent.
struct LayoutChange {
    std::string name;
    std::function<void(Engine& engine, GameObject& canvas, GameObject& deep)> apply;
};

class LayoutOfChanges : public UiTest, public ::testing::WithParamInterface<LayoutChange> {};

// After each change and a frame, laying the whole tree out again moves nothing.
TEST_P(LayoutOfChanges, MatchesAFullLayout) {
    // Builds four nested levels with a side rect on each, so an error at one depth carries on into
    // the levels below. The eight rects are kept by pointer, so a change may move, resize or
    // switch them off but must not destroy them.
    GameObject* parent = canvas;
    std::vector<RectTransform*> rects;
    for (int depth = 0; depth < 4; ++depth) {
        GameObject& level =
            CreateUIObject(engine, "Level" + std::to_string(depth), &parent->transform());
        auto& rect = *level.GetComponent<RectTransform>();
        rect.SetAnchors({0.1f * depth, 0.2f}, {1.0f, 0.9f});
        rect.SetSizeDelta({-20, -10});
        rect.SetAnchoredPosition({5.0f * depth, -3});
        GameObject& side = CreateUIObject(engine, "Side", &level.transform());
        side.GetComponent<RectTransform>()->Set({1, 0}, {1, 0}, {-4, 4}, {30, 20});
        rects.push_back(&rect);
        rects.push_back(side.GetComponent<RectTransform>());
        parent = &level;
    }
    Step();
    GetParam().apply(engine, *canvas, *parent);
    Step();
    auto placements = [&] {
        std::vector<Vec2> found;
        for (RectTransform* rect : rects) {
            found.push_back(rect->transform().position());
            found.push_back(rect->anchoredPosition());
            found.push_back(rect->rect().size());
        }
        return found;
    };
    const std::vector<Vec2> incremental = placements();
    // Nothing has changed since the last frame, so a full pass that moves a rect would mean the
    // frame missed it.
    canvas->GetComponent<Canvas>()->Layout();
    EXPECT_EQ(placements(), incremental);
}

// The cases reach the layout by different ways: the canvas, the screen, the deepest rect, its
// parent, and a branch that is off while the canvas changes. The last argument names each test
// after its change; GoogleTest needs these names unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    UiTest, LayoutOfChanges,
    ::testing::Values(
        LayoutChange{"CanvasReferenceChanged",
                     [](Engine&, GameObject& c, GameObject&) {
                         c.GetComponent<CanvasScaler>()->referenceResolution = {960, 540};
                     }},
        LayoutChange{"ScreenTurned",
                     [](Engine& e, GameObject&, GameObject&) {
                         e.GetSystem<Screen>().SetOrientation(ScreenOrientation::Portrait);
                     }},
        LayoutChange{"DeepRectMovedLikeATween",
                     [](Engine&, GameObject&, GameObject& deep) {
                         deep.transform().Translate({0.5f, 0.25f});
                     }},
        LayoutChange{"DeepRectMovedUnderTheCanvasKeepingItsPlace",
                     [](Engine&, GameObject& c, GameObject& deep) {
                         deep.transform().SetParent(&c.transform());
                     }},
        LayoutChange{"DeepRectMovedUnderTheCanvasAsItWas",
                     [](Engine&, GameObject& c, GameObject& deep) {
                         deep.transform().SetParent(&c.transform(), false);
                     }},
        LayoutChange{"BranchSwitchedOffThenMovedAndResized",
                     [](Engine&, GameObject& c, GameObject& deep) {
                         GameObject& branch = deep.transform().parent()->gameObject();
                         branch.SetActive(false);
                         deep.transform().Translate({-1, 0});
                         c.GetComponent<CanvasScaler>()->referenceResolution = {1280, 720};
                     }},
        LayoutChange{
            "DeepRectMovedThenItsParentResized",
            [](Engine&, GameObject&, GameObject& deep) {
                deep.transform().Translate({0.5f, 0.25f});
                deep.transform().parent()->gameObject().GetComponent<RectTransform>()->SetSizeDelta(
                    {-60, 0});
            }}),
    [](const ::testing::TestParamInfo<LayoutChange>& info) { return info.param.name; });

TEST_F(UiTest, WindowPointsRoundTripThroughALetterbox) {
    // The 1920-wide design shrinks by 1000 / 1920 to a height of 562.5, which leaves bars of
    // 218.75. Window y runs downwards, so design y -200 lands at 500 + 104.17, and y 10 is in the
    // upper bar.
    screen().SetWindowSize({1000, 1000});  // square window: bars above and below
    GameObject& target = AddImage("Target", {300, -200}, {100, 100}, false);
    Step();

    const Vec2 world = target.transform().position();
    const Vec2 window = events().WorldToScreenPoint(world);
    ExpectNear(events().ScreenPointToWorld(window), world);
    EXPECT_NEAR(window.x, (960.0f + 300.0f) * 1000.0f / 1920.0f, 1e-2f);
    EXPECT_NEAR(window.y, 500.0f + 200.0f * 1000.0f / 1920.0f, 1e-2f);
    EXPECT_EQ(events().Raycast(window), &target);
    EXPECT_EQ(events().Raycast({500, 10}), nullptr);  // in the bar
}

TEST_F(UiTest, PortraitCanvasFollowsTheOrientation) {
    // The scale factor is 1080 / 1920 = 0.5625, so the canvas is 1920 by 3413.33 units. The camera
    // view stays 10 units high, which puts 192 pixels in a unit and makes the width 1080 / 192 =
    // 5.625.
    screen().SetOrientation(ScreenOrientation::Portrait);
    Step();
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(),
              Vec2(1080, 1920) / (1080.0f / 1920.0f));
    const auto corners = canvas->GetComponent<RectTransform>()->GetWorldCorners();
    ExpectNear(corners[2] - corners[0], {1080.0f / 192.0f, 10.0f});
}

}  // namespace
}  // namespace engine::testing
