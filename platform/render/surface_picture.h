// Conversions between SDL surfaces and Pictures, for the font, emoji and PNG code (internal).
//
// The surfaces made here are owned by the returned SurfacePtr and freed with it; the functions
// never keep a surface they are given.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/picture.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A Picture with the pixels of `surface` (any format); empty if `surface` is null or unconvertible.
Picture PictureFromSurface(SDL_Surface* surface);
// A new RGBA32 surface holding `picture`; null (SDL_GetError tells why) if SDL cannot make one.
SurfacePtr SurfaceFromPicture(const Picture& picture);

}  // namespace engine
