/*
 * Describes the hub's sound effects as recipes of tones, noise bursts and chimes that are
 * synthesised, not loaded from audio files. One table maps each name to a function that builds its
 * recipe, and the name list, the lookup and the registration all read it, so an entry added there
 * reaches all three. Registration also adds the engine's tunes, played on a music box, under a
 * separate "music/" prefix in the same clip library.
 */
#include "kit/scenes/sounds.h"

#include <functional>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/music.h"
#include "platform/audio/recipe_table.h"
#include "platform/audio/sound_kit.h"
#include "platform/core/engine.h"

namespace {

using engine::At;
using engine::Chime;
using engine::Group;
using engine::NoiseBurst;
using engine::Pluck;
using engine::Soft;
using engine::SoundRecipe;
using engine::Tone;
using engine::Waveform;

// Loudest sample of a hub sound, as a fraction of full scale, unless a recipe sets its own.
constexpr float kHubPeak = 0.7f;

// Built on first use and kept until the program ends, so references to it stay valid. Entries hold
// functions, so a recipe is put together only when its entry is called.
const engine::RecipeTable& Recipes() {
    static const engine::RecipeTable recipes = {
        {"click",
         [] {
             SoundRecipe r =
                 Tone(Waveform::kSquare, 1800.0f, 1200.0f, 0.035f, 0.35f, Pluck(0.03f, 0.005f));
             r.lowPassHz = 5000.0f;
             r.peak = 0.5f;  // the most frequent sound: kept light
             return r;
         }},
        {"tap",
         [] {
             SoundRecipe r = Tone(Waveform::kTriangle, 900.0f, 640.0f, 0.07f, 0.5f, Pluck(0.06f));
             r.peak = 0.55f;
             return r;
         }},
        {"pop",
         [] {
             SoundRecipe r = Tone(Waveform::kSine, 260.0f, 1100.0f, 0.09f, 0.7f, Pluck(0.08f));
             // The noise covers only the first 0.02 of the 0.09 seconds, which marks the start of
             // the rising tone.
             r.layers = {NoiseBurst(0.02f, 0.25f, 6000.0f, 1500.0f, Pluck(0.015f, 0.004f), 3)};
             return r;
         }},
        {"error",
         [] {
             // A gentle "uh-oh": two falling, rounded notes.
             SoundRecipe uh =
                 Tone(Waveform::kTriangle, 392.0f, 400.0f, 0.2f, 0.55f, Soft(0.02f, 0.08f));
             uh.lowPassHz = 1800.0f;
             uh.partials = {{2.0f, 0.15f}};
             // The copy keeps the filter and partials set above, so a change to those affects both
             // notes; pitch, length, fade and vibrato are replaced. It starts at 0.21 seconds,
             // just after the first note's 0.2 seconds are over.
             SoundRecipe oh = uh;
             oh.startHz = 311.0f;
             oh.endHz = 262.0f;
             oh.duration = 0.32f;
             oh.envelope = Soft(0.02f, 0.2f);
             oh.vibratoHz = 5.0f;
             oh.vibratoDepth = 0.25f;
             return Group({uh, At(oh, 0.21f)});
         }},
        {"success",
         [] {
             // The notes C, E and G of a major chord start 0.1 seconds apart but last 0.14, so
             // each runs a little into the next, and the final one is held for 0.45.
             return Group({Chime(523.25f, 0.14f, 0.45f), At(Chime(659.25f, 0.14f, 0.45f), 0.1f),
                           At(Chime(783.99f, 0.45f, 0.5f), 0.2f)});
         }},
        {"level_complete",
         [] {
             // A little fanfare: da-da-da-daaa, then a held major chord with a sparkle on top.
             std::vector<SoundRecipe> notes;
             const float melody[] = {523.25f, 659.25f, 783.99f};
             for (int i = 0; i < 3; ++i) {
                 SoundRecipe n = Tone(Waveform::kSquare, melody[i], 0.0f, 0.13f, 0.32f,
                                      Soft(0.005f, 0.04f, 0.7f));
                 n.lowPassHz = 2600.0f;
                 // Starts fall at 0, 0.14 and 0.28 seconds. Each note lasts 0.13, so they stay
                 // separate and the last ends at 0.41, before the chord enters at 0.45.
                 notes.push_back(At(n, i * 0.14f));
             }
             // Four voices sound together, so each gets a level of 0.2 against the 0.32 of a
             // melody note, which sounds alone.
             for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f}) {
                 SoundRecipe held =
                     Tone(Waveform::kSquare, hz, 0.0f, 0.9f, 0.2f, {0.01f, 0.2f, 0.6f, 0.45f});
                 held.lowPassHz = 2400.0f;
                 held.vibratoHz = 5.5f;
                 held.vibratoDepth = 0.12f;
                 notes.push_back(At(held, 0.45f));
             }
             // Two octaves above the chord's lowest note (523.25 * 4 = 2093). It enters at 0.6
             // seconds, while the chord is held from 0.45 to 1.35.
             SoundRecipe twinkle = Chime(2093.0f, 0.3f, 0.2f);
             twinkle.echoDelay = 0.09f;
             twinkle.echoDecay = 0.5f;
             notes.push_back(At(twinkle, 0.6f));
             return Group(notes);
         }},
        {"countdown_tick",
         [] {
             // A soft wood block.
             SoundRecipe r = Tone(Waveform::kSine, 1050.0f, 950.0f, 0.06f, 0.5f, Pluck(0.045f));
             r.partials = {{2.7f, 0.25f}};
             r.layers = {NoiseBurst(0.012f, 0.15f, 7000.0f, 2000.0f, Pluck(0.01f, 0.002f), 5)};
             return r;
         }},
        {"last_seconds_tick",
         [] {
             // Higher and doubled, so the last seconds feel urgent without being harsh.
             SoundRecipe tick =
                 Tone(Waveform::kSquare, 1500.0f, 1400.0f, 0.05f, 0.3f, Pluck(0.04f));
             tick.lowPassHz = 4000.0f;
             // Copied after the filter is set, so both ticks share it. The second starts at 0.09
             // seconds, leaving 0.04 of quiet after the first.
             SoundRecipe tock = tick;
             tock.startHz = 1200.0f;
             tock.endHz = 1150.0f;
             return Group({tick, At(tock, 0.09f)});
         }},
        {"sparkle",
         [] {
             std::vector<SoundRecipe> parts;
             // Each row is a start time in seconds and a pitch in hertz. Notes last 0.16 seconds
             // but start 0.06 to 0.08 apart, so up to three overlap.
             const float notes[][2] = {{0.0f, 2637.0f},
                                       {0.06f, 3136.0f},
                                       {0.12f, 3520.0f},
                                       {0.19f, 4186.0f},
                                       {0.27f, 3951.0f}};
             for (const auto& n : notes) {
                 SoundRecipe s = Tone(Waveform::kSine, n[1], 0.0f, 0.16f, 0.22f, Pluck(0.14f));
                 // A partial slightly off the exact octave beats against the tone and makes it
                 // shimmer.
                 s.partials = {{2.01f, 0.2f}};
                 s.echoDelay = 0.07f;
                 s.echoDecay = 0.35f;
                 s.echoCount = 2;
                 parts.push_back(At(s, n[0]));
             }
             return Group(parts);
         }},
        {"coin",
         [] {
             SoundRecipe b =
                 Tone(Waveform::kSquare, 987.77f, 0.0f, 0.07f, 0.3f, Soft(0.002f, 0.01f, 0.9f));
             b.lowPassHz = 5000.0f;
             SoundRecipe e =
                 Tone(Waveform::kSquare, 1318.5f, 0.0f, 0.35f, 0.3f, Pluck(0.33f, 0.03f));
             e.lowPassHz = 5000.0f;
             // The second note starts at 0.07 seconds, exactly when the first one's length is
             // over, so the two join without a gap.
             return Group({b, At(e, 0.07f)});
         }},
        {"pickup",
         [] {
             // A quick two-step "bip-bip" upwards as an item leaves its place.
             SoundRecipe low = Tone(Waveform::kTriangle, 587.0f, 0.0f, 0.05f, 0.45f, Pluck(0.045f));
             low.partials = {{2.0f, 0.2f}};
             SoundRecipe high = low;
             high.startHz = 880.0f;
             return Group({low, At(high, 0.06f)});
         }},
        {"drop",
         [] {
             // A wooden "plonk" as an item is put down.
             SoundRecipe r = Tone(Waveform::kTriangle, 700.0f, 330.0f, 0.2f, 0.55f, Pluck(0.18f));
             r.partials = {{2.0f, 0.3f}};
             return r;
         }},
        {"hint",
         [] {
             SoundRecipe a = Chime(1046.5f, 0.3f, 0.3f);
             SoundRecipe b = Chime(1318.5f, 0.4f, 0.3f);
             // Only the second chime echoes, so the trail follows the whole figure and does not
             // blur its first note.
             b.echoDelay = 0.1f;
             b.echoDecay = 0.3f;
             return Group({a, At(b, 0.12f)});
         }},
        {"unlock",
         [] {
             SoundRecipe click =
                 Tone(Waveform::kSquare, 1400.0f, 900.0f, 0.04f, 0.3f, Pluck(0.035f, 0.005f));
             click.lowPassHz = 4000.0f;
             // The click is over at 0.04 seconds, so it is heard on its own before the first chime
             // at 0.07.
             return Group({click, At(Chime(880.0f, 0.2f, 0.35f), 0.07f),
                           At(Chime(1318.5f, 0.4f, 0.35f), 0.17f)});
         }},
        // ---- tools and household things (loops are soft at both ends so they can repeat) ----
        {"popup_show",
         [] {
             SoundRecipe up =
                 Tone(Waveform::kSine, 400.0f, 900.0f, 0.12f, 0.45f, {0.01f, 0.05f, 0.6f, 0.05f});
             SoundRecipe air = NoiseBurst(0.12f, 0.15f, 3000.0f, 800.0f, Soft(0.05f, 0.05f), 301);
             return Group({up, air});
         }},
        {"popup_hide",
         [] {
             // Mirrors "popup_show": the tone falls from 800 to 350 Hz where that one rises from
             // 400 to 900, with the same length and envelope.
             SoundRecipe down =
                 Tone(Waveform::kSine, 800.0f, 350.0f, 0.12f, 0.4f, {0.01f, 0.05f, 0.6f, 0.05f});
             SoundRecipe air = NoiseBurst(0.12f, 0.15f, 2000.0f, 500.0f, Soft(0.05f, 0.05f), 302);
             return Group({down, air});
         }},
        {"tool_click",
         [] {
             SoundRecipe r =
                 Tone(Waveform::kTriangle, 1200.0f, 1500.0f, 0.05f, 0.45f, Pluck(0.045f));
             r.partials = {{3.0f, 0.2f}};
             return r;
         }},
        {"win",
         [] {
             // The quiet top chime enters 0.02 seconds after the long note and ends at 0.82,
             // inside that note's span of 0.3 to 0.9.
             return Group({Chime(783.99f, 0.12f, 0.4f), At(Chime(1046.5f, 0.12f, 0.4f), 0.1f),
                           At(Chime(1318.5f, 0.12f, 0.4f), 0.2f),
                           At(Chime(1568.0f, 0.6f, 0.45f), 0.3f),
                           At(Chime(2093.0f, 0.5f, 0.2f), 0.32f)});
         }},
    };
    return recipes;
}

}  // namespace

const std::vector<std::string>& HubSoundNames() {
    // Static, so the names are gathered once and the returned reference stays valid.
    static const std::vector<std::string> names = engine::RecipeNames(Recipes());
    return names;
}

std::optional<SoundRecipe> HubSoundRecipe(std::string_view name) {
    // Uses the same default peak as the registration, so a recipe looked up here has the loudness
    // of the registered clip. The result is optional because the name may not be in the table.
    return engine::FindRecipe(Recipes(), name, kHubPeak);
}

void RegisterHubSounds(engine::Engine& engine) {
    engine::ClipLibrary& library = engine::ClipLibrary::Of(engine);
    engine::RegisterRecipes(library, "sfx/", Recipes(), kHubPeak);
    for (const std::string& tune : engine::TuneNames()) {
        // The name is captured by value because the library may keep the callback after the loop's
        // reference has ended.
        library.Register("music/" + tune, [tune] {
            engine::AudioClip clip = engine::RenderTune(tune, engine::Instrument::MusicBox());
            // Gives the clip the same name as its library key.
            clip.name = "music/" + tune;
            return clip;
        });
    }
}
