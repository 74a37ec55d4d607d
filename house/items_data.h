// ItemsData: the eight room tables of the house game and the table of the room being played.
//
// Static, process-wide state: each room table is filled on first demand (Init) and reused on every
// later visit. A table keeps its rows in the fixed order they were added, which is the order the
// room builds its items in (hints rely on it).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "house/item_data.h"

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
    static RoomTable Room1, Room2, Room3, Room4, Room5, Room6, Room7, Room8;

    // Fills the table of `room` (1..8) if it is empty and makes it the active one; any other room
    // number changes nothing.
    static void Init(int room);
    // The table of the room being played: an empty table until the first valid Init.
    static const RoomTable& ActiveRoom();
    // The table of `room` (1..8), filled on demand; null for any other number.
    static const RoomTable* Room(int room);

  private:
    static RoomTable* TableOf(int room);
    static RoomTable* activeRoom_;
};
