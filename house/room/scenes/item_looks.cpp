/*
 * Turns the name of a house item into its picture and its size hints. A table, filled once on
 * first use, maps each name to a look that holds either an emoji with styling or a painter
 * function taking a pixel size. ItemPicture looks the name up, draws by whichever of the two the
 * look has, and turns the result last; HasItemLook and ItemSizeFactor read the same table without
 * drawing. ItemAspect keeps a separate table of proportions, so changing a painter's shape does
 * not change the aspect reported for it. Names missing from the tables get a placeholder or a
 * neutral value of 1 rather than an error.
 */
#include "house/room/scenes/item_looks.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/render/text_rasterizer.h"

namespace {

using engine::Color;
using engine::Picture;
namespace palette = engine::palette;

// One table entry, drawn in one of two ways: if `emoji` is set, the tint, recolour and flip fields
// style it and `paint` is ignored; if it is null, `paint` must hold a function, because calling an
// empty std::function throws.
struct Look {
    const char* emoji = nullptr;  // null: procedural `paint`
    std::uint32_t tint = 0;       // 0: no tint
    // Matters only with a non-zero tint: true selects the recolour tint mode, false the multiply
    // mode.
    bool recolour = false;
    // Handed out by ItemSizeFactor and not applied to the pixels, so a look with size 2 is still
    // painted at the pixel size asked for.
    float size = 1.0f;
    bool flip = false;
    // Receives the requested pixel size but may return a picture of other proportions, such as
    // twice as wide for a drawer.
    std::function<Picture(int)> paint;
};

// Shared style for the round and lumpy shapes. The defaults give a dark 4-pixel outline; a caller
// wanting a plain patch passes the fill colour as the outline and a width of 0, as the spots on
// rotten fruit do.
engine::ShapeStyle Fill(Color fill, Color outline = palette::kTextDark, float width = 4.0f) {
    engine::ShapeStyle style;
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = width;
    return style;
}

// The outline is 5 pixels wide whatever the box size, so callers that put detail inside a box
// inset it by a fixed amount. Passing the fill colour as the outline makes the border disappear
// into the shape.
Picture Box(int w, int h, Color fill, float radius = 14.0f, Color outline = palette::kWoodDark) {
    engine::RoundedRectStyle style;
    style.width = w;
    style.height = h;
    style.radius = radius;
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = 5.0f;
    return engine::RoundedRect(style);
}

// Three centred layers, each drawn over the one before. At px = 200 the frame is 200 wide, the
// cream mat 150 at offset 25, and the emoji is fitted into 100 pixels around the point (100, 100).
Picture Framed(const char* emoji, Color frame, int px) {
    Picture picture = Box(px, px, frame, 10.0f, palette::kWoodDark);
    engine::DrawOver(picture, Box(px * 3 / 4, px * 3 / 4, palette::kCream, 6.0f, frame), px / 8,
                     px / 8);
    engine::DrawFitted(picture, engine::EmojiPicture(emoji, px / 2), px * 0.5f, px * 0.5f, px / 2);
    return picture;
}

// An open drawer seen from the front: a box with a darker inside and a brass knob.
Picture OpenDrawer(int px) {
    // A drawer is twice as wide as the requested size, which is the 2.0 that ItemAspect gives for
    // it.
    const int w = px * 2, h = px;
    Picture picture = Box(w, h, palette::kWood, 12.0f);
    // The 20-pixel side margins are fixed while the drawer scales, so the dark inside has a
    // positive width only when px is above 20.
    engine::DrawOver(picture, Box(w - 40, h / 2, palette::kWoodDark, 8.0f), 20, 16);
    // Subtracting half the knob's width centres it: at px = 200 the knob is 40 wide and starts at
    // 200 - 20 = 180 in a picture 400 wide.
    engine::DrawOver(picture, engine::Circle(h / 5, Fill(palette::kGold)), w / 2 - h / 10,
                     h * 7 / 10);
    return picture;
}

// A cupboard door standing open (`open`) or shut with a round knob.
Picture CupboardDoor(int px, bool open, Color color) {
    // An open door is a dark opening with the door leaf seen nearly edge-on, as a strip a quarter
    // of the width along the left side. The leaf is drawn second so that it covers the opening
    // there.
    if (open) {
        Picture picture(px, px * 3 / 2);
        engine::DrawOver(picture, Box(px, px * 3 / 2, palette::kWoodDark, 8.0f), 0, 0);
        engine::DrawOver(picture, Box(px / 4, px * 3 / 2, color, 6.0f), 0, 0);
        return picture;
    }
    // Shut, the door shows a raised panel with an equal margin on every side: at px = 200 the door
    // is 200 by 300 and the panel 150 by 250 at (25, 25). Open and shut doors have the same outer
    // size, so swapping them does not change the picture's proportions.
    Picture picture = Box(px, px * 3 / 2, color, 10.0f);
    engine::DrawOver(picture, Box(px * 3 / 4, px * 5 / 4, color, 8.0f, palette::kWood), px / 8,
                     px / 8);
    engine::DrawOver(picture, engine::Circle(px / 7, Fill(palette::kGold)), px * 3 / 4, px * 3 / 4);
    return picture;
}

// A silver ring made from two discs: the glass is three quarters of the door's width and offset by
// an eighth, which leaves an equal rim all round.
Picture WasherDoor(int px, bool closed) {
    Picture picture(px, px);
    engine::DrawOver(picture, engine::Circle(px, Fill(palette::kSilver, palette::kTextDark, 6.0f)),
                     0, 0);
    const Color glass = closed ? palette::kWaterLight : Color::Hex(0x3a3f4a);
    engine::DrawOver(picture, engine::Circle(px * 3 / 4, Fill(glass, palette::kGrout, 5.0f)),
                     px / 8, px / 8);
    // Bubbles go in last, over the glass, and stay within it: at px = 200 the glass spans 25 to
    // 175, and the bubbles cover 50 to 100 and 100 to 133 across.
    if (closed) {
        engine::DrawOver(picture, engine::Bubble(px / 4), px / 4, px / 3);
        engine::DrawOver(picture, engine::Bubble(px / 6), px / 2, px / 2);
    }
    return picture;
}

// Draws a folded cloth as a flat striped rectangle two thirds as high as it is wide, or an untidy
// one as a lumpy square blob. The blob has no stripe, so `stripe` has no effect unless `neat` is
// true.
Picture Cloth(int px, Color main, Color stripe, bool neat) {
    const int w = px, h = neat ? px * 2 / 3 : px;
    if (!neat) {
        engine::ShapeStyle style = Fill(main);
        return engine::Blob(w, h, 7u, style, 0.28f);
    }
    Picture picture = Box(w, h, main, 16.0f, palette::kTextDark);
    // The stripe's outline matches its fill, so no border shows, and the 8-pixel inset on each
    // side keeps it clear of the cloth's own 5-pixel outline. At px = 300 the cloth is 200 high
    // and the stripe is 33 high, starting at 66.
    engine::DrawOver(picture, Box(w - 16, h / 6, stripe, 4.0f, stripe), 8, h / 3);
    return picture;
}

// Chooses the colour once and uses it for both shapes: the neat pillow takes just the fill from
// the style, since Box sets its own outline, while the rumpled one passes the whole style to the
// blob. The heights differ too, three fifths of the width against three quarters.
Picture Pillow(int px, bool neat) {
    engine::ShapeStyle style = Fill(neat ? palette::kPink : Color::Hex(0xF2B8CF));
    return neat ? Box(px, px * 3 / 5, style.fill, 30.0f, palette::kTextDark)
                : engine::Blob(px, px * 3 / 4, 11u, style, 0.3f);
}

// Both states are one and a half times as high as wide, so a curtain keeps its picture size when
// it changes from drawn to open.
Picture Curtain(int px, bool open) {
    const int w = px, h = px * 3 / 2;
    Picture picture(w, h);
    const Color main = Color::Hex(0xE86A8F);
    // Open, a panel a third of the width hangs at either side and nothing is painted in the middle
    // third.
    if (open) {
        engine::DrawOver(picture, Box(w / 3, h, main, 20.0f, Color::Hex(0xB54568)), 0, 0);
        engine::DrawOver(picture, Box(w / 3, h, main, 20.0f, Color::Hex(0xB54568)), w * 2 / 3, 0);
        return picture;
    }
    for (int i = 0; i < 4; ++i) {
        // Multiplying before dividing spreads the rounding over the strips instead of adding it
        // up. With w = 203 each strip is 50 wide and the last starts at 152, where i * (w / 4)
        // would start it at 150 and leave a wider gap at the right.
        engine::DrawOver(picture, Box(w / 4, h, main, 18.0f, Color::Hex(0xB54568)), i * w / 4, 0);
    }
    return picture;
}

// Starts from the closed curtain and greys it before adding the dirt. The order matters: dirt
// drawn first would lose its own colour to the greying as well.
Picture DirtyCurtain(int px) {
    Picture picture = Curtain(px, false);
    engine::Greyscale(picture, 0.75f);
    engine::DrawOver(picture, engine::Dirt(px / 2, px / 3, 5u), px / 4, px / 2);
    return picture;
}

// A shut lid is seen from the front with a knob; a raised one is a thinner bar without it. Both
// are 2 * px wide, but the heights are px / 2 and px / 3, so the aspect changes from 4 to 6.
Picture Lid(int px, bool closed, Color color) {
    if (closed) {
        Picture picture = Box(px * 2, px / 2, color, 14.0f);
        // The lid is 2 * px wide, so its middle is at px, and taking off half the knob's width
        // centres the knob there.
        engine::DrawOver(picture, engine::Circle(px / 5, Fill(palette::kGold)), px - px / 10,
                         px / 8);
        return picture;
    }
    return Box(px * 2, px / 3, color, 10.0f);
}

// The small lemon disc is a highlight, placed off-centre towards the top left. At px = 200 the
// knob is centred on 100, and the highlight, 50 wide from 60, on 85.
Picture Knob(int px) {
    Picture picture(px, px);
    engine::DrawOver(picture,
                     engine::Circle(px * 3 / 4, Fill(palette::kGold, palette::kWoodDark, 6.0f)),
                     px / 8, px / 8);
    engine::DrawOver(picture, engine::Circle(px / 4, Fill(palette::kLemon, palette::kGold, 2.0f)),
                     px * 3 / 10, px * 3 / 10);
    return picture;
}

// The shade is drawn last so that it hides the top of the post. At px = 200 the post runs from 80
// down to 180 and the shade reaches down to 100, so they overlap by 20 pixels.
Picture Lamp(int px, Color shade) {
    Picture picture(px, px);
    engine::DrawOver(picture, Box(px / 10, px / 2, palette::kWoodDark, 3.0f), px * 9 / 20,
                     px * 2 / 5);
    // The 2 pixels taken off make the foot overlap the post's lower end, so no seam shows between
    // them, and keep the foot off the bottom edge of the picture.
    engine::DrawOver(picture, Box(px / 2, px / 10, palette::kWoodDark, 6.0f), px / 4,
                     px * 9 / 10 - 2);
    engine::ShapeStyle style = Fill(shade);
    engine::DrawOver(picture, engine::Ellipse(px * 3 / 4, px / 2, style), px / 8, 0);
    return picture;
}

// The bulbs are drawn after the bar and start slightly below its top, so they sit in front of it.
// At px = 200 the bar begins at 100, the bulbs at 110, and the stem runs from the top edge to 100,
// just meeting the bar.
Picture Chandelier(int px) {
    Picture picture(px, px);
    engine::DrawOver(picture, Box(px * 4 / 5, px / 10, palette::kGold, 5.0f, palette::kWoodDark),
                     px / 10, px / 2);
    for (int i = 0; i < 3; ++i) {
        engine::DrawOver(picture, engine::EmojiPicture("💡", px / 3), i * px / 3, px * 11 / 20);
    }
    engine::DrawOver(picture, Box(px / 12, px / 2, palette::kGold, 3.0f, palette::kWoodDark),
                     px * 11 / 24, 0);
    return picture;
}

// A plate broken in two, the halves apart and tilted.
Picture BrokenPlate(int px) {
    const Picture plate = engine::EmojiPicture("🍽️", px * 4 / 5);
    // The right piece takes the full width less this half, so an odd width loses no column: a
    // plate 161 wide splits into 80 and 81.
    const int half = plate.Width() / 2;
    Picture picture(px, px);
    engine::DrawOver(
        picture, engine::Rotate(engine::Crop(plate, 0, 0, half, plate.Height()), 14.0f), 0, px / 8);
    // Turned the opposite way to the left piece and set a little higher, so the broken edges no
    // longer line up.
    engine::DrawOver(
        picture,
        engine::Rotate(engine::Crop(plate, half, 0, plate.Width() - half, plate.Height()), -18.0f),
        px / 2, px / 12);
    return picture;
}

// A ball of crumpled paper: a lumpy round shape with grey creases.
Picture Crumpled(int px, Color color) {
    Picture picture = engine::Blob(px, px * 4 / 5, 23u, Fill(color, palette::kGrout, 4.0f), 0.3f);
    engine::RoundedRectStyle crease;
    crease.width = px / 2;
    // The floor of 3 pixels keeps the creases visible on small pictures: at px = 56 the division
    // gives 2 and 3 is used, while at px = 280 it gives 10.
    crease.height = std::max(3, px / 28);
    crease.radius = 2.0f;
    crease.fill = palette::kGrout;
    // One crease is drawn once and reused at three angles, so a change to its style shows on all
    // three.
    const Picture line = engine::RoundedRect(crease);
    engine::DrawOver(picture, engine::Rotate(line, 35.0f), px / 5, px / 5);
    engine::DrawOver(picture, engine::Rotate(line, -50.0f), px / 3, px / 4);
    engine::DrawOver(picture, engine::Rotate(line, 10.0f), px / 4, px / 2);
    return picture;
}

Picture Doily(int px, bool neat) {
    // Twelve shallow points make the lacy edge: the inner corners lie at 0.82 of the outer radius,
    // far less deep than the 0.5 that turns a three-pointed star into a triangle.
    Picture picture = engine::Star(px, Fill(Color::White(), palette::kGrout, 3.0f), 12, 0.82f);
    if (!neat) {
        engine::DrawOver(picture, engine::Dirt(px / 3, px / 4, 3u, palette::kDust), px / 3, px / 3);
    }
    return picture;
}

// The hole for hanging is a cream disc painted on the board, not a transparent opening, so it
// stays cream over any background.
Picture Board(int px) {
    Picture picture = Box(px, px * 2 / 3, palette::kWoodLight, 24.0f);
    engine::DrawOver(picture,
                     engine::Circle(px / 8, Fill(palette::kCream, palette::kWoodDark, 3.0f)),
                     px * 3 / 4, px / 4);
    return picture;
}

// The legs are set in by an eighth of the width on both sides: at px = 200 they span 25 to 50 and
// 150 to 175. They start where the seat ends, at 40, and reach the bottom edge.
Picture Stool(int px) {
    Picture picture(px, px);
    engine::DrawOver(picture, Box(px, px / 5, palette::kCoral, 10.0f), 0, 0);
    engine::DrawOver(picture, Box(px / 8, px * 4 / 5, palette::kWood, 4.0f), px / 8, px / 5);
    engine::DrawOver(picture, Box(px / 8, px * 4 / 5, palette::kWood, 4.0f), px * 3 / 4, px / 5);
    return picture;
}

// A hair dryer seen from the side: a round body, a nozzle to the right and a handle below.
Picture HairDryer(int px) {
    Picture picture(px, px);
    const Color body = Color::Hex(0xFF9EC7);
    const Color rim = Color::Hex(0xB54568);
    // The handle and the nozzle come before the round body, which then covers their inner ends and
    // makes the three parts look joined. At px = 200 the nozzle starts at 110 and the body reaches
    // 125.
    engine::DrawOver(picture, Box(px / 4, px / 2, Color::Hex(0xC3A6FF), 10.0f, rim), px / 5,
                     px / 2 - px / 16);
    engine::DrawOver(picture, Box(px * 2 / 5, px / 4, body, 10.0f, rim), px * 11 / 20, px / 5);
    engine::DrawOver(picture, engine::Circle(px / 2, Fill(body, rim, 5.0f)), px / 8, px / 12);
    engine::DrawOver(picture, engine::Circle(px / 5, Fill(Color::White(), rim, 4.0f)),
                     px / 4 + px / 40, px / 5 + px / 40);
    return picture;
}

// Three soft hair rollers, side by side, striped.
Picture Curlers(int px) {
    Picture picture(px, px);
    const Color colours[] = {Color::Hex(0xFF9EC7), Color::Hex(0xC3A6FF), Color::Hex(0x7FDBFF)};
    for (int i = 0; i < 3; ++i) {
        Picture roller = Box(px / 4, px * 3 / 5, colours[i], 12.0f, palette::kTextDark);
        for (int stripe = 1; stripe <= 3; ++stripe) {
            // The stripe starts 5 pixels in and is 10 narrower than the roller, so the roller's
            // 5-pixel outline stays unbroken. This needs px / 4 to be more than 10.
            engine::DrawOver(roller, Box(px / 4 - 10, 6, Color::White(), 3.0f, Color::White()), 5,
                             stripe * px * 3 / 20);
        }
        // The middle roller hangs a tenth of the size lower than its neighbours. At px = 200 the
        // rollers start at x = 12, 74 and 137, each 50 wide, so there is a gap between them.
        engine::DrawOver(picture, roller, px / 16 + i * px * 5 / 16, px / 5 + (i % 2) * px / 10);
    }
    return picture;
}

// A hair straightener: two long padded arms meeting at a hinge, slightly open.
Picture Straightener(int px) {
    Picture picture(px, px);
    const Color arm = Color::Hex(0x5A4A7A);
    const Color plate = Color::Hex(0xFF7F6E);
    // Both arms come from this one picture, heating plate included, turned 10 degrees each way.
    // They form a V that is open at the top, with the hinge disc drawn last over the place where
    // the lower ends come together.
    Picture one = Box(px / 6, px * 4 / 5, arm, 10.0f, palette::kTextDark);
    engine::DrawOver(one, Box(px / 6 - 10, px * 2 / 5, plate, 6.0f, plate), 5, 6);
    engine::DrawOver(picture, engine::Rotate(one, 10.0f), px / 5, px / 20);
    engine::DrawOver(picture, engine::Rotate(one, -10.0f), px / 2, px / 20);
    engine::DrawOver(picture, engine::Circle(px / 5, Fill(palette::kSilver)), px * 2 / 5,
                     px * 3 / 4);
    return picture;
}

// A wig on its stand: a full head of hair with no face, on a post and a round foot.
Picture Wig(int px, Color hair) {
    Picture picture(px, px);
    // The outline shade is the hair colour with each channel at 70 per cent and full opacity, so a
    // new hair colour needs no matching outline colour.
    const Color dark{hair.r * 0.7f, hair.g * 0.7f, hair.b * 0.7f, 1.0f};
    // Post and foot are drawn first because the hair must cover the post's top. At px = 200 the
    // post starts at 120 and the hair reaches down to 143.
    engine::DrawOver(picture, Box(px / 10, px / 3, palette::kWood, 4.0f), px * 9 / 20, px * 3 / 5);
    engine::DrawOver(picture, engine::Ellipse(px / 2, px / 8, Fill(palette::kWoodDark)), px / 4,
                     px * 7 / 8);
    engine::DrawOver(picture,
                     engine::Blob(px * 4 / 5, px * 2 / 3, 21u, Fill(hair, dark, 5.0f), 0.22f),
                     px / 10, px / 20);
    // Curls on the hair's rim.
    for (int i = 0; i < 4; ++i) {
        engine::DrawOver(picture, engine::Circle(px / 6, Fill(hair, dark, 3.0f)),
                         px / 10 + i * px / 5, px / 2);
    }
    return picture;
}

// A round-ended butter knife: a silver blade with no point, on a wooden handle.
Picture ButterKnife(int px) {
    // The knife is built upright in its own narrow picture and turned as a whole, so blade and
    // handle stay in line. The blade's corner radius, px / 10, is half its width of px / 5, which
    // makes its end fully round.
    Picture knife(px / 5, px);
    engine::DrawOver(knife,
                     Box(px / 5, px * 11 / 20, palette::kSilver, static_cast<float>(px) / 10.0f,
                         Color::Hex(0x7F8A99)),
                     0, 0);
    engine::DrawOver(knife, Box(px / 6, px * 2 / 5, palette::kWood, 8.0f), px / 60, px * 3 / 5);
    Picture picture(px, px);
    engine::DrawOver(picture, engine::Rotate(knife, -35.0f), px / 4, 0);
    return picture;
}

// A tint of 0 leaves the style's tint untouched, so pure black cannot be asked for as a tint, and
// `recolour` then has no effect. The 4-pixel outline equals the default width in Fill.
Picture Emoji(const char* emoji, int px, std::uint32_t tint, bool recolour, bool flip) {
    engine::EmojiStyle style;
    if (tint != 0) {
        style.tint = Color::Hex(tint);
        style.tintMode = recolour ? engine::TintMode::kRecolour : engine::TintMode::kMultiply;
    }
    style.flipX = flip;
    style.outline = 4.0f;
    return engine::EmojiPicture(emoji, px, style);
}

// Fruit gone bad: brown, with dark spots and a fly.
Picture Rotten(const char* fruit, int px) {
    // The whole fruit is recoloured first; the spots and the fly are added afterwards, so they
    // keep their own colours. The fly takes the top right third of the picture.
    engine::EmojiStyle style;
    style.tint = Color::Hex(0x9C7A3C);
    style.tintMode = engine::TintMode::kRecolour;
    style.outline = 4.0f;
    Picture picture = engine::EmojiPicture(fruit, px, style);
    engine::ShapeStyle spot = Fill(Color::Hex(0x4A3520), Color::Hex(0x4A3520), 0.0f);
    engine::DrawOver(picture, engine::Blob(px / 6, px / 7, 3u, spot), px * 2 / 5, px / 2);
    engine::DrawOver(picture, engine::Blob(px / 8, px / 9, 5u, spot), px * 3 / 5, px * 2 / 3);
    engine::DrawOver(picture, engine::EmojiPicture("🪰", px / 3), px * 2 / 3, 0);
    return picture;
}

// The table is a local static: the lambda runs on the first call, the language makes that
// initialisation thread-safe, and later calls return the same read-only map. Keys are matched
// exactly, including case and spellings such as "SoapBotle" or "Octopuss", so changing a key means
// changing whoever asks for it.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = [] {
        std::map<std::string, Look> m;
        // Adds an emoji look. Arguments are positional, so an entry that needs only `flip` must
        // still spell out the tint, recolour and size before it. Adding a name twice keeps the
        // later entry.
        auto emoji = [&](const char* name, const char* e, std::uint32_t tint = 0,
                         bool recolour = false, float size = 1.0f,
                         bool flip = false) { m[name] = Look{e, tint, recolour, size, flip, {}}; };
        // Adds a painted look. `emoji` stays null here, and that is what makes ItemPicture call
        // the painter.
        auto paint = [&](const char* name, std::function<Picture(int)> fn, float size = 1.0f) {
            Look look;
            look.size = size;
            look.paint = std::move(fn);
            m[name] = std::move(look);
        };
        // Mess.
        paint(
            "Cobweb", [](int px) { return engine::Cobweb(px, 3u, engine::WebAnchor::kTopLeft); },
            1.2f);
        paint(
            "Stain", [](int px) { return engine::Stain(px, px, 5u); }, 1.1f);
        paint(
            "Dirt", [](int px) { return engine::Dirt(px, px * 3 / 4, 9u); }, 1.2f);
        paint("BrokenPlate", BrokenPlate);
        paint(
            "CrumpledPaper", [](int px) { return Crumpled(px, Color::White()); }, 0.85f);
        paint(
            "CrumpledPaper1", [](int px) { return Crumpled(px, palette::kLemon); }, 0.85f);
        emoji("Paper", "📄");
        paint("AppleBad", [](int px) { return Rotten("🍎", px); });
        paint("BananaBad", [](int px) { return Rotten("🍌", px); });
        // The plain names "Apple" and "Banana" are rotten as well, drawn exactly like the "Bad"
        // ones; the fresh apples are "Apple1" and "Apple2".
        paint("Apple", [](int px) { return Rotten("🍎", px); });
        paint("Banana", [](int px) { return Rotten("🍌", px); });
        // Bedroom.
        paint("Pillow_A", [](int px) { return Pillow(px, false); });
        paint("Pillow_B", [](int px) { return Pillow(px, true); });
        paint("Knob_A", Knob, 0.8f);
        paint("Knob_B", Knob, 0.8f);
        paint(
            "Blanket_A", [](int px) { return Cloth(px, palette::kLilac, palette::kLemon, false); },
            1.3f);
        // Passes double the requested size to Cloth, so the folded blanket is wider than the
        // crumpled one: 100 pixels asked for gives a picture 200 by 133.
        paint(
            "Blanket_B",
            [](int px) { return Cloth(px * 2, palette::kLilac, palette::kLemon, true); }, 1.3f);
        paint("LampShade_A", [](int px) { return Lamp(px, palette::kLemon); });
        paint("LampShade_B", [](int px) { return Lamp(px, palette::kLemon); });
        paint("Drawer", OpenDrawer, 1.6f);
        emoji("Candle", "🕯️");
        emoji("Sweater", "🧥", 0x7fe0c1, true);
        emoji("Benkica", "🎽");
        emoji("Sock1", "🧦");
        // The 1.0f is the default size, written out just to reach the flip argument. Tint and
        // mirroring are what tell the four socks apart, as they share one emoji.
        emoji("Sock2", "🧦", 0x7fb3ff, true, 1.0f, true);
        emoji("Sock3", "🧦", 0xffd23f, true);
        emoji("Sock4", "🧦", 0x7be07b, true, 1.0f, true);
        emoji("Shorts", "🩳");
        paint("Picture1", [](int px) { return Framed("🌈", palette::kCoral, px); });
        paint("Picture2", [](int px) { return Framed("🐱", palette::kMint, px); });
        paint("Picture3", [](int px) { return Framed("⛵", palette::kLemon, px); });
        emoji("Rocket", "🚀");
        emoji("PalmTree", "🌴");
        emoji("BabyMonitor", "📻");
        emoji("PictureFrame", "🖼️");
        // Bathroom.
        paint(
            "Door", [](int px) { return CupboardDoor(px, true, palette::kWallBlue); }, 1.6f);
        paint(
            "DoorWashingMachine_A", [](int px) { return WasherDoor(px, false); }, 1.3f);
        paint(
            "DoorWashingMachine_B", [](int px) { return WasherDoor(px, true); }, 1.3f);
        paint("HairCurlers", Curlers);
        emoji("HairBrushRound", "🪮", 0xc3a6ff, true);
        // The same bottle emoji also serves for shampoo, soap, toothpaste and perfume, so the tint
        // is the only thing that distinguishes them; a new bottle needs a tint of its own.
        emoji("HairGel", "🧴", 0x7fdbff, true);
        paint("HairDryer", HairDryer);
        emoji("HairBrushFlat", "🪮");
        paint("HairStraightener", Straightener);
        emoji("Apple1", "🍏");
        emoji("Apple2", "🍎");
        emoji("ShampooPurple", "🧴", 0xa779f2, true);
        // A bar of soap: a sponge here would look like the sponge tool.
        emoji("Sponge", "🧼");
        emoji("SoapBotle", "🧴", 0x7be07b, true);
        paint("Towel_A",
              [](int px) { return Cloth(px, palette::kButtonBlue, Color::White(), false); });
        paint("Towel_B",
              [](int px) { return Cloth(px, palette::kButtonBlue, Color::White(), true); });
        emoji("HeartBottle_A", "💝");
        emoji("HeartBottle_B", "💝");
        emoji("ToothBrush_A", "🪥");
        emoji("ToothBrush_B", "🪥");
        emoji("ToothPaste_A", "🧴", 0xe8fbff, true);
        emoji("ToothPaste_B", "🧴", 0xe8fbff, true);
        // Kitchen.
        emoji("Cup", "🍵");
        emoji("Cactus", "🌵");
        emoji("Vinegar", "🍶");
        emoji("Bread", "🍞");
        paint(
            "Door_A", [](int px) { return CupboardDoor(px, true, palette::kMint); }, 1.6f);
        // For doors and lids _A is open and _B shut.
        paint(
            "Door_B", [](int px) { return CupboardDoor(px, false, palette::kMint); }, 1.6f);
        paint(
            "BreadBoxLid_A", [](int px) { return Lid(px, false, palette::kCoral); }, 1.2f);
        paint(
            "BreadBoxLid_B", [](int px) { return Lid(px, true, palette::kCoral); }, 1.2f);
        emoji("Cup2_A", "☕");
        emoji("Cup2_B", "☕");
        emoji("Plate_A", "🍽️");
        emoji("Plate_B", "🍽️");
        emoji("Salt_A", "🧂");
        emoji("Salt_B", "🧂");
        emoji("Heart_A", "💖");
        emoji("Heart_B", "💖");
        paint("CuttingBoard_A", Board);
        paint("CuttingBoard_B", Board);
        emoji("Fork_A", "🍴");
        emoji("Fork_B", "🍴");
        emoji("Spoon_A", "🥄");
        emoji("Spoon_B", "🥄");
        paint("Knife_A", ButterKnife);
        paint("Knife_B", ButterKnife);
        emoji("Glowe_A", "🧤");
        emoji("Glowe_B", "🧤");
        paint("TeaTowel_A",
              [](int px) { return Cloth(px, palette::kButtonRed, Color::White(), false); });
        paint("TeaTowel_B",
              [](int px) { return Cloth(px, palette::kButtonRed, Color::White(), true); });
        // Living room.
        paint("Lamp1", [](int px) { return Lamp(px, palette::kOrange); });
        paint("Lamp3", [](int px) { return Lamp(px, palette::kMint); });
        paint("Lamp", [](int px) { return Lamp(px, palette::kPink); });
        paint("Chandelier", Chandelier, 1.2f);
        emoji("Crown", "👑");
        emoji("VaseAndFlowers", "💐");
        emoji("BookBlue_A", "📘");
        emoji("BookBlue_B", "📘");
        emoji("BookPink_A", "📕", 0xff9ec7, true);
        emoji("BookPink_B", "📕", 0xff9ec7, true);
        paint("Doily_A", [](int px) { return Doily(px, false); });
        paint("Doily_B", [](int px) { return Doily(px, true); });
        // A pair whose two states use different emoji: wilted in _A, a fresh bouquet in _B.
        emoji("Flowers_A", "🥀");
        emoji("Flowers_B", "💐");
        emoji("WheelScrew_A", "⚙️");
        emoji("WheelScrew_B", "⚙️");
        paint("Cushion_A", [](int px) { return Pillow(px, false); });
        paint("Cushion_B", [](int px) { return Pillow(px, true); });
        // The reverse of the doors: here _A is closed and _B open.
        paint(
            "Curtain_A", [](int px) { return Curtain(px, false); }, 1.3f);
        paint(
            "Curtain_B", [](int px) { return Curtain(px, true); }, 1.3f);
        emoji("CandleBlue", "🕯️", 0x4aa8ff, true);
        emoji("CandleWhite", "🕯️", 0xf4f7fa, true);
        emoji("CandlePink", "🕯️", 0xff9ec7, true);
        emoji("TeddyBear", "🧸");
        emoji("CoffeeCup", "☕");
        emoji("Kitty", "🐱");
        // Study.
        emoji("Scissors_A", "✂️");
        emoji("Scissors_B", "✂️");
        emoji("Pen_A", "🖊️");
        emoji("Pen_B", "🖊️");
        emoji("Pencil_A", "✏️");
        emoji("Pencil_B", "✏️");
        emoji("PinkBook_A", "📕", 0xff9ec7, true);
        emoji("PinkBook_B", "📕", 0xff9ec7, true);
        emoji("GreenBook_A", "📗");
        emoji("GreenBook_B", "📗");
        emoji("BlueBook_A", "📘");
        emoji("BlueBook_B", "📘");
        emoji("BrownBook_A", "📙", 0xb07a3c, true);
        emoji("BrownBook_B", "📙", 0xb07a3c, true);
        paint("LampSpring_A", [](int px) { return Lamp(px, palette::kButtonGreen); });
        paint("LampSpring_B", [](int px) { return Lamp(px, palette::kButtonGreen); });
        emoji("Vase_A", "🏺");
        emoji("Vase_B", "🏺");
        emoji("Box", "📦");
        // A fountain pen: a feather here would look like the duster.
        emoji("Quill", "🖋️");
        emoji("PinkCandle", "🕯️", 0xff9ec7, true);
        emoji("BlueCandle", "🕯️", 0x4aa8ff, true);
        paint("Painting2", [](int px) { return Framed("🌻", palette::kGold, px); });
        paint("Painting3", [](int px) { return Framed("🏔️", palette::kWood, px); });
        emoji("Clock", "🕰️");
        // A look of its own, greyed and dirty, and not a state of the "Curtain_A" and "Curtain_B"
        // pair.
        paint("Curtain", DirtyCurtain, 0.5f);
        // Playroom.
        paint("Poster", [](int px) { return Framed("🦄", palette::kLilac, px); });
        emoji("MushrumShade", "🍄");
        emoji("O", "🅾️");
        emoji("Note", "🎵");
        paint("Painting", [](int px) { return Framed("🐠", palette::kWaterLight, px); });
        emoji("TeaPot", "🫖");
        paint("LavaLamp", [](int px) { return Lamp(px, palette::kButtonPurple); });
        emoji("FlowerPot1", "🪴");
        // This pot and "TeaCup2" are tinted without recolouring, so the tint multiplies the
        // emoji's own colours.
        emoji("FlowerPot2", "🪴", 0xff9ec7);
        emoji("Lego1", "🧱");
        emoji("Lego2", "🧱", 0x4aa8ff, true);
        emoji("Puppy", "🐶");
        emoji("TeaCup1", "🍵");
        emoji("TeaCup2", "🍵", 0xff9ec7);
        emoji("LetterBricks", "🔤");
        emoji("Ball", "⚽");
        emoji("RubberDucky", "🐤");
        emoji("Airplane", "✈️");
        emoji("Car", "🚗");
        emoji("Elephant", "🐘");
        emoji("Octopuss", "🐙");
        paint(
            "ToyChestLid_A", [](int px) { return Lid(px, false, palette::kButtonRed); }, 1.4f);
        paint(
            "ToyChestLid_B", [](int px) { return Lid(px, true, palette::kButtonRed); }, 1.4f);
        emoji("Book_A", "📕");
        emoji("Book_B", "📕");
        emoji("Book2_A", "📗");
        emoji("Book2_B", "📗");
        // Hall.
        emoji("Shoes1", "👟");
        emoji("Shoe2", "👞");
        emoji("Shoe3", "🥾");
        emoji("Shoe4", "👢");
        emoji("Shoe5", "👡");
        paint("Stool_A", Stool);
        paint("Stool_B", Stool);
        emoji("Vest_A", "🦺");
        emoji("Vest_B", "🦺");
        emoji("Sweater_A", "👚");
        emoji("Sweater_B", "👚");
        emoji("Benka_A", "🧢");
        emoji("Benka_B", "🧢");
        emoji("Jacket_A", "🧥");
        emoji("Jacket_B", "🧥");
        emoji("Shirt_A", "👔");
        emoji("Shirt_B", "👔");
        // Dressing room.
        emoji("Perfume_A", "🧴", 0xff9ec7, true);
        emoji("Perfume_B", "🧴", 0xff9ec7, true);
        // The size of 2.0 is the largest in the table. Both states look the same.
        paint(
            "Poster_A", [](int px) { return Framed("💃", palette::kPink, px); }, 2.0f);
        paint(
            "Poster_B", [](int px) { return Framed("💃", palette::kPink, px); }, 2.0f);
        emoji("Shoe_A", "👠");
        emoji("Shoe_B", "👠");
        emoji("Brush_A", "🖌️");
        emoji("Brush_B", "🖌️");
        emoji("Brush2_A", "🖌️", 0xff9ec7, true);
        emoji("Brush2_B", "🖌️", 0xff9ec7, true);
        emoji("Flower_A", "🌸");
        emoji("Flower_B", "🌸");
        emoji("EyeShadow_A", "🎨");
        emoji("EyeShadow_B", "🎨");
        emoji("Powder", "🧁");
        emoji("Perfume2", "🧴", 0xc3a6ff, true);
        paint("Wig1", [](int px) { return Wig(px, Color::Hex(0xFFD54A)); });
        paint("Wig2", [](int px) { return Wig(px, Color::Hex(0xE8743B)); });
        emoji("Comb", "🪮", 0xffd23f, true);
        emoji("Bracelete", "📿");
        emoji("Necklace", "💎");
        emoji("Tiara", "👑", 0xff9ec7, true);
        return m;
    }();
    return looks;
}

}  // namespace

