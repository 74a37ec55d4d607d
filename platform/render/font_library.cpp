#include "platform/render/font_library.h"

#include "platform/core/log.h"

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    fonts_.clear();
    if (started_) {
        TTF_Quit();
    }
}

TTF_Font* FontLibrary::Open(const std::string& path, int pointSize) {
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
