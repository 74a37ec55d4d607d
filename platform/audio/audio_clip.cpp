/*
 * Maps names to sounds that are rendered on demand: Register stores a recipe, and the first Get
 * runs it and caches the shared clip that later calls return.
 */
#include "platform/audio/audio_clip.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void ClipLibrary::Register(const std::string& name, ClipRecipe recipe) {
    entries_[name] = Entry{std::move(recipe), nullptr};
}

// An added clip has no recipe, so adding null leaves Has true while Get returns null without a log
// line.
void ClipLibrary::Add(const std::string& name, AudioClipPtr clip) {
    entries_[name] = Entry{{}, std::move(clip)};
}

AudioClipPtr ClipLibrary::Get(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        if (!missingReported_[name]) {
            missingReported_[name] = true;
            Log::Write("Audio clip not found: " + name);
        }
        return nullptr;
    }
    Entry& entry = it->second;
    // Inserting into the map leaves references to its entries valid, so a recipe may register
    // other clips while it runs.
    if (!entry.clip && entry.recipe) {
        auto clip = std::make_shared<AudioClip>(entry.recipe());
        clip->name = name;
        entry.clip = std::move(clip);
    }
    return entry.clip;
}

bool ClipLibrary::Has(const std::string& name) const {
    return entries_.count(name) > 0;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

ClipLibrary& ClipLibrary::Of(Engine& engine) {
    return engine.Library<ClipLibrary>();
}

}  // namespace engine
