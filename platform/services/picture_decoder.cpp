#include "platform/services/picture_decoder.h"

// jpeglib.h needs <cstdio> and <cstddef> first.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Ancillary chunks (text, colour profiles) are skipped unread; this bounds any that libpng still
// keeps in memory.
constexpr png_alloc_size_t kMaxPngChunkBytes = 256 * 1024;
// libpng asks for image data in pieces of this many bytes; once the rows are done, at most one
// piece is inflated (a piece of zeros inflates to about a thousand times its size).
constexpr std::size_t kPngDataPiece = 2048;
// A real progressive JPEG has about ten scans; each scan walks the whole coefficient buffer, so
// a file of thousands of tiny scans would keep a core busy for minutes.
constexpr int kMaxJpegScans = 100;

PictureResult Refusal(std::string error) {
    return {nullptr, std::move(error)};
}

std::string SizeText(std::size_t width, std::size_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Refusal text when the header's size is over the limits; empty when it is within them.
std::string SizeRefusal(std::size_t width, std::size_t height, std::size_t workingBytes,
                        const PictureOptions& options) {
    if (width == 0 || height == 0) {
        return "Picture of " + SizeText(width, height) + " has no pixels";
    }
    if (width > static_cast<std::size_t>(options.maxWidth) ||
        height > static_cast<std::size_t>(options.maxHeight)) {
        return "Picture of " + SizeText(width, height) + " exceeds the limit of " +
               SizeText(static_cast<std::size_t>(options.maxWidth),
                        static_cast<std::size_t>(options.maxHeight));
    }
    if (workingBytes > options.maxDecodedBytes) {
        return "Picture of " + SizeText(width, height) + " needs " + std::to_string(workingBytes) +
               " bytes to decode, over the limit of " + std::to_string(options.maxDecodedBytes);
    }
    return {};
}

// The rows of `picture`, top to bottom, as the byte pointers the decoders write through.
std::vector<std::uint8_t*> RowsOf(Picture& picture) {
    std::vector<std::uint8_t*> rows(static_cast<std::size_t>(picture.Height()));
    auto* pixels = reinterpret_cast<std::uint8_t*>(picture.Data());
    const std::size_t stride = static_cast<std::size_t>(picture.Width()) * sizeof(Rgba8);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = pixels + y * stride;
    }
    return rows;
}

// ------------------------------------------------------------------------------ PNG

// Everything the PNG read touches after its setjmp lives here, in memory that libpng's callbacks
// can see, so nothing is left in a register when an error jumps back.
struct PngState {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool interlaced = false;
    bool readingRows = false;
    bool rowsDone = false;
    char message[160] = {};
    std::shared_ptr<Picture> picture;
    std::vector<std::uint8_t*> rows;
};

// After the last row libpng goes on inflating whatever image data follows, to its end, only to
// check it: a small header in front of hundreds of megabytes of data would cost seconds. So the
// first read after the last row stops the decode, as a success.
bool AllRowsRead(png_structp png, const PngState& state) {
    return state.interlaced ? png_get_current_pass_number(png) >= 7
                            : png_get_current_row_number(png) >=
                                  static_cast<png_uint_32>(state.picture->Height());
}

void ReadPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    if (state->readingRows && AllRowsRead(png, *state)) {
        state->rowsDone = true;
        png_error(png, "all rows read");
    }
    if (length > state->bytes.size() - state->at) {
        png_error(png, "file ends early");
    }
    std::memcpy(out, state->bytes.data() + state->at, length);
    state->at += length;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct PngReadDestroyer {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadDestroyer() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

PictureResult DecodePng(std::span<const std::uint8_t> bytes, const PictureOptions& options) {
    PngState state;
    state.bytes = bytes;
    PngReadDestroyer read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
    if (read.png == nullptr) {
        return Refusal("Cannot decode picture: out of memory");
    }
    read.info = png_create_info_struct(read.png);
    if (read.info == nullptr) {
        return Refusal("Cannot decode picture: out of memory");
    }
    png_structp png = read.png;
    png_infop info = read.info;
    if (setjmp(png_jmpbuf(png))) {
        if (state.rowsDone) {
            return {std::move(state.picture), {}};
        }
        return Refusal(std::string("Cannot decode picture: ") + state.message);
    }
    png_set_read_fn(png, &state, ReadPngBytes);
    png_set_compression_buffer_size(png, kPngDataPiece);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    // Every chunk but the image's own (IHDR, PLTE, tRNS, IDAT, IEND) is skipped: none can make
    // the decoder inflate a compressed text or colour profile.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);

    const std::size_t width = png_get_image_width(png, info);
    const std::size_t height = png_get_image_height(png, info);
    const std::size_t storedBytes = png_get_rowbytes(png, info) * height;
    if (std::string refusal = SizeRefusal(width, height, storedBytes, options); !refusal.empty()) {
        return Refusal(std::move(refusal));
    }
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    state.interlaced = png_set_interlace_handling(png) > 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * sizeof(Rgba8)) {
        return Refusal("Cannot decode picture: unexpected PNG row layout");
    }
    state.picture = std::make_shared<Picture>(static_cast<int>(width), static_cast<int>(height));
    state.rows = RowsOf(*state.picture);
    state.readingRows = true;
    png_read_image(png, state.rows.data());
    return {std::move(state.picture), {}};
}

