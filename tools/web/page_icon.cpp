// page-icon: draws the page's home-screen icons (the hub's orange house button) with the art
// kit, as icon-192.png and icon-512.png in the folder given.
//   node page-icon.js FOLDER
#include <iostream>
#include <string>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/png_file.h"

namespace {

constexpr const char* kHouse = "\xF0\x9F\x8F\xA0";  // 🏠

engine::Picture Icon(int size) {
    engine::ButtonStyle style;
    style.width = size;
    style.height = size;
    style.radius = size * 0.2f;
    style.face = engine::palette::kButtonOrange;
    style.depth = size * 0.04f;
    style.shadow = false;
    style.outlineWidth = size * 0.02f;
    engine::Picture icon = engine::ButtonPicture(style);
    const engine::Picture house = engine::EmojiPicture(kHouse, size);
    engine::DrawFitted(icon, house, size * 0.5f, size * 0.47f, static_cast<int>(size * 0.66f));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: page-icon FOLDER\n";
        return 2;
    }
    for (const int size : {192, 512}) {
        const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!engine::SavePng(Icon(size), file)) {
            return 1;
        }
    }
    return 0;
}
