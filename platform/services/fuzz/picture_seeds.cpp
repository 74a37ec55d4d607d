// Writes the seed inputs of picture_fuzz into a folder: small PNGs of each colour type (one
// interlaced) and a baseline and a progressive JPEG, made here so that no picture file is kept
// in the repository.
//   picture_seeds FOLDER
// jpeglib.h needs <cstdio> and <cstddef> first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A little gradient, so that the encoders have something to compress.
std::vector<std::uint8_t> Pixels(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * channels));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The cast keeps the low eight bits, so the values wrap: for i = 37, 259 + 2 = 261 is
        // stored as 5. The i / 13 term stops the pattern from repeating exactly every 256 bytes.
        pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    }
    return pixels;
}

bool WritePng(const std::filesystem::path& file, int width, int height, int colorType,
              int interlace) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Gray and palette pictures both take one byte per pixel, a brightness or a palette index.
    const int channels = colorType == PNG_COLOR_TYPE_RGBA  ? 4
                         : colorType == PNG_COLOR_TYPE_RGB ? 3
                                                           : 1;
    std::vector<std::uint8_t> pixels = Pixels(width, height, channels);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The rows point into `pixels`, which must therefore outlive png_write_image. With 12 RGBA
        // pixels a row is 48 bytes, so row 2 starts at byte 96.
        rows[static_cast<std::size_t>(y)] = pixels.data() + y * width * channels;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Pixels() can produce any byte value, so all 256 indices need an entry; index 10, for
    // example, becomes {10, 245, 5}. The palette must be set before png_write_info, which writes
    // it out.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(256);
        for (int i = 0; i < 256; ++i) {
            palette[static_cast<std::size_t>(i)] = {static_cast<png_byte>(i),
                                                    static_cast<png_byte>(255 - i),
                                                    static_cast<png_byte>(i / 2)};
        }
        png_set_PLTE(png, info, palette.data(), 256);
    }
    png_write_info(png, info);
    // Takes the whole picture at once, which lets libpng make the passes of an interlaced file
    // itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return true;
}

bool WriteJpeg(const std::filesystem::path& file, int width, int height, bool progressive) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler comes before jpeg_create_compress, which already reports through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality and progression
    // adjust these defaults and have to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 60, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> pixels = Pixels(width, height, 3);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = pixels.data() + info.next_scanline * static_cast<unsigned>(width) * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out what the encoder still buffers, so it must precede fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // The chain stops at the first file that cannot be opened, and the exit code is then 1; a
    // wrong argument count gives 2.
    const bool written =
        WritePng(folder / "gray.png", 7, 5, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE) &&
        WritePng(folder / "palette.png", 9, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE) &&
        WritePng(folder / "rgba_interlaced.png", 12, 10, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_ADAM7) &&
        WriteJpeg(folder / "baseline.jpg", 16, 8, false) &&
        WriteJpeg(folder / "progressive.jpg", 24, 16, true);
    return written ? 0 : 1;
}
