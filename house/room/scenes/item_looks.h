// Item looks: the picture of every house item template ("Items/Room<n>/<Name>") and how big it is.
//
// A look is an emoji (tinted, flipped or turned where a variant is needed) or a procedural
// picture (dirt, stains, cobwebs, drawers, doors, pillows, ...). Looks are found by template
// name; the same name looks the same in every room.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/picture.h"

// World size of an item at table scale 40, before its own size factor.
inline constexpr float kItemUnitsAt40 = 1.1f;

// How big the items of `room` are drawn relative to the others (the study's are smaller, as
// its table gives them larger scales).
float RoomItemScale(int room);
// The picture of the item template `name` at `pixels` square (procedural looks may be wider or
// taller), turned by `preRotation` degrees; a grey question-mark placeholder for unknown names.
engine::Picture ItemPicture(const std::string& name, int pixels, float preRotation);
// The size factor of the look of `name` (1 for most items).
float ItemSizeFactor(const std::string& name);
// The longer side of the look's picture over its shorter one (2 for an open drawer).
float ItemAspect(const std::string& name);
// True when a look is defined for `name`.
bool HasItemLook(const std::string& name);
