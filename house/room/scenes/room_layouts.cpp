#include "house/room/scenes/room_layouts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "house/room/finger_sized_hit.h"
#include "house/room/items_data.h"
#include "house/room/scenes/item_looks.h"

namespace {

using K = FurnitureKind;

struct Rect {
    float x0, y0, x1, y1;
    bool Contains(engine::Vec2 p, float margin) const {
        return p.x > x0 - margin && p.x < x1 + margin && p.y > y0 - margin && p.y < y1 + margin;
    }
};

constexpr float kPitch = 1.1f;
// Two places of carried things stand at least this far apart, centre to centre (100 design px).
constexpr float kPlacesApart = 0.935f;
// Ghosts that meet only along their pictures' transparent rims do not hide one another.
constexpr float kGhostRim = 0.1f;
// Between the places of things that go into one holder.
constexpr float kHolderPlaceStep = 1.05f;
// Where scattered things may lie, in order of preference: the floor, the foot of the wall, the
// middle of the wall.
const Rect kZones[] = {
    {-8.1f, -4.2f, 5.0f, -2.0f}, {-8.1f, -1.2f, 6.2f, 0.0f}, {-8.1f, 1.0f, 6.2f, 2.2f}};

unsigned BitReversed(int value) {
    unsigned v = static_cast<unsigned>(value);
    unsigned result = 0;
    for (int bit = 0; bit < 5; ++bit) {
        result = (result << 1) | ((v >> bit) & 1u);
    }
    return result;
}

// Half the size an item at start anchor `anchor` of `room` takes on screen, with its margin.
float StartReach(int room, const std::string& anchor) {
    const RoomTable* table = ItemsData::Room(room);
    if (table == nullptr) {
        return 0.5f;
    }
    for (const auto& [key, row] : *table) {
        for (const std::string& start : row.StartAnchors()) {
            if (start == anchor) {
                const std::string name = ItemNameOfKey(key);
                const float units = kItemUnitsAt40 / 40.0f * RoomItemScale(room) *
                                    ItemSizeFactor(name) * std::max(row.SCALE.x, row.SCALE.y);
                return 0.45f * units * ItemAspect(name);
            }
        }
    }
    return 0.0f;
}

// Half the side of the square an item starting at `anchor` answers to touch in: its picture's
// (turned any way) or a fingertip's, whichever is larger.
float StartHalf(int room, const std::string& anchor) {
    const RoomTable* table = ItemsData::Room(room);
    float half = kFingerUnits * 0.5f;
    if (table == nullptr) {
        return half;
    }
    for (const auto& [key, row] : *table) {
        for (const std::string& start : row.StartAnchors()) {
            if (start == anchor) {
                const std::string name = ItemNameOfKey(key);
                const float units = kItemUnitsAt40 / 40.0f * RoomItemScale(room) *
                                    ItemSizeFactor(name) * std::max(row.SCALE.x, row.SCALE.y);
                // A turned box reaches further across.
                const float turn = static_cast<float>(row.START_ROT) * 3.14159265f / 180.0f;
                const float widening = std::fabs(std::cos(turn)) + std::fabs(std::sin(turn));
                const float picture = 0.45f * units * ItemAspect(name) * widening;
                // A turned or larger picture gets a little room to spare; a fingertip box does
                // not need it (the lattice keeps such boxes just apart).
                half = std::max({half,
                                 kFingerUnits * 0.5f * widening + (widening > 1.01f ? 0.04f : 0.0f),
                                 picture > kFingerUnits * 0.5f ? picture + 0.04f : 0.0f});
            }
        }
    }
    return half + 0.004f;
}

// True when some item of `room` may start at `anchor`.
bool IsStartAnchor(int room, const std::string& anchor) {
    const RoomTable* table = ItemsData::Room(room);
    if (table == nullptr) {
        return false;
    }
    for (const auto& [key, row] : *table) {
        const std::vector<std::string> starts = row.StartAnchors();
        if (std::find(starts.begin(), starts.end(), anchor) != starts.end()) {
            return true;
        }
    }
    return false;
}

// The key of the only row that may start at `anchor` when it is a single item's; "" when
// several rows (or items) may start there.
std::string OnlyRowStartingAt(int room, const std::string& anchor) {
    const RoomTable* table = ItemsData::Room(room);
    std::string only;
    if (table == nullptr) {
        return only;
    }
    for (const auto& [key, row] : *table) {
        const std::vector<std::string> starts = row.StartAnchors();
        if (std::find(starts.begin(), starts.end(), anchor) == starts.end()) {
            continue;
        }
        if (!only.empty()) {
            return {};
        }
        only = key;
    }
    return only;
}

// True when an item starting at `anchor` holds others (a drawer, a cabinet door).
bool StartsAHolder(int room, const std::string& anchor) {
    const RoomTable* table = ItemsData::Room(room);
    if (table == nullptr) {
        return false;
    }
    for (const auto& [key, row] : *table) {
        const std::vector<std::string> starts = row.StartAnchors();
        if (std::find(starts.begin(), starts.end(), anchor) == starts.end()) {
            continue;
        }
        const std::string name = ItemNameOfKey(key);
        for (const auto& [otherKey, other] : *table) {
            if (other.ITEM_HOLDER == name || other.ITEM_HOLDER.ends_with("/" + name)) {
                return true;
            }
        }
    }
    return false;
}

// Half the width and height of what waits at the destination of row `key`, turned by `degrees`:
// its finished look, as the ghost draws it while the thing is carried.
engine::Vec2 PlaceHalf(int room, const std::string& key, const ItemData& row, float degrees) {
    const std::string look = FinishedLookName(ItemNameOfKey(key));
    const float units = kItemUnitsAt40 / 40.0f * RoomItemScale(room) * ItemSizeFactor(look) *
                        std::max(row.SCALE.x, row.SCALE.y) * row.END_SCALE_FACTOR;
    const engine::Vec2 half{0.5f * units * ItemAspect(look), 0.5f * units};
    const float turn = degrees * 3.14159265f / 180.0f;
    const float c = std::fabs(std::cos(turn));
    const float s = std::fabs(std::sin(turn));
    return {half.x * c + half.y * s, half.x * s + half.y * c};
}

// True when the row is carried to a place of its own, where its ghost shows the way.
bool IsCarriedToAPlace(const ItemData& row) {
    return !row.END_POS_ANCHOR.empty() && (row.ACTION == ItemActionType::move ||
                                           row.ACTION == ItemActionType::moveAndChangeSprite);
}

// Builds one layout: fixed anchors first, then the scattered start anchors in the free cells.
class Builder {
  public:
    explicit Builder(int room) { layout_.room = room; }

