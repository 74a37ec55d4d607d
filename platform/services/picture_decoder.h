// Picture decoding for bytes that come from outside (downloads): PNG and JPEG only.
//
// The size is taken from the decoder's own header read (libpng, libjpeg), so whatever the file
// claims is what the decoder would produce; anything larger than the limits is refused before a
// single row is decoded. Only the rows of the header's size are ever inflated, so image data that
// inflates to more than the header promises costs nothing. Truncated or corrupt files are
// refused. Pure and thread-safe: the HTTP client runs it on its picture worker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/render/picture.h"

namespace engine {

struct PictureOptions {
    double timeoutSeconds = 0.0;
    std::size_t maxBytes = 4 * 1024 * 1024;  // of the file
    int maxWidth = 2048;
    int maxHeight = 2048;
    // Of the decoder's working memory for the image (rows as stored, or the coefficients of a
    // progressive JPEG), besides the RGBA result, which the width and height limits bound.
    std::size_t maxDecodedBytes = 32 * 1024 * 1024;
};

struct PictureResult {
    std::shared_ptr<Picture> picture;  // set on success
    std::string error;                 // set on failure
};

// Decodes PNG or JPEG `bytes` into an RGBA picture within `options`, or says why not.
PictureResult DecodePicture(std::span<const std::uint8_t> bytes, const PictureOptions& options);

}  // namespace engine
