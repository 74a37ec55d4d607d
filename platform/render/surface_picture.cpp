/*
 * Copies pixels between SDL surfaces and Pictures in both directions, row by row, with both sides
 * holding four bytes per pixel in the same order. A surface that cannot be made or converted gives
 * a null pointer or an empty Picture, and the converted copy is freed by its SurfacePtr on each
 * way out.
 */
#include "platform/render/surface_picture.h"

#include <cstring>

namespace engine {

Picture PictureFromSurface(SDL_Surface* surface) {
    if (!surface) {
        return {};
    }
    // RGBA32 is R, G, B, A in memory order on every machine, which is Rgba8's layout.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        return {};
    }
    Picture picture(converted->w, converted->h);
    if (picture.Empty()) {
        return picture;
    }
    SDL_LockSurface(converted.get());
    const auto* src = static_cast<const std::uint8_t*>(converted->pixels);
    auto* dst = reinterpret_cast<std::uint8_t*>(picture.Data());
    const std::size_t rowBytes = static_cast<std::size_t>(converted->w) * 4;
    for (int y = 0; y < converted->h; ++y) {
        // SDL may pad its rows, so the source steps by pitch while the packed Picture steps by
        // width times 4; one copy of the whole block could shift later rows.
        std::memcpy(dst + y * rowBytes, src + static_cast<std::size_t>(y) * converted->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(converted.get());
    return picture;
}

SurfacePtr SurfaceFromPicture(const Picture& picture) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    SDL_LockSurface(surface.get());
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    const auto* src = reinterpret_cast<const std::uint8_t*>(picture.Data());
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
    for (int y = 0; y < picture.Height(); ++y) {
        // Only the first rowBytes of each surface row are written; any padding up to pitch is left
        // alone.
        std::memcpy(dst + static_cast<std::size_t>(y) * surface->pitch, src + y * rowBytes,
                    rowBytes);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace engine