    Builder& Wall(std::uint32_t color, std::uint32_t accent, int pattern) {
        layout_.wallColor = color;
        layout_.wallAccent = accent;
        layout_.wallPattern = pattern;
        return *this;
    }
    Builder& Floor(std::uint32_t color, bool tiles) {
        layout_.floorColor = color;
        layout_.tiledFloor = tiles;
        return *this;
    }
    Builder& Put(K kind, float x, float y, float w, float h, std::uint32_t color = 0xC98B4F,
                 std::uint32_t accent = 0x8F5B2E, const char* emoji = nullptr) {
        layout_.furniture.push_back({kind, x, y, w, h, color, emoji, accent});
        return *this;
    }
    Builder& Emoji(const char* emoji, float x, float y, float size) {
        return Put(K::kEmoji, x, y, size, size, 0, 0, emoji);
    }
    Builder& At(const char* name, float x, float y) {
        layout_.anchors.push_back({name, {x, y}});
        return *this;
    }
    // Keeps scattered anchors out of a rectangle (big items, furniture fronts).
    Builder& Keep(float x0, float y0, float x1, float y1) {
        keepOut_.push_back({x0, y0, x1, y1});
        return *this;
    }
    Builder& Turn(const char* templateName, float degrees) {
        layout_.preRotations.emplace_back(templateName, degrees);
        return *this;
    }
    // Spreads the start anchors `names` over the floor, then the wall, each on the first free
    // place where it touches nothing already placed.
    Builder& Scatter(std::initializer_list<const char*> names) {
        // One row at a time, columns in bit-reversed order, so that even a few things end up spread
        // over the whole room instead of piled in one corner.
        std::vector<engine::Vec2> cells;
        for (const Rect& zone : kZones) {
            const int columns = static_cast<int>((zone.x1 - zone.x0) / kPitch) + 1;
            const int rows = static_cast<int>((zone.y1 - zone.y0) / kPitch) + 1;
            std::vector<int> order(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) {
                order[static_cast<std::size_t>(i)] = i;
            }
            std::sort(order.begin(), order.end(),
                      [](int a, int b) { return BitReversed(a) < BitReversed(b); });
            for (int row = 0; row < rows; ++row) {
                for (int column : order) {
                    cells.push_back({zone.x0 + kPitch * static_cast<float>(column),
                                     zone.y0 + kPitch * static_cast<float>(row)});
                }
            }
        }
        int index = 0;
        for (const char* name : names) {
            const float reach = StartReach(layout_.room, name);
            for (engine::Vec2& cell : cells) {
                // A small fixed wobble keeps the mess from looking like a grid.
                const engine::Vec2 spot{
                    cell.x + 0.1f * std::sin(static_cast<float>(index) * 2.3f + layout_.room),
                    cell.y + 0.06f * std::cos(static_cast<float>(index) * 1.7f)};
                if (Free(spot, reach)) {
                    layout_.anchors.push_back({name, spot, true, reach});
                    ++index;
                    cell = {1000.0f, 1000.0f};  // used
                    break;
                }
            }
        }
        return *this;
    }
    RoomLayout Build() {
        SpreadHolderPlaces();
        SeparatePlaces();
        SpreadStarts();
        return std::move(layout_);
    }

  private:
    // Moves start places until no two of them overlap at a fingertip's size (or their picture's,
    // when larger), inside the room, below the top bar and off the bin: each place, in order,
    // stays where it is when it is free, else goes to the nearest free spot. Holders (the
    // drawer, the cabinet) stay where they are: things may rest on them.
    void SpreadStarts() {
        struct Placed {
            engine::Vec2 at;
            engine::Vec2 half;
            std::string only;    // the one row that may start here, "" when several may
            bool place = false;  // a destination: kept clear when the room has space for it
        };
        std::vector<Placed> placed;
        auto fits = [&](engine::Vec2 at, float half, float pictureHalf, const std::string& only,
                        bool clearOfPlaces) {
            if (at.x - half < kRoomLeft || at.x + half > kRoomRight || at.y - half < kRoomBottom ||
                at.y + half > kStartTop) {
                return false;
            }
            if (std::fabs(at.x - kBinPosition.x) < 0.75f + half &&
                std::fabs(at.y - kBinPosition.y) < 0.8f + half) {
                return false;
            }
            for (const Placed& other : placed) {
                // Two places of one and the same thing are never taken together.
                if ((!only.empty() && only == other.only) || (other.place && !clearOfPlaces)) {
                    continue;
                }
                // A destination must leave the thing's picture in sight; the touch area around
                // it may reach under, as finished things take no touches.
                const float reach = other.place ? pictureHalf : half;
                if (std::fabs(at.x - other.at.x) < reach + other.half.x &&
                    std::fabs(at.y - other.at.y) < reach + other.half.y) {
                    return false;
                }
            }
            return true;
        };
        // How much of a picture of half side `pictureHalf` at `at` the destinations would cover.
        auto hidden = [&](engine::Vec2 at, float pictureHalf, const std::string& only) {
            float area = 0.0f;
            for (const Placed& other : placed) {
                if (!other.place || (!only.empty() && only == other.only)) {
                    continue;
                }
                const float w = std::min(at.x + pictureHalf, other.at.x + other.half.x) -
                                std::max(at.x - pictureHalf, other.at.x - other.half.x);
                const float h = std::min(at.y + pictureHalf, other.at.y + other.half.y) -
                                std::max(at.y - pictureHalf, other.at.y - other.half.y);
                area += w > 0.0f && h > 0.0f ? w * h : 0.0f;
            }
            return area;
        };
        // Big things first, each kept where it is when it fits, else moved to the nearest free
        // spot; then the fingertip-sized ones, each on the nearest free cell of a tight lattice
        // (packing them closely is what lets a crowded room keep every one of them).
        std::vector<AnchorSpot*> order;
        for (AnchorSpot& spot : layout_.anchors) {
            if (!IsStartAnchor(layout_.room, spot.name)) {
                continue;
            }
            if (StartsAHolder(layout_.room, spot.name)) {
                // A holder stays, and the things to carry keep off it.
                placed.push_back({spot.position, HolderHalf(spot.name), {}});
                continue;
            }
            order.push_back(&spot);
        }
        // What waits at a destination stays in sight: only the thing that goes there may start
        // over it.
        for (const auto& [key, row] : *ItemsData::Room(layout_.room)) {
            // A door that shuts or a blanket spread out covers its place as well.
            const bool changesAtAPlace =
                row.ACTION == ItemActionType::changeSprite && !row.END_POS_ANCHOR.empty();
            if (!IsCarriedToAPlace(row) && !changesAtAPlace) {
                continue;
            }
            if (const AnchorSpot* end = FindSpot(row.END_POS_ANCHOR)) {
                // Pictures may meet along their transparent rims.
                const engine::Vec2 half = PlaceHalfOf(key, row);
                placed.push_back({end->position, half, key, true});
            }
        }
        std::stable_sort(order.begin(), order.end(),
                         [this](const AnchorSpot* a, const AnchorSpot* b) {
                             return TurnedHalf(a->name) > TurnedHalf(b->name);
                         });
        const float small = kFingerUnits * 0.5f + 0.005f;
        for (AnchorSpot* spotPointer : order) {
            AnchorSpot& spot = *spotPointer;
            const float half = TurnedHalf(spot.name);
            const float pictureHalf = PictureHalf(spot.name);
            const std::string only = OnlyRowStartingAt(layout_.room, spot.name);
            const bool onLattice = half <= small;
            const float step = onLattice ? 2.0f * small : 0.2f;
            const float firstX = kRoomLeft + (onLattice ? small : half);
            const float firstY = kRoomBottom + (onLattice ? small : half);
            std::optional<engine::Vec2> best;
            // A crowded room may have no spot clear of every destination: then the thing keeps
            // at least clear of the other things.
            // A fingertip-sized thing tries the lattice first, then any spot in between.
            struct Try {
                bool clearOfPlaces;
                bool fine;
            };
            for (const Try attempt : {Try{true, false}, Try{true, true}, Try{false, true}}) {
                if (best) {
                    break;
                }
                const bool clearOfPlaces = attempt.clearOfPlaces;
                if (attempt.fine && !onLattice) {
                    continue;
                }
                const float searchStep = attempt.fine ? 0.1f : step;
                float bestDistance = 1e9f;
                if (!onLattice && fits(spot.position, half, pictureHalf, only, clearOfPlaces)) {
                    best = spot.position;
                    break;
                }
                for (float x = firstX; x <= kRoomRight - half + 1e-3f; x += searchStep) {
                    for (float y = firstY; y <= kStartTop - half + 1e-3f; y += searchStep) {
                        // Without a clear spot, the one that hides least of its picture.
                        const float distance =
                            engine::Vec2::Distance(spot.position, {x, y}) +
                            (clearOfPlaces ? 0.0f : 100.0f * hidden({x, y}, pictureHalf, only));
                        if (distance < bestDistance &&
                            fits({x, y}, half, pictureHalf, only, clearOfPlaces)) {
                            best = engine::Vec2{x, y};
                            bestDistance = distance;
                        }
                    }
                }
            }
            if (best) {
                spot.position = *best;
            }
            if (spot.scattered) {
                spot.reach = half;  // the little wall shelf under it fits its new size
            }
            placed.push_back({spot.position, {half, half}, only});
        }
    }

