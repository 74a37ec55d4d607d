/*
 * Holds the fixed layouts of the cleaning gardens and picks one by level number. Layouts builds
 * the table once, with Ground, Stones and Joined putting the scenery lists together, and
 * CleaningLayout turns a level into an entry. An entry gives the sky, the scenery, the places of
 * the bin and the tool, and a list of spots for each kind of mess. It is all plain data: nothing
 * is drawn or placed here, and callers get a reference into the shared table.
 */
#include "garden/cleaning/scenes/cleaning_layouts.h"

#include <algorithm>

#include "platform/render/art_kit.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;

// Scenery shown as an emoji is named through these constants and goes in `.emoji`, while scenery
// with its own drawing goes in `.art`. Each piece below sets one of the two, not both.
constexpr const char* kHouse = "\xF0\x9F\x8F\xA1";            // 🏡
constexpr const char* kHome = "\xF0\x9F\x8F\xA0";             // 🏠
constexpr const char* kTree = "\xF0\x9F\x8C\xB3";             // 🌳
constexpr const char* kSun = "\xE2\x98\x80\xEF\xB8\x8F";      // ☀️
constexpr const char* kTulip = "\xF0\x9F\x8C\xB7";            // 🌷
constexpr const char* kDaisy = "\xF0\x9F\x8C\xBC";            // 🌼
constexpr const char* kSunflower = "\xF0\x9F\x8C\xBB";        // 🌻
constexpr const char* kHut = "\xF0\x9F\x9B\x96";              // 🛖
constexpr const char* kCarrot = "\xF0\x9F\xA5\x95";           // 🥕
constexpr const char* kLettuce = "\xF0\x9F\xA5\xAC";          // 🥬
constexpr const char* kTomato = "\xF0\x9F\x8D\x85";           // 🍅
constexpr const char* kDuck = "\xF0\x9F\xA6\x86";             // 🦆
constexpr const char* kFrog = "\xF0\x9F\x90\xB8";             // 🐸
constexpr const char* kReeds = "\xF0\x9F\x8C\xBE";            // 🌾
constexpr const char* kSlide = "\xF0\x9F\x9B\x9D";            // 🛝
constexpr const char* kBucket = "\xF0\x9F\xAA\xA3";           // 🪣
constexpr const char* kBall = "\xE2\x9A\xBD";                 // ⚽
constexpr const char* kParasol = "\xE2\x9B\xB1\xEF\xB8\x8F";  // ⛱️
constexpr const char* kChair = "\xF0\x9F\xAA\x91";            // 🪑
constexpr const char* kPottedPlant = "\xF0\x9F\xAA\xB4";      // 🪴
constexpr const char* kMailbox = "\xF0\x9F\x93\xAB";          // 📫

// Every garden has a lawn and a fence along the back.
std::vector<DecorDef> Ground(std::vector<DecorDef> more) {
    // `order` rises from back to front: the lawn at 0, the sun at 1, houses at 3 and the fence at
    // 5. The gardens choose their own numbers around these, so a tree at 6 stands before the fence
    // and the duck at 9 lies above the pond at 8. All six gardens start from this list, so a
    // change here shows in each of them.
    std::vector<DecorDef> decor = {
        {.art = "Scene/Lawn", .position = {0.0f, -1.8f}, .height = 6.4f, .order = 0},
        {.art = "Scene/Fence", .position = {0.0f, 1.45f}, .height = 2.1f, .order = 5},
        {.emoji = kSun, .position = {4.6f, 4.1f}, .height = 1.4f, .order = 1},
    };
    // The shared pieces stay first and the garden's own follow in the order given, so the result
    // is three longer than `more`: the five pieces of "Lawn" make eight.
    decor.insert(decor.end(), more.begin(), more.end());
    return decor;
}

// Turns points into stepping stones. A garden names only the places; height and order are the same
// for each stone, which keeps a path even. An empty list gives no stones.
std::vector<DecorDef> Stones(std::initializer_list<engine::Vec2> spots) {
    std::vector<DecorDef> stones;
    for (engine::Vec2 spot : spots) {
        // Order 10 puts a stone above the fence and the ground, but below the 12 that "Lawn" gives
        // its bush and flowers, so those plants can overlap the path.
        stones.push_back({.art = "Scene/Stone", .position = spot, .height = 0.9f, .order = 10});
    }
    return stones;
}

