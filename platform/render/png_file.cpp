/*
 * Both directions pass through an SDL surface owned by a SurfacePtr; a failure ends in a log line
 * and false or an empty Picture.
 */
#include "platform/render/png_file.h"

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/render/surface_picture.h"

namespace engine {

bool SavePng(const Picture& picture, const std::string& path) {
    if (picture.Empty()) {
        Log::Write("PNG not saved, the picture is empty: " + path);
        return false;
    }
    SurfacePtr surface = SurfaceFromPicture(picture);
    // The null test comes first, so IMG_SavePNG never receives a missing surface; it returns 0 on
    // success.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Write("PNG not saved: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

Picture LoadPng(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
        Log::Write("Image not loaded: " + path + " (" + IMG_GetError() + ")");
        return {};
    }
    return PictureFromSurface(surface.get());
}

}  // namespace engine
