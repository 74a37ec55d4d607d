// Every room's table against its built scene: anchors, hint anchors and templates exist, and the
// items' start places keep clear of each other.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>

#include "house/room/destination_ghost.h"
#include "house/room/items_data.h"
#include "house/room/scenes/item_looks.h"
#include "house/room/tests/room_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"

namespace {

class RoomContent : public RoomFixture, public ::testing::WithParamInterface<int> {};

// Half the drawn size of the item `name` of `row`, shrunk a little: pictures keep a transparent
// rim, so touching rims do not count as an overlap.
float ReachOf(engine::Engine& engine, int room, const std::string& name, const ItemData& row) {
    engine::GameObject* probe =
        engine.Instantiate("Items/Room" + std::to_string(room) + "/" + name);
    auto* collider = probe ? probe->GetComponent<engine::BoxCollider2D>() : nullptr;
    const float reach =
        collider ? 0.4f * std::max(collider->size.x * row.SCALE.x, collider->size.y * row.SCALE.y)
                 : 0.0f;
    engine.Destroy(probe);
    return reach;
}

// True when the row `key` of `room` is a holder other rows put things into.
bool HoldsOthers(int room, const std::string& key) {
    const std::string name = ItemNameOfKey(key);
    for (const auto& [other, row] : *ItemsData::Room(room)) {
        if (row.ITEM_HOLDER == name || row.ITEM_HOLDER.ends_with("/" + name)) {
            return true;
        }
    }
    return false;
}

TEST_P(RoomContent, TableMatchesTheBuiltScene) {
    const int room = GetParam();
    Open(room);
    engine::Engine& e = world.engine();
    const std::string roomPath = "ImageBG/Room" + std::to_string(room) + "/";
    const std::string hintPath = "HelpImageBG/Room" + std::to_string(room) + "/";
    const std::string itemsPath = "Items/Room" + std::to_string(room) + "/";
    struct Start {
        std::string anchor;
        std::string key;
        engine::Vec2 at;
        float reach;
    };
    std::vector<Start> starts;
    for (const auto& [key, row] : *ItemsData::Room(room)) {
        const std::string name = ItemNameOfKey(key);
        std::vector<std::string> anchors = row.StartAnchors();
        anchors.push_back(row.END_POS_ANCHOR);
        for (const std::string& alternative : SplitList(row.END_POS_ANCHOR2)) {
            anchors.push_back(alternative);
        }
        for (const std::string& anchor : anchors) {
            if (anchor.empty()) {
                continue;
            }
            EXPECT_NE(e.FindIncludingInactive(roomPath + anchor), nullptr)
                << key << " " << roomPath << anchor;
            EXPECT_NE(e.FindIncludingInactive(hintPath + anchor), nullptr)
                << key << " " << hintPath << anchor;
        }
        for (const std::string& look : {name, FinishedLookName(name)}) {
            EXPECT_TRUE(e.templates().Has(itemsPath + look)) << itemsPath << look;
            EXPECT_TRUE(HasItemLook(look)) << "no picture for " << look;
        }
        for (const std::string& alternative : SplitList(row.PREFAB2)) {
            EXPECT_TRUE(e.templates().Has(itemsPath + alternative)) << itemsPath << alternative;
        }
        const float reach = ReachOf(e, room, name, row);
        for (const std::string& anchor : row.StartAnchors()) {
            if (engine::GameObject* spot = e.FindIncludingInactive(roomPath + anchor)) {
                starts.push_back({anchor, key, spot->transform().position(), reach});
            }
        }
    }
    for (const char* shared :
         {"Prefabs/Tools/Duster", "Prefabs/Tools/Brush", "Prefabs/Tools/Sponge"}) {
        EXPECT_TRUE(e.templates().Has(shared)) << shared;
    }
    for (const char* object :
         {"GLOW", "ActiveTool", "TopLeftBorder", "Tool01Mask", "Tool02Mask", "Tool03Mask",
          "ForegroundBlockAll", "TaskCounter", "TimeLeft", "BtnHint", "HintHand"}) {
        EXPECT_NE(e.FindIncludingInactive(object), nullptr) << object;
    }
    EXPECT_NE(e.FindIncludingInactive("Trash" + std::to_string(room)), nullptr);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Start& a = starts[i];
        EXPECT_TRUE(a.at.x - a.reach >= kRoomLeft - 0.3f && a.at.x + a.reach <= kRoomRight + 0.3f &&
                    a.at.y - a.reach >= kRoomBottom - 0.3f && a.at.y + a.reach <= kRoomTop + 0.3f)
            << a.key << " at " << a.anchor << " leaves the room";
        for (std::size_t j = i + 1; j < starts.size(); ++j) {
            const Start& b = starts[j];
            // One thing's other start places are never taken with it; things may rest on a
            // holder (the drawer, the toy chest).
            if (a.key == b.key || HoldsOthers(room, a.key) || HoldsOthers(room, b.key)) {
                continue;
            }
            EXPECT_GE(engine::Vec2::Distance(a.at, b.at), a.reach + b.reach)
                << "room " << room << ": " << a.key << " at " << a.anchor << " overlaps " << b.key
                << " at " << b.anchor;
        }
    }
}