    // Moves the destinations of carried things that stand in one row apart, each pair by half
    // what it lacks, until no two ghosts overlap and no two places stand closer than a child can
    // tell apart. Places inside one holder are laid out together by SpreadHolderPlaces.
    void SeparatePlaces() {
        struct Place {
            AnchorSpot* spot;
            engine::Vec2 half;
            std::string holder;
        };
        std::vector<Place> places;
        for (const auto& [key, row] : *ItemsData::Room(layout_.room)) {
            if (!IsCarriedToAPlace(row)) {
                continue;
            }
            AnchorSpot* spot = FindSpot(row.END_POS_ANCHOR);
            const bool known = std::any_of(places.begin(), places.end(),
                                           [&](const Place& place) { return place.spot == spot; });
            if (spot != nullptr && !known) {
                places.push_back({spot, PlaceHalfOf(key, row), row.ITEM_HOLDER});
            }
        }
        // A holder stays where it is: the places of other things keep off its picture.
        struct Holder {
            engine::Vec2 at;
            engine::Vec2 half;
            std::string name;
        };
        std::vector<Holder> holders;
        for (const AnchorSpot& spot : layout_.anchors) {
            if (IsStartAnchor(layout_.room, spot.name) && StartsAHolder(layout_.room, spot.name)) {
                holders.push_back({spot.position, HolderHalf(spot.name),
                                   ItemNameOfKey(OnlyRowStartingAt(layout_.room, spot.name))});
            }
        }
        for (Place& place : places) {
            for (const Holder& holder : holders) {
                engine::Vec2& at = place.spot->position;
                const bool own =
                    place.holder == holder.name || place.holder.ends_with("/" + holder.name);
                const float clearX = place.half.x + holder.half.x + 0.05f;
                if (own || std::fabs(at.y - holder.at.y) >= place.half.y + holder.half.y ||
                    std::fabs(at.x - holder.at.x) >= clearX) {
                    continue;
                }
                at.x = holder.at.x + (at.x < holder.at.x ? -clearX : clearX);
            }
        }
        for (int round = 0; round < 20; ++round) {
            bool moved = false;
            for (std::size_t i = 0; i < places.size(); ++i) {
                for (std::size_t j = i + 1; j < places.size(); ++j) {
                    engine::Vec2& a = places[i].spot->position;
                    engine::Vec2& b = places[j].spot->position;
                    const bool oneHolder =
                        !places[i].holder.empty() && places[i].holder == places[j].holder;
                    if (oneHolder || std::fabs(a.y - b.y) >= places[i].half.y + places[j].half.y) {
                        continue;
                    }
                    // A turned look is painted on a larger square than its estimate: a tenth to
                    // spare.
                    const float needed =
                        std::max(kPlacesApart, places[i].half.x + places[j].half.x + 0.1f);
                    const float gap = std::fabs(a.x - b.x);
                    if (gap >= needed) {
                        continue;
                    }
                    const float push = 0.5f * (needed - gap) + 0.005f;
                    const float side = a.x <= b.x ? 1.0f : -1.0f;
                    a.x -= side * push;
                    b.x += side * push;
                    moved = true;
                }
            }
            if (!moved) {
                return;
            }
        }
    }

    // Where several things go into one holder, lays their places out on a grid around where
    // they were, one step apart, so that each ghost is seen and reached on its own.
    void SpreadHolderPlaces() {
        std::map<std::string, std::vector<std::string>> byHolder;
        for (const auto& [key, row] : *ItemsData::Room(layout_.room)) {
            if (row.ITEM_HOLDER.empty() || row.END_POS_ANCHOR.empty()) {
                continue;
            }
            std::vector<std::string>& places = byHolder[row.ITEM_HOLDER];
            if (std::find(places.begin(), places.end(), row.END_POS_ANCHOR) == places.end()) {
                places.push_back(row.END_POS_ANCHOR);
            }
        }
        for (auto& [holder, names] : byHolder) {
            std::vector<AnchorSpot*> spots;
            engine::Vec2 centre;
            for (const std::string& name : names) {
                if (AnchorSpot* spot = FindSpot(name)) {
                    spots.push_back(spot);
                    centre = centre + spot->position;
                }
            }
            if (spots.size() < 2) {
                continue;
            }
            centre = centre * (1.0f / static_cast<float>(spots.size()));
            // Left to right, then top to bottom, as they were.
            std::stable_sort(spots.begin(), spots.end(),
                             [](const AnchorSpot* a, const AnchorSpot* b) {
                                 return a->position.x < b->position.x;
                             });
            const int count = static_cast<int>(spots.size());
            const int columns = std::min(count, count > 6 ? 4 : 3);
            const int rows = (count + columns - 1) / columns;
            for (int i = 0; i < count; ++i) {
                const int column = i % columns;
                const int row = i / columns;
                const int inRow = std::min(columns, count - row * columns);
                spots[static_cast<std::size_t>(i)]->position = {
                    centre.x + kHolderPlaceStep * (static_cast<float>(column) -
                                                   0.5f * static_cast<float>(inRow - 1)),
                    centre.y - kHolderPlaceStep *
                                   (static_cast<float>(row) - 0.5f * static_cast<float>(rows - 1))};
            }
        }
    }

