// The scroll bar beside a horizontal scroll view: it follows the view, and the finger on its
// thumb or track scrolls the view.
#include "platform/ui/scroll_bar.h"

#include <gtest/gtest.h>

#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class ScrollBarTest : public UiTest {
  protected:
    // A 600-unit view over content `contentWidth` wide, and a 600 x 80 bar below it.
    void Build(float contentWidth) {
        GameObject& view = AddImage("View", {0, 100}, {600, 200}, false);
        scroll = &view.AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->movementType = MovementType::Clamped;
        scroll->inertia = false;
        GameObject& content = CreateUIObject(engine, "Content", &view.transform());
        content.GetComponent<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0},
                                                   {contentWidth, 200});
        scroll->content = content.GetComponent<RectTransform>();
        GameObject& track = AddImage("Track", {0, -200}, {600, 80}, false);
        GameObject& thumb = AddImage("Thumb", {0, 0}, {10, 10}, false, &track.transform());
        bar = &track.AddComponent<ScrollBar>();
        bar->scrollRect = scroll;
        bar->handleRect = thumb.GetComponent<RectTransform>();
        bar->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
        Step();
    }
    void Clear() {
        for (GameObject* old : {engine.Find("View"), engine.Find("Track")}) {
            if (old != nullptr) {
                engine.Destroy(old);
            }
        }
        Step();
        heard.clear();
    }
    // The thumb's left and right edges in canvas units from the canvas centre.
    std::pair<float, float> ThumbEdges() {
        const auto corners = bar->handleRect->GetWorldCorners();
        const Vec2 left = screen().WorldToDesign(corners[0]) - screen().designSize() * 0.5f;
        const Vec2 right = screen().WorldToDesign(corners[2]) - screen().designSize() * 0.5f;
        return {left.x, right.x};
    }

    ScrollRect* scroll = nullptr;
    ScrollBar* bar = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollBarTest, ThumbShowsTheShareAndPlaceOfTheView) {
    Build(1800);
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-3f);
    auto [left, right] = ThumbEdges();
    EXPECT_NEAR(left, -300.0f, 1.0f);
    EXPECT_NEAR(right, -100.0f, 1.0f);

    // Scrolling the view half way moves the thumb to the middle of the track.
    DragDesign(Design({200, 100}), Design({-400, 100}), 8);
    Step();
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 0.02f);
    EXPECT_NEAR(bar->value(), 0.5f, 0.02f);
    std::tie(left, right) = ThumbEdges();
    EXPECT_NEAR(left, -100.0f, 6.0f);
    EXPECT_NEAR(right, 100.0f, 6.0f);
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsTheViewAndStopsAtTheEnd) {
    Build(1800);
    // From the thumb's middle far past the right end of the track.
    DragDesign(Design({-200, -200}), Design({600, -200}), 8);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -1200.0f, 1.0f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
    const auto [left, right] = ThumbEdges();
    EXPECT_NEAR(right, 300.0f, 1.0f);
    // The grip holds where the finger took the thumb: a small move back moves it as much.
    DragDesign(Design({200, -200}), Design({100, -200}), 4);
    EXPECT_NEAR(bar->value(), 1.0f - 100.0f / 400.0f, 0.01f);
}

TEST_F(ScrollBarTest, PressingTheTrackBringsTheThumbUnderTheFinger) {
    Build(1800);
    Tap(Design({100, -200}));
    // The thumb's middle is now at x = 100: its start 300 units into a 400-unit room.
    EXPECT_NEAR(bar->value(), 0.75f, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.75f, 0.01f);
    const auto [left, right] = ThumbEdges();
    EXPECT_NEAR((left + right) / 2.0f, 100.0f, 1.0f);
    Tap(Design({-290, -200}));
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

TEST_F(ScrollBarTest, AnUninteractableBarOnlyShows) {
    Build(1800);
    bar->interactable = false;
    DragDesign(Design({-200, -200}), Design({200, -200}), 6);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollBarTest, ThumbSizeFollowsTheContentWithinItsBounds) {
    struct Case {
        float contentWidth;
        float size;
    };
    const Case cases[] = {{400.0f, 1.0f},      // all of it in view: the thumb fills the track
                          {1200.0f, 0.5f},     // half in view
                          {60000.0f, 0.15f}};  // a tiny share still leaves a thumb to catch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentWidth);
        Clear();
        Build(c.contentWidth);
        EXPECT_NEAR(bar->size(), c.size, 1e-3f);
    }
    // Nothing to scroll: dragging the full thumb changes nothing.
    Clear();
    Build(400.0f);
    DragDesign(Design({0, -200}), Design({250, -200}), 5);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
