/*
 * Serves text pictures from a least-recently-used cache per engine, and opens fonts from file
 * mappings shared by the process. A text request is looked up by text, size, 8-bit colour and
 * style; a miss paints the picture, stores it and then trims the cache. The hash map owns the keys
 * while the recency list points at them, so both must change together. Font opening tries the open
 * fonts, then the remembered failures, and only then starts SDL_ttf, maps the file and builds the
 * font.
 */
#include "platform/render/font_library.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr std::size_t kTextCacheCapacity = 384;
}  // namespace

FontLibrary& FontLibrary::Of(Engine& engine) {
    return engine.Library<FontLibrary>();
}

std::size_t FontLibrary::TextKeyHash::operator()(const TextKeyView& key) const {
    const auto mix = [](std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    };
    // One byte per channel, red highest: (1, 2, 3, 4) packs to 0x01020304.
    const auto bits = [](Rgba8 c) {
        return static_cast<std::size_t>(c.r) << 24 | static_cast<std::size_t>(c.g) << 16 |
               static_cast<std::size_t>(c.b) << 8 | c.a;
    };
    // Equal styles may differ in float bits only as 0 and -0, which hash alike here.
    const auto number = [](float v) { return std::hash<float>{}(v == 0.0f ? 0.0f : v); };
    std::size_t seed = std::hash<std::string_view>{}(key.text);
    seed = mix(seed, static_cast<std::size_t>(key.sizePixels));
    seed = mix(seed, bits(key.color));
    seed = mix(seed, number(key.style.outlineWidth));
    seed = mix(seed, static_cast<std::size_t>(key.style.wrapWidth));
    // The shift leaves the lowest bit for bold, so an align value of 2 gives 4 plain and 5 bold. A
    // style field missing from the hash costs only collisions, because Same compares whole styles.
    seed = mix(seed, static_cast<std::size_t>(key.style.align) << 1 | (key.style.bold ? 1 : 0));
    return seed;
}

bool FontLibrary::TextKeyEqual::Same(const TextKeyView& a, const TextKeyView& b) {
    return a.sizePixels == b.sizePixels && a.color == b.color && a.text == b.text &&
           a.style == b.style;
}

PicturePtr FontLibrary::Text(std::string_view utf8, int sizePixels, Color color,
                             const TextStyle& style) {
    if (utf8.empty() || sizePixels < 1) {
        return std::make_shared<const Picture>();
    }
    // The picture depends on the colour only through its 8-bit value.
    const Rgba8 ink = Rgba8::From(color);
    if (auto it = textEntries_.find(TextKeyView{utf8, sizePixels, ink, style});
        it != textEntries_.end()) {
        // Splicing relinks the node without copying it, so the stored position stays valid.
        textOrder_.splice(textOrder_.begin(), textOrder_, it->second.position);
        return it->second.picture;
    }
    auto painted = std::make_shared<Picture>(TextPicture(utf8, sizePixels, color, style));
    // A text paints the same pixels every time, so a window that keeps them in a texture may let
    // the picture's own copy go.
    painted->SetRepaint([text = std::string(utf8), sizePixels, color, style] {
        // The captures are copies, since the caller's view may be gone when this runs.
        return TextPicture(text, sizePixels, color, style);
    });
    PicturePtr picture = std::move(painted);
    auto entry =
        textEntries_
            .emplace(TextKey{std::string(utf8), sizePixels, ink, style}, TextEntry{picture, {}})
            .first;
    // Rehashing does not move an unordered_map's keys, so the list may hold their addresses. The
    // entry must exist before its list node, hence position is filled in last.
    textOrder_.push_front(&entry->first);
    entry->second.position = textOrder_.begin();
    // The new entry is at the front, so the 385th text pushes out the one at the back. Callers
    // still holding a dropped picture keep it alive.
    while (textEntries_.size() > kTextCacheCapacity) {
        const TextKey* oldest = textOrder_.back();
        textOrder_.pop_back();
        textEntries_.erase(textEntries_.find(*oldest));
    }
    return picture;
}

void FontLibrary::ClearTextCache() {
    textEntries_.clear();
    textOrder_.clear();
}

Picture FontLibrary::Emoji(std::string_view utf8Emoji, int sizePixels, const EmojiStyle& style) {
    return EmojiPictureFrom(emojiFontPath_, utf8Emoji, sizePixels, style);
}

bool FontLibrary::HasEmoji(std::string_view utf8Emoji) {
    return FontHasEmoji(emojiFontPath_, utf8Emoji);
}

SharedFonts& SharedFonts::Instance() {
    static SharedFonts fonts;
    return fonts;
}

std::unique_ptr<SharedFonts::MappedFile> SharedFonts::MappedFile::Map(const std::string& path,
                                                                      std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    void* data = MAP_FAILED;
    // A directory can also be opened read-only, and a mapping of length zero fails, so both are
    // turned down here with data left at MAP_FAILED.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        error = "not a font file";
    } else {
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd,
                      0);
        // errno is read before close, which may overwrite it.
        error = data == MAP_FAILED ? std::strerror(errno) : "";
    }
    // The mapping keeps the bytes; the descriptor is not needed past this point.
    ::close(fd);
    if (data == MAP_FAILED) {
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(
        new MappedFile(data, static_cast<std::size_t>(status.st_size)));
}

SharedFonts::MappedFile::~MappedFile() {
    ::munmap(data_, size_);
}

SharedFonts::~SharedFonts() {
    // Fonts must close before TTF_Quit, and members are destroyed only after this body, so they
    // are cleared by hand.
    fonts_.clear();
    if (started_) {
        TTF_Quit();
    }
}

TTF_Font* SharedFonts::Open(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    // Failures are kept per path and size: a missing file asked for at 20 and 30 logs twice, then
    // stays quiet. A failed start blocks every font.
    if (failed_.count(key) > 0 || startFailed_) {
        return nullptr;
    }
    if (!started_) {
        if (TTF_Init() != 0) {
            startFailed_ = true;
            Log::Write(std::string("Font system failed to start: ") + TTF_GetError());
            return nullptr;
        }
        started_ = true;
    }
    auto file = files_.find(path);
    if (file == files_.end()) {
        std::string error;
        std::unique_ptr<MappedFile> mapped = MappedFile::Map(path, error);
        if (!mapped) {
            failed_.insert(key);
            Log::Write("Font missing: " + path + " (" + error + ")");
            return nullptr;
        }
        file = files_.emplace(path, std::move(mapped)).first;
    }
    SDL_RWops* bytes =
        SDL_RWFromConstMem(file->second->data(), static_cast<int>(file->second->size()));
    // The 1 hands the stream to SDL_ttf, which frees it even when opening fails; the mapped bytes
    // stay with files_.
    TTF_Font* font = bytes != nullptr ? TTF_OpenFontRW(bytes, 1, pointSize) : nullptr;
    if (!font) {
        failed_.insert(key);
        Log::Write("Font missing: " + path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

}  // namespace engine