    AnchorSpot* FindSpot(const std::string& name) {
        for (AnchorSpot& spot : layout_.anchors) {
            if (spot.name == name) {
                return &spot;
            }
        }
        return nullptr;
    }

    // StartHalf, widened where the layout turns the picture of a thing starting at `anchor`.
    float TurnedHalf(const std::string& anchor) const {
        float widening = 1.0f;
        for (const auto& [key, row] : *ItemsData::Room(layout_.room)) {
            const std::vector<std::string> starts = row.StartAnchors();
            if (std::find(starts.begin(), starts.end(), anchor) != starts.end()) {
                const float turn = layout_.PreRotation(ItemNameOfKey(key)) * 3.14159265f / 180.0f;
                widening =
                    std::max(widening, std::fabs(std::cos(turn)) + std::fabs(std::sin(turn)));
            }
        }
        return StartHalf(layout_.room, anchor) * widening;
    }

    // PlaceHalf, turned as the thing ends up (its end angle and the layout's turn of its look).
    engine::Vec2 PlaceHalfOf(const std::string& key, const ItemData& row) const {
        const std::string look = FinishedLookName(ItemNameOfKey(key));
        return PlaceHalf(layout_.room, key, row, row.EndRotation() + layout_.PreRotation(look));
    }

    // Half the side of the box the picture of a thing starting at `anchor` is drawn in, turned as
    // it starts.
    float PictureHalf(const std::string& anchor) const {
        float half = 0.0f;
        for (const auto& [key, row] : *ItemsData::Room(layout_.room)) {
            const std::vector<std::string> starts = row.StartAnchors();
            if (std::find(starts.begin(), starts.end(), anchor) == starts.end()) {
                continue;
            }
            const std::string name = ItemNameOfKey(key);
            const float units = kItemUnitsAt40 / 40.0f * RoomItemScale(layout_.room) *
                                ItemSizeFactor(name) * std::max(row.SCALE.x, row.SCALE.y);
            const float turn = (layout_.PreRotation(name) + static_cast<float>(row.START_ROT)) *
                               3.14159265f / 180.0f;
            const float widening = std::fabs(std::cos(turn)) + std::fabs(std::sin(turn));
            half = std::max(half, 0.5f * units * std::max(ItemAspect(name), 1.0f) * widening);
        }
        return half;
    }

    // Half the width and height of the holder starting at `anchor` (its picture is wide).
    engine::Vec2 HolderHalf(const std::string& anchor) const {
        const RoomTable* table = ItemsData::Room(layout_.room);
        engine::Vec2 half{0.0f, 0.0f};
        for (const auto& [key, row] : *table) {
            const std::vector<std::string> starts = row.StartAnchors();
            if (std::find(starts.begin(), starts.end(), anchor) == starts.end()) {
                continue;
            }
            const std::string name = ItemNameOfKey(key);
            const float units = kItemUnitsAt40 / 40.0f * RoomItemScale(layout_.room) *
                                ItemSizeFactor(name) * std::max(row.SCALE.x, row.SCALE.y);
            engine::Vec2 size{0.45f * units * ItemAspect(name), 0.45f * units};
            const float turn =
                std::fabs(layout_.PreRotation(name)) + std::fabs(float(row.START_ROT));
            if (std::fabs(std::fmod(turn, 180.0f) - 90.0f) < 20.0f) {
                std::swap(size.x, size.y);
            }
            half = {std::max(half.x, size.x), std::max(half.y, size.y)};
        }
        return half;
    }

    bool Free(engine::Vec2 spot, float reach) const {
        if (spot.x > 100.0f) {
            return false;
        }
        for (const Rect& rect : keepOut_) {
            if (rect.Contains(spot, reach)) {
                return false;
            }
        }
        for (const AnchorSpot& placed : layout_.anchors) {
            if (placed.name[0] == 'A' && engine::Vec2::Distance(placed.position, spot) <
                                             reach + StartReach(layout_.room, placed.name)) {
                return false;
            }
        }
        const bool nearBin = std::fabs(spot.x - kBinPosition.x) < 0.8f + reach &&
                             std::fabs(spot.y - kBinPosition.y) < 0.8f + reach;
        const bool inRoom = spot.x - reach >= kRoomLeft && spot.x + reach <= kRoomRight &&
                            spot.y - reach >= kRoomBottom && spot.y + reach <= kStartTop;
        return !nearBin && inRoom;
    }

