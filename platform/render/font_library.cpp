#include "platform/render/font_library.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr std::size_t kTextCacheCapacity = 384;
}  // namespace

FontLibrary& FontLibrary::Of(Engine& engine) {
    return engine.Library<FontLibrary>();
}

PicturePtr FontLibrary::Text(std::string_view utf8, int sizePixels, Color color,
                             const TextStyle& style) {
    if (utf8.empty() || sizePixels < 1) {
        return std::make_shared<const Picture>();
    }
    std::string key = TextPictureKey(utf8, sizePixels, color, style);
    if (auto it = textEntries_.find(key); it != textEntries_.end()) {
        textOrder_.splice(textOrder_.begin(), textOrder_, it->second.position);
        return it->second.picture;
    }
    auto picture = std::make_shared<const Picture>(TextPicture(utf8, sizePixels, color, style));
    textOrder_.push_front(key);
    textEntries_.emplace(std::move(key), TextEntry{picture, textOrder_.begin()});
    while (textEntries_.size() > kTextCacheCapacity) {
        textEntries_.erase(textOrder_.back());
        textOrder_.pop_back();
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

SharedFonts::~SharedFonts() {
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
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font) {
        failed_.insert(key);
        Log::Write("Font missing: " + path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

}  // namespace engine
