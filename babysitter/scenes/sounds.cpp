/*
 * Generates the game's sound effects and tunes in code instead of loading recordings. Small
 * functions describe effects as recipes, layering tones, noise bursts and voice blips with start
 * offsets, and a table ties each recipe to a slot name. Registration turns that table, the
 * background tune and the gramophone records into named clips in the given library. A second table
 * tells the sound manager which slots exist and which of them loop. Both sides build on the same
 * slot names, so a name changed in one place has to be changed wherever it is repeated.
 */
#include "babysitter/scenes/sounds.h"

#include <utility>

#include "platform/audio/music.h"
#include "platform/audio/sound_kit.h"
#include "platform/audio/synth.h"

namespace BabySitter {

namespace {

using engine::Envelope;
using engine::SoundRecipe;
using engine::Waveform;

using engine::At;
using engine::NoiseBurst;
using engine::Pluck;
using engine::Soft;
using engine::Tone;
using engine::VoiceBlip;

// Layers mixed to `peak` of full scale.
SoundRecipe Mix(std::vector<SoundRecipe> layers, float peak = 0.7f) {
    SoundRecipe r = engine::Group(std::move(layers));
    // The peak belongs to the group as a whole, so adding a layer to a mix does not raise its
    // loudest point.
    r.peak = peak;
    return r;
}

// The overtones sit at 2.76 and 5.4 times the base pitch, off the whole-number series, which makes
// the tone ring like metal. For 784 Hz they land near 2164 and 4234 Hz. The decay is 80 percent of
// the duration, so short and long bells keep the same shape.
SoundRecipe Bell(float hz, float duration, float volume) {
    SoundRecipe r = Tone(Waveform::kSine, hz, 0.0f, duration, volume, Pluck(duration * 0.8f));
    r.partials = {{2.76f, 0.3f}, {5.4f, 0.1f}};
    return r;
}

SoundRecipe Click() {
    SoundRecipe tick = Tone(Waveform::kTriangle, 1250.0f, 900.0f, 0.06f, 0.6f, Pluck(0.05f));
    tick.partials = {{2.0f, 0.25f}};
    return tick;
}

SoundRecipe SoftClick() {
    // Picking up or putting down: a rounder, lower "plip".
    return Tone(Waveform::kSine, 520.0f, 780.0f, 0.08f, 0.6f, Pluck(0.07f));
}

// Showing slides from 420 up to 900 Hz and hiding runs the same slide backwards, so the two are
// heard as a pair.
SoundRecipe PopUp(bool show) {
    SoundRecipe r = Tone(Waveform::kSine, show ? 420.0f : 900.0f, show ? 900.0f : 420.0f, 0.18f,
                         0.5f, Pluck(0.16f));
    r.partials = {{2.0f, 0.2f}};
    return r;
}

// The second bell is a fifth above the first and enters at 0.1 s, while the first, 0.25 s long, is
// still ringing.
SoundRecipe ActionCompleted() {
    return Mix({Bell(784.0f, 0.25f, 0.45f), At(Bell(1175.0f, 0.4f, 0.45f), 0.1f)});
}

SoundRecipe MinigameCompleted() {
    std::vector<SoundRecipe> notes;
    // A rising C major chord, C5, E5, G5 and C6, one note every 0.13 s. The last starts at 0.39 s
    // and is held for 0.8 s.
    const float melody[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        notes.push_back(At(Bell(melody[i], i == 3 ? 0.8f : 0.22f, 0.45f), i * 0.13f));
    }
    // A giggle on top: the baby is happy too.
    for (int i = 0; i < 4; ++i) {
        // Blips start at 0.55, 0.66, 0.77 and 0.88 s, under the final long bell. Each begins 20 Hz
        // lower than the one before, and all fall to 520 Hz.
        notes.push_back(At(VoiceBlip(600.0f - i * 20.0f, 520.0f, 0.08f, 380.0f, 2300.0f, 0.35f),
                           0.55f + i * 0.11f));
    }
    return Mix(notes);
}

// The noise gives the sharp contact and the low falling tone the weight; they start together so
// they are heard as one hit.
SoundRecipe Swat() {
    SoundRecipe slap = NoiseBurst(0.07f, 0.7f, 3500.0f, 300.0f, Pluck(0.06f, 0.01f), 501);
    SoundRecipe thud = Tone(Waveform::kSine, 170.0f, 80.0f, 0.14f, 0.6f, Pluck(0.12f));
    return Mix({slap, thud});
}

SoundRecipe CreamTube() {
    // A squeeze: a soft wet squelch rising in pitch.
    SoundRecipe squeeze = Tone(Waveform::kSaw, 180.0f, 420.0f, 0.3f, 0.4f, Soft(0.03f, 0.1f));
    // Noise roughens the saw tone, and the low-pass below takes off its bright edge so it sounds
    // wet and not buzzy.
    squeeze.noiseMix = 0.45f;
    squeeze.lowPassHz = 1400.0f;
    squeeze.seed = 511;
    return squeeze;
}

// The rising plop leads by 0.03 s, so the splash seems to follow from the drop entering the water.
SoundRecipe DropInWater() {
    SoundRecipe plop = Tone(Waveform::kSine, 300.0f, 900.0f, 0.12f, 0.6f, Pluck(0.1f));
    SoundRecipe splash = NoiseBurst(0.3f, 0.35f, 5000.0f, 700.0f, Pluck(0.25f, 0.05f), 521);
    return Mix({plop, At(splash, 0.03f)});
}

SoundRecipe Bubble() {
    SoundRecipe r = Tone(Waveform::kSine, 500.0f, 1300.0f, 0.09f, 0.6f, Pluck(0.08f));
    return r;
}

SoundRecipe WaterFilling() {
    // Running water that slowly gets deeper as the tub fills; loops softly.
    SoundRecipe stream = NoiseBurst(2.0f, 0.45f, 2600.0f, 250.0f, Soft(0.2f, 0.3f, 1.0f), 531);
    // The filter closes from 2600 to 1500 Hz over the two seconds, which makes the stream grow
    // duller and so seem deeper.
    stream.lowPassEndHz = 1500.0f;
    std::vector<SoundRecipe> parts{stream};
    for (int i = 0; i < 8; ++i) {
        // Pitches cycle through 380, 450 and 520 Hz so the bubbles do not sound like one repeated
        // note. The last starts at 1.69 s and lasts 0.06 s, so it ends before the 2 s stream does.
        const float hz = 380.0f + (i % 3) * 70.0f;
        parts.push_back(At(Tone(Waveform::kSine, hz, hz * 1.5f, 0.06f, 0.18f, Pluck(0.05f)),
                           0.15f + i * 0.22f));
    }
    return Mix(parts, 0.5f);
}

SoundRecipe WaterDraining() {
    // Gurgling down the plughole: low glugs falling in pitch.
    std::vector<SoundRecipe> parts{NoiseBurst(1.6f, 0.3f, 900.0f, 120.0f, Soft(0.1f, 0.4f), 541)};
    for (int i = 0; i < 7; ++i) {
        // The starting pitch drops 35 Hz per glug, from 420 down to 210, and each glug also slides
        // to 60 percent of its own start.
        const float hz = 420.0f - i * 35.0f;
        parts.push_back(
            At(Tone(Waveform::kSine, hz, hz * 0.6f, 0.12f, 0.4f, Pluck(0.1f)), i * 0.21f));
    }
    return Mix(parts, 0.55f);
}

SoundRecipe Plug() {
    SoundRecipe pop = Tone(Waveform::kSine, 260.0f, 700.0f, 0.08f, 0.7f, Pluck(0.07f));
    SoundRecipe chain = NoiseBurst(0.2f, 0.25f, 7000.0f, 3000.0f, Pluck(0.15f), 551);
    // A fast, deep tremolo chops the hiss into separate ticks, like the links of a chain running.
    chain.tremoloHz = 30.0f;
    chain.tremoloDepth = 0.8f;
    return Mix({pop, At(chain, 0.05f)});
}

SoundRecipe Towel() {
    SoundRecipe rub = NoiseBurst(0.35f, 0.45f, 2500.0f, 400.0f, Soft(0.08f, 0.12f), 561);
    // Six swells a second over 0.35 s come to about two rubs.
    rub.tremoloHz = 6.0f;
    rub.tremoloDepth = 0.5f;
    return rub;
}

SoundRecipe NoseClean() {
    // A little sniff and a "toot" into the tissue.
    SoundRecipe sniff = NoiseBurst(0.25f, 0.45f, 1500.0f, 600.0f, {0.15f, 0.02f, 0.9f, 0.06f}, 571);
    // The filter opens from 1500 to 4000 Hz, so the breath brightens as it is drawn in.
    sniff.lowPassEndHz = 4000.0f;
    SoundRecipe toot = Tone(Waveform::kSquare, 300.0f, 260.0f, 0.22f, 0.25f, Soft(0.02f, 0.08f));
    toot.lowPassHz = 1200.0f;
    toot.noiseMix = 0.3f;
    toot.seed = 572;
    // The toot waits until 0.3 s, just past the sniff's 0.25 s, so the two are heard as separate
    // actions.
    return Mix({sniff, At(toot, 0.3f)});
}

SoundRecipe Teeth() {
    SoundRecipe brush = NoiseBurst(0.8f, 0.5f, 8000.0f, 2500.0f, Soft(0.03f, 0.08f, 0.9f), 581);
    // Eight strokes a second for 0.8 s give about six strokes, and the depth of 0.9 brings the
    // noise close to silence between them.
    brush.tremoloHz = 8.0f;
    brush.tremoloDepth = 0.9f;
    brush.peak = 0.45f;
    return brush;
}

// This clip is marked as looping in SoundSlotTable. Its 12 Hz tremolo completes 18 whole beats in
// 1.5 s, so the beat is at the same point at the end as at the start.
SoundRecipe Blender() {
    SoundRecipe motor = Tone(Waveform::kSaw, 140.0f, 165.0f, 1.5f, 0.4f, Soft(0.15f, 0.15f, 1.0f));
    motor.noiseMix = 0.3f;
    motor.lowPassHz = 1800.0f;
    motor.tremoloHz = 12.0f;
    motor.tremoloDepth = 0.25f;
    motor.seed = 591;
    motor.peak = 0.5f;
    return motor;
}

SoundRecipe BabyChew() {
    std::vector<SoundRecipe> chews;
    for (int i = 0; i < 4; ++i) {
        SoundRecipe c = Tone(Waveform::kSaw, 160.0f, 120.0f, 0.09f, 0.4f, Soft(0.02f, 0.05f));
        c.noiseMix = 0.5f;
        c.lowPassHz = 900.0f;
        // A different seed per chew varies the noise, so the four bites are not exact copies.
        c.seed = 601 + i;
        chews.push_back(At(c, i * 0.2f));
    }
    // "mmm": a pleased hum at the end.
    chews.push_back(At(VoiceBlip(330.0f, 300.0f, 0.35f, 300.0f, 900.0f, 0.3f), 0.85f));
    return Mix(chews);
}

SoundRecipe Liquid() {
    SoundRecipe stream = NoiseBurst(1.2f, 0.35f, 1800.0f, 250.0f, Soft(0.1f, 0.25f), 611);
    std::vector<SoundRecipe> parts{stream};
    // Each pair is a start time in seconds and a pitch. The uneven gaps and pitches keep the glugs
    // from sounding mechanical, and the last ends at 0.82 s, within the 1.2 s stream.
    const float glugs[][2] = {{0.1f, 420.0f}, {0.3f, 520.0f}, {0.52f, 470.0f}, {0.75f, 600.0f}};
    for (const auto& g : glugs) {
        parts.push_back(
            At(Tone(Waveform::kSine, g[1], g[1] * 1.6f, 0.07f, 0.28f, Pluck(0.06f)), g[0]));
    }
    return Mix(parts, 0.55f);
}

SoundRecipe Cereal() {
    std::vector<SoundRecipe> grains;
    for (int i = 0; i < 14; ++i) {
        // The second term shifts grains off an even beat: they start at 0, 0.077, 0.154 and 0.195
        // s, so two longer gaps are followed by a short one. A seed per grain varies the noise
        // too.
        grains.push_back(
            At(NoiseBurst(0.03f, 0.4f, 9000.0f, 2000.0f, Pluck(0.025f, 0.004f), 621 + i),
               i * 0.065f + (i % 3) * 0.012f));
    }
    return Mix(grains, 0.5f);
}

SoundRecipe BabyCry() {
    // "waah ... waaah": rises, then falls away.
    SoundRecipe wa = VoiceBlip(430.0f, 540.0f, 0.45f, 900.0f, 1400.0f, 0.5f);
    wa.vibratoHz = 6.5f;
    wa.vibratoDepth = 1.2f;
    wa.envelope = {0.05f, 0.1f, 0.85f, 0.15f};
    // Copying the first cry keeps its vibrato and vowel, so both sound like one baby. Only pitch,
    // length and envelope change: it begins at 540 Hz, where the first ended, and falls to 350.
    SoundRecipe waah = wa;
    waah.startHz = 540.0f;
    waah.endHz = 350.0f;
    waah.duration = 0.75f;
    waah.envelope = {0.05f, 0.1f, 0.85f, 0.3f};
    return Mix({wa, At(waah, 0.52f)});
}

SoundRecipe Blanket() {
    SoundRecipe swish = NoiseBurst(0.45f, 0.4f, 1800.0f, 300.0f, {0.12f, 0.05f, 0.7f, 0.2f}, 631);
    // Opening the filter from 1800 to 3200 Hz makes the cloth seem to sweep past.
    swish.lowPassEndHz = 3200.0f;
    return swish;
}

SoundRecipe LightSwitch() {
    SoundRecipe snap =
        Tone(Waveform::kSquare, 1800.0f, 1200.0f, 0.03f, 0.4f, Pluck(0.025f, 0.004f));
    snap.lowPassHz = 5000.0f;
    SoundRecipe clack = NoiseBurst(0.04f, 0.4f, 4000.0f, 900.0f, Pluck(0.035f, 0.005f), 641);
    // The clack comes 0.02 s after the snap, close enough to be heard as one switch with two
    // contacts.
    return Mix({snap, At(clack, 0.02f)});
}

SoundRecipe CradleSwing() {
    // A gentle wooden creak.
    SoundRecipe r = Tone(Waveform::kSaw, 300.0f, 360.0f, 0.45f, 0.3f, Soft(0.08f, 0.15f, 0.8f));
    // The quick tremolo breaks the tone into tiny jerks, as wood sticks and slips; the two
    // formants below give it a hollow body.
    r.tremoloHz = 22.0f;
    r.tremoloDepth = 0.7f;
    r.formantsHz = {700.0f, 1600.0f};
    r.lowPassHz = 2500.0f;
    r.peak = 0.4f;
    return r;
}

SoundRecipe ShowItem() {
    SoundRecipe whoosh = NoiseBurst(0.2f, 0.3f, 1500.0f, 500.0f, Soft(0.05f, 0.1f), 651);
    whoosh.lowPassEndHz = 6000.0f;
    // The bell enters at 0.12 s, before the 0.2 s whoosh is over, so the sparkle grows out of the
    // movement.
    return Mix({whoosh, At(Bell(1318.5f, 0.3f, 0.35f), 0.12f)});
}

SoundRecipe Chimes() {
    std::vector<SoundRecipe> bells;
    const float notes[] = {1568.0f, 1318.5f, 1760.0f, 1174.7f, 2093.0f};
    // Bells last 0.7 s but start only 0.09 s apart, so all five overlap from 0.36 s on. Their
    // order jumps up and down on purpose of variety instead of running as a scale.
    for (int i = 0; i < 5; ++i) {
        bells.push_back(At(Bell(notes[i], 0.7f, 0.3f), i * 0.09f));
    }
    return Mix(bells, 0.5f);
}

// A struck triangle: one high bell ringing long.
SoundRecipe TriangleBell() {
    // The quieter second bell lies a fifth above the first and starts 0.005 s later, which colours
    // the strike without being heard as another note.
    return Mix({Bell(2637.0f, 1.4f, 0.35f), At(Bell(3951.0f, 0.9f, 0.12f), 0.005f)}, 0.5f);
}

SoundRecipe Rattle() {
    std::vector<SoundRecipe> shakes;
    // Shakes are 0.05 s long and start every 0.07 s, leaving gaps of 0.02 s that keep the beads
    // distinct.
    for (int i = 0; i < 6; ++i) {
        shakes.push_back(At(
            NoiseBurst(0.05f, 0.5f, 9000.0f, 2500.0f, Pluck(0.045f, 0.005f), 661 + i), i * 0.07f));
    }
    return Mix(shakes);
}

SoundRecipe SpoonClinks() {
    std::vector<SoundRecipe> clinks;
    for (int i = 0; i < 3; ++i) {
        SoundRecipe clink =
            Tone(Waveform::kSine, 2600.0f + i * 180.0f, 0.0f, 0.15f, 0.35f, Pluck(0.12f));
        clink.partials = {{2.4f, 0.3f}};
        clinks.push_back(At(clink, i * 0.3f));
    }
    // Added without an offset, so this quiet stirring noise starts at 0 and runs beneath the
    // clinks at 0, 0.3 and 0.6 s, ending after them.
    clinks.push_back(NoiseBurst(0.9f, 0.12f, 1500.0f, 200.0f, Soft(0.1f, 0.2f), 671));
    return Mix(clinks, 0.5f);
}

SoundRecipe Coins() {
    return Mix({Bell(1975.5f, 0.2f, 0.4f), At(Bell(2637.0f, 0.35f, 0.4f), 0.08f)});
}

SoundRecipe Giggle() {
    std::vector<SoundRecipe> blips;
    const float pitch[] = {560.0f, 600.0f, 540.0f, 580.0f, 500.0f};
    for (int i = 0; i < 5; ++i) {
        // Each blip falls to 88 percent of its pitch, for example 600 to 528 Hz. Blips of 0.085 s
        // every 0.115 s leave short breaths between them.
        blips.push_back(
            At(VoiceBlip(pitch[i], pitch[i] * 0.88f, 0.085f, 380.0f, 2300.0f, 0.6f), i * 0.115f));
    }
    return Mix(blips);
}

SoundRecipe Yawn() {
    // "aaa-uhh": an open vowel sliding down and closing.
    SoundRecipe yawn = VoiceBlip(420.0f, 260.0f, 1.1f, 800.0f, 1200.0f, 0.45f);
    yawn.envelope = {0.2f, 0.1f, 0.8f, 0.4f};
    yawn.vibratoDepth = 0.15f;
    yawn.formantsHz = {750.0f, 1100.0f};
    return yawn;
}

SoundRecipe Pacifier() {
    // Sucking: soft rhythmic "mp mp mp".
    std::vector<SoundRecipe> sucks;
    for (int i = 0; i < 4; ++i) {
        SoundRecipe suck = Tone(Waveform::kSine, 240.0f, 180.0f, 0.1f, 0.5f, Pluck(0.08f));
        suck.noiseMix = 0.2f;
        suck.seed = 681 + i;
        // One suck of 0.1 s every 0.32 s leaves more silence than sound, which gives the slow
        // rhythm.
        sucks.push_back(At(suck, i * 0.32f));
    }
    return Mix(sucks, 0.5f);
}

SoundRecipe MosquitoBuzz() {
    SoundRecipe r = Tone(Waveform::kSaw, 610.0f, 650.0f, 1.2f, 0.28f, Soft(0.1f, 0.15f, 1.0f));
    r.vibratoHz = 7.0f;
    r.vibratoDepth = 0.6f;
    r.tremoloHz = 3.0f;
    r.tremoloDepth = 0.3f;
    // Together with the high-pass below, this keeps the buzz between about 300 and 3500 Hz, so it
    // sounds thin and small.
    r.lowPassHz = 3500.0f;
    r.highPassHz = 300.0f;
    r.peak = 0.4f;
    return r;
}

SoundRecipe GramophoneCrackle() {
    std::vector<SoundRecipe> pops{
        NoiseBurst(2.0f, 0.08f, 3000.0f, 800.0f, Soft(0.1f, 0.1f, 1.0f), 691)};
    for (int i = 0; i < 16; ++i) {
        // The offset by i % 4 breaks the even spacing: pops fall at 0, 0.154, 0.308, 0.462 and
        // 0.492 s. The last starts at 1.938 s and so stays within the 2 s hiss.
        pops.push_back(
            At(NoiseBurst(0.01f, 0.35f, 8000.0f, 1500.0f, Pluck(0.008f, 0.002f), 700 + i),
               i * 0.123f + (i % 4) * 0.031f));
    }
    return Mix(pops, 0.3f);
}

using Maker = SoundRecipe (*)();

// `slot` names both the manager's slot and, after the prefix, the clip. `make` is a plain function
// pointer, so the table can be constant; recipes that need an argument are wrapped in lambdas
// without captures.
struct ClipRow {
    const char* slot;
    Maker make;
};

// Slots played by the game, then clips the minigame scenes give their own sources.
constexpr ClipRow kClips[] = {
    {"ButtonClick", Click},
    {"ButtonClick2", SoftClick},
    {"PopUpShow", [] { return PopUp(true); }},
    {"PopUpHide", [] { return PopUp(false); }},
    {"ActionCompleted", ActionCompleted},
    {"MinigameCompleted", MinigameCompleted},
    {"MoquitoSmack", Swat},
    {"CreamTube", CreamTube},
    {"DropInWater", DropInWater},
    {"Bubble", Bubble},
    {"Shower", WaterFilling},
    {"BathtubPlug", Plug},
    {"Towel", Towel},
    {"NoseClean", NoseClean},
    {"Teeth", Teeth},
    {"Blender", Blender},
    {"BabyChew", BabyChew},
    {"Liquid", Liquid},
    {"Cereal", Cereal},
    {"BabyCry", BabyCry},
    {"Blanket", Blanket},
    {"LightSwitch", LightSwitch},
    {"CradleSwing", CradleSwing},
    {"ShowItem", ShowItem},
    {"Chimes", Chimes},
    {"RattleToy", Rattle},
    {"Triangle", TriangleBell},
    {"MixingFood", SpoonClinks},
    {"Coins", Coins},
    {"Baby/Giggle", Giggle},
    {"Baby/Yawn", Yawn},
    {"Baby/Pacifier", Pacifier},
    {"WaterDrain", WaterDraining},
    {"MosquitoBuzz", MosquitoBuzz},
    {"GramophoneCrackle", GramophoneCrackle},
};

// `key` identifies the record to the game, and `tune` is the name passed to RenderTune. The row
// order is also the order RecordKeys returns.
struct RecordRow {
    const char* key;
    const char* tune;
};
constexpr RecordRow kRecords[] = {
    {"M07_01", "brahms_lullaby"}, {"M07_02", "twinkle"},          {"M07_03", "hush_little_baby"},
    {"M07_04", "row_your_boat"},  {"M07_05", "ah_vous_dirai_je"},
};
// The same tune as record M07_03, but rendered with a music box where the records use a marimba.
constexpr const char* kGameplayTune = "hush_little_baby";

// Nothing is synthesized here: the work happens when the returned callable runs. It holds its own
// copy of the name, so it does not depend on the caller's string.
engine::ClipRecipe FromRecipe(const std::string& name, Maker make) {
    return [name, make] { return engine::Synthesize(make(), name); };
}

}  // namespace

// Adds the shared prefix, so "Baby/Yawn" becomes "BabySitter/Baby/Yawn". Registration uses it too,
// so lookups should go through it to get matching names.
std::string ClipNameOf(const std::string& slot) {
    return "BabySitter/" + slot;
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The music row comes first, looping and with 0.5 where the effects have 1.0.
const std::vector<SoundSlotRow>& SoundSlotTable() {
    static const std::vector<SoundSlotRow> table = [] {
        std::vector<SoundSlotRow> rows{{"gameplayMusic", true, 0.5f}};
        for (const ClipRow& clip : kClips) {
            const std::string slot = clip.slot;
            // Compared by text with the names in kClips; a clip renamed only there would slip past
            // this test and gain a manager slot.
            if (slot == "WaterDrain" || slot == "MosquitoBuzz" || slot == "GramophoneCrackle") {
                continue;  // given to the minigames' own sources, not to a manager slot
            }
            const bool loops = slot == "Blender";
            rows.push_back({slot, loops, 1.0f});
        }
        return rows;
    }();
    return table;
}

// Returns bare keys such as "M07_01". The matching clip is registered as
// "BabySitter/Records/M07_01", so the folder and prefix must be added before looking it up.
const std::vector<std::string>& RecordKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const RecordRow& record : kRecords) {
            all.emplace_back(record.key);
        }
        return all;
    }();
    return keys;
}

void RegisterBabySitterSounds(engine::ClipLibrary& library) {
    // Registers each row, including those SoundSlotTable leaves out, since the minigames' own
    // sources still need the clips.
    for (const ClipRow& clip : kClips) {
        const std::string name = ClipNameOf(clip.slot);
        library.Register(name, FromRecipe(name, clip.make));
    }
    // The music has no row in kClips because it is a rendered tune and not a recipe, yet the slot
    // table lists it, so it is registered separately.
    library.Register(ClipNameOf("gameplayMusic"), [] {
        return engine::RenderTune(kGameplayTune, engine::Instrument::MusicBox());
    });
    for (const RecordRow& record : kRecords) {
        // Copied into a string and captured by value, so each record's callable keeps its own tune
        // after the loop moves on.
        const std::string tune = record.tune;
        library.Register(ClipNameOf(std::string("Records/") + record.key), [tune] {
            return engine::RenderTune(tune, engine::Instrument::Marimba());
        });
    }
}

}  // namespace BabySitter
