// FontLibrary: an engine's text and emoji pictures, and the font files every engine draws from.
//
// Each engine has its own library (FontLibrary::Of): the emoji font it draws with and the text
// pictures it drew lately (a few hundred, the least recently used dropped beyond that), so two
// engines never see each other's settings or evict each other's text. What is costly and never
// changes once made is shared by the whole process instead of being made again per engine: the
// opened font files (SharedFonts) and the glyphs of text and emoji (glyph_cache.h).
// Main thread only, like the rest of an engine; the shared part is safe from any thread.
#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/render/emoji.h"
#include "platform/render/text_rasterizer.h"

namespace engine {

class Engine;

class FontLibrary {
  public:
    // The library of `engine`.
    static FontLibrary& Of(Engine& engine);

    // The picture of `utf8` as TextPicture draws it, kept for the next ask: after the first call
    // this is a lookup, and the picture keeps its id, so the renderer's texture cache hits too.
    PicturePtr Text(std::string_view utf8, int sizePixels, Color color,
                    const TextStyle& style = {});
    // How many text pictures are kept now; and dropping them all (memory pressure).
    std::size_t TextCacheSize() const { return textEntries_.size(); }
    void ClearTextCache();

    // The emoji as EmojiPicture draws it, from this engine's emoji font.
    Picture Emoji(std::string_view utf8Emoji, int sizePixels, const EmojiStyle& style = {});
    // True if this engine's emoji font has a glyph for the first character of `utf8Emoji`.
    bool HasEmoji(std::string_view utf8Emoji);
    // Draws this engine's emoji with another font file from now on (tests point it at a missing
    // file to see the placeholder).
    void SetEmojiFontPath(std::string path) { emojiFontPath_ = std::move(path); }
    const std::string& EmojiFontPath() const { return emojiFontPath_; }

  private:
    // What a text picture is drawn from; looked up through a view of the caller's arguments, so
    // that asking for a kept text builds no key.
    struct TextKeyView {
        std::string_view text;
        int sizePixels;
        Rgba8 color;
        const TextStyle& style;
    };
    struct TextKey {
        std::string text;
        int sizePixels;
        Rgba8 color;
        TextStyle style;
        TextKeyView View() const { return {text, sizePixels, color, style}; }
    };
    struct TextKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKeyView& key) const;
        std::size_t operator()(const TextKey& key) const { return (*this)(key.View()); }
    };
    struct TextKeyEqual {
        using is_transparent = void;
        static bool Same(const TextKeyView& a, const TextKeyView& b);
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Same(ViewOf(a), ViewOf(b));
        }
        static TextKeyView ViewOf(const TextKeyView& key) { return key; }
        static TextKeyView ViewOf(const TextKey& key) { return key.View(); }
    };
    struct TextEntry {
        PicturePtr picture;
        std::list<const TextKey*>::iterator position;
    };

    std::string emojiFontPath_ = kEmojiFontPath;
    std::list<const TextKey*> textOrder_;  // most recent first; the keys live in textEntries_
    std::unordered_map<TextKey, TextEntry, TextKeyHash, TextKeyEqual> textEntries_;
};

// The process's open SDL_ttf fonts, one per (file, size), shared by every engine: a font file is
// read-only, so sharing it changes nothing an engine sees. Each file is opened once and mapped
// into memory, and every size is made from that mapping, so a new size costs no file descriptor
// and reads nothing again. SDL_ttf is started on first use and stopped when the process ends,
// after every font is closed. SDL_ttf is not thread-safe: hold
// Mutex() while opening a font or rendering with one. The TTF_Font pointers handed out live until
// the process ends and must not be closed.
class SharedFonts {
  public:
    static SharedFonts& Instance();

    // The font `path` at `pointSize`, opened on first use; null (one log line per font) on failure.
    TTF_Font* Open(const std::string& path, int pointSize);
    std::mutex& Mutex() { return mutex_; }

    ~SharedFonts();

  private:
    SharedFonts() = default;
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    // A font file's bytes, mapped read-only; unmapped when it goes.
    class MappedFile {
      public:
        // Null (with the reason in `error`) when the file cannot be opened or mapped.
        static std::unique_ptr<MappedFile> Map(const std::string& path, std::string& error);
        ~MappedFile();
        MappedFile(const MappedFile&) = delete;
        MappedFile& operator=(const MappedFile&) = delete;
        const void* data() const { return data_; }
        std::size_t size() const { return size_; }

      private:
        MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
        void* data_;
        std::size_t size_;
    };
    std::mutex mutex_;
    bool started_ = false;
    bool startFailed_ = false;
    // Declared before the fonts: they read from the mappings until they are closed.
    std::map<std::string, std::unique_ptr<MappedFile>> files_;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::set<std::pair<std::string, int>> failed_;
};

}  // namespace engine