// Room 5 is the one exception; any other number, valid or not, gives 1.
float RoomItemScale(int room) {
    return room == 5 ? 0.8f : 1.0f;
}

// Gives 1 for names not listed, known or unknown. The values are written by hand: 2.0 for "Drawer"
// follows from its box of 2 * px by px, and 1.5 for the curtains from a height of px * 3 / 2. A
// painter whose proportions change needs its entry here changed too.
float ItemAspect(const std::string& name) {
    static const std::map<std::string, float> aspects = {
        {"Drawer", 2.0f},        {"BreadBoxLid_A", 2.0f}, {"BreadBoxLid_B", 4.0f},
        {"ToyChestLid_A", 6.0f}, {"ToyChestLid_B", 4.0f}, {"Door", 1.5f},
        {"Door_A", 1.5f},        {"Door_B", 1.5f},        {"Curtain", 1.5f},
        {"Curtain_A", 1.5f},     {"Curtain_B", 1.5f},     {"Blanket_B", 2.0f}};
    auto it = aspects.find(name);
    return it == aspects.end() ? 1.0f : it->second;
}

// Lets a caller tell a real look from the placeholder, which ItemPicture returns without any other
// sign that the name was unknown.
bool HasItemLook(const std::string& name) {
    return Looks().count(name) > 0;
}

