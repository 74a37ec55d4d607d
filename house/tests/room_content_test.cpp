// Every room's table against its built scene: anchors, hint anchors and templates exist, and the
// items' start places keep clear of each other.
#include <cmath>

#include "house/items_data.h"
#include "house/scenes/item_looks.h"
#include "house/tests/room_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

class RoomContent : public RoomFixture, public ::testing::WithParamInterface<int> {};

// Half the drawn size of the item `name` of `row`, shrunk a little: pictures keep a transparent
// rim, so touching rims do not count as an overlap.
float ReachOf(engine::Engine& engine, int room, const std::string& name, const ItemData& row) {
    // Measures a real instance, because the collider size is known only from the template; a
    // template without a box collider gives a reach of 0.
    engine::GameObject* probe =
        engine.Instantiate("Items/Room" + std::to_string(room) + "/" + name);
    auto* collider = probe ? probe->GetComponent<engine::BoxCollider2D>() : nullptr;
    // The larger scaled side counts, as if the item were round: a 2 by 1 collider at scale 1
    // reaches 0.4 * 2 = 0.8, where the exact half would be 1.0.
    const float reach =
        collider ? 0.4f * std::max(collider->size.x * row.SCALE.x, collider->size.y * row.SCALE.y)
                 : 0.0f;
    engine.Destroy(probe);
    return reach;
}

// Goes through the room's table once, checking names against the scene and collecting the start
// places, and compares those places only afterwards, when the whole room is known.
TEST_P(RoomContent, TableMatchesTheBuiltScene) {
    const int room = GetParam();
    Open(room);
    engine::Engine& e = world.engine();
    const std::string roomPath = "ImageBG/Room" + std::to_string(room) + "/";
    const std::string hintPath = "HelpImageBG/Room" + std::to_string(room) + "/";
    const std::string itemsPath = "Items/Room" + std::to_string(room) + "/";
    // One possible start place of an item; the anchor and key are kept for the failure messages.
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
            // A row may leave an anchor column empty, and an empty name would look up the room
            // object itself.
            if (anchor.empty()) {
                continue;
            }
            // Inactive anchors count as present; only a missing object fails. The hint picture
            // needs the same anchor names as the room.
            EXPECT_NE(e.FindIncludingInactive(roomPath + anchor), nullptr)
                << key << " " << roomPath << anchor;
            EXPECT_NE(e.FindIncludingInactive(hintPath + anchor), nullptr)
                << key << " " << hintPath << anchor;
        }
        // An item needs both its first look and its finished one, each as a template and as a
        // picture.
        for (const std::string& look : {name, FinishedLookName(name)}) {
            EXPECT_TRUE(e.templates().Has(itemsPath + look)) << itemsPath << look;
            EXPECT_TRUE(HasItemLook(look)) << "no picture for " << look;
        }
        for (const std::string& alternative : SplitList(row.PREFAB2)) {
            EXPECT_TRUE(e.templates().Has(itemsPath + alternative)) << itemsPath << alternative;
        }
        const float reach = ReachOf(e, room, name, row);
        // An item with several possible anchors adds one entry for each, so its own alternatives
        // must keep clear of each other too.
        for (const std::string& anchor : row.StartAnchors()) {
            // A missing anchor has already failed above, so here it is just left out.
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
        // An item may stick out 0.3 units past a wall: with a reach of 0.8 its centre must be at
        // least 0.5 inside the left edge.
        EXPECT_TRUE(a.at.x - a.reach >= kRoomLeft - 0.3f && a.at.x + a.reach <= kRoomRight + 0.3f &&
                    a.at.y - a.reach >= kRoomBottom - 0.3f && a.at.y + a.reach <= kRoomTop + 0.3f)
            << a.key << " at " << a.anchor << " leaves the room";
        for (std::size_t j = i + 1; j < starts.size(); ++j) {
            const Start& b = starts[j];
            // Treats both items as circles: reaches of 0.8 and 0.5 need centres at least 1.3
            // apart.
            EXPECT_GE(engine::Vec2::Distance(a.at, b.at), a.reach + b.reach)
                << "room " << room << ": " << a.key << " at " << a.anchor << " overlaps " << b.key
                << " at " << b.anchor;
        }
    }
}

// The end of Range is excluded, so this runs rooms 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomContent, ::testing::Range(1, 9));

}  // namespace