std::string Describe(const engine::Bounds2D& box) {
    return std::to_string(box.min.x) + "," + std::to_string(box.min.y) + " .. " +
           std::to_string(box.max.x) + "," + std::to_string(box.max.y);
}

// Where several things go into one holder, their places lie at least this far apart, so that
// each ghost is seen and reached on its own.
constexpr float kHolderPlacesApart = 1.0f;

TEST_P(RoomContent, EveryTouchableThingIsFingerSizedApartAndClearOfTheTopBar) {
    const int room = GetParam();
    Open(room);
    struct Hit {
        std::string name;
        engine::Bounds2D box;
    };
    // The top bar's pieces as drawn on the canvas, in world units.
    std::vector<Hit> bar;
    for (const char* piece : {"BtnPause", "BtnMenu", "TimerBar", "TaskCounter", "BtnHint"}) {
        engine::GameObject* object = world.Find(std::string("Canvas/") + piece);
        ASSERT_NE(object, nullptr) << piece;
        const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        bar.push_back({piece, {corners[0], corners[2]}});
    }
    std::vector<Hit> hits;
    for (auto& item : Room().items) {
        ASSERT_TRUE(item);
        auto* collider = item->gameObject().GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr) << item->gameObject().name();
        const engine::Bounds2D box = collider->bounds();
        const std::string name = item->gameObject().name();
        // Turned pictures have wider boxes; across is the smaller side.
        EXPECT_GE(std::min(box.size().x, box.size().y) * 108.0f, 130.0f)
            << "room " << room << ": " << name << " is too small to touch";
        EXPECT_LE(box.max.y, kRoomTop + 0.05f) << "room " << room << ": " << name;
        for (const Hit& piece : bar) {
            EXPECT_FALSE(box.min.x < piece.box.max.x && piece.box.min.x < box.max.x &&
                         box.min.y < piece.box.max.y && piece.box.min.y < box.max.y)
                << "room " << room << ": " << name << " starts under " << piece.name;
        }
        EXPECT_GE(box.min.x, kRoomLeft - 0.05f) << "room " << room << ": " << name;
        EXPECT_LE(box.max.x, kRoomRight + 0.05f) << "room " << room << ": " << name;
        EXPECT_GE(box.min.y, kRoomBottom - 0.05f) << "room " << room << ": " << name;
        hits.push_back({name, box});
    }
    // Things may rest on furniture (a holder) but never on one another.
    auto overlapArea = [](const engine::Bounds2D& a, const engine::Bounds2D& b) {
        const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
        const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
        return w > 0.0f && h > 0.0f ? w * h : 0.0f;
    };
    const RoomTable& table = *ItemsData::Room(room);
    auto isHolder = [&](const std::string& name) {
        for (const auto& [key, row] : table) {
            if (row.ITEM_HOLDER == name || row.ITEM_HOLDER.ends_with("/" + name)) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < hits.size(); ++i) {
        for (std::size_t j = i + 1; j < hits.size(); ++j) {
            if (isHolder(hits[i].name) || isHolder(hits[j].name)) {
                continue;
            }
            EXPECT_LT(overlapArea(hits[i].box, hits[j].box), 0.02f)
                << "room " << room << ": " << hits[i].name << " overlaps " << hits[j].name << " ("
                << Describe(hits[i].box) << " / " << Describe(hits[j].box) << ")";
        }
    }
    // Places inside one holder.
    std::map<std::string, std::vector<std::pair<std::string, engine::Vec2>>> byHolder;
    for (const auto& [key, row] : table) {
        engine::GameObject* end = row.ITEM_HOLDER.empty() ? nullptr : Anchor(row.END_POS_ANCHOR);
        if (end != nullptr) {
            byHolder[row.ITEM_HOLDER].emplace_back(key, end->transform().position());
        }
    }
    for (const auto& [holder, places] : byHolder) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_GE(engine::Vec2::Distance(places[i].second, places[j].second),
                          kHolderPlacesApart)
                    << "room " << room << ", " << holder << ": " << places[i].first << " and "
                    << places[j].first << " go too close together";
            }
        }
    }
}

