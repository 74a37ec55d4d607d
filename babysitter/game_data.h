// BabySitter::GameData: the baby game's run-long state: which three minigames the selection scene
// offers, the five waiting their turn, which baby plays which slot, the feeding variant and the
// unlocked menu items.
//
// Every field is class-wide in the design; here it lives once per engine, behind accessors named
// like the fields. Nothing but the unlock list is stored: "Data1" holds the unlocked item keys
// without their leading "M0", each followed by ";".
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "platform/core/engine.h"

namespace BabySitter {

inline constexpr int kMinigameCount = 8;
inline constexpr int kSlotCount = 3;

class GameData {
  public:
    static int& selectedMinigameIndex(engine::Engine& engine);
    static int& selectedMinigame(engine::Engine& engine);
    static bool& bCompletedMinigame(engine::Engine& engine);
    // Empty until the first line-up.
    static std::optional<std::array<int, kSlotCount>>& activeMinigames(engine::Engine& engine);
    static std::deque<int>& minigamesQueye(engine::Engine& engine);
    static int& mgFeedingBabyVariant(engine::Engine& engine);
    static std::array<int, 4>& babiesMG(engine::Engine& engine);
    static std::string& UnlockedItems(engine::Engine& engine);

    // Reads the unlocks, builds the line-up once per run and draws the feeding variant.
    static void Init(engine::Engine& engine);
    // The line-up: eight minigames shuffled, three on offer, five queued; babies shuffled. Does
    // nothing once a line-up exists.
    static void SetMinigamesQueye(engine::Engine& engine);
    // Remembers the tapped slot and returns the minigame it holds.
    static int SelectMinigame(engine::Engine& engine, int slot);
    static int GetSelectedBaby(engine::Engine& engine);
    // Swaps the selected slot's baby with the spare one.
    static void ChangeBaby(engine::Engine& engine);
    // After a finished minigame: its slot takes the queue's front, the old one joins the back.
    // False (nothing changes) when the last minigame was not finished or no slot was tapped.
    static bool TestFinishedAndChangeMinigamesQueye(engine::Engine& engine);
    // The scene of `minigame`; for feeding (4) it alternates "5A" and "5B" and flips the variant.
    static std::string SceneOfMinigame(engine::Engine& engine, int minigame);

    static void GetUnlocekedItems(engine::Engine& engine);
    static void SaveUnlocekedItemsToPP(engine::Engine& engine, const std::string& itemName);
};

}  // namespace BabySitter
