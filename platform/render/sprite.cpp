/*
 * Keeps sprites by path and builds each from its recipe the first time it is asked for. Get is the
 * one place that runs recipes; Obtain and Folder go through it. An entry holds a recipe, a built
 * sprite or both, and that decides what ReleaseUnused may drop: only a sprite with a recipe can be
 * made again.
 */
#include "platform/render/sprite.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // Splits at the last slash, so "Rooms/Bath/Tub" gives "Rooms/Bath" and "Tub".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {"", path};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}
}  // namespace

void SpriteLibrary::Register(const std::string& path, SpriteRecipe recipe) {
    // Replacing the whole entry also drops a sprite built by the old recipe, so the next Get
    // builds anew; holders of the old sprite keep it.
    entries_[path] = Entry{std::move(recipe), nullptr};
}

void SpriteLibrary::Add(const std::string& path, SpritePtr sprite) {
    entries_[path] = Entry{{}, std::move(sprite)};
}

SpritePtr SpriteLibrary::Get(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        // The lookup inserts false for a new path, so each missing path is logged once however
        // often it is asked for.
        if (!missingReported_[path]) {
            missingReported_[path] = true;
            Log::Write("Sprite not found: " + path);
        }
        return nullptr;
    }
    // References into a std::map survive insertions, so this one stays good if the recipe
    // registers other paths.
    Entry& entry = it->second;
    entry.lastAsked = ++asks_;
    if (!entry.sprite && entry.recipe) {
        auto sprite = std::make_shared<Sprite>();
        auto [folder, name] = SplitPath(path);
        // Set before the recipe runs, so it can read or change them.
        sprite->folder = folder;
        sprite->name = name;
        entry.recipe(*sprite);
        entry.sprite = std::move(sprite);
    }
    return entry.sprite;
}

SpritePtr SpriteLibrary::Obtain(const std::string& path, SpriteRecipe recipe) {
    // An existing entry wins and the given recipe is ignored, so whatever changes the picture must
    // be part of the path.
    if (entries_.count(path) == 0) {
        Register(path, std::move(recipe));
    }
    return Get(path);
}

bool SpriteLibrary::Has(const std::string& path) const {
    return entries_.count(path) > 0;
}

std::vector<SpritePtr> SpriteLibrary::Folder(const std::string& folder) {
    // Paths are gathered first because Get may run recipes, which could add entries during the
    // walk.
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_) {
        if (SplitPath(path).first == folder) {
            paths.push_back(path);
        }
    }
    std::vector<SpritePtr> sprites;
    for (const auto& path : paths) {
        if (auto sprite = Get(path)) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

std::vector<std::string> SpriteLibrary::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_) {
        paths.push_back(path);
    }
    return paths;
}

std::size_t SpriteLibrary::BuiltCount() const {
    std::size_t count = 0;
    for (const auto& [path, entry] : entries_) {
        count += entry.sprite ? 1 : 0;
    }
    return count;
}

namespace {
std::size_t BytesOf(const Sprite& sprite) {
    // Four bytes per pixel of the whole picture, even if the sprite uses only a part; sprites
    // sharing a picture each count it in full.
    return sprite.picture ? static_cast<std::size_t>(sprite.picture->Width()) *
                                static_cast<std::size_t>(sprite.picture->Height()) * 4
                          : 0;
}
}  // namespace

std::size_t SpriteLibrary::BuiltBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, entry] : entries_) {
        bytes += entry.sprite ? BytesOf(*entry.sprite) : 0;
    }
    return bytes;
}

void SpriteLibrary::ReleaseUnused(std::size_t keepBytes) {
    std::vector<Entry*> unused;
    for (auto& [path, entry] : entries_) {
        // A use count of 1 means the library holds the only reference.
        if (entry.sprite && entry.recipe && entry.sprite.use_count() == 1) {
            unused.push_back(&entry);
        }
    }
    // Small pictures first: they cost little to keep and as much to paint again as large ones,
    // which are the memory worth giving back. Among equals, the most recently asked for.
    std::sort(unused.begin(), unused.end(), [](const Entry* a, const Entry* b) {
        const std::size_t aBytes = BytesOf(*a->sprite), bBytes = BytesOf(*b->sprite);
        return aBytes != bBytes ? aBytes < bBytes : a->lastAsked > b->lastAsked;
    });
    std::size_t kept = 0;
    for (Entry* entry : unused) {
        const std::size_t bytes = BytesOf(*entry->sprite);
        // With a budget of 100, sizes 40, 50 and 60 keep the first two (90) and drop the third.
        if (kept + bytes <= keepBytes) {
            kept += bytes;
            continue;
        }
        entry->sprite.reset();
    }
}

SpriteLibrary& SpriteLibrary::Of(Engine& engine) {
    return engine.Library<SpriteLibrary>();
}

SpritePtr MakeSprite(PicturePtr picture, const std::string& name, float pixelsPerUnit) {
    // Makes no library entry; the folder stays empty.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->picture = std::move(picture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
