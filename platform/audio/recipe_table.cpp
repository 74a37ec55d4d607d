/*
 * Lists, finds and registers the entries of a recipe table. Lookup and registration both pass the
 * made recipe through one helper that fills in an unset peak, so the same default gives the same
 * loudness either way.
 */
#include "platform/audio/recipe_table.h"

namespace engine {

namespace {

SoundRecipe WithPeak(SoundRecipe recipe, float defaultPeak) {
    if (recipe.peak <= 0.0f) {
        recipe.peak = defaultPeak;
    }
    return recipe;
}

}  // namespace

std::vector<std::string> RecipeNames(const RecipeTable& table) {
    std::vector<std::string> names;
    names.reserve(table.size());
    for (const auto& [name, make] : table) {
        names.push_back(name);
    }
    return names;
}

std::optional<SoundRecipe> FindRecipe(const RecipeTable& table, std::string_view name,
                                      float defaultPeak) {
    // A linear search in table order; the first entry wins if a name appears twice.
    for (const auto& [entry, make] : table) {
        if (entry != name) {
            continue;
        }
        return WithPeak(make(), defaultPeak);
    }
    return std::nullopt;
}

void RegisterRecipes(ClipLibrary& library, const std::string& prefix, const RecipeTable& table,
                     float defaultPeak) {
    for (const auto& [name, make] : table) {
        const std::string clipName = prefix + name;
        // The maker is captured by copy, so the table need not outlive the registration.
        library.Register(clipName, [make = make, clipName, defaultPeak] {
            return Synthesize(WithPeak(make(), defaultPeak), clipName);
        });
    }
}

}  // namespace engine
