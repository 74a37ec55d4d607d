// Recipe table: a game's sound table as named recipe makers, looked up by name and registered in
// an engine's clip library, each synthesised when its clip is first asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace engine {

using RecipeTable = std::vector<std::pair<std::string, std::function<SoundRecipe()>>>;

// The table's names, in its order.
std::vector<std::string> RecipeNames(const RecipeTable& table);

// The named recipe, with `defaultPeak` where the recipe sets no peak; nothing for an unknown name.
std::optional<SoundRecipe> FindRecipe(const RecipeTable& table, std::string_view name,
                                      float defaultPeak);

// Registers every recipe of the table as the clip `prefix` + name.
void RegisterRecipes(ClipLibrary& library, const std::string& prefix, const RecipeTable& table,
                     float defaultPeak);

}  // namespace engine
