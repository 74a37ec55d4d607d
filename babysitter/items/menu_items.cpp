/*
 * Builds the item table from runs of consecutive item numbers and answers lookups by menu. The
 * constructor fills the engine's shared map through Fill and AddRun, and both readers go back to
 * that same map through mitd, so a changed entry shows in the next lookup. Images are not stored:
 * they are found by matching sprite names within a folder on each request.
 */
#include "babysitter/items/menu_items.h"

#include <cstdio>
#include <set>

#include "babysitter/baby/scenes/baby_art.h"
#include "kit/per_engine_state.h"

namespace BabySitter {

namespace {

struct Catalogue {
    std::map<std::string, MenuItemData> items;
};

// Pads but does not cut: 7 gives "07" and 123 gives "123". The padding makes the map's text order
// the number order, as "M02_09" sorts before "M02_10".
std::string TwoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

bool Even(int number) {
    return number % 2 == 0;
}

// Adds items first to last, both included, replacing an entry that has the same key. Without an
// atlas the name stays empty, which marks an item that has no sprite to look up.
void AddRun(std::map<std::string, MenuItemData>& items, int menu, int first, int last,
            const std::string& atlas, const std::string& namePrefix, engine::Vec2 size,
            bool (*locked)(int), const std::string& buttonPrefix = "") {
    for (int item = first; item <= last; ++item) {
        MenuItemData data;
        data.Atlas = atlas;
        data.Name = atlas.empty() ? "" : namePrefix + std::to_string(item);
        data.ButtonImgName = buttonPrefix.empty() ? "" : buttonPrefix + std::to_string(item);
        data.ImgeSize = size;
        data.Locked = locked(item);
        items[MenuItems::Key(menu, item)] = data;
    }
}

void Fill(std::map<std::string, MenuItemData>& items) {
    constexpr engine::Vec2 kDiaper{220.0f, 140.0f};
    constexpr engine::Vec2 kOnesie{372.0f, 500.0f};
    constexpr engine::Vec2 kSocks{375.0f, 140.0f};
    constexpr engine::Vec2 kBib{200.0f, 200.0f};
    constexpr engine::Vec2 kSceneButton{20.0f, 20.0f};
    AddRun(items, 1, 1, 12, "diaper", "diaper_", kDiaper, Even);
    AddRun(items, 2, 1, 9, "Onesie", "", kOnesie, Even);
    AddRun(items, 2, 10, 10, "diaper", "", kOnesie, [](int) { return true; });
    // The icons of the whole menu come from one texture, though the sprites lie in two folders:
    // item 2 gets atlas "diaper", name "socks_2" and button "diaper-2/icon_socks_2", and is
    // locked.
    AddRun(items, 3, 1, 3, "diaper", "socks_", kSocks, Even, "diaper-2/icon_socks_");
    AddRun(items, 3, 4, 10, "diaper-2", "socks_", kSocks, Even, "diaper-2/icon_socks_");
    AddRun(items, 4, 1, 3, "diaper-2", "bib_", kBib, Even);
    AddRun(items, 4, 4, 9, "diaper", "bib_", kBib, Even);
    AddRun(items, 5, 1, 8, "", "", kSceneButton, Even);
    // In each group of four the last two are locked: 3, 4, 7, 8, 11, 12, 15 and 16.
    AddRun(items, 6, 1, 16, "", "", kSceneButton, [](int item) { return (item - 1) % 4 >= 2; });
    AddRun(items, 7, 1, 5, "", "", kSceneButton, [](int item) { return item == 2 || item == 4; });
}

}  // namespace

MenuItems::MenuItems(engine::Engine& engine) : engine_(engine) {
    auto& items = mitd(engine);
    if (items.empty()) {
        Fill(items);
    }
}

std::map<std::string, MenuItemData>& MenuItems::mitd(engine::Engine& engine) {
    return PerEngineState<Catalogue>(engine).items;
}

std::string MenuItems::Key(int menu, int item) {
    return "M" + TwoDigits(menu) + "_" + TwoDigits(item);
}

std::map<std::string, MenuItemData> MenuItems::ReturmMenu(int menu) const {
    const std::string prefix = "M" + TwoDigits(menu) + "_";
    std::map<std::string, MenuItemData> found;
    for (const auto& [key, data] : mitd(engine_)) {
        if (key.starts_with(prefix)) {
            found.emplace(key, data);
        }
    }
    return found;
}

std::vector<engine::SpritePtr> MenuItems::ReturnMenuImages(int menu, int count) const {
    // A negative count gives an empty list, and the loops below then do not run.
    std::vector<engine::SpritePtr> images(static_cast<std::size_t>(std::max(count, 0)));
    const auto& items = mitd(engine_);
    std::set<std::string> atlases;
    for (int item = 1; item <= count; ++item) {
        if (auto it = items.find(Key(menu, item)); it != items.end()) {
            atlases.insert(it->second.Atlas);
        }
    }
    // Going by atlas fetches each folder once, however many items share it: for menu 3 with count
    // 10, "diaper" serves items 1 to 3 and "diaper-2" items 4 to 10.
    for (const std::string& atlas : atlases) {
        if (atlas.empty()) {
            continue;
        }
        const std::vector<engine::SpritePtr> folder =
            BabySprites(engine_).Folder("MenuItems/" + atlas);
        for (int item = 1; item <= count; ++item) {
            auto it = items.find(Key(menu, item));
            if (it == items.end() || it->second.Atlas != atlas) {
                continue;
            }
            for (const engine::SpritePtr& sprite : folder) {
                if (sprite && sprite->name == it->second.Name) {
                    images[static_cast<std::size_t>(item - 1)] = sprite;
                }
            }
        }
    }
    return images;
}

}  // namespace BabySitter
