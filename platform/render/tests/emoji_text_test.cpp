/*
 * Checks emoji and text drawing by counting, comparing and measuring pixels. `Measure` reduces a
 * picture to an opaque count and a colourful count, so a test can tell coloured art from grey
 * without a stored image. Where exact output matters, `SamePixels` compares a cached, deferred or
 * repainted picture with one drawn directly by `EmojiPicture` or `TextPicture`. Several tests
 * depend on call order: a check that no pixels are held has to come before a comparison, because
 * reading a picture paints it.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/emoji.h"
#include "platform/render/font_library.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/text_rasterizer.h"
#include "platform/testing/picture_checks.h"

namespace engine {
namespace {

// `colourful` counts a subset of `opaque`, so the two can be compared as a share of the same
// picture.
struct Ink {
    int opaque = 0;
    int colourful = 0;  // opaque pixels whose channels differ clearly (not grey)
};

using testing::SamePixels;

Ink Measure(const Picture& p) {
    Ink ink;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const Rgba8 c = p.At(x, y);
            // Pixels under half alpha are left out, so faint edges and soft shadows affect neither
            // count.
            if (c.a < 128) {
                continue;
            }
            ++ink.opaque;
            // The spread is the largest channel minus the smallest: (200, 180, 150) gives 50 and
            // counts as colourful, while any pure grey gives 0. The threshold of 40 leaves room
            // for slightly tinted greys.
            const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            ink.colourful += spread > 40 ? 1 : 0;
        }
    }
    return ink;
}

TEST(Emoji, RendersAColouredGlyphAtTheAskedSize) {
    const Picture apple = EmojiPicture("🍎", 96);
    ASSERT_EQ(apple.Width(), 96);
    ASSERT_EQ(apple.Height(), 96);
    const Ink ink = Measure(apple);
    // A quarter of the 9216 pixels, 2304, is the least a glyph filling its square should cover; a
    // tiny or misplaced one fails.
    EXPECT_GT(ink.opaque, 96 * 96 / 4);
    EXPECT_GT(ink.colourful, ink.opaque / 2);
    EXPECT_EQ(apple.At(0, 0).a, 0);
}

TEST(Emoji, GreyscaleVariantLosesColourButKeepsShape) {
    EmojiStyle locked;
    locked.greyscale = true;
    const Ink grey = Measure(EmojiPicture("🐠", 64, locked));
    const Ink colour = Measure(EmojiPicture("🐠", 64));
    EXPECT_EQ(grey.colourful, 0);
    // The shape may differ by a twentieth of the opaque count: 2000 opaque pixels allow a
    // difference of 100.
    EXPECT_NEAR(grey.opaque, colour.opaque, colour.opaque / 20);
}

TEST(Emoji, FlipMirrorsAndOutlineAddsWhiteRim) {
    const Picture plain = EmojiPicture("🚗", 80);
    EmojiStyle flipped;
    flipped.flipX = true;
    const Picture mirror = EmojiPicture("🚗", 80, flipped);
    // In a picture 80 wide, column x lands on column 79 - x, so 20 pairs with 59. Equality is
    // exact, so the flip may not blend neighbouring pixels.
    EXPECT_EQ(mirror.At(20, 40), plain.At(59, 40));
    EmojiStyle sticker;
    sticker.outline = 5;
    const Picture outlined = EmojiPicture("🚗", 80, sticker);
    int white = 0;
    for (int x = 0; x < 80; ++x) {
        const Rgba8 c = outlined.At(x, 40);
        // Near-white and nearly opaque pixels are counted across the whole middle row, which
        // crosses the rim on both sides of the car.
        white += (c.a > 200 && c.r > 240 && c.g > 240 && c.b > 240) ? 1 : 0;
    }
    EXPECT_GE(white, 4);
}

TEST(Emoji, MissingGlyphOrFontGivesPlaceholderAndOneLogLine) {
    // The capture has to exist before the drawing whose log line it is searched for.
    Log::Capture capture;
    const Picture missing = EmojiPicture("x", 40);  // a letter: no glyph in the emoji font
    EXPECT_EQ(missing.Width(), 40);
    EXPECT_GT(missing.At(20, 20).a, 200);
    EXPECT_TRUE(capture.Contains("Emoji glyph missing: x"));
    // A size of zero gives an empty picture, unlike a missing glyph, which still gives one of the
    // asked size.
    EXPECT_TRUE(EmojiPicture("🍎", 0).Empty());
}

TEST(Emoji, EachEngineDrawsWithItsOwnEmojiFont) {
    Log::Capture capture;
    Engine broken(1), working(2);
    // The bad path is set on one engine alone; `working` keeps its default font, which shows that
    // the setting is not shared.
    FontLibrary::Of(broken).SetEmojiFontPath("/nonexistent/emoji.ttf");
    const Picture noFont = FontLibrary::Of(broken).Emoji("🍎", 40);
    EXPECT_EQ(noFont.Width(), 40);
    EXPECT_LT(Measure(noFont).colourful, 40) << "the grey placeholder";
    EXPECT_FALSE(FontLibrary::Of(broken).HasEmoji("🍎"));
    EXPECT_TRUE(capture.Contains("Emoji font missing: /nonexistent/emoji.ttf"));
    EXPECT_TRUE(FontLibrary::Of(working).HasEmoji("🍎"));
    const Picture apple = FontLibrary::Of(working).Emoji("🍎", 40);
    EXPECT_GT(Measure(apple).colourful, 200);
    // With no path of its own set, an engine draws the same pixels as the free function.
    EXPECT_TRUE(SamePixels(apple, EmojiPicture("🍎", 40)));
}

// An emoji sprite is painted when first read; it announces its square size beforehand, for a
// missing glyph's placeholder too.
TEST(Emoji, ARecipePaintsWhenReadThePictureOfTheSizeItAnnounced) {
    EmojiStyle outlined;
    outlined.outline = 3.0f;
    for (const char* emoji : {"🍎", "x"}) {  // "x": no glyph, a placeholder
        SpriteLibrary library;
        library.Register("Emoji/One", EmojiRecipe(emoji, 72, outlined));
        const SpritePtr sprite = library.Get("Emoji/One");
        ASSERT_TRUE(sprite && sprite->picture);
        // This has to stay ahead of the `SamePixels` call below, which reads the pixels and so
        // paints them.
        EXPECT_FALSE(sprite->picture->HoldsPixels());
        EXPECT_EQ(sprite->Width(), 72);
        EXPECT_EQ(sprite->Height(), 72);
        EXPECT_FALSE(sprite->picture->Opaque());
        EXPECT_TRUE(SamePixels(*sprite->picture, EmojiPicture(emoji, 72, outlined)));
    }
}

TEST(Emoji, APicturePaintedAheadIsTheOneAskedForPaintedTheSame) {
    EmojiStyle sticker;
    sticker.outline = 6.0f;
    sticker.shadow = ShadowStyle{{0.0f, 5.0f}, 4.0f, palette::kShadow};
    EmojiStyle turned;
    turned.tint = Color::Hex(0x3366FF);
    turned.rotation = 30.0f;
    turned.flipX = true;
    EmojiStyle locked;
    locked.greyscale = true;
    const struct {
        const char* emoji;
        int size;
        EmojiStyle style;
    } cases[] = {{"🌞", 256, sticker}, {"🐠", 512, sticker}, {"🚗", 90, turned}, {"🍎", 64, {}}};
    for (const auto& c : cases) {
        PaintEmojiAhead(c.emoji, c.size, c.style);
    }
    // Another style or size of a picture painted ahead is not that picture.
    PaintEmojiAhead("🐠", 64, locked);
    // At this point the fish has been queued at 64 in greyscale and at 512 as a sticker. A lookup
    // that ignored style would return grey here, and one that ignored size would return the wrong
    // picture.
    EXPECT_GT(Measure(EmojiPicture("🐠", 64)).colourful, 200);
    EXPECT_LT(Measure(EmojiPicture("🐠", 64, locked)).colourful, 40);
    EXPECT_EQ(EmojiPicture("🍎", 80).Width(), 80);
    // Asked for at once, the paintings are still under way: each call waits for its own, and a
    // second call, with nothing painted ahead any more, paints the same pixels itself.
    std::vector<Picture> ahead;
    // The first requests are all collected before any comparison, so that the calls in the next
    // loop are second requests for pictures already handed out.
    for (const auto& c : cases) {
        ahead.push_back(EmojiPicture(c.emoji, c.size, c.style));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ahead[i].Width(), cases[i].size);
        EXPECT_TRUE(
            SamePixels(ahead[i], EmojiPicture(cases[i].emoji, cases[i].size, cases[i].style)))
            << cases[i].emoji << " at " << cases[i].size;
    }
}

// Every game draws its own emoji: the glyphs kept for them stay within a budget, and one let go
// is made again the same.
TEST(Emoji, KeptGlyphsStayWithinTheirBudgetAndComeBackTheSame) {
    // Writes the four-byte UTF-8 form, so it suits code points from 0x10000 up. For 0x1F600 the
    // bytes are F0 9F 98 80: the top bits give 0, then six-bit groups 0x1F, 0x18 and 0 are each
    // joined to 0x80.
    auto utf8 = [](char32_t c) {
        return std::string{
            static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    };
    // Drawn before the flood of other glyphs and held by value, so it serves as the reference once
    // the cache has had reason to drop this glyph.
    const Picture first = EmojiPicture(utf8(0x1F600), 64);
    // Faces, animals and food: well over the budget at the colour font's strike.
    for (const auto& [from, to] :
         {std::pair{0x1F600, 0x1F64F}, {0x1F400, 0x1F43E}, {0x1F345, 0x1F37F}}) {
        // Both ends are included, giving 80, 63 and 59 code points, 202 in all.
        for (char32_t c = from; c <= static_cast<char32_t>(to); ++c) {
            EmojiPicture(utf8(c), 16);
        }
    }
    EXPECT_LE(GlyphCache::Instance().EmojiBytes(), GlyphCache::kEmojiBudgetBytes);
    // Without this lower bound a cache that kept nothing would pass the budget check too.
    EXPECT_GT(GlyphCache::Instance().EmojiBytes(), GlyphCache::kEmojiBudgetBytes / 2);
    EXPECT_TRUE(SamePixels(first, EmojiPicture(utf8(0x1F600), 64)));
}

TEST(Text, EachEngineKeepsTheTextPicturesItAskedFor) {
    Engine engine(1), other(2);
    FontLibrary& fonts = FontLibrary::Of(engine);
    const PicturePtr first = fonts.Text("Level 1", 40, palette::kTextDark);
    const PicturePtr again = fonts.Text("Level 1", 40, palette::kTextDark);
    // Equal pointers show that the second request returned the kept picture; equal pixels alone
    // would also fit a fresh painting.
    EXPECT_EQ(first.get(), again.get());
    EXPECT_TRUE(SamePixels(*first, TextPicture("Level 1", 40, palette::kTextDark)));
    const PicturePtr coral = fonts.Text("Level 1", 40, palette::kCoral);
    EXPECT_NE(first.get(), coral.get());
    // One entry for the dark text and one for the coral: neither the repeated request nor the
    // direct `TextPicture` call adds another.
    EXPECT_EQ(fonts.TextCacheSize(), 2u);
    EXPECT_EQ(FontLibrary::Of(other).TextCacheSize(), 0u);
    fonts.ClearTextCache();
    EXPECT_EQ(fonts.TextCacheSize(), 0u);
    // `first` still owns the old picture, so its address cannot be reused, and a different pointer
    // really means a new picture.
    EXPECT_NE(fonts.Text("Level 1", 40, palette::kTextDark).get(), first.get());
}

TEST(Text, EachStyleIsKeptAsATextOfItsOwn) {
    Engine engine(1);
    FontLibrary& fonts = FontLibrary::Of(engine);
    const auto with = [](auto change) {
        TextStyle style;
        change(style);
        return style;
    };
    // Each entry must count as a separate text. The widths 3.0 and 3.004 would merge if the cache
    // rounded to two decimals, and the coral outline differs from the plain 3.0 one by colour
    // alone.
    const TextStyle styles[] = {
        {},
        with([](TextStyle& s) { s.bold = false; }),
        with([](TextStyle& s) { s.outlineWidth = 3.0f; }),
        with([](TextStyle& s) { s.outlineWidth = 3.004f; }),
        with([](TextStyle& s) {
            s.outlineWidth = 3.0f;
            s.outlineColor = palette::kCoral;
        }),
        with([](TextStyle& s) { s.shadow = ShadowStyle{}; }),
        with([](TextStyle& s) { s.wrapWidth = 60; }),
        with([](TextStyle& s) { s.align = TextAlign::kLeft; }),
        with([](TextStyle& s) { s.lineSpacing = 1.5f; }),
    };
    // Bare pointers suffice because the font library keeps the pictures and nothing clears its
    // cache during the test.
    std::vector<const Picture*> kept;
    for (const TextStyle& style : styles) {
        kept.push_back(fonts.Text("Go\nhome", 40, palette::kTextDark, style).get());
        EXPECT_TRUE(
            SamePixels(*kept.back(), TextPicture("Go\nhome", 40, palette::kTextDark, style)));
    }
    EXPECT_EQ(fonts.TextCacheSize(), std::size(styles));
    // Asking again after all styles are stored shows that no later style replaced an earlier one.
    for (std::size_t i = 0; i < std::size(styles); ++i) {
        EXPECT_EQ(fonts.Text("Go\nhome", 40, palette::kTextDark, styles[i]).get(), kept[i]);
    }
}

// A window keeps an uploaded text as its texture only; the text must then paint the same
// pixels again, under the same id, whenever they are read.
TEST(Text, AKeptTextLetsItsPixelsGoAndPaintsThemAgain) {
    Engine engine(1);
    FontLibrary& fonts = FontLibrary::Of(engine);
    TextStyle outlined;
    outlined.outlineWidth = 3.0f;
    outlined.shadow = ShadowStyle{};
    TextStyle wrapped;
    wrapped.wrapWidth = 60;
    for (const TextStyle& style : {TextStyle{}, outlined, wrapped}) {
        const PicturePtr text = fonts.Text("Go home", 40, palette::kCoral, style);
        // Taken before the release, as the reference for the repaint.
        const Picture painted = *text;
        const std::uint64_t id = text->Id();
        text->ReleasePixels();
        // Checked before the comparison, since reading the pixels paints them again.
        EXPECT_FALSE(text->HoldsPixels());
        EXPECT_TRUE(SamePixels(*text, painted));
        EXPECT_EQ(text->Id(), id);
        EXPECT_EQ(fonts.Text("Go home", 40, palette::kCoral, style).get(), text.get());
    }
}

TEST(Text, RendersInkInTheColourAskedFor) {
    const Picture text = TextPicture("Hello", 48, Color::Hex(0xFF0000));
    ASSERT_FALSE(text.Empty());
    EXPECT_GT(text.Width(), text.Height());
    bool red = false;
    for (int y = 0; y < text.Height() && !red; ++y) {
        for (int x = 0; x < text.Width(); ++x) {
            const Rgba8 c = text.At(x, y);
            // One fully covered pixel is enough. Antialiased edges have lower alpha, so the search
            // asks for alpha 255 and near-pure red.
            red = red || (c.a == 255 && c.r > 250 && c.g < 5 && c.b < 5);
        }
    }
    EXPECT_TRUE(red);
}

TEST(Text, WrapsToTheWidthAndNewlinesAddLines) {
    TextStyle wrapped;
    wrapped.wrapWidth = 200;
    const Vec2 one = MeasureText("Tap", 32);
    const Vec2 many = MeasureText("Tap the dirty spots to clean the whole room", 32, wrapped);
    EXPECT_LE(many.x, 200.0f);
    EXPECT_GE(many.y, one.y * 3.0f);
    const Vec2 two = MeasureText("Good\njob", 32);
    // The height is one line step plus one line height, and the step can be a little less than the
    // height, hence 1.8 rather than 2.
    EXPECT_GT(two.y, one.y * 1.8f);
}

TEST(Text, OutlineAndShadowEnlargeThePicture) {
    const Picture plain = TextPicture("Go!", 40, Color::White());
    TextStyle fancy;
    fancy.outlineWidth = 3;
    fancy.shadow = ShadowStyle{{0, 4}, 2};
    const Picture styled = TextPicture("Go!", 40, Color::White(), fancy);
    // An outline of 3 on both sides accounts for about 6 extra columns; in height the shadow,
    // moved 4 down, adds to that.
    EXPECT_GT(styled.Width(), plain.Width() + 5);
    EXPECT_GT(styled.Height(), plain.Height() + 8);
}

TEST(Text, EmptyTextOrSizeGivesEmptyPicture) {
    // `TextPicture` returns early for an empty string or a size under 1, before it looks up a font
    // face.
    EXPECT_TRUE(TextPicture("", 30, Color::White()).Empty());
    EXPECT_TRUE(TextPicture("Hi", 0, Color::White()).Empty());
}

}  // namespace
}  // namespace engine
