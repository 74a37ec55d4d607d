// BabySitter::MenuItems: the item catalogue behind the top menus (diapers, onesies, socks, bibs
// and the lock flags of the scene-built menus 5 to 7).
//
// Keys are "M" + two-digit menu + "_" + two-digit item ("M03_07"). The catalogue `mitd` is kept
// once per engine and filled by the first MenuItems constructed; a filled catalogue is never
// touched again, so unlocks made later survive a new MenuItems.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace BabySitter {

struct MenuItemData {
    std::string ButtonImgName;  // "" or "<texture>/<sprite>" of a separate button icon
    std::string Atlas;          // sprite folder under "MenuItems/"
    std::string Name;           // sprite name of the item
    bool Locked = false;
    engine::Vec2 ImgeSize{20.0f, 20.0f};  // size of the dragged item
};

class MenuItems {
  public:
    // Fills the engine's catalogue when it is empty.
    explicit MenuItems(engine::Engine& engine);

    static std::map<std::string, MenuItemData>& mitd(engine::Engine& engine);
    // "M" + two-digit menu + "_" + two-digit item.
    static std::string Key(int menu, int item);

    // The catalogue entries of `menu`, by key.
    std::map<std::string, MenuItemData> ReturmMenu(int menu) const;
    // `count` sprites: position i - 1 holds the sprite of the folder "MenuItems/<Atlas>" named like
    // item i of `menu`; an item whose sprite is missing leaves a null entry.
    std::vector<engine::SpritePtr> ReturnMenuImages(int menu, int count) const;

  private:
    engine::Engine& engine_;
};

}  // namespace BabySitter