    RoomLayout layout_;
    std::vector<Rect> keepOut_;
};

// Room 1: a child's bedroom with a bed, a nightstand, a chest of drawers and a shelf.
RoomLayout Room1() {
    Builder b(1);
    b.Wall(0xD6ECFF, 0xC2E0FA, 0).Floor(0xC98B4F, false);
    b.Put(K::kWindow, -1.2f, 2.0f, 3.0f, 2.6f)
        .Put(K::kRug, 0.3f, -4.0f, 4.6f, 1.3f, 0xFF9EC7, 0xFFF07A)
        .Put(K::kBox, -7.95f, -2.1f, 0.5f, 3.0f, 0x8F5B2E)
        .Put(K::kBox, -5.8f, -3.0f, 4.4f, 1.4f, 0xC98B4F)
        .Put(K::kBox, -5.7f, -2.15f, 4.1f, 0.5f, 0xFFF6E0, 0xB8C4CE)
        .Put(K::kBox, -2.7f, -2.5f, 2.0f, 1.8f, 0xE3AE72)
        .Put(K::kBox, 2.6f, -2.3f, 3.4f, 2.8f, 0xC98B4F)
        .Put(K::kBox, 2.6f, -1.35f, 3.0f, 0.7f, 0xE3AE72)
        .Put(K::kCircle, 2.6f, -1.25f, 0.3f, 0.3f, 0x5A3A1E)
        .Put(K::kShelf, 4.5f, 1.3f, 3.4f, 0.35f, 0xE3AE72)
        .Put(K::kCircle, 6.0f, -2.85f, 1.2f, 0.35f, 0x8F5B2E);
    b.At("A1", -7.9f, 3.3f).At("A3", 6.0f, 3.3f).At("A2", 2.3f, 3.6f);
    b.At("A4", -5.6f, 0.5f).At("A5", 5.4f, -0.1f).At("A6", 0.7f, 0.0f);
    b.At("A7", -1.1f, -4.3f).At("A9", 4.4f, -4.35f).At("A8", 0.9f, -3.6f);
    b.At("A14", -6.8f, 1.8f).At("A15", -4.5f, 2.6f).At("A16", 1.5f, 2.7f);
    b.At("A11", 2.6f, -2.9f).At("A25", 4.1f, -0.45f).At("A23", -5.0f, -2.3f);
    b.At("E2", -7.1f, -1.75f).At("E5", 2.6f, -1.25f).At("E7", -5.0f, -2.45f).At("E9", 4.1f, -0.45f);
    b.At("E8", -3.2f, -1.15f).At("E14", -2.2f, -1.15f);
    b.At("E1", 1.35f, -2.75f)
        .At("E3", 1.95f, -2.75f)
        .At("E4", 2.6f, -2.75f)
        .At("E10", 3.25f, -2.75f)
        .At("E11", 3.85f, -2.75f);
    b.At("E12", 3.6f, 1.95f).At("E15", 5.4f, 1.95f).At("E6", 6.0f, -2.2f);
    b.Keep(0.9f, -3.7f, 4.3f, -2.1f).Keep(-7.5f, -2.6f, -4.3f, -1.9f);
    b.Turn("Drawer", -90.0f)
        .Turn("Rocket", -90.0f)
        .Turn("LampShade_B", 90.0f)
        .Turn("LampShade_A", 35.0f);
    b.Scatter({"A10", "A12", "A13", "A17", "A18", "A19", "A20", "A21", "A24", "A26",
               "A27", "A28", "A29", "A30", "A31", "A32", "A33", "A34", "A35", "A36"});
    return b.Build();
}

// Room 2: a bathroom with a bathtub, a sink under a mirror, a wall cabinet and a washing machine.
RoomLayout Room2() {
    Builder b(2);
    b.Wall(0xF4F7FA, 0xBFE3F5, 2).Floor(0xBFE3F5, true);
    b.Put(K::kBox, -6.0f, -2.6f, 4.4f, 1.9f, 0xFFFFFF, 0x7FB3D9)
        .Put(K::kBox, -6.0f, -1.75f, 4.0f, 0.35f, 0x7FDBFF, 0x7FB3D9)
        .Put(K::kMirror, -0.6f, 1.8f, 2.0f, 1.9f, 0xCDEEFF, 0xC9D1DB)
        .Put(K::kBox, -0.6f, -0.6f, 2.6f, 0.9f, 0xFFFFFF, 0x7FB3D9)
        .Put(K::kBox, -0.6f, -1.9f, 0.8f, 1.8f, 0xF4F7FA, 0x7FB3D9)
        .Put(K::kShelf, -0.6f, -0.05f, 3.0f, 0.25f, 0xFFFFFF)
        .Put(K::kBox, 4.8f, 1.5f, 2.9f, 2.5f, 0x5A6B80, 0x3D2C4F)
        .Put(K::kShelf, 4.8f, 1.45f, 2.7f, 0.2f, 0xC9D1DB)
        .Put(K::kBox, 3.4f, -2.5f, 2.5f, 2.7f, 0xF4F7FA, 0x7F8A99)
        .Put(K::kCircle, 3.4f, -2.3f, 1.6f, 1.6f, 0x3A3F4A)
        .Put(K::kShelf, -4.5f, 1.0f, 3.8f, 0.3f, 0xE3AE72)
        .Put(K::kCircle, 0.5f, 1.0f, 0.25f, 0.25f, 0xC9D1DB);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f).At("A3", -3.2f, 3.6f).At("A4", 1.8f, 3.6f);
    b.At("A5", -7.4f, -0.2f).At("A6", 6.1f, -0.6f).At("A7", 1.7f, -0.9f);
    b.At("A8", -3.0f, -4.25f).At("A9", 0.9f, -3.9f);
    b.At("A10", 2.6f, 1.5f).At("A34", 1.6f, -2.3f);
    b.At("E12", 4.0f, 2.15f)
        .At("E13", 4.8f, 2.15f)
        .At("E15", 5.6f, 2.15f)
        .At("E16", 4.2f, 0.85f)
        .At("E17", 5.3f, 0.85f);
    b.At("E1", 3.0f, -1.95f)
        .At("E2", 3.8f, -1.95f)
        .At("E3", 3.4f, -2.3f)
        .At("E4", 3.0f, -2.65f)
        .At("E5", 3.8f, -2.65f)
        .At("E11", 3.4f, -2.3f);
    b.At("E6", -5.9f, 1.55f).At("E7", -5.0f, 1.55f).At("E8", -4.1f, 1.55f).At("E10", -3.2f, 1.55f);
    b.At("E9", -4.6f, -1.45f).At("E14", 0.5f, 0.4f);
    b.At("E18", -1.5f, 0.4f).At("E19", -0.6f, 0.4f).At("E20", 0.3f, 0.4f);
    b.Keep(2.0f, 0.2f, 6.2f, 2.8f).Keep(1.0f, -3.7f, 4.7f, -1.2f);
    b.Turn("HairGel", -90.0f).Turn("HairBrushFlat", -90.0f).Turn("DoorWashingMachine_B", -90.0f);
    b.Scatter({"A11", "A12", "A13", "A14", "A15", "A16", "A17", "A18", "A19",
               "A20", "A21", "A22", "A23", "A24", "A25", "A26", "A27", "A28",
               "A29", "A30", "A31", "A32", "A35", "A36", "A37"});
    return b.Build();
}

