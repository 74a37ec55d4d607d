// The geometry behind reusing frames: changed parts that stay few and apart, and the choice
// between the two ways of reusing a frame.
#include "platform/app/redraw_plan.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(ChangedPartsTest, PartsStayFewAndApartAndHoldEverythingAdded) {
    ChangedParts parts;
    std::vector<SDL_Rect> added;
    // Twenty sparkles over a 1600x900 output, a chain of overlapping ones, and an empty rect.
    for (int i = 0; i < 20; ++i) {
        added.push_back({(i * 397) % 1500, (i * 211) % 800, 40 + i, 30});
    }
    for (int i = 0; i < 4; ++i) {
        added.push_back({100 + 25 * i, 850, 30, 30});
    }
    added.push_back({500, 500, 0, 10});
    for (const SDL_Rect& rect : added) {
        parts.Add(rect);
    }
    const std::span<const SDL_Rect> rects = parts.Rects();
    EXPECT_LE(rects.size(), ChangedParts::kMostParts);
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            EXPECT_FALSE(SDL_HasIntersection(&rects[a], &rects[b])) << a << " meets " << b;
        }
    }
    for (const SDL_Rect& rect : added) {
        if (rect.w <= 0 || rect.h <= 0) {
            continue;
        }
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(),
                                [&](const SDL_Rect& part) { return Inside(rect, part); }))
            << rect.x << "," << rect.y;
    }
}

TEST(WayChooserTest, SwitchesOnlyAfterTheOtherWayCostClearlyLessForAWhile) {
    using Way = WayChooser::Way;
    constexpr long long kOutput = 1600 * 900;
    struct Case {
        const char* name;
        long long parts, still;
        bool switches;
    };
    const Case cases[] = {
        {"still layers clearly cheaper", 400000, 200000, true},
        {"within a fifth", 400000, 330000, false},
        {"cheaper by a sliver of the output", 40000, 20000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WayChooser chooser;
        for (int i = 0; i + 1 < WayChooser::kFramesBeforeSwitch; ++i) {
            EXPECT_EQ(chooser.Choose(c.parts, c.still, kOutput), Way::kChangedParts);
        }
        EXPECT_EQ(chooser.Choose(c.parts, c.still, kOutput) == Way::kOverStillLayers, c.switches);
    }
    // One frame the other way starts the count again.
    WayChooser chooser;
    for (int i = 0; i < 2 * WayChooser::kFramesBeforeSwitch; ++i) {
        const bool even = i % 2 == 0;
        chooser.Choose(even ? 400000 : 100000, even ? 100000 : 400000, kOutput);
    }
    EXPECT_EQ(chooser.way(), Way::kChangedParts);
}

}  // namespace
}  // namespace engine
