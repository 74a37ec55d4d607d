// The hub's sounds: the interface sounds that the template's sound manager and every game's
// buttons, pop-ups and clocks play (click, tap, pop, error, success, level_complete, win,
// countdown_tick, last_seconds_tick, hint, unlock, coin, sparkle, popup_show, popup_hide,
// tool_click, pickup, drop), each its own recipe, and the tunes of the menu and gameplay music.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

namespace engine {
class Engine;
}

// Every sound name of the table, in a stable order.
const std::vector<std::string>& HubSoundNames();
// The recipe called `name`; nullopt if the table has none.
std::optional<engine::SoundRecipe> HubSoundRecipe(std::string_view name);
// Registers "sfx/<name>" for every sound and "music/<tune>" for every tune (music box voice) in the
// engine's ClipLibrary. Nothing is synthesised until a clip is asked for.
void RegisterHubSounds(engine::Engine& engine);
