// libFuzzer target for the decoder of downloaded pictures: any bytes must give a picture within
// the limits, with every pixel allocated, or a refusal with a reason.
#include <cstdint>
#include <cstdlib>

#include "platform/services/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PictureOptions limits;
    limits.maxBytes = 64 * 1024;
    limits.maxWidth = 512;
    limits.maxHeight = 256;
    limits.maxDecodedBytes = 2 * 1024 * 1024;
    const engine::PictureResult result = engine::DecodePicture({data, size}, limits);
    if (!result.picture) {
        if (result.error.empty()) {
            std::abort();
        }
        return 0;
    }
    const engine::Picture& picture = *result.picture;
    if (picture.Width() < 1 || picture.Width() > limits.maxWidth || picture.Height() < 1 ||
        picture.Height() > limits.maxHeight || !result.error.empty()) {
        std::abort();
    }
    // Touches the last pixel: the whole buffer must be there.
    volatile std::uint8_t last = picture.At(picture.Width() - 1, picture.Height() - 1).a;
    (void)last;
    return 0;
}
