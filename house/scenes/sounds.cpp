/*
 * Describes the house's sound effects as recipes, short mixes of tones and filtered noise, instead
 * of recorded files. One table pairs each name with a lambda that builds its recipe, and the three
 * public functions all read that table: one lists the names, one looks up a single recipe, and one
 * registers everything with the clip library under "sfx/". An entry added to the table therefore
 * reaches all three without further edits. Lookup and registration pass the same default peak and
 * must keep doing so, or a recipe fetched by name would differ in loudness from the registered
 * sound.
 */
#include "house/scenes/sounds.h"

#include <functional>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/recipe_table.h"
#include "platform/audio/sound_kit.h"
#include "platform/core/engine.h"

namespace {

using engine::At;
using engine::Group;
using engine::NoiseBurst;
using engine::Pluck;
using engine::Soft;
using engine::SoundRecipe;
using engine::Tone;
using engine::VoiceBlip;
using engine::Waveform;

// Loudest sample of a house sound, as a fraction of full scale, unless a recipe sets its own.
constexpr float kHousePeak = 0.7f;

// The table is a function-local static, so it is built on the first call and the returned
// reference stays good for the rest of the program. Entries are lambdas passed uncalled, which
// keeps building the table cheap. Where a recipe sets a noise seed, the number is used nowhere
// else in the table; keep that up for new entries so that layers do not share one noise pattern.
const engine::RecipeTable& Recipes() {
    static const engine::RecipeTable recipes = {
        {"splash",
         [] {
             SoundRecipe wash =
                 NoiseBurst(0.55f, 0.6f, 5000.0f, 150.0f, {0.005f, 0.15f, 0.4f, 0.3f}, 11);
             // The cutoff falls from 5000 to 500 Hz, so the wash starts bright and dulls as it
             // dies away.
             wash.lowPassEndHz = 500.0f;
             std::vector<SoundRecipe> parts{wash};
             const float drops[][2] = {{0.08f, 900.0f}, {0.16f, 1300.0f}, {0.27f, 1100.0f}};
             // Each drop rises to 1.8 times its starting pitch, the first from 900 to 1620 Hz. The
             // last starts at 0.27 s and lasts 0.05 s, so all three are over by 0.32 s, while the
             // 0.55 s wash still covers them.
             for (const auto& d : drops) {
                 parts.push_back(At(
                     Tone(Waveform::kSine, d[1], d[1] * 1.8f, 0.05f, 0.3f, Pluck(0.045f)), d[0]));
             }
             return Group(parts);
         }},
        {"bubble",
         [] {
             SoundRecipe r =
                 Tone(Waveform::kSine, 380.0f, 1250.0f, 0.13f, 0.55f, {0.005f, 0.06f, 0.5f, 0.05f});
             // At 30 Hz the 0.13 s tone wobbles about four times, which gives the gurgle.
             r.vibratoHz = 30.0f;
             r.vibratoDepth = 0.6f;
             return r;
         }},
        {"whoosh",
         [] {
             SoundRecipe r =
                 NoiseBurst(0.38f, 0.55f, 500.0f, 250.0f, {0.16f, 0.05f, 0.9f, 0.18f}, 21);
             // The cutoff opens from 500 to 3500 Hz, the reverse of the splash, so the air seems
             // to rush closer.
             r.lowPassEndHz = 3500.0f;
             return r;
         }},
        {"scrub",
         [] {
             // Quick back-and-forth rubbing: band-limited noise pulsing at hand speed.
             SoundRecipe r =
                 NoiseBurst(0.42f, 0.55f, 3200.0f, 700.0f, Soft(0.02f, 0.06f, 0.9f), 31);
             // 11 pulses a second over 0.42 s give between four and five strokes; change the
             // length and the number of strokes changes with it.
             r.tremoloHz = 11.0f;
             r.tremoloDepth = 0.85f;
             r.peak = 0.45f;  // repeats or loops for a while: kept soft
             return r;
         }},
        {"sponge_squish",
         [] {
             SoundRecipe body =
                 Tone(Waveform::kSaw, 210.0f, 95.0f, 0.24f, 0.5f, {0.01f, 0.08f, 0.5f, 0.1f});
             body.noiseMix = 0.45f;
             body.lowPassHz = 1300.0f;
             // The closing cutoff passes below both formants, 1100 Hz first and then 500 Hz, so
             // the squelch loses its colour towards the end.
             body.lowPassEndHz = 400.0f;
             body.formantsHz = {500.0f, 1100.0f};
             body.seed = 41;
             return body;
         }},
        {"dust_puff",
         [] {
             SoundRecipe r =
                 NoiseBurst(0.28f, 0.55f, 1500.0f, 120.0f, {0.01f, 0.1f, 0.3f, 0.15f}, 51);
             r.lowPassEndHz = 250.0f;
             return r;
         }},
        {"drawer_slide",
         [] {
             SoundRecipe slide =
                 Tone(Waveform::kSaw, 85.0f, 95.0f, 0.42f, 0.45f, Soft(0.04f, 0.05f, 0.9f));
             slide.noiseMix = 0.6f;
             slide.lowPassHz = 900.0f;
             slide.tremoloHz = 26.0f;
             slide.tremoloDepth = 0.5f;
             slide.seed = 61;
             SoundRecipe stop = Tone(Waveform::kSine, 170.0f, 110.0f, 0.09f, 0.55f, Pluck(0.08f));
             // The stop knocks at 0.4 s, just before the 0.42 s slide runs out, so the two overlap
             // and no gap is heard. Move the offset along with the slide's length.
             return Group({slide, At(stop, 0.4f)});
         }},
        {"door_close",
         [] {
             SoundRecipe thump =
                 Tone(Waveform::kSine, 130.0f, 55.0f, 0.3f, 0.85f, Pluck(0.26f, 0.04f));
             SoundRecipe knock = NoiseBurst(0.06f, 0.4f, 1200.0f, 80.0f, Pluck(0.05f, 0.01f), 71);
             SoundRecipe latch =
                 Tone(Waveform::kSquare, 2200.0f, 1800.0f, 0.025f, 0.15f, Pluck(0.02f, 0.004f));
             latch.lowPassHz = 6000.0f;
             // The latch clicks at 0.05 s, inside the 0.3 s thump, so it is heard as part of the
             // same door.
             return Group({thump, knock, At(latch, 0.05f)});
         }},
        {"cheer",
         [] {
             // A happy "yaaay" over a patter of clapping.
             SoundRecipe yay = VoiceBlip(330.0f, 470.0f, 0.75f, 850.0f, 1450.0f, 0.55f);
             yay.vibratoHz = 6.0f;
             yay.vibratoDepth = 0.5f;
             yay.envelope = {0.04f, 0.1f, 0.85f, 0.3f};
             SoundRecipe claps = NoiseBurst(0.9f, 0.35f, 5000.0f, 900.0f, Soft(0.05f, 0.3f), 81);
             claps.tremoloHz = 17.0f;
             claps.tremoloDepth = 0.9f;
             // The voice runs from 0.05 to 0.8 s, so the 0.9 s of clapping both opens and closes
             // the cheer.
             return Group({claps, At(yay, 0.05f)});
         }},
        {"star",
         [] {
             // A bright bell with inharmonic overtones and a short echo.
             SoundRecipe r = Tone(Waveform::kSine, 1568.0f, 0.0f, 0.55f, 0.45f, Pluck(0.5f, 0.05f));
             // The overtones are ratios to the 1568 Hz base: 2.76 puts the first near 4328 Hz.
             // Because they are not whole multiples, the ear takes them for metal and not for a
             // richer single note.
             r.partials = {{2.76f, 0.35f}, {5.4f, 0.15f}};
             r.echoDelay = 0.12f;
             r.echoDecay = 0.35f;
             r.echoCount = 2;
             return r;
         }},
        {"camera_shutter",
         [] {
             SoundRecipe click =
                 NoiseBurst(0.03f, 0.6f, 8000.0f, 2500.0f, Pluck(0.025f, 0.004f), 91);
             SoundRecipe clack =
                 NoiseBurst(0.05f, 0.5f, 4000.0f, 900.0f, Pluck(0.045f, 0.006f), 92);
             SoundRecipe whir =
                 Tone(Waveform::kTriangle, 700.0f, 900.0f, 0.07f, 0.12f, Soft(0.01f, 0.03f));
             // The three parts are laid end to start: the click opens, the whir runs from 0.02 to
             // 0.09 s, and the clack begins exactly as the whir ends. Changing the whir's length
             // means moving the clack.
             return Group({click, At(whir, 0.02f), At(clack, 0.09f)});
         }},
        {"buzz",
         [] {
             // A mosquito: thin, wavering and looping-friendly (soft in and out).
             SoundRecipe r =
                 Tone(Waveform::kSaw, 610.0f, 640.0f, 1.0f, 0.28f, Soft(0.1f, 0.15f, 1.0f));
             // Over the 1 s length the vibrato makes exactly 7 cycles and the tremolo exactly 3,
             // so both are back at their starting phase when the sound repeats. A length or rate
             // that breaks this would put a jump at the seam.
             r.vibratoHz = 7.0f;
             r.vibratoDepth = 0.5f;
             r.tremoloHz = 3.0f;
             r.tremoloDepth = 0.3f;
             r.lowPassHz = 3500.0f;
             r.highPassHz = 300.0f;
             r.peak = 0.45f;  // repeats or loops for a while: kept soft
             return r;
         }},
        {"swat",
         [] {
             SoundRecipe slap = NoiseBurst(0.07f, 0.7f, 3500.0f, 300.0f, Pluck(0.06f, 0.01f), 131);
             SoundRecipe thud = Tone(Waveform::kSine, 160.0f, 80.0f, 0.12f, 0.6f, Pluck(0.1f));
             return Group({slap, thud});
         }},
        {"shower",
         [] {
             SoundRecipe r = NoiseBurst(1.2f, 0.5f, 7000.0f, 800.0f, Soft(0.08f, 0.12f, 0.9f), 171);
             r.tremoloHz = 7.0f;
             r.tremoloDepth = 0.15f;
             r.peak = 0.45f;
             return r;
         }},
        {"spray",
         [] {
             SoundRecipe r =
                 NoiseBurst(0.3f, 0.5f, 12000.0f, 4000.0f, {0.01f, 0.05f, 0.8f, 0.1f}, 181);
             r.peak = 0.5f;
             return r;
         }},
        {"dryer",
         [] {
             SoundRecipe hum =
                 Tone(Waveform::kSaw, 180.0f, 0.0f, 1.2f, 0.3f, Soft(0.1f, 0.15f, 1.0f));
             hum.lowPassHz = 1200.0f;
             SoundRecipe air =
                 NoiseBurst(1.2f, 0.4f, 3000.0f, 400.0f, Soft(0.1f, 0.15f, 1.0f), 191);
             SoundRecipe r = Group({hum, air});
             // The peak is set on the group, not on the hum or the air, so it limits the finished
             // mix and leaves the balance between the two alone.
             r.peak = 0.45f;
             return r;
         }},
        {"laser",
         [] {
             SoundRecipe r = Tone(Waveform::kSquare, 1800.0f, 300.0f, 0.25f, 0.35f, Pluck(0.22f));
             r.lowPassHz = 4000.0f;
             r.vibratoHz = 40.0f;
             r.vibratoDepth = 0.8f;
             return r;
         }},
        {"hammer",
         [] {
             SoundRecipe knock = Tone(Waveform::kSine, 420.0f, 300.0f, 0.08f, 0.6f, Pluck(0.07f));
             knock.partials = {{2.3f, 0.4f}};
             SoundRecipe tick =
                 NoiseBurst(0.02f, 0.4f, 6000.0f, 1500.0f, Pluck(0.015f, 0.003f), 201);
             // Two blows from the same pair of layers, 0.28 s apart. The knock is copied after its
             // overtone is set, so both blows ring alike.
             return Group({knock, tick, At(knock, 0.28f), At(tick, 0.28f)});
         }},
        {"electroshock",
         [] {
             SoundRecipe r =
                 Tone(Waveform::kSaw, 90.0f, 70.0f, 0.4f, 0.4f, Soft(0.005f, 0.1f, 0.9f));
             r.noiseMix = 0.4f;
             r.tremoloHz = 30.0f;
             // 30 pulses a second over 0.4 s make 12 deep dips, heard as crackle and not as a
             // steady hum.
             r.tremoloDepth = 0.8f;
             r.lowPassHz = 5000.0f;
             r.seed = 211;
             return r;
         }},
        {"beep",
         [] {
             SoundRecipe b =
                 Tone(Waveform::kSine, 2000.0f, 0.0f, 0.08f, 0.4f, Soft(0.003f, 0.01f, 1.0f));
             // Two beeps of 0.08 s with 0.06 s of silence between them, 0.22 s in all.
             return Group({b, At(b, 0.14f)});
         }},
        {"broom",
         [] {
             SoundRecipe sweep =
                 NoiseBurst(0.22f, 0.5f, 4500.0f, 900.0f, {0.06f, 0.05f, 0.8f, 0.1f}, 231);
             sweep.lowPassEndHz = 2000.0f;
             // The return stroke is copied after the cutoff sweep is set, so it inherits it; the
             // new seed then keeps it from being the same noise twice. It starts at 0.3 s, 0.08 s
             // after the first stroke ends.
             SoundRecipe back = sweep;
             back.seed = 232;
             return Group({sweep, At(back, 0.3f)});
         }},
        {"light_switch",
         [] {
             SoundRecipe click =
                 NoiseBurst(0.015f, 0.6f, 8000.0f, 2500.0f, Pluck(0.012f, 0.003f), 271);
             SoundRecipe body =
                 Tone(Waveform::kSine, 700.0f, 500.0f, 0.03f, 0.4f, Pluck(0.025f, 0.004f));
             return Group({click, body, At(click, 0.05f)});
         }},
        {"trash_drop",
         [] {
             SoundRecipe thunk =
                 Tone(Waveform::kTriangle, 220.0f, 150.0f, 0.15f, 0.6f, Pluck(0.13f));
             thunk.partials = {{2.4f, 0.3f}};
             SoundRecipe rustle =
                 NoiseBurst(0.15f, 0.35f, 5000.0f, 1000.0f, Pluck(0.13f, 0.02f), 311);
             // The rustle leads by 0.03 s: the bag brushes the rim before it lands.
             return Group({rustle, At(thunk, 0.03f)});
         }},
        {"plop",
         [] {
             SoundRecipe r = Tone(Waveform::kSine, 700.0f, 200.0f, 0.12f, 0.6f, Pluck(0.1f));
             // The second tone is a rising droplet from 0.08 to 0.14 s, overlapping the last 0.04
             // s of the falling 0.12 s plunge.
             r.layers = {
                 At(Tone(Waveform::kSine, 900.0f, 1600.0f, 0.06f, 0.25f, Pluck(0.05f)), 0.08f)};
             return r;
         }},
        {"towel",
         [] {
             SoundRecipe r = NoiseBurst(0.5f, 0.5f, 1800.0f, 300.0f, Soft(0.08f, 0.15f, 0.8f), 321);
             r.tremoloHz = 5.0f;
             r.tremoloDepth = 0.6f;
             r.peak = 0.45f;
             return r;
         }},
    };
    return recipes;
}

}  // namespace

// The list is taken from the table once and kept, so callers may hold the reference.
const std::vector<std::string>& HouseSoundNames() {
    static const std::vector<std::string> names = engine::RecipeNames(Recipes());
    return names;
}

// The house peak goes in as the fallback for recipes that set none, so "star" gets 0.7 while
// "scrub" keeps its 0.45.
std::optional<SoundRecipe> HouseSoundRecipe(std::string_view name) {
    return engine::FindRecipe(Recipes(), name, kHousePeak);
}

// The prefix belongs to the clip name alone: the clip is "sfx/star", but HouseSoundRecipe expects
// plain "star".
void RegisterHouseSounds(engine::Engine& engine) {
    engine::ClipLibrary& library = engine::ClipLibrary::Of(engine);
    engine::RegisterRecipes(library, "sfx/", Recipes(), kHousePeak);
}
