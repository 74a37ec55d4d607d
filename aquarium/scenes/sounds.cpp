/*
 * Builds the aquarium's sounds from synthesiser recipes and two note strings, and hands them to
 * the engine's clip library as named clips. Small builders make a tone, a noise, a delayed copy or
 * a group of layers, and the effect table combines them into one function per effect. Registration
 * wraps those functions in closures that render on demand, and lookup adds the same "aquarium/"
 * prefix, so registration has to come before lookup. The effect table is one static shared by all
 * engines, while the registrations go to the library of the engine passed in.
 */
#include "aquarium/scenes/sounds.h"

#include <functional>
#include <utility>
#include <vector>

#include "platform/audio/music.h"
#include "platform/audio/synth.h"

namespace Aquarium {

namespace {

using engine::Envelope;
using engine::SoundRecipe;
using engine::Waveform;

// The one place the aquarium reaches its clip library.
engine::ClipLibrary& AquariumClips(engine::Engine& engine) {
    return engine::ClipLibrary::Of(engine);
}

// Gives the recipe a peak of 0.7, fit for a sound that stands alone; At clears that value again
// for a delayed layer. Callers with a single pitch pass 0 as endHz.
SoundRecipe Tone(Waveform wave, float hz, float endHz, float duration, float volume,
                 Envelope envelope) {
    SoundRecipe r;
    r.wave = wave;
    r.startHz = hz;
    r.endHz = endHz;
    r.duration = duration;
    r.volume = volume;
    r.envelope = envelope;
    r.peak = 0.7f;
    return r;
}

// Starts from Tone and so takes over its peak. Callers pass fixed seeds, which makes a recipe come
// out the same each time it is built.
SoundRecipe Noise(float duration, float volume, float lowPass, float highPass, Envelope envelope,
                  std::uint32_t seed) {
    SoundRecipe r = Tone(Waveform::kNoise, 440.0f, 0.0f, duration, volume, envelope);
    r.lowPassHz = lowPass;
    r.highPassHz = highPass;
    r.seed = seed;
    return r;
}

// The group's own voice has zero duration and zero volume, so the sound comes from the layers
// alone, and the 0.7 peak is set on the group as a whole.
SoundRecipe Layered(std::vector<SoundRecipe> layers) {
    SoundRecipe r;
    r.duration = 0.0f;
    r.volume = 0.0f;
    r.peak = 0.7f;
    r.layers = std::move(layers);
    return r;
}

// Works on its own copy, so the caller's recipe is untouched. The delay replaces an earlier one
// instead of adding to it; for a group it sets the group's delay and leaves those of the inner
// layers. Clearing the peak leaves the level to the enclosing recipe.
SoundRecipe At(SoundRecipe r, float delay) {
    r.delay = delay;
    r.peak = 0.0f;
    return r;
}

// kPluck shapes the short hits (0.05 to 0.16 s) and kHeld the sustained sounds (0.45 to 1.2 s).
// Both are shared, so changing one alters many effects at once.
constexpr Envelope kPluck{0.002f, 0.08f, 0.0f, 0.03f};
constexpr Envelope kHeld{0.06f, 0.05f, 0.85f, 0.12f};

SoundRecipe Bubbles(int count, float from, std::uint32_t seed) {
    std::vector<SoundRecipe> bubbles;
    for (int i = 0; i < count; ++i) {
        // The pitch climbs 53 Hz per bubble and wraps within 300 Hz above `from`. With from 320
        // and seed 3 the five bubbles start at 431, 484, 537, 590 and 343 Hz.
        const float hz = from + static_cast<float>((seed * 37 + i * 53) % 300);
        SoundRecipe bubble =
            Tone(Waveform::kSine, hz, hz * 2.6f, 0.09f, 0.5f, {0.004f, 0.05f, 0.4f, 0.03f});
        bubble.vibratoHz = 28.0f;
        bubble.vibratoDepth = 0.5f;
        // Starts are 0.07 s apart while a bubble lasts 0.09 s, so neighbours overlap and the run
        // has no gaps.
        bubbles.push_back(At(bubble, 0.07f * static_cast<float>(i)));
    }
    return Layered(bubbles);
}

SoundRecipe Splash(std::uint32_t seed) {
    SoundRecipe wash = Noise(0.5f, 0.6f, 5000.0f, 200.0f, {0.004f, 0.12f, 0.4f, 0.3f}, seed);
    // The low-pass falls from 5000 to 600 Hz, so the wash gets duller as it fades.
    wash.lowPassEndHz = 600.0f;
    // Takes just the first bubble of the group, whose delay of 0 becomes 0.1 s; with seed 5 it
    // starts at 885 Hz. The count passed to Bubbles must be at least 1 for layers[0] to exist.
    return Layered({wash, At(Bubbles(3, 700.0f, seed).layers[0], 0.1f)});
}

// Built once, on the first call. The names have to match the effect entries of kSoundSlots,
// because clips are looked up by slot name; the two music slots are not here but are registered
// separately as tunes.
const std::vector<std::pair<const char*, std::function<SoundRecipe()>>>& Recipes() {
    static const std::vector<std::pair<const char*, std::function<SoundRecipe()>>> recipes = {
        {"ButtonClick",
         [] {
             return Layered({Tone(Waveform::kSine, 900.0f, 1300.0f, 0.07f, 0.6f, kPluck),
                             At(Tone(Waveform::kSine, 1500.0f, 0.0f, 0.05f, 0.3f, kPluck), 0.03f)});
         }},
        {"GetWater",
         [] {
             return Layered({Bubbles(5, 320.0f, 3), At(Splash(5), 0.05f)});
         }},
        {"PourWater",
         [] {
             SoundRecipe pour = Noise(0.9f, 0.55f, 2500.0f, 300.0f, kHeld, 13);
             pour.tremoloHz = 9.0f;
             pour.tremoloDepth = 0.35f;
             return Layered({pour, At(Bubbles(4, 500.0f, 7), 0.3f)});
         }},
        {"DigSand",
         [] {
             std::vector<SoundRecipe> scrapes;
             for (int i = 0; i < 3; ++i) {
                 // The scrapes start at 0, 0.11 and 0.22 s and last 0.12 s, so they just touch.
                 // Seeds 20, 21 and 22 keep them from being three copies of the same noise.
                 scrapes.push_back(At(Noise(0.12f, 0.6f, 1800.0f, 500.0f, kPluck,
                                            static_cast<std::uint32_t>(20 + i)),
                                      0.11f * static_cast<float>(i)));
             }
             return Layered(scrapes);
         }},
        {"SoapingGlass",
         [] {
             SoundRecipe squeak = Tone(Waveform::kTriangle, 1400.0f, 1700.0f, 0.8f, 0.35f, kHeld);
             squeak.vibratoHz = 12.0f;
             squeak.vibratoDepth = 1.2f;
             return Layered({squeak, Noise(0.8f, 0.25f, 6000.0f, 2000.0f, kHeld, 27)});
         }},
        {"ItemLocked",
         [] {
             // The second tone starts when the first ends, at the 220 Hz the first has reached, so
             // the two join into one fall from 300 to 160 Hz.
             return Layered(
                 {Tone(Waveform::kSquare, 300.0f, 220.0f, 0.12f, 0.4f, kPluck),
                  At(Tone(Waveform::kSquare, 220.0f, 160.0f, 0.16f, 0.4f, kPluck), 0.12f)});
         }},
        {"Dryer",
         [] {
             SoundRecipe r = Noise(1.2f, 0.5f, 3000.0f, 400.0f, kHeld, 33);
             r.tremoloHz = 40.0f;
             r.tremoloDepth = 0.2f;
             return r;
         }},
        {"Laser",
         [] {
             SoundRecipe r = Tone(Waveform::kSaw, 1800.0f, 600.0f, 0.5f, 0.35f, kHeld);
             r.vibratoHz = 18.0f;
             r.vibratoDepth = 0.8f;
             return r;
         }},
        {"Thermometer",
         [] {
             return Layered({Tone(Waveform::kSine, 2000.0f, 0.0f, 0.09f, 0.4f, kPluck),
                             At(Tone(Waveform::kSine, 2000.0f, 0.0f, 0.09f, 0.4f, kPluck), 0.18f)});
         }},
        {"Scissors",
         [] {
             return Layered({Noise(0.05f, 0.6f, 9000.0f, 3000.0f, kPluck, 41),
                             At(Noise(0.05f, 0.6f, 9000.0f, 3500.0f, kPluck, 42), 0.12f)});
         }},
        {"PoppingHook", [] { return Tone(Waveform::kSine, 300.0f, 1200.0f, 0.1f, 0.6f, kPluck); }},
        {"Spray", [] { return Noise(0.45f, 0.5f, 12000.0f, 4000.0f, kHeld, 51); }},
        {"Hammering",
         [] {
             std::vector<SoundRecipe> knocks;
             for (int i = 0; i < 3; ++i) {
                 // Knocks of 0.08 s start 0.16 s apart, which leaves a silence as long as the
                 // knock between them.
                 knocks.push_back(At(Tone(Waveform::kTriangle, 180.0f, 90.0f, 0.08f, 0.7f, kPluck),
                                     0.16f * static_cast<float>(i)));
             }
             return Layered(knocks);
         }},
        {"Electroshock",
         [] {
             SoundRecipe r = Tone(Waveform::kSquare, 90.0f, 140.0f, 0.45f, 0.35f, kHeld);
             r.noiseMix = 0.4f;
             r.tremoloHz = 30.0f;
             r.tremoloDepth = 0.6f;
             return r;
         }},
        {"WinSound",
         [] {
             std::vector<SoundRecipe> notes;
             // MIDI notes C5, E5, G5 and C6, a rising C major chord. They start 0.12 s apart and
             // last 0.22 s, so the notes ring into one another.
             const float melody[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i) {
                 notes.push_back(At(Tone(Waveform::kTriangle, engine::MidiToHz(melody[i]), 0.0f,
                                         0.22f, 0.55f, {0.005f, 0.1f, 0.5f, 0.1f}),
                                    0.12f * static_cast<float>(i)));
             }
             return Layered(notes);
         }},
        {"Shower",
         [] {
             SoundRecipe r = Noise(1.2f, 0.5f, 7000.0f, 900.0f, kHeld, 61);
             r.tremoloHz = 6.0f;
             r.tremoloDepth = 0.15f;
             return r;
         }},
        {"Splash", [] { return Splash(71); }},
        {"Sponge",
         [] {
             SoundRecipe r = Noise(0.5f, 0.5f, 1200.0f, 150.0f, kHeld, 81);
             r.tremoloHz = 5.0f;
             r.tremoloDepth = 0.5f;
             return r;
         }},
        {"Creme",
         [] {
             SoundRecipe r = Noise(0.6f, 0.4f, 900.0f, 100.0f, kHeld, 91);
             r.lowPassEndHz = 400.0f;
             return r;
         }},
        {"Powder",
         [] {
             SoundRecipe r = Noise(0.35f, 0.45f, 8000.0f, 2500.0f, {0.01f, 0.1f, 0.3f, 0.15f}, 95);
             r.lowPassEndHz = 3000.0f;
             return r;
         }},
    };
    return recipes;
}

// A calm, slow tune that drifts like water, for play.
constexpr const char* kUnderwaterTune =
    "E4 h, G4 q, B4 h., A4 q, G4 h, E4 h, D4 h., R q, E4 h, G4 q, B4 h., D5 q, C5 h, B4 h, "
    "A4 w";
// A livelier bouncing tune for the menu.
constexpr const char* kMenuTune =
    "C5 e, E5 e, G5 q, E5 e, C5 e, D5 q, F5 e, A5 e, G5 q, E5 q, C5 e, E5 e, G5 q, A5 e, G5 e, "
    "F5 q, E5 e, D5 e, C5 h";

// A note string that does not parse gives an empty clip, so a typing error in a tune yields no
// music instead of a crash.
engine::AudioClip Tune(const char* notes, float bpm, engine::Instrument instrument) {
    const std::optional<std::vector<engine::TuneNote>> parsed = engine::ParseTune(notes);
    return parsed ? engine::RenderNotes(*parsed, bpm, instrument) : engine::AudioClip{};
}

}  // namespace

void RegisterAquariumSounds(engine::Engine& engine) {
    engine::ClipLibrary& library = AquariumClips(engine);
    // ButtonClick is the first name registered and stands for the whole set, so a repeated call
    // for the same engine adds nothing.
    if (library.Has("aquarium/ButtonClick")) {
        return;
    }
    for (const auto& [name, recipe] : Recipes()) {
        const std::string clipName = std::string("aquarium/") + name;
        // The closure keeps its own copies of the recipe function and the full name, since it can
        // run after this loop pass has ended and clipName is gone.
        library.Register(clipName, [recipe = recipe, clipName] {
            return engine::Synthesize(recipe(), clipName);
        });
    }
    library.Register("aquarium/GameplayMusic", [] {
        engine::Instrument flute = engine::Instrument::Flute();
        // Changes a local copy of the instrument, so the lower volume applies to this tune alone.
        flute.volume = 0.4f;
        return Tune(kUnderwaterTune, 72.0f, flute);
    });
    library.Register("aquarium/MenuMusic", [] {
        engine::Instrument marimba = engine::Instrument::Marimba();
        marimba.volume = 0.45f;
        return Tune(kMenuTune, 126.0f, marimba);
    });
}

engine::AudioClipPtr AquariumClip(engine::Engine& engine, const std::string& slotName) {
    return AquariumClips(engine).Get("aquarium/" + slotName);
}

}  // namespace Aquarium
