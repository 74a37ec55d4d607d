// The six messy gardens of the cleaning levels: what each garden looks like (its scenery) and
// where its mess lies. Positions are world units (the view is 17.8 wide and 10 high, centred on
// 0,0); the mess keeps below the drag limit, clear of the bin and of the tools' place, and pieces
// of one kind never overlap, so every piece can be reached.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace CleaningGarden {

// A picture of the scenery: an emoji ("emoji") or a cleaning-art picture ("art", such as
// "Scene/Pond"), `height` world units high, drawn at `order` (mess lies above 40).
struct DecorDef {
    std::string emoji{};
    std::string art{};
    engine::Vec2 position{};
    float height = 2.0f;
    int order = 20;
    bool flipX = false;
};

struct CleaningGardenLayout {
    std::string name{};  // what the garden is ("Lawn", "Pond", ...)
    engine::Color sky{};
    std::vector<DecorDef> decor{};
    engine::Vec2 bin{};
    engine::Vec2 toolHome{};
    std::vector<engine::Vec2> trash{}, leaves{}, dust{}, branches{}, stains{}, webs{};
};

// The layout of cleaning level `level` (1 to 6; others get the nearest).
const CleaningGardenLayout& CleaningLayout(int level);
inline constexpr int kCleaningGardens = 6;

}  // namespace CleaningGarden
