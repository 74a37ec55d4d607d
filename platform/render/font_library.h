// FontLibrary: the process's open SDL_ttf fonts, one per (file, size), shared by emoji and text.
//
// SDL_ttf is started on first use and stopped when the process ends, after every font is closed.
// SDL_ttf is not thread-safe: hold Mutex() while opening a font or rendering with one. Fonts live
// until the process ends; the TTF_Font pointers handed out are owned here and must not be closed.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {

class FontLibrary {
  public:
    static FontLibrary& Shared();

    // The font `path` at `pointSize`, opened on first use; null (one log line per font) on failure.
    TTF_Font* Open(const std::string& path, int pointSize);
    std::mutex& Mutex() { return mutex_; }

    ~FontLibrary();

  private:
    FontLibrary() = default;
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    std::mutex mutex_;
    bool started_ = false;
    bool startFailed_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::set<std::pair<std::string, int>> failed_;
};

}  // namespace engine