// ------------------------------------------------------------------------------ JPEG

// As for PNG: what the JPEG read touches after its setjmp lives in memory libjpeg can see.
struct JpegState {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool truncated = false;
    std::shared_ptr<Picture> picture;
    std::vector<std::uint8_t*> rows;
};

JpegState& StateOf(j_common_ptr info) {
    // The error manager is the first member, so its address is the state's.
    return *reinterpret_cast<JpegState*>(info->err);
}

[[noreturn]] void OnJpegError(j_common_ptr info) {
    JpegState& state = StateOf(info);
    (*info->err->format_message)(info, state.message);
    std::longjmp(state.jump, 1);
}

// A warning that the image data stopped before its last row (the file ends, or a marker comes
// early): libjpeg would fill the rest with grey, but a picture with a missing part is refused.
void OnJpegMessage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
        StateOf(info).truncated = true;
    }
}

void OnJpegProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans) {
        JpegState& state = StateOf(info);
        std::snprintf(state.message, sizeof state.message, "more than %d scans", kMaxJpegScans);
        std::longjmp(state.jump, 1);
    }
}

struct JpegDestroyer {
    jpeg_decompress_struct* info;
    ~JpegDestroyer() { jpeg_destroy_decompress(info); }
};

PictureResult DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureOptions& options) {
    JpegState state;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&state.errors);
    state.errors.error_exit = OnJpegError;
    state.errors.emit_message = OnJpegMessage;
    state.progress.progress_monitor = OnJpegProgress;
    // Before the setjmp, so that an error jumping back still frees (destroying a struct that was
    // never created is a no-op).
    const JpegDestroyer destroyer{&info};
    if (setjmp(state.jump)) {
        return Refusal(std::string("Cannot decode picture: ") + state.message);
    }
    jpeg_create_decompress(&info);
    info.progress = &state.progress;
    // Whole-image buffers (progressive files) beyond this fail instead of growing.
    info.mem->max_memory_to_use = static_cast<long>(
        std::min<std::size_t>(options.maxDecodedBytes, static_cast<std::size_t>(LONG_MAX)));
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        return Refusal("Cannot decode picture: no JPEG image");
    }
    const std::size_t width = info.image_width;
    const std::size_t height = info.image_height;
    // A progressive file keeps two bytes per pixel and component until its last scan.
    const std::size_t workingBytes =
        jpeg_has_multiple_scans(&info)
            ? width * height * static_cast<std::size_t>(info.num_components) * 2
            : width * static_cast<std::size_t>(info.num_components) * 16;
    if (std::string refusal = SizeRefusal(width, height, workingBytes, options); !refusal.empty()) {
        return Refusal(std::move(refusal));
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_width != width || info.output_height != height || info.output_components != 4) {
        return Refusal("Cannot decode picture: unexpected JPEG output layout");
    }
    state.picture = std::make_shared<Picture>(static_cast<int>(width), static_cast<int>(height));
    state.rows = RowsOf(*state.picture);
    while (info.output_scanline < info.output_height && !state.truncated) {
        JSAMPROW row = state.rows[info.output_scanline];
        jpeg_read_scanlines(&info, &row, 1);
    }
    // No jpeg_finish_decompress: anything after the last row is of no use.
    if (state.truncated) {
        return Refusal("Cannot decode picture: JPEG image data ends early");
    }
    return {std::move(state.picture), {}};
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

PictureResult DecodePicture(std::span<const std::uint8_t> bytes, const PictureOptions& options) {
    static constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
    if (bytes.size() > options.maxBytes) {
        return Refusal("Picture larger than " + std::to_string(options.maxBytes) + " bytes");
    }
    if (StartsWith(bytes, kPngSignature)) {
        return DecodePng(bytes, options);
    }
    if (StartsWith(bytes, kJpegStart)) {
        return DecodeJpeg(bytes, options);
    }
    return Refusal("Not a PNG or JPEG picture");
}

}  // namespace engine
