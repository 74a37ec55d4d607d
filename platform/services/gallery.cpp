/*
 * Finds the user's pictures folder and writes pictures into a gallery folder as timestamped PNG
 * files. A folder save checks the prefix and the picture, creates the folder, picks a free name,
 * writes, then reads the file back and removes it if the write or that check failed. Refusals and
 * errors leave through one helper that logs the text and returns it without a path. The in-memory
 * gallery applies the same two checks but touches no disk.
 */
#include "platform/services/gallery.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/services/data_folder.h"

namespace engine {

namespace {

constexpr std::size_t kMaxPrefixLength = 64;

// An unset variable and an empty one look the same to callers; as a path neither is absolute, so
// both fall through to the next choice.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Reads XDG_PICTURES_DIR="$HOME/..." (or an absolute path) from a user-dirs.dirs file.
std::optional<std::filesystem::path> PicturesFromUserDirs(const std::filesystem::path& file,
                                                          const std::filesystem::path& home) {
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (!line.starts_with(kKey)) {
            continue;
        }
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with("$HOME")) {
            // Dropping the five characters of "$HOME" leaves "/Bilder" from "$HOME/Bilder".
            // Joining an absolute path would discard `home`, so the leading slash goes too.
            return home / std::filesystem::path(value.substr(5)).relative_path();
        }
        if (value.starts_with('/')) {
            return std::filesystem::path(value);
        }
    }
    return std::nullopt;
}

// Local time to the second, so two saves within one second get the same text.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &parts);
    return text;
}

GallerySaveResult Failure(std::string error) {
    // Logged before the move below, which may leave `error` empty.
    Log::Write("Gallery: " + error);
    return {std::nullopt, std::move(error)};
}

// Why the PNG at `file` is not `picture` ("" when it is): the writer can report success on a
// full disk, leaving an empty or cut file, so the file is read back.
std::string CheckWritten(const std::filesystem::path& file, const Picture& picture) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size == 0) {
        return "the file is empty";
    }
    // A cut file has a size above zero, so only decoding it shows the damage. Pixels are not
    // compared, just the dimensions.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return std::string("the file does not read back: ") + IMG_GetError();
    }
    const bool sameSize = loaded->w == picture.Width() && loaded->h == picture.Height();
    SDL_FreeSurface(loaded);
    return sameSize ? std::string() : "the file reads back at another size";
}

}  // namespace

std::filesystem::path UserPicturesFolder() {
    // A relative path is not a folder of anyone's: it would follow the working folder, so the
    // XDG rule is to ignore it.
    if (const std::filesystem::path direct = EnvOrEmpty("XDG_PICTURES_DIR"); direct.is_absolute()) {
        return direct;
    }
    const std::filesystem::path home = HomeFolder();
    const std::filesystem::path configHome = EnvOrEmpty("XDG_CONFIG_HOME");
    const std::filesystem::path config = configHome.is_absolute() ? configHome : home / ".config";
    if (auto fromFile = PicturesFromUserDirs(config / "user-dirs.dirs", home)) {
        return *fromFile;
    }
    return home / "Pictures";
}

// An empty prefix passes, and the file name is then the timestamp alone.
bool IsValidGalleryPrefix(std::string_view prefix) {
    if (prefix.size() > kMaxPrefixLength || prefix.find("..") != std::string_view::npos ||
        prefix.starts_with('.')) {
        return false;
    }
    // Plain ranges ignore the locale and also hold for negative `char` values, so the bytes of
    // non-ASCII letters are refused, as are slashes.
    return std::all_of(prefix.begin(), prefix.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.' || c == ' ';
    });
}

GallerySaveResult FolderGallery::Save(const Picture& picture, std::string_view prefix) {
    if (!IsValidGalleryPrefix(prefix)) {
        return Failure(
            "refused picture name prefix (letters, digits, '_', '-', '.' and spaces "
            "only)");
    }
    if (picture.Empty()) {
        return Failure("nothing to save, the picture is empty");
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // An existing folder is no error, though create_directories returns false for it; hence the
    // test of `error`.
    if (error) {
        return Failure("cannot create " + folder_.string() + ": " + error.message());
    }
    const std::string stem = std::string(prefix) + Timestamp();
    std::filesystem::path file = folder_ / (stem + ".png");
    // A taken name gets "_2", then "_3" and so on. If the lookup itself fails, `exists` returns
    // false, the loop ends and the write reports the trouble.
    for (int n = 2; std::filesystem::exists(file, error); ++n) {
        file = folder_ / (stem + "_" + std::to_string(n) + ".png");
    }
    // SDL only reads the pixels here; the surface does not outlive this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba8*>(picture.Data()), picture.Width(), picture.Height(), 32,
        picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return Failure(std::string("cannot wrap the picture: ") + SDL_GetError());
    }
    const int saved = IMG_SavePNG(surface, file.c_str());
    // The surface only borrowed the pixels, so freeing it leaves the picture's buffer alone.
    SDL_FreeSurface(surface);
    std::string why = saved != 0 ? std::string(IMG_GetError()) : CheckWritten(file, picture);
    if (why.empty()) {
        return {file, {}};
    }
    // No empty or broken picture is left for the player to find.
    std::filesystem::remove(file, error);
    return Failure("cannot write " + file.string() + ": " + why);
}

GallerySaveResult MemoryGallery::Save(const Picture& picture, std::string_view prefix) {
    if (!IsValidGalleryPrefix(prefix)) {
        return Failure("refused picture name prefix");
    }
    if (picture.Empty()) {
        return Failure("nothing to save, the picture is empty");
    }
    const std::string name = std::string(prefix) + Timestamp() + ".png";
    // Saves within one second share a name but stay separate entries.
    saved_.emplace_back(name, picture);
    return {std::filesystem::path(kGalleryFolderName) / name, {}};
}

}  // namespace engine
