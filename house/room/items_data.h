// ItemsData: the eight room tables of the house game and the table of the room being played.
//
// The tables are constant data, filled once on first demand and shared by every engine; the
// active table is kept per engine. A table keeps its rows in the fixed order they were added, which
// is the order the room builds its items in (hints rely on it).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "house/room/item_data.h"

namespace engine {
class Engine;
}

// One room's rows in table order, looked up by item key.
class RoomTable {
  public:
    using Row = std::pair<std::string, ItemData>;

    // Appends a row; a key that is already present is replaced in place (keeping its position).
    void Add(std::string key, ItemData data);
    // The row of `key`, or null.
    const ItemData* Find(std::string_view key) const;
    bool empty() const { return rows_.empty(); }
    int size() const { return static_cast<int>(rows_.size()); }
    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.end(); }

  private:
    std::vector<Row> rows_;
};

class ItemsData {
  public:
    // Makes the table of `room` (1..8) the active one of `engine`; any other room number changes
    // nothing.
    static void Init(engine::Engine& engine, int room);
    // The table of the room being played in `engine`: an empty table until the first valid Init.
    static const RoomTable& ActiveRoom(engine::Engine& engine);
    // The table of `room` (1..8); null for any other number.
    static const RoomTable* Room(int room);
};