// Room 3: a kitchen with a counter, a wall cupboard, a bread box, a fridge and a utensil rail.
RoomLayout Room3() {
    Builder b(3);
    b.Wall(0xFFF3C4, 0xFFE58A, 2).Floor(0xF4F7FA, true);
    b.Put(K::kBox, -1.0f, -2.6f, 10.4f, 2.1f, 0x7FE0C1, 0x3F9C7E)
        .Put(K::kBox, -1.0f, -1.5f, 10.6f, 0.3f, 0xE3AE72)
        .Put(K::kBox, -5.0f, 1.6f, 2.2f, 3.0f, 0x4E6A5E, 0x2E4A3E)
        .Put(K::kShelf, -5.0f, 1.5f, 2.0f, 0.2f, 0xE3AE72)
        .Put(K::kWindow, 0.2f, 1.9f, 2.8f, 2.4f)
        .Put(K::kShelf, 0.2f, 0.55f, 3.2f, 0.25f, 0xFFFFFF)
        .Put(K::kBox, 5.5f, -0.9f, 1.9f, 4.2f, 0xF4F7FA, 0x7F8A99)
        .Put(K::kBox, 3.1f, 1.45f, 3.0f, 0.15f, 0xC9D1DB, 0x7F8A99)
        .Put(K::kBox, 1.8f, -1.05f, 1.8f, 0.9f, 0xFF7F6E, 0xB54568)
        .Put(K::kBox, -4.6f, -2.6f, 1.8f, 1.5f, 0x3D2C4F, 0x3D2C4F);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f);
    b.At("A3", -3.3f, -4.3f).At("A4", 2.1f, -4.35f);
    b.At("A5", -7.4f, -0.2f).At("A6", 2.0f, 2.9f).At("A32", -2.6f, 2.6f);
    b.At("A19", -7.1f, 1.6f).At("A20", 1.8f, -0.2f).At("A18", -1.6f, 0.4f);
    b.At("E1", -5.5f, 2.15f).At("E8", -4.5f, 2.15f).At("E9", -5.0f, 0.9f).At("E6", -5.0f, 1.6f);
    b.At("E5", 1.8f, -1.0f).At("E7", 1.8f, -0.95f);
    b.At("E2", -0.45f, 0.95f).At("E3", 0.85f, 0.95f);
    b.At("E4", -2.0f, -0.95f)
        .At("E10", -1.1f, -0.95f)
        .At("E12", -3.4f, -1.05f)
        .At("E11", 5.5f, 0.3f);
    b.At("E13", 2.3f, 1.0f).At("E14", 3.1f, 1.0f).At("E15", 3.9f, 1.0f);
    b.At("E16", -7.8f, -0.9f).At("E17", -4.6f, -2.2f);
    b.Keep(-6.3f, 0.0f, -3.7f, 3.2f).Keep(0.8f, -1.6f, 2.8f, 0.3f);
    b.Turn("Door_A", -90.0f);
    b.Scatter({"A7",  "A8",  "A9",  "A10", "A11", "A12", "A13", "A14", "A15", "A16", "A17",
               "A21", "A22", "A23", "A24", "A25", "A26", "A27", "A28", "A29", "A30", "A31"});
    return b.Build();
}

// Room 4: a living room with a sofa, a coffee table, a bookshelf and a curtained window.
RoomLayout Room4() {
    Builder b(4);
    b.Wall(0xFFE1C6, 0xFFD0A8, 0).Floor(0xE3AE72, false);
    b.Put(K::kWindow, -6.2f, 1.6f, 2.8f, 2.6f)
        .Put(K::kShelf, -6.2f, 0.15f, 3.2f, 0.25f, 0xFFFFFF)
        .Put(K::kRug, -1.0f, -3.7f, 6.0f, 1.5f, 0xC3A6FF, 0xFFF07A)
        .Put(K::kBox, -2.0f, -2.5f, 5.8f, 1.6f, 0xFF7F6E, 0xB54568)
        .Put(K::kBox, -2.0f, -1.55f, 5.6f, 0.9f, 0xFF9E8E, 0xB54568)
        .Put(K::kBox, 1.8f, -3.05f, 2.8f, 0.5f, 0xC98B4F)
        .Put(K::kBox, 4.4f, -0.4f, 2.6f, 4.4f, 0xC98B4F)
        .Put(K::kShelf, 4.4f, 0.4f, 2.4f, 0.25f, 0xE3AE72)
        .Put(K::kShelf, 4.4f, -1.3f, 2.4f, 0.25f, 0xE3AE72)
        .Put(K::kShelf, 0.6f, 1.0f, 3.2f, 0.3f, 0xE3AE72)
        .Emoji("🧺", -6.8f, -4.0f, 1.3f);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f);
    b.At("A5", -1.5f, 2.6f).At("A6", 6.1f, 2.0f).At("A3", -2.5f, -4.35f).At("A4", 0.7f, -4.4f);
    b.At("A7", -3.8f, 1.9f).At("A8", 2.5f, 2.7f).At("A9", -8.0f, -2.2f).At("A10", -2.8f, 0.5f);
    b.At("A11", 0.3f, 3.4f).At("A12", 4.4f, -0.8f).At("A13", 0.6f, 1.55f).At("A17", -6.2f, 1.6f);
    b.At("E1", -3.6f, -1.9f).At("E8", -1.8f, -1.7f).At("E13", 0.0f, -1.9f);
    b.At("E2", 3.8f, 0.95f).At("E3", 4.9f, 0.95f).At("E7", 4.4f, -2.2f).At("E6", 4.4f, 2.35f);
    b.At("E5", 1.8f, -2.75f).At("E14", 0.9f, -2.65f).At("E15", 2.7f, -2.65f);
    b.At("E4", -6.2f, 1.6f).At("E9", -6.9f, 0.6f).At("E10", -5.5f, 0.6f);
    b.At("E11", -0.4f, 1.55f).At("E12", 1.6f, 1.55f).At("E16", -6.8f, -3.85f);
    b.Keep(3.1f, -2.6f, 5.7f, 1.8f).Keep(0.4f, -3.4f, 3.2f, -2.7f);
    b.Scatter({"A30", "A31", "A32", "A33", "A34", "A35", "A14", "A15", "A16",
               "A18", "A19", "A20", "A21", "A22", "A23", "A24", "A25", "A26",
               "A27", "A28", "A29", "A36", "A37", "A38", "A39", "A40"});
    return b.Build();
}

// Room 5: a study with a desk, a bookshelf, a window with a dusty curtain and a clock.
RoomLayout Room5() {
    Builder b(5);
    b.Wall(0xDDF5D0, 0xC8EBB5, 0).Floor(0xC98B4F, false);
    b.Put(K::kWindow, 1.0f, 2.0f, 3.0f, 2.4f)
        .Put(K::kShelf, 1.0f, 0.7f, 3.4f, 0.25f, 0xFFFFFF)
        .Put(K::kBox, -6.2f, 0.2f, 3.4f, 5.0f, 0x8F5B2E, 0x5A3A1E)
        .Put(K::kShelf, -6.2f, 0.0f, 3.1f, 0.25f, 0xE3AE72)
        .Put(K::kShelf, -6.2f, 1.65f, 3.1f, 0.25f, 0xE3AE72)
        .Put(K::kShelf, -6.2f, -1.65f, 3.1f, 0.25f, 0xE3AE72)
        .Put(K::kBox, 0.0f, -1.55f, 7.0f, 0.35f, 0xC98B4F)
        .Put(K::kBox, -3.2f, -2.9f, 0.35f, 2.4f, 0x8F5B2E)
        .Put(K::kBox, 3.2f, -2.9f, 0.35f, 2.4f, 0x8F5B2E)
        .Put(K::kRug, 0.0f, -4.1f, 5.0f, 1.2f, 0x7FE0C1, 0xFFF6E0);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f).At("A3", -3.6f, 3.6f).At("A4", 4.4f, 3.6f);
    b.At("A13", -3.8f, 0.4f)
        .At("A14", 4.4f, 0.0f)
        .At("A15", 5.8f, -0.6f)
        .At("A16", -3.2f, 2.0f)
        .At("A17", 3.4f, 1.2f);
    b.At("A44", -2.2f, -4.35f)
        .At("A45", 2.4f, -4.4f)
        .At("A46", 0.2f, -3.4f)
        .At("A47", -4.6f, -4.4f)
        .At("A48", 4.2f, -3.1f);
    b.At("A10", 2.7f, -0.85f)
        .At("A12", -6.0f, 2.2f)
        .At("A25", -2.4f, 1.2f)
        .At("A26", 3.9f, 2.7f)
        .At("A38", -1.2f, 3.4f)
        .At("A43", 5.5f, 1.5f)
        .At("A40", 1.0f, 2.0f);
    b.At("E1", -2.9f, -0.95f)
        .At("E2", -2.2f, -0.95f)
        .At("E3", -1.5f, -0.95f)
        .At("E5", -0.5f, -0.95f)
        .At("E7", 0.4f, -0.95f)
        .At("E12", 1.4f, -0.95f)
        .At("E4", 2.7f, -0.85f);
    b.At("E9", -7.2f, 0.6f)
        .At("E13", -6.5f, 0.6f)
        .At("E14", -5.8f, 0.6f)
        .At("E15", -5.0f, 0.6f)
        .At("E6", -6.0f, 2.2f);
    b.At("E8", 0.2f, 1.05f).At("E11", 1.8f, 1.05f).At("E10", 5.6f, -2.0f);
    b.Keep(-7.9f, -1.7f, -4.5f, 2.7f).Keep(-0.6f, 0.7f, 2.6f, 3.3f);
    b.Turn("Scissors_B", -91.0f).Turn("Pencil_B", -85.0f);
    b.Scatter({"A23", "A29", "A30", "A31", "A35", "A36", "A37", "A5",  "A6",
               "A7",  "A8",  "A9",  "A11", "A18", "A19", "A20", "A21", "A22",
               "A24", "A27", "A28", "A33", "A34", "A39", "A41", "A42"});
    return b.Build();
}