template <class T>
std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b) {
    // `a` is this function's own list, so appending leaves the caller's untouched, and the
    // elements of `b` are copied in behind it. In "FrontGarden" Ground gives ten pieces and Stones
    // four, so the garden ends up with fourteen.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order of the entries is the order of the levels, so inserting one moves the later gardens up
// a level. The amount of mess never drops along the way: 10 pieces in the first garden, 13 in the
// second and third, then 17, 20 and 23. A new entry should fit into that row.
const std::vector<CleaningGardenLayout>& Layouts() {
    // All entries share these two places, so the bin stays at the lower left and the tool at the
    // lower right in every garden. Both are set on each call but read only while the table is
    // first built.
    const engine::Vec2 bin{-7.2f, -3.3f};
    const engine::Vec2 tools{7.3f, -3.1f};
    // A static local is built on the first call only, and C++ guarantees a single build even when
    // several threads arrive at once. The table is const and lives until the program ends, so
    // references into it stay valid. Fields are set by name and have to follow the order in which
    // their struct declares them. An empty list, such as the dust of "Pond", means no spots of
    // that kind.
    static const std::vector<CleaningGardenLayout> layouts = {
        {.name = "Lawn",
         .sky = palette::kSky,
         .decor = Joined(
             Ground({
                 {.emoji = kHouse, .position = {-4.8f, 2.9f}, .height = 3.2f, .order = 3},
                 {.emoji = kTree, .position = {6.2f, 2.4f}, .height = 3.6f, .order = 6},
                 {.art = "Scene/Bush", .position = {-6.9f, 0.2f}, .height = 2.2f, .order = 12},
                 {.emoji = kTulip, .position = {-2.8f, 0.9f}, .height = 1.0f, .order = 12},
                 {.emoji = kDaisy, .position = {3.2f, 0.9f}, .height = 0.9f, .order = 12},
             }),
             Stones({{-0.6f, -4.3f}, {0.2f, -3.1f}, {0.7f, -1.9f}, {0.9f, -0.7f}, {0.8f, 0.4f}})),
         .bin = bin,
         .toolHome = tools,
         .trash = {{-3.8f, -2.6f}, {3.3f, -1.1f}},
         .leaves = {{-2.1f, -0.6f}, {2.3f, -3.3f}, {5.0f, -1.6f}},
         .dust = {{-0.5f, -1.5f}, {2.0f, -0.2f}},
         .branches = {{-5.6f, 0.9f}},
         .stains = {{-2.6f, -4.0f}},
         .webs = {{4.0f, 1.9f}}},
        {.name = "VegetablePatch",
         .sky = palette::kSkyLight,
         .decor = Ground({
             {.emoji = kHut, .position = {-6.3f, 2.5f}, .height = 2.8f, .order = 6},
             {.art = "Scene/Soil", .position = {-2.5f, -1.0f}, .height = 1.9f, .order = 8},
             {.art = "Scene/Soil", .position = {2.5f, -1.0f}, .height = 1.9f, .order = 8},
             {.emoji = kCarrot, .position = {-3.6f, -0.8f}, .height = 0.9f, .order = 9},
             {.emoji = kLettuce, .position = {-1.4f, -0.8f}, .height = 0.9f, .order = 9},
             {.emoji = kTomato, .position = {1.4f, -0.8f}, .height = 0.9f, .order = 9},
             {.emoji = kCarrot, .position = {3.6f, -0.8f}, .height = 0.9f, .order = 9},
             {.emoji = kSunflower, .position = {5.8f, 1.9f}, .height = 2.0f, .order = 7},
             {.art = "Scene/Hedge", .position = {6.8f, 0.4f}, .height = 2.0f, .order = 7},
             {.art = "Scene/Bush", .position = {-4.9f, 0.6f}, .height = 1.8f, .order = 7},
         }),
         .bin = bin,
         .toolHome = tools,
         .trash = {{-4.6f, -2.8f}, {0.0f, -3.6f}, {4.4f, -2.6f}},
         .leaves = {{-2.6f, -2.5f}, {2.2f, -3.3f}, {5.6f, -0.6f}},
         .dust = {{-0.1f, -1.6f}, {-5.3f, -0.8f}},
         .branches = {{-3.7f, 1.2f}, {5.4f, 1.2f}},
         .stains = {{0.9f, 0.9f}, {-1.8f, -4.1f}},
         .webs = {{-5.6f, 2.2f}}},
        {.name = "Pond",
         .sky = palette::kSky,
         .decor = Ground({
             {.emoji = kTree, .position = {-6.6f, 2.4f}, .height = 3.6f, .order = 6},
             {.art = "Scene/Pond", .position = {0.6f, -1.4f}, .height = 3.2f, .order = 8},
             {.emoji = kDuck, .position = {1.3f, -1.0f}, .height = 1.1f, .order = 9},
             {.emoji = kFrog, .position = {-1.6f, -2.2f}, .height = 0.8f, .order = 9},
             {.emoji = kReeds, .position = {-2.7f, -0.4f}, .height = 1.2f, .order = 9},
             {.emoji = kReeds, .position = {4.0f, -0.4f}, .height = 1.2f, .order = 9},
             {.art = "Scene/Hedge", .position = {6.9f, 0.5f}, .height = 2.0f, .order = 7},
         }),
         .bin = bin,
         .toolHome = tools,
         .trash = {{-4.5f, -2.2f}, {0.0f, -1.9f}, {4.2f, -3.4f}},
         .leaves = {{-1.9f, -0.9f}, {2.6f, -2.2f}, {-3.0f, -3.8f}, {5.2f, -1.6f}},
         .dust = {},
         .branches = {{-5.1f, 1.0f}, {5.8f, 1.1f}},
         .stains = {{-1.0f, -4.1f}, {2.5f, -4.1f}},
         .webs = {{-3.0f, 1.9f}, {3.4f, 2.0f}}},
        {.name = "Playground",
         .sky = palette::kSkyLight,
         .decor = Ground({
             {.emoji = kTree, .position = {-6.7f, 2.4f}, .height = 3.6f, .order = 6},
             {.art = "Scene/Sand", .position = {-3.2f, -2.2f}, .height = 2.4f, .order = 8},
             {.emoji = kBucket, .position = {-3.9f, -2.0f}, .height = 0.9f, .order = 9},
             {.emoji = kSlide, .position = {3.8f, 0.6f}, .height = 3.0f, .order = 9},
             {.emoji = kBall, .position = {5.6f, -0.9f}, .height = 0.9f, .order = 9},
             {.art = "Scene/Bush", .position = {6.9f, 0.4f}, .height = 1.8f, .order = 7},
         }),
         .bin = bin,
         .toolHome = tools,
         .trash = {{-4.3f, -1.6f}, {-1.6f, -3.0f}, {1.6f, -1.3f}, {4.0f, -3.3f}},
         .leaves = {{-2.6f, -0.3f}, {0.3f, -3.9f}, {2.6f, -2.9f}, {5.4f, -2.0f}},
         .dust = {{-3.4f, -3.4f}, {-0.1f, -0.9f}, {4.6f, -0.6f}},
         .branches = {{-5.2f, 1.0f}, {5.9f, 1.1f}},
         .stains = {{-1.0f, 0.9f}, {2.0f, -4.1f}},
         .webs = {{-3.4f, 1.9f}, {4.9f, 2.1f}}},
        {.name = "Patio",
         .sky = palette::kSky,
         .decor = Ground({
             {.emoji = kHome, .position = {-6.0f, 2.8f}, .height = 3.0f, .order = 3},
             {.art = "Scene/Deck", .position = {0.5f, -1.6f}, .height = 4.2f, .order = 7},
             {.emoji = kParasol, .position = {1.6f, 0.6f}, .height = 2.6f, .order = 9},
             {.emoji = kChair, .position = {-0.4f, -0.2f}, .height = 1.3f, .order = 9},
             {.emoji = kChair,
              .position = {3.4f, -0.2f},
              .height = 1.3f,
              .order = 9,
              .flipX = true},
             {.art = "Scene/Hedge", .position = {-7.0f, 0.2f}, .height = 1.8f, .order = 6},
             {.art = "Scene/Hedge", .position = {6.8f, 0.4f}, .height = 1.8f, .order = 6},
             {.emoji = kPottedPlant, .position = {-4.8f, 0.6f}, .height = 1.5f, .order = 9},
         }),
         .bin = bin,
         .toolHome = tools,
         .trash = {{-3.0f, -1.2f}, {0.6f, -2.6f}, {3.8f, -1.8f}, {-5.0f, -0.9f}},
         .leaves = {{-1.4f, -3.8f}, {2.2f, -3.6f}, {-4.4f, -3.7f}, {4.9f, -3.4f}, {-2.0f, 0.6f}},
         .dust = {{-1.8f, -1.6f}, {2.2f, -1.4f}, {0.4f, -4.1f}},
         .branches = {{-3.5f, 1.2f}, {5.0f, 1.2f}, {-6.3f, 0.6f}},
         .stains = {{-0.7f, -1.0f}, {1.5f, -2.3f}, {-3.3f, -2.6f}},
         .webs = {{-3.2f, 2.0f}, {3.0f, 2.1f}}},
        {.name = "FrontGarden",
         .sky = palette::kSkyLight,
         .decor = Joined(
             Ground({
                 {.emoji = kHome, .position = {-5.6f, 2.9f}, .height = 3.0f, .order = 3},
                 {.art = "Scene/Gate", .position = {0.0f, 1.5f}, .height = 2.6f, .order = 6},
                 {.emoji = kMailbox, .position = {2.3f, 1.0f}, .height = 1.3f, .order = 9},
                 {.art = "Scene/Hedge", .position = {-4.3f, 0.5f}, .height = 1.8f, .order = 7},
                 {.art = "Scene/Hedge", .position = {4.6f, 0.5f}, .height = 1.8f, .order = 7},
                 {.emoji = kTree, .position = {6.6f, 2.4f}, .height = 3.6f, .order = 6},
                 {.emoji = kTulip, .position = {-6.8f, -0.5f}, .height = 1.0f, .order = 9},
             }),
             Stones({{0.1f, 0.0f}, {-0.2f, -1.2f}, {0.2f, -2.4f}, {-0.1f, -3.6f}})),
         .bin = bin,
         .toolHome = tools,
         .trash = {{-4.8f, -1.6f}, {-1.6f, -2.8f}, {1.6f, -1.0f}, {3.6f, -3.0f}, {-2.8f, 0.2f}},
         .leaves = {{-3.2f, -3.8f}, {-0.1f, -3.9f}, {1.9f, -2.6f}, {5.2f, -1.4f}, {-1.2f, -0.6f}},
         .dust = {{0.2f, -1.8f}, {-3.4f, -1.6f}, {3.2f, -0.4f}, {4.4f, -4.0f}},
         .branches = {{-3.0f, 1.2f}, {3.1f, 1.0f}, {5.9f, 1.2f}},
         .stains = {{-1.8f, -4.2f}, {1.2f, 0.3f}, {2.8f, -4.2f}},
         .webs = {{-3.3f, 2.1f}, {4.3f, 2.2f}, {-6.9f, 2.0f}}},
    };
    return layouts;
}

}  // namespace

// Levels count from 1. A number out of range is not rejected but pulled to the nearest end: 0 or
// -2 gives the first garden, and one above kCleaningGardens gives the garden at that number. The
// caller therefore gets a layout for any level and has no failure to handle.
const CleaningGardenLayout& CleaningLayout(int level) {
    // A level within range just loses one, so 3 becomes index 2, the "Pond" entry, while 0 is
    // first raised to 1 and becomes index 0, "Lawn". Clamping before the subtraction keeps the
    // index from going negative, which the cast to an unsigned type below would turn into a huge
    // number.
    const int index = std::clamp(level, 1, kCleaningGardens) - 1;
    // The subscript does no range check, so kCleaningGardens must not exceed the six entries of
    // the table; adding or removing a garden means changing both together.
    return Layouts()[static_cast<std::size_t>(index)];
}

}  // namespace CleaningGarden
