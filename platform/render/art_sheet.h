// Art sheet: one picture showing every registered sprite with its name, for reviewing the art.
//
// Building the sheet builds every sprite in the library (they stay built, as with any use).
#pragma once

#include "platform/render/picture.h"
#include "platform/render/sprite.h"

namespace engine {

struct ArtSheetStyle {
    int cell = 160;  // square room for each sprite, above its name
    int columns = 8;
    int labelSize = 15;  // font size of the names
};

// A grid of every sprite in `library` (sorted by path), each fitted into a cell on a light checker
// with its path underneath. An empty library gives a one-cell sheet with no sprites.
Picture ArtSheet(SpriteLibrary& library, const ArtSheetStyle& style = {});

}  // namespace engine