// Room 6: a playroom with a toy chest, a little tea table and shelves of toys.
RoomLayout Room6() {
    Builder b(6);
    b.Wall(0xFFF3C4, 0xFFE08A, 1).Floor(0xE3AE72, false);
    b.Put(K::kRug, -1.5f, -3.8f, 6.5f, 1.5f, 0x4AA8FF, 0xFFF07A)
        .Put(K::kBox, 2.6f, -2.8f, 3.4f, 1.8f, 0xFF6B6B, 0xB54568)
        .Put(K::kBox, 2.6f, -2.5f, 3.0f, 0.9f, 0x8F2E3E, 0x8F2E3E)
        .Put(K::kBox, -2.0f, -3.0f, 3.0f, 0.35f, 0xFFFFFF, 0xC3A6FF)
        .Put(K::kShelf, -5.2f, 0.6f, 3.8f, 0.3f, 0xE3AE72)
        .Put(K::kShelf, 4.0f, 0.2f, 3.8f, 0.3f, 0xE3AE72)
        .Put(K::kWindow, -0.8f, 2.1f, 2.6f, 2.2f)
        .Emoji("🧺", -7.2f, -4.0f, 1.3f);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f).At("A3", 2.0f, 3.6f).At("A4", -3.4f, 3.6f);
    b.At("A5", -7.4f, -0.4f).At("A6", 1.2f, 0.0f).At("A7", 6.1f, 1.8f);
    b.At("A8", -0.5f, -4.3f).At("A9", 4.4f, -4.35f);
    b.At("A16", -6.4f, 2.3f)
        .At("A17", -3.0f, 0.9f)
        .At("A18", -4.3f, 2.6f)
        .At("A19", 2.3f, 2.4f)
        .At("A20", 4.6f, 2.1f)
        .At("A46", 2.6f, -1.4f);
    b.At("E1", -2.0f, -2.4f).At("E11", -3.0f, -2.6f).At("E12", -1.0f, -2.6f);
    b.At("E2", -6.4f, 1.2f).At("E3", -5.3f, 1.2f).At("E4", -4.2f, 1.2f);
    b.At("E21", 2.6f, 0.75f).At("E5", 3.5f, 0.75f).At("E6", 4.4f, 0.75f).At("E20", 5.3f, 0.75f);
    b.At("E7", -7.2f, -3.75f).At("E8", 5.6f, -1.9f).At("E9", -7.5f, -1.4f);
    b.At("E10", 1.7f, -2.6f)
        .At("E13", 2.3f, -2.6f)
        .At("E14", 2.9f, -2.6f)
        .At("E15", 3.5f, -2.6f)
        .At("E16", 2.0f, -2.9f)
        .At("E17", 2.9f, -2.9f)
        .At("E18", 3.4f, -2.9f)
        .At("E19", 2.6f, -1.95f);
    b.Keep(0.8f, -3.7f, 4.4f, -0.9f).Keep(-3.6f, -3.2f, -0.4f, -2.2f);
    b.Turn("TeaPot", -90.0f)
        .Turn("Puppy", -90.0f)
        .Turn("FlowerPot1", 90.0f)
        .Turn("FlowerPot2", 90.0f);
    b.Scatter({"A10", "A11", "A12", "A13", "A14", "A15", "A21", "A22", "A23", "A24", "A25",
               "A26", "A27", "A28", "A29", "A30", "A31", "A32", "A33", "A34", "A35", "A36",
               "A37", "A38", "A39", "A40", "A41", "A42", "A43", "A44", "A45", "A47", "A48"});
    return b.Build();
}