// The world box of what `renderer` draws.
engine::Bounds2D DrawnBox(const engine::SpriteRenderer& renderer) {
    engine::Vec2 corners[4];
    renderer.WorldCorners(corners);
    engine::Bounds2D box{corners[0], corners[0]};
    for (const engine::Vec2& corner : corners) {
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
    }
    return box;
}

engine::Bounds2D Moved(engine::Bounds2D box, engine::Vec2 by) {
    return {box.min + by, box.max + by};
}

// Pictures keep a transparent rim: boxes that meet only there do not hide each other.
bool Covers(const engine::Bounds2D& a, const engine::Bounds2D& b) {
    constexpr float kRim = 0.12f;
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kRim &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kRim;
}

// Two places of carried things closer than this, centre to centre, are hard to tell apart.
constexpr float kPlacesApart = 100.0f / 108.0f;

// No task hides behind the place of another: every start place of a thing (its picture, wherever
// it may start) stays clear of every other thing's destination, the ghosts
// of the destinations stay clear of one another, and no two destinations stand close. A holder
// (the drawer, the wardrobe) holds the places put into it; a door's closed place is its holder's.
TEST_P(RoomContent, NoTaskIsHiddenBehindAnotherThingsPlace) {
    const int room = GetParam();
    Open(room);
    engine::Engine& e = world.engine();
    const std::string roomPath = "ImageBG/Room" + std::to_string(room) + "/";
    struct Task {
        std::string key;
        std::string name;
        std::vector<engine::Bounds2D> starts;  // the picture, at each start place
        bool carried = false;
        engine::Bounds2D ghost;
        engine::Vec2 place;
        bool holder = false;
        std::string holdsIn;
        std::optional<engine::Bounds2D> closed;  // a door or lid, shut over its holder
    };
    std::vector<Task> tasks;
    const RoomTable& table = *ItemsData::Room(room);
    for (auto& ref : Room().items) {
        Item* item = ref.Get();
        ASSERT_NE(item, nullptr);
        engine::GameObject& object = item->gameObject();
        Task task;
        task.name = object.name();
        task.holder = HoldsOthers(room, task.name);
        for (const auto& [key, row] : table) {
            if (ItemNameOfKey(key) != task.name) {
                continue;
            }
            task.key = key;
            task.holdsIn = row.ITEM_HOLDER;
            const engine::Vec2 here = object.transform().position();
            auto* renderer = object.GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr) << task.name;
            const engine::Bounds2D box = DrawnBox(*renderer);
            for (const std::string& anchor : row.StartAnchors()) {
                if (engine::GameObject* spot = e.FindIncludingInactive(roomPath + anchor)) {
                    task.starts.push_back(Moved(box, spot->transform().position() - here));
                }
            }
            break;
        }
        if (const engine::GameObject* end = item->EndPosition.Get(); end != nullptr) {
            DestinationGhost::ShowFor(*item);
            world.StepFrames(1);
            std::optional<engine::Bounds2D> look;
            for (auto* ghost : e.FindIncludingInactive("HelpImageBG")
                                   ->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                if (ghost->gameObject().name() == "HLP_" + FinishedLookName(task.name) &&
                    ghost->gameObject().transform().parent() != nullptr &&
                    ghost->gameObject().transform().parent()->gameObject().name() == end->name()) {
                    look = DrawnBox(*ghost);
                }
            }
            // A thing that changes where it stands (a door that shuts, a curtain drawn) shows
            // its new look at its place; a thing carried shows its ghost there.
            if (item->itemActionType == ItemActionType::changeSprite) {
                task.closed = look;
            } else if (look) {
                task.carried = true;
                task.ghost = *look;
            }
            task.place = end->transform().position();
            DestinationGhost::HideFor(*item);
        }
        tasks.push_back(std::move(task));
    }
    // The study, the playroom, the hall and the dressing room hold more things than
    // fingertip-sized spots clear of every destination: there the layout gives the last few
    // things the spot that hides least of them. Those few may be partly behind a place; nowhere
    // else is anything, and nothing is behind a door or lid once shut.
    const std::map<int, int> crowded = {{5, 3}, {6, 5}, {7, 1}, {8, 6}};
    int covered = 0;
    auto holds = [](const Task& holder, const Task& thing) {
        return holder.holder &&
               (thing.holdsIn == holder.name || thing.holdsIn.ends_with("/" + holder.name));
    };
    for (const Task& door : tasks) {
        if (!door.closed) {
            continue;
        }
        for (const Task& b : tasks) {
            if (&door == &b || holds(door, b) || holds(b, door)) {
                continue;
            }
            for (const engine::Bounds2D& start : b.starts) {
                EXPECT_FALSE(Covers(*door.closed, start))
                    << "room " << room << ": " << door.key << ", shut (" << Describe(*door.closed)
                    << "), covers " << b.key << " (" << Describe(start) << ")";
            }
        }
    }
    for (const Task& a : tasks) {
        if (!a.carried) {
            continue;
        }
        for (const Task& b : tasks) {
            if (&a == &b || a.key == b.key || holds(b, a) || holds(a, b)) {
                continue;
            }
            for (const engine::Bounds2D& start : b.starts) {
                if (Covers(a.ghost, start)) {
                    ++covered;
                    std::cout << "room " << room << ": the place of " << a.key << " ("
                              << Describe(a.ghost) << ") covers " << b.key << " ("
                              << Describe(start) << ")\n";
                }
            }
            if (b.carried && &b > &a) {
                EXPECT_FALSE(Covers(a.ghost, b.ghost))
                    << "room " << room << ": the ghosts of " << a.key << " and " << b.key
                    << " overlap (" << Describe(a.ghost) << " / " << Describe(b.ghost) << ")";
                EXPECT_GE(engine::Vec2::Distance(a.place, b.place), kPlacesApart)
                    << "room " << room << ": the places of " << a.key << " and " << b.key
                    << " stand too close";
            }
        }
    }
    const auto allowance = crowded.find(room);
    EXPECT_LE(covered, allowance == crowded.end() ? 0 : allowance->second)
        << "room " << room << ": things partly behind another thing's place";
}

// The background announces its size and that it is opaque before it is painted (the renderer
// drops what it covers on that word): the painted pixels must say the same.
TEST_P(RoomContent, TheBackgroundPaintsTheSizeAndOpacityItAnnounced) {
    const engine::SpritePtr background = engine::SpriteLibrary::Of(world.engine())
                                             .Get("BGCompressed/Room" + std::to_string(GetParam()));
    ASSERT_TRUE(background && background->picture);
    const engine::Picture& announced = *background->picture;
    EXPECT_FALSE(announced.HoldsPixels());
    EXPECT_TRUE(announced.Opaque());
    engine::Picture painted(announced.Width(), announced.Height());
    std::copy_n(announced.Data(), static_cast<std::size_t>(announced.Width()) * announced.Height(),
                painted.Data());
    EXPECT_TRUE(painted.Opaque());
    EXPECT_FALSE(world.log.Contains("A repainted picture came out"));
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomContent, ::testing::Range(1, 9));

}  // namespace
