/*
 * Synthesises the garden's sound effects and music from code and wires them to the sound manager.
 * Two tables pair a name with a function that builds a recipe: one for the manager's slots, one
 * for the minigames' own sounds. RegisterGardenSounds turns both into clip library entries that
 * synthesise on demand, and adds the music, which is rendered from a written tune.
 * EnsureGardenSoundManager registers the clips first, then fetches one per slot and gives each its
 * own audio source. Nothing is played here.
 */
#include "garden/scenes/sounds.h"

#include <functional>
#include <utility>

#include "garden/sound_manager.h"
#include "kit/game_session.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music.h"
#include "platform/audio/sound_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace CleaningGarden {

namespace {

using engine::Envelope;
using engine::SoundRecipe;
using engine::Waveform;

// Used by GardenSoundRecipe for recipes that set no peak of their own, so they share one loudness
// ceiling.
constexpr float kGardenPeak = 0.7f;
// A quarter note lasts about 0.58 s at this tempo, so the tune's 22 beats take about 12.7 s before
// it repeats.
constexpr float kMusicBpm = 104.0f;
// A light, skipping garden tune (our own), played by the music box.
constexpr const char* kGardenTune =
    "G4 e, A4 e, B4 q, D5 q, B4 e, A4 e, G4 q, E4 q, G4 e, A4 e, B4 q, A4 e, G4 e, A4 h, "
    "G4 e, A4 e, B4 q, D5 q, E5 e, D5 e, B4 q, G4 q, A4 e, B4 e, A4 q, F#4 q, G4 h";

using engine::At;
using engine::Chime;
using engine::Group;
using engine::NoiseBurst;
using engine::Pluck;
using engine::Soft;
using engine::Tone;

using Maker = std::function<SoundRecipe()>;

// The order of this table is also the slot order that GardenSoundSlots returns. The functions run
// only when a recipe is asked for, and the table isn't changed after it is built, which lets
// FindRecipe hand out pointers into it.
const std::vector<std::pair<std::string, Maker>>& Recipes() {
    static const std::vector<std::pair<std::string, Maker>> recipes = {
        {"buttonClick",
         [] {
             SoundRecipe pop = Tone(Waveform::kSine, 620.0f, 880.0f, 0.07f, 0.5f, Pluck(0.06f));
             // A quieter partial at twice the pitch gives the plain sine a little body.
             pop.partials = {{2.0f, 0.25f}};
             return pop;
         }},
        {"buttonClick2",
         [] {
             SoundRecipe tick =
                 Tone(Waveform::kTriangle, 980.0f, 760.0f, 0.06f, 0.45f, Pluck(0.05f));
             // The second tone enters at 0.03 s, while the first still sounds, and at 1470 Hz lies
             // a fifth above the first one's 980 Hz start.
             return Group({tick, At(Tone(Waveform::kSine, 1470.0f, 0.0f, 0.05f, 0.2f, Pluck(0.04f)),
                                    0.03f)});
         }},
        {"trashDropSound",
         [] {
             SoundRecipe thunk =
                 Tone(Waveform::kTriangle, 200.0f, 130.0f, 0.16f, 0.6f, Pluck(0.14f));
             thunk.partials = {{2.2f, 0.3f}};
             SoundRecipe rattle =
                 NoiseBurst(0.14f, 0.3f, 4000.0f, 800.0f, Pluck(0.12f, 0.02f), 411);
             // The rattle leads by 0.02 s, so the thunk doesn't cover its attack.
             return Group({At(thunk, 0.02f), rattle});
         }},
        {"brooming",
         [] {
             SoundRecipe swish =
                 NoiseBurst(0.25f, 0.5f, 5000.0f, 700.0f, {0.05f, 0.05f, 0.8f, 0.12f}, 421);
             // The low-pass cutoff falls from 5000 to 1800 Hz, so each stroke grows duller as it
             // ends.
             swish.lowPassEndHz = 1800.0f;
             SoundRecipe again = swish;
             // A different seed gives the second stroke its own noise; otherwise it would be an
             // exact repeat of the first.
             again.seed = 422;
             return Group({swish, At(again, 0.32f)});
         }},
        {"spraying",
         [] {
             SoundRecipe hiss =
                 NoiseBurst(0.35f, 0.45f, 10000.0f, 3500.0f, {0.01f, 0.05f, 0.7f, 0.1f}, 431);
             // Both puffs come from one recipe with one seed, so they sound the same.
             return Group({hiss, At(hiss, 0.42f)});
         }},
        {"wiping",
         [] {
             SoundRecipe rub = NoiseBurst(0.3f, 0.45f, 2200.0f, 400.0f, Soft(0.06f, 0.1f), 441);
             // Seven swells a second over 0.3 s make about two rubs, slow enough to hear as back
             // and forth.
             rub.tremoloHz = 7.0f;
             rub.tremoloDepth = 0.6f;
             return rub;
         }},
        {"particle",
         [] {
             std::vector<SoundRecipe> sparkles;
             const float notes[] = {1760.0f, 2217.0f, 2637.0f};
             for (int i = 0; i < 3; ++i) {
                 // The notes start at 0, 0.06 and 0.12 s and last 0.25 s each, so they overlap
                 // into one shimmer of about 0.37 s.
                 sparkles.push_back(At(
                     Tone(Waveform::kSine, notes[i], 0.0f, 0.25f, 0.25f, Pluck(0.22f)), i * 0.06f));
             }
             return Group(sparkles);
         }},
        {"reaping",
         [] {
             SoundRecipe pluck = Tone(Waveform::kSine, 300.0f, 700.0f, 0.12f, 0.5f, Pluck(0.1f));
             SoundRecipe rustle = NoiseBurst(0.15f, 0.3f, 3000.0f, 600.0f, Pluck(0.12f), 451);
             // The rustle starts first, and the rising pluck follows 0.05 s later, like a stem
             // giving way.
             return Group({rustle, At(pluck, 0.05f)});
         }},
        {"popUp",
         [] {
             SoundRecipe up =
                 Tone(Waveform::kSine, 420.0f, 950.0f, 0.13f, 0.45f, {0.01f, 0.05f, 0.6f, 0.05f});
             SoundRecipe leaf = NoiseBurst(0.12f, 0.12f, 3000.0f, 900.0f, Soft(0.04f, 0.05f), 461);
             // Neither part is delayed, so the rising tone and the soft noise start together.
             return Group({up, leaf});
         }},
        {"alert",
         [] {
             // A friendly "ding-ding" that tells a customer is waiting.
             return Group({Chime(1046.5f, 0.25f, 0.4f), At(Chime(1318.5f, 0.35f, 0.4f), 0.18f)});
         }},
        {"splashFruit",
         [] {
             SoundRecipe squish = NoiseBurst(0.18f, 0.5f, 1800.0f, 200.0f, Pluck(0.16f), 471);
             // Closing the filter from 1800 to 600 Hz makes the noise sound wet; the falling tone
             // adds the drip.
             squish.lowPassEndHz = 600.0f;
             SoundRecipe drop = Tone(Waveform::kSine, 520.0f, 260.0f, 0.1f, 0.35f, Pluck(0.08f));
             return Group({squish, At(drop, 0.05f)});
         }},
        {"raking",
         [] {
             std::vector<SoundRecipe> strokes;
             for (int i = 0; i < 3; ++i) {
                 // Each stroke has its own seed, 101 to 103, so the three don't sound copied. They
                 // start at 0, 0.19 and 0.38 s.
                 SoundRecipe s =
                     NoiseBurst(0.16f, 0.5f, 6000.0f, 1600.0f, Soft(0.02f, 0.06f), 101 + i);
                 // At 45 Hz the tremolo is too fast to hear as separate swells and turns into the
                 // scratch of the tines.
                 s.tremoloHz = 45.0f;
                 s.tremoloDepth = 0.7f;
                 strokes.push_back(At(s, i * 0.19f));
             }
             return Group(strokes);
         }},
        {"watering",
         [] {
             SoundRecipe stream = NoiseBurst(1.1f, 0.4f, 1800.0f, 200.0f, Soft(0.1f, 0.3f), 111);
             std::vector<SoundRecipe> parts{stream};
             // Each pair is a start time in seconds and a pitch in hertz. The spacing and the
             // pitches are uneven to avoid a mechanical beat, and the last glug ends at 0.95 s,
             // within the 1.1 s stream.
             const float glugs[][2] = {{0.1f, 420.0f},  {0.26f, 520.0f}, {0.41f, 470.0f},
                                       {0.58f, 600.0f}, {0.72f, 540.0f}, {0.88f, 660.0f}};
             for (const auto& g : glugs) {
                 // Each glug slides up to 1.6 times its pitch, for example from 420 to 672 Hz,
                 // like a bubble rising.
                 parts.push_back(At(
                     Tone(Waveform::kSine, g[1], g[1] * 1.6f, 0.07f, 0.28f, Pluck(0.06f)), g[0]));
             }
             return Group(parts);
         }},
        {"sliceFruit",
         [] {
             SoundRecipe swish =
                 NoiseBurst(0.14f, 0.45f, 2000.0f, 1000.0f, {0.03f, 0.03f, 0.8f, 0.08f}, 121);
             // Here the cutoff opens, from 2000 to 9000 Hz, so the swish brightens towards the
             // metallic ring that enters at 0.06 s.
             swish.lowPassEndHz = 9000.0f;
             SoundRecipe shing = Tone(Waveform::kSine, 3200.0f, 2600.0f, 0.22f, 0.22f, Pluck(0.2f));
             shing.partials = {{1.5f, 0.3f}};
             return Group({swish, At(shing, 0.06f)});
         }},
        {"clipping",
         [] {
             SoundRecipe cut =
                 NoiseBurst(0.04f, 0.5f, 9000.0f, 3000.0f, Pluck(0.035f, 0.005f), 221);
             SoundRecipe ring = Tone(Waveform::kSine, 4200.0f, 0.0f, 0.05f, 0.15f, Pluck(0.045f));
             // The cut is heard twice, at 0 and 0.15 s, but the ring sounds only with the first.
             return Group({cut, ring, At(cut, 0.15f)});
         }},
        {"shoveling",
         [] {
             SoundRecipe crunch =
                 NoiseBurst(0.18f, 0.6f, 1400.0f, 150.0f, Pluck(0.16f, 0.02f), 241);
             // A fast tremolo roughens the noise into grit, while the low falling tone below gives
             // the weight.
             crunch.tremoloHz = 60.0f;
             crunch.tremoloDepth = 0.6f;
             SoundRecipe thud = Tone(Waveform::kSine, 110.0f, 70.0f, 0.1f, 0.4f, Pluck(0.09f));
             return Group({crunch, thud});
         }},
        {"bomb",
         [] {
             // A cartoon "boom": soft and round, never a real explosion.
             SoundRecipe boom = Tone(Waveform::kSine, 90.0f, 40.0f, 0.7f, 0.8f, Pluck(0.6f, 0.08f));
             SoundRecipe puff = NoiseBurst(0.5f, 0.5f, 900.0f, 40.0f, Pluck(0.45f, 0.05f), 251);
             // The cutoff drops from 900 to 200 Hz, so the puff loses its brightness and sinks
             // into the low boom.
             puff.lowPassEndHz = 200.0f;
             return Group({boom, puff});
         }},
        {"flowers",
         [] {
             std::vector<SoundRecipe> bells;
             const float notes[] = {1568.0f, 1976.0f, 2349.0f, 1760.0f, 2637.0f};
             for (int i = 0; i < 5; ++i) {
                 SoundRecipe b =
                     Tone(Waveform::kSine, notes[i], 0.0f, 0.7f, 0.25f, Pluck(0.65f, 0.05f));
                 // 2.76 is not a whole multiple of the pitch, and such a partial makes a sine ring
                 // like a small bell.
                 b.partials = {{2.76f, 0.2f}};
                 // The bells start 0.09 s apart, the last at 0.36 s. Each lasts 0.7 s, so they
                 // ring into one another for about 1.06 s in total.
                 bells.push_back(At(b, i * 0.09f));
             }
             return Group(bells);
         }},
        {"fertilizing",
         [] {
             std::vector<SoundRecipe> shakes;
             for (int i = 0; i < 3; ++i) {
                 SoundRecipe puff =
                     NoiseBurst(0.1f, 0.4f, 3500.0f, 1200.0f, Soft(0.02f, 0.06f), 351 + i);
                 // Three shakes at 0, 0.16 and 0.32 s, each with noise from its own seed.
                 shakes.push_back(At(puff, i * 0.16f));
             }
             return Group(shakes);
         }},
    };
    return recipes;
}

// Sounds the minigame scenes play from their own sources, beside the sound manager's slots.
const std::vector<std::pair<std::string, Maker>>& MiniGameRecipes() {
    // Kept apart from Recipes() so that these names stay out of GardenSoundSlots; lookup and
    // registration go through both tables.
    static const std::vector<std::pair<std::string, Maker>> recipes = {
        {"memoryTurn",
         [] {
             // A card flipped over: a papery flick with a soft click.
             SoundRecipe flick = NoiseBurst(0.07f, 0.4f, 6000.0f, 2500.0f, Pluck(0.06f), 481);
             SoundRecipe click =
                 Tone(Waveform::kTriangle, 900.0f, 1200.0f, 0.05f, 0.3f, Pluck(0.04f));
             // The flick starts first and the click joins 0.02 s later, before the flick's 0.07 s
             // are over.
             return Group({flick, At(click, 0.02f)});
         }},
        {"memoryMatch",
         [] {
             // A pair found: a happy rising three-note chime.
             return Group({Chime(1046.5f, 0.2f, 0.35f), At(Chime(1318.5f, 0.2f, 0.35f), 0.1f),
                           At(Chime(1568.0f, 0.35f, 0.4f), 0.2f)});
         }},
        {"memoryMiss",
         [] {
             // Not a pair: a gentle falling "boo-oop", never a harsh buzz.
             SoundRecipe down =
                 Tone(Waveform::kSine, 520.0f, 330.0f, 0.22f, 0.35f, {0.01f, 0.05f, 0.6f, 0.1f});
             return down;
         }},
    };
    return recipes;
}

// Searches the slot table before the minigame table, so a name present in both would give the
// slot's recipe. Returns null for an unknown name and for "gameplayMusic", which has no recipe.
const Maker* FindRecipe(const std::string& slot) {
    for (const auto* table : {&Recipes(), &MiniGameRecipes()}) {
        for (const auto& [name, make] : *table) {
            if (name == slot) {
                // `make` refers to the element inside the static table, so this address stays
                // valid after the function returns.
                return &make;
            }
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<std::string>& GardenSoundSlots() {
    static const std::vector<std::string> slots = [] {
        // The music is added by hand because it isn't in Recipes(); it therefore comes first in
        // the list.
        std::vector<std::string> names{"gameplayMusic"};
        for (const auto& [name, make] : Recipes()) {
            names.push_back(name);
        }
        return names;
    }();
    return slots;
}

// Builds a fresh recipe on each call, so callers may change the result freely.
SoundRecipe GardenSoundRecipe(const std::string& slot) {
    const Maker* make = FindRecipe(slot);
    if (make == nullptr) {
        engine::Log::Write("Garden sound: no recipe for " + slot);
        // An unknown name is logged and yields an empty group, so the caller still gets a recipe;
        // the peak default below isn't applied to it.
        return Group({});
    }
    SoundRecipe recipe = (*make)();
    // Zero or less counts as not set; a recipe that chose a positive peak keeps it.
    if (recipe.peak <= 0.0f) {
        recipe.peak = kGardenPeak;
    }
    return recipe;
}

// Calling this again is harmless, since a path the library already has is left alone. For the same
// reason a clip registered earlier under one of these paths takes precedence.
void RegisterGardenSounds(engine::ClipLibrary& library) {
    for (const auto* table : {&Recipes(), &MiniGameRecipes()}) {
        for (const auto& [name, make] : *table) {
            const std::string path = "garden/" + name;
            if (!library.Has(path)) {
                // The name is copied through an explicit capture because it is a structured
                // binding, and the path is copied too: the lambda runs after both have gone out of
                // scope.
                library.Register(path, [name = name, path] {
                    return engine::Synthesize(GardenSoundRecipe(name), path);
                });
            }
        }
    }
    if (!library.Has("garden/gameplayMusic")) {
        library.Register("garden/gameplayMusic", [] {
            const auto notes = engine::ParseTune(kGardenTune);
            // If the tune can't be parsed, an empty note list is rendered instead, so a typing
            // mistake in kGardenTune costs the melody but doesn't stop the clip from being made.
            engine::AudioClip clip =
                engine::RenderNotes(notes.value_or(std::vector<engine::TuneNote>{}), kMusicBpm,
                                    engine::Instrument::MusicBox());
            // Set by hand because RenderNotes isn't given the path, whereas Synthesize is.
            clip.name = "garden/gameplayMusic";
            return clip;
        });
    }
}

engine::GameObject& EnsureGardenSoundManager(engine::Engine& engine) {
    // A manager that already exists is returned as it is: its slots aren't refilled and no clips
    // are registered.
    if (engine::GameObject* live = GameObjectOf(engine, GameKind::Garden, GameRole::SoundManager)) {
        return *live;
    }
    engine::ClipLibrary& library = engine::ClipLibrary::Of(engine);
    // Has to come before the Get calls below, which ask for these paths.
    RegisterGardenSounds(library);
    engine::GameObject& object = engine.CreateObject("GardenSoundManager");
    auto& manager = object.AddComponent<SoundManager>();
    // Pairs each slot name with the manager field that receives its source. A new slot needs a row
    // here as well as a recipe in Recipes(), because a field without a row isn't filled by this
    // function.
    const std::pair<const char*, engine::Ref<engine::AudioSource> SoundManager::*> slots[] = {
        {"buttonClick", &SoundManager::buttonClick},
        {"gameplayMusic", &SoundManager::gameplayMusic},
        {"trashDropSound", &SoundManager::trashDropSound},
        {"raking", &SoundManager::raking},
        {"brooming", &SoundManager::brooming},
        {"clipping", &SoundManager::clipping},
        {"spraying", &SoundManager::spraying},
        {"wiping", &SoundManager::wiping},
        {"buttonClick2", &SoundManager::buttonClick2},
        {"particle", &SoundManager::particle},
        {"shoveling", &SoundManager::shoveling},
        {"watering", &SoundManager::watering},
        {"fertilizing", &SoundManager::fertilizing},
        {"reaping", &SoundManager::reaping},
        {"popUp", &SoundManager::popUp},
        {"alert", &SoundManager::alert},
        {"flowers", &SoundManager::flowers},
        {"bomb", &SoundManager::bomb},
        {"splashFruit", &SoundManager::splashFruit},
        {"sliceFruit", &SoundManager::sliceFruit},
    };
    for (const auto& [slot, member] : slots) {
        // Each slot gets its own child and source, so loop and volume can differ per sound and one
        // sound needn't interrupt another.
        engine::GameObject& child = engine.CreateObject(slot, &object.transform());
        auto& source = child.AddComponent<engine::AudioSource>();
        source.clip = library.Get(std::string("garden/") + slot);
        // The conversion to std::string makes this compare the text; comparing two `const char*`
        // values would compare addresses.
        if (std::string(slot) == "gameplayMusic") {
            // The music repeats and plays at less than half volume to leave room for the effects;
            // other slots keep the source's defaults.
            source.loop = true;
            source.volume = 0.45f;
        }
        // Writes through the pointer to member, so one loop fills all the differently named
        // fields.
        manager.*member = &source;
    }
    return object;
}

}  // namespace CleaningGarden
