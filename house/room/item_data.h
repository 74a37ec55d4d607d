// ItemData: one task row of a house room table, with the action and tool enumerations it uses.
//
// A plain record: the constructor sets the defaults every row starts from, and a room table sets
// only the fields that row lists. Values of the enumerations are stored and compared as integers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ItemActionType {
    rotate = 0,
    move = 1,
    moveAndChangeSprite = 2,
    dispose = 3,
    clean = 4,
    changeSprite = 5,
    eraseSprite = 6,
    hide = 7,
    none = 8,
};

enum class ToolType {
    mop = 0,
    cloth = 1,
    glass = 2,
    duster = 3,
    sponge = 4,
    broom = 5,
    brush = 6,
    none = 7,
};

// The END_ROT value that means "end at the start angle".
inline constexpr float kEndRotSameAsStart = -999.0f;

struct ItemData {
    struct Scale2 {
        float x = 45.0f;
        float y = 45.0f;
    };

    ItemActionType ACTION = ItemActionType::rotate;
    Scale2 SCALE;
    float END_SCALE_FACTOR = 1.0f;
    std::string END_POS_ANCHOR;
    std::string START_POS_ANCHORS;
    int START_ROT = 0;
    float END_ROT = kEndRotSameAsStart;
    ToolType TOOL = ToolType::none;
    std::string ITEM_HOLDER;
    bool DESTROY_WITH_I_H = false;
    std::string ITEMS_LIST;
    std::string END_POS_ANCHOR2;
    std::string PREFAB2;

    // The angle the item ends at: END_ROT, or START_ROT when END_ROT is the "same as start" mark.
    float EndRotation() const;
    // START_POS_ANCHORS split at ';' (empty entries dropped).
    std::vector<std::string> StartAnchors() const;
};

// Splits `text` at `separator`, dropping empty parts ("a;;b;" gives {"a", "b"}).
std::vector<std::string> SplitList(std::string_view text, char separator = ';');
// The object name of an item key: the part before the first '*' ("Cobweb*2" gives "Cobweb").
std::string ItemNameOfKey(std::string_view key);
// The finished-look name: the first "_A" replaced by "_B"; names without "_A" stay as they are.
std::string FinishedLookName(std::string_view name);