// Room 7: a hall with an open wardrobe, a shoe rack, a console table and a stool.
RoomLayout Room7() {
    Builder b(7);
    b.Wall(0xFFE1C6, 0xFFCBA0, 0).Floor(0xC98B4F, false);
    b.Put(K::kBox, 2.8f, 0.0f, 4.4f, 5.0f, 0x8F5B2E, 0x5A3A1E)
        .Put(K::kBox, 2.8f, 0.3f, 4.0f, 4.0f, 0x5A3A1E, 0x3D2C4F)
        .Put(K::kBox, 2.8f, 1.6f, 3.8f, 0.12f, 0xC9D1DB, 0x7F8A99)
        .Put(K::kShelf, 2.8f, 2.0f, 3.8f, 0.2f, 0xE3AE72)
        .Put(K::kBox, -4.5f, -3.0f, 4.8f, 1.3f, 0xE3AE72)
        .Put(K::kShelf, -4.5f, -2.95f, 4.6f, 0.2f, 0xC98B4F)
        .Put(K::kBox, -6.4f, 0.0f, 2.4f, 0.3f, 0xC98B4F)
        .Put(K::kBox, -6.4f, -0.8f, 0.2f, 1.4f, 0x8F5B2E)
        .Put(K::kMirror, -3.2f, 1.5f, 1.6f, 2.2f, 0xCDEEFF, 0xFFC93C)
        .Put(K::kRug, -1.0f, -4.2f, 3.6f, 1.0f, 0x7FE0C1, 0xFF9EC7);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f).At("A3", -1.2f, 3.6f);
    b.At("A4", -7.6f, 0.1f).At("A5", -1.2f, 0.2f).At("A6", 5.9f, -0.4f);
    b.At("A7", -2.0f, -4.35f).At("A8", 1.0f, -3.6f).At("A9", 4.4f, -4.4f);
    b.At("A10", 2.8f, -1.8f).At("A11", -5.0f, 2.4f).At("A12", -7.2f, 1.4f).At("A13", -1.4f, 1.6f);
    b.At("A28", -0.8f, -3.1f).At("A29", -6.4f, 0.75f);
    b.At("E1", -6.3f, -2.45f)
        .At("E2", -5.1f, -2.45f)
        .At("E3", -3.9f, -2.45f)
        .At("E4", -2.7f, -2.45f)
        .At("E9", -4.5f, -3.55f);
    b.At("E5", -0.8f, -3.1f).At("E6", -6.4f, 0.75f).At("E7", 0.85f, -0.3f);
    b.At("E8", 1.3f, 0.95f)
        .At("E10", 2.2f, 0.95f)
        .At("E12", 3.1f, 0.95f)
        .At("E13", 4.0f, 0.95f)
        .At("E11", 2.8f, 2.45f);
    b.At("E14", 1.6f, -1.7f)
        .At("E15", 2.2f, -1.7f)
        .At("E16", 2.8f, -1.7f)
        .At("E17", 3.4f, -1.7f)
        .At("E18", 4.0f, -1.7f);
    b.Keep(0.6f, -2.6f, 5.0f, 2.6f).Keep(-7.0f, -3.7f, -2.0f, -2.3f);
    // The stool lies on its side until tapped.
    b.Turn("Stool_B", 90.0f).Turn("Stool_A", 90.0f).Turn("Shirt_B", -90.0f);
    b.Scatter({"A14", "A15", "A16", "A17", "A18", "A19", "A20", "A21", "A22",
               "A23", "A24", "A25", "A26", "A27", "A30", "A31", "A32", "A33",
               "A34", "A35", "A36", "A37", "A38", "A39", "A40", "A41", "A42"});
    return b.Build();
}

// Room 8: a dressing room with a vanity table and mirror, a tall cabinet and a shelf.
RoomLayout Room8() {
    Builder b(8);
    b.Wall(0xFFE0EC, 0xFFC7DC, 3).Floor(0xE3AE72, false);
    b.Put(K::kMirror, -1.0f, 1.3f, 2.4f, 2.6f, 0xCDEEFF, 0xFFC93C)
        .Put(K::kBox, -1.0f, -2.3f, 4.6f, 1.6f, 0xFFFFFF, 0xFF9EC7)
        .Put(K::kBox, -1.0f, -1.5f, 4.8f, 0.25f, 0xFF9EC7, 0xB54568)
        .Put(K::kBox, 3.8f, 0.0f, 2.8f, 4.6f, 0xC3A6FF, 0x7A5FB0)
        .Put(K::kBox, 3.8f, 0.1f, 2.4f, 4.0f, 0x5A4A7A, 0x3D2C4F)
        .Put(K::kShelf, 3.8f, 1.0f, 2.4f, 0.15f, 0xE3AE72)
        .Put(K::kShelf, 3.8f, -0.2f, 2.4f, 0.15f, 0xE3AE72)
        .Put(K::kShelf, -6.0f, 0.2f, 3.0f, 0.3f, 0xE3AE72)
        .Put(K::kRug, -5.5f, -3.9f, 4.0f, 1.2f, 0xFF9EC7, 0xFFFFFF);
    b.At("A1", -7.9f, 3.3f).At("A2", 6.0f, 3.3f).At("A3", 1.6f, 3.6f);
    b.At("A4", -7.4f, 2.2f).At("A5", -3.4f, 0.2f).At("A6", 6.1f, -0.8f);
    b.At("A7", -2.6f, -4.35f).At("A8", 0.9f, -4.0f).At("A9", 4.3f, -4.35f);
    b.At("A10", -1.0f, -2.55f)
        .At("A11", 1.75f, 0.2f)
        .At("A12", -2.8f, -1.1f)
        .At("A13", -6.0f, 2.2f);
    b.At("A21", -3.8f, 3.3f).At("A22", -7.9f, -2.0f).At("A23", -4.0f, 1.6f).At("A24", 0.9f, 2.9f);
    b.At("E1", 3.8f, 0.1f).At("E2", -3.6f, -1.1f).At("E3", -6.0f, 2.2f);
    b.At("E4", -6.8f, 0.75f).At("E5", -6.0f, 0.75f).At("E14", -5.2f, 0.75f).At("E6", -5.5f, -3.7f);
    b.At("E11", -2.9f, -1.1f)
        .At("E7", -2.2f, -1.1f)
        .At("E9", -1.5f, -1.1f)
        .At("E10", -0.8f, -1.1f)
        .At("E12", -0.1f, -1.1f)
        .At("E8", -1.0f, 2.7f);
    b.At("E13", 3.0f, 1.5f)
        .At("E15", 3.8f, 1.5f)
        .At("E16", 4.6f, 1.5f)
        .At("E17", 3.0f, 0.3f)
        .At("E18", 3.8f, 0.3f)
        .At("E19", 4.6f, 0.3f)
        .At("E20", 3.0f, -0.9f)
        .At("E21", 3.8f, -0.9f)
        .At("E22", 4.6f, -0.9f);
    b.At("E23", -1.8f, -2.45f).At("E24", -1.0f, -2.45f).At("E25", -0.2f, -2.45f);
    b.Keep(-3.4f, -3.2f, 1.4f, -0.9f).Keep(0.8f, -2.4f, 5.3f, 2.4f);
    // The perfume lies tipped over and the poster hangs askew until tapped.
    b.Turn("HairBrushFlat", -90.0f).Turn("Perfume_A", 90.0f).Turn("Poster_A", -20.0f);
    b.Scatter({"A14", "A15", "A16", "A17", "A18", "A19", "A20", "A25", "A26", "A27", "A28",
               "A29", "A30", "A31", "A32", "A33", "A34", "A35", "A36", "A37", "A38", "A39"});
    return b.Build();
}

}  // namespace

const AnchorSpot* RoomLayout::Find(const std::string& name) const {
    for (const AnchorSpot& spot : anchors) {
        if (spot.name == name) {
            return &spot;
        }
    }
    return nullptr;
}

float RoomLayout::PreRotation(const std::string& templateName) const {
    for (const auto& [name, degrees] : preRotations) {
        if (name == templateName) {
            return degrees;
        }
    }
    return 0.0f;
}

const RoomLayout& LayoutOf(int room) {
    static const std::vector<RoomLayout> layouts = {Room1(), Room2(), Room3(), Room4(),
                                                    Room5(), Room6(), Room7(), Room8()};
    return layouts[static_cast<std::size_t>(room >= 1 && room <= 8 ? room - 1 : 0)];
}