float ItemSizeFactor(const std::string& name) {
    auto it = Looks().find(name);
    return it == Looks().end() ? 1.0f : it->second.size;
}

// Draws afresh on each call and keeps no copy, so a caller that needs the same picture often
// should hold on to it. `pixels` is passed on unchecked and has to be positive and large enough
// for the fixed margins in some painters.
Picture ItemPicture(const std::string& name, int pixels, float preRotation) {
    auto it = Looks().find(name);
    Picture picture;
    if (it == Looks().end()) {
        // An unknown name gives a visible grey tile with a question mark half its size instead of
        // an empty picture, so a missing entry shows up on screen.
        picture = Box(pixels, pixels, palette::kButtonGrey, 20.0f);
        engine::DrawFitted(picture, engine::TextPicture("?", pixels / 2, palette::kTextDark),
                           pixels * 0.5f, pixels * 0.5f, pixels / 2);
    } else if (it->second.emoji != nullptr) {
        const Look& look = it->second;
        picture = Emoji(look.emoji, pixels, look.tint, look.recolour, look.flip);
    } else {
        picture = it->second.paint(pixels);
    }
    // Turning comes last and applies to emoji, painted looks and the placeholder alike. At exactly
    // 0 the step is skipped, and the picture is returned just as it was drawn.
    if (preRotation != 0.0f) {
        picture = engine::Rotate(picture, preRotation);
    }
    return picture;
}
