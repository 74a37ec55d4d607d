/*
 * Turns short note texts into looping audio clips by adding up sine waves. RenderTune finds a tune
 * in the built-in table, ParseTune splits its text into pitches and lengths in beats, and
 * RenderNotes lays the notes out in a buffer of exactly the tune's length, taking the sound of
 * each distinct note from NoteSamples. Loudness is settled last, once the notes have been summed.
 * An unknown name or a malformed note gives a log line and an empty clip.
 */
#include "platform/audio/music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr double kTwoPi = 6.28318530717958647692;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// "C4", "F#5", "Bb3" -> MIDI number; "R" -> -1; nullopt if malformed.
std::optional<int> ParsePitch(std::string_view token) {
    // The rest value cannot clash with a real pitch: the lowest one accepted, Cb0, is 11.
    if (token == "R" || token == "r") {
        return -1;
    }
    if (token.size() < 2) {
        return std::nullopt;
    }
    // The table is indexed from A while octaves begin at C, so A and B sit at the top of their
    // octave, at 9 and 11.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitone[letter - 'A'];
    std::size_t pos = 1;
    if (token[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (token[pos] == 'b') {
        --semitone;
        ++pos;
    }
    // The size test comes first, so "C#" is refused before token[2] would be read. It also refuses
    // extra characters, as in "C44".
    if (pos + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[pos]))) {
        return std::nullopt;
    }
    const int octave = token[pos] - '0';
    if (octave > 8) {
        return std::nullopt;
    }
    // "C4" gives 5 * 12 + 0 = 60 and "Bb3" gives 4 * 12 + 10 = 58. A flat may cross the octave:
    // "Cb4" is 59, the same as "B3".
    return (octave + 1) * 12 + semitone;
}

// "q", "h.", "et" -> beats; nullopt if malformed.
std::optional<float> ParseLength(std::string_view token) {
    if (token.empty() || token.size() > 2) {
        return std::nullopt;
    }
    float beats;
    switch (token[0]) {
        case 'w':
            beats = 4.0f;
            break;
        case 'h':
            beats = 2.0f;
            break;
        case 'q':
            beats = 1.0f;
            break;
        case 'e':
            beats = 0.5f;
            break;
        case 's':
            beats = 0.25f;
            break;
        default:
            return std::nullopt;
    }
    // "h." is 2 * 1.5 = 3 beats and "et" a third of a beat, so three of them fill one quarter.
    if (token.size() == 2) {
        if (token[1] == '.') {
            beats *= 1.5f;
        } else if (token[1] == 't') {
            beats *= 2.0f / 3.0f;
        } else {
            return std::nullopt;
        }
    }
    return beats;
}

// The public-domain melodies, written out by ear from the traditional tunes.
const std::vector<Tune> kTunes = {
    {"twinkle", "Twinkle Twinkle Little Star", 100.0f,
     "C4 q, C4 q, G4 q, G4 q, A4 q, A4 q, G4 h, F4 q, F4 q, E4 q, E4 q, D4 q, D4 q, C4 h,"
     "G4 q, G4 q, F4 q, F4 q, E4 q, E4 q, D4 h, G4 q, G4 q, F4 q, F4 q, E4 q, E4 q, D4 h,"
     "C4 q, C4 q, G4 q, G4 q, A4 q, A4 q, G4 h, F4 q, F4 q, E4 q, E4 q, D4 q, D4 q, C4 h"},
    {"brahms_lullaby", "Brahms' Lullaby", 88.0f,
     "E4 e, E4 e, G4 h, E4 e, E4 e, G4 h, E4 e, G4 e, C5 q, B4 q, A4 q, G4 h,"
     "D4 e, E4 e, F4 q, D4 q, D4 e, E4 e, F4 h, D4 e, F4 e, B4 e, A4 e, G4 q, B4 q, C5 h,"
     "C4 e, C4 e, C5 h, A4 e, F4 e, G4 h, E4 e, C4 e, F4 q, G4 q, A4 q, G4 h,"
     "C4 e, C4 e, C5 h, A4 e, F4 e, G4 h, E4 e, C4 e, F4 q, E4 q, D4 q, C4 h"},
    {"frere_jacques", "Frère Jacques", 112.0f,
     "C4 q, D4 q, E4 q, C4 q, C4 q, D4 q, E4 q, C4 q, E4 q, F4 q, G4 h, E4 q, F4 q, G4 h,"
     "G4 e, A4 e, G4 e, F4 e, E4 q, C4 q, G4 e, A4 e, G4 e, F4 e, E4 q, C4 q,"
     "C4 q, G3 q, C4 h, C4 q, G3 q, C4 h"},
    {"row_your_boat", "Row Row Row Your Boat", 100.0f,
     "C4 q., C4 q., C4 q, D4 e, E4 q., E4 q, D4 e, E4 q, F4 e, G4 h.,"
     "C5 e, C5 e, C5 e, G4 e, G4 e, G4 e, E4 e, E4 e, E4 e, C4 e, C4 e, C4 e,"
     "G4 q, F4 e, E4 q, D4 e, C4 h."},
    {"old_macdonald", "Old MacDonald Had a Farm", 120.0f,
     "G4 q, G4 q, G4 q, D4 q, E4 q, E4 q, D4 h, B4 q, B4 q, A4 q, A4 q, G4 h., D4 q,"
     "G4 q, G4 q, G4 q, D4 q, E4 q, E4 q, D4 h, B4 q, B4 q, A4 q, A4 q, G4 h., D4 e, D4 e,"
     "G4 q, G4 q, G4 q, D4 e, D4 e, G4 q, G4 q, G4 h,"
     "G4 e, G4 e, G4 q, G4 e, G4 e, G4 q, G4 e, G4 e, G4 e, G4 e, G4 q, G4 q,"
     "G4 q, G4 q, G4 q, D4 q, E4 q, E4 q, D4 h, B4 q, B4 q, A4 q, A4 q, G4 w"},
    {"hush_little_baby", "Hush Little Baby", 92.0f,
     "G4 q, E4 e, E4 e, E4 e, F4 e, E4 e, D4 e, D4 h., R q,"
     "D4 e, D4 e, C4 e, C4 e, D4 e, D4 e, E4 e, C4 e, C4 h., R q,"
     "G4 e, E4 e, E4 e, E4 e, F4 e, E4 e, D4 e, D4 e, D4 h., R q,"
     "D4 e, D4 e, C4 e, C4 e, D4 e, D4 e, E4 e, C4 e, C4 w"},
    {"ah_vous_dirai_je", "Ah vous dirai-je, maman (Mozart)", 116.0f,
     "D4 q, D4 q, A4 q, A4 q, B4 q, B4 q, A4 h, G4 q, G4 q, F#4 q, F#4 q, E4 q, E4 q, D4 h,"
     "A4 q, A4 q, G4 q, G4 q, F#4 q, F#4 q, E4 h, A4 q, A4 q, G4 q, G4 q, F#4 q, F#4 q, E4 h,"
     "D4 q, D4 q, A4 q, A4 q, B4 q, B4 q, A4 h, G4 q, G4 q, F#4 q, F#4 q, E4 q, E4 q, D4 h,"
     "D4 e, F#4 e, D4 e, F#4 e, A4 e, D5 e, A4 e, D5 e, B4 e, C#5 e, D5 e, B4 e, A4 h,"
     "G4 e, B4 e, G4 e, B4 e, F#4 e, A4 e, F#4 e, A4 e, E4 e, G4 e, E4 e, C#4 e, D4 h"},
    {"ode_to_joy", "Ode to Joy (Beethoven)", 112.0f,
     "E4 q, E4 q, F4 q, G4 q, G4 q, F4 q, E4 q, D4 q, C4 q, C4 q, D4 q, E4 q, E4 q., D4 e, D4 h,"
     "E4 q, E4 q, F4 q, G4 q, G4 q, F4 q, E4 q, D4 q, C4 q, C4 q, D4 q, E4 q, D4 q., C4 e, C4 h,"
     "D4 q, D4 q, E4 q, C4 q, D4 q, E4 e, F4 e, E4 q, C4 q, D4 q, E4 e, F4 e, E4 q, D4 q, C4 q, D4 "
     "q, G3 h,"
     "E4 q, E4 q, F4 q, G4 q, G4 q, F4 q, E4 q, D4 q, C4 q, C4 q, D4 q, E4 q, D4 q., C4 e, C4 h"},
};

// The samples of one note held for `length` samples, ringing on through its release; never
// longer than `limit` samples (the whole tune), so a tail cannot wrap onto itself.
std::vector<float> NoteSamples(std::size_t length, std::size_t limit, int midi,
                               const Instrument& in) {
    // The floor of 5 ms keeps the division by release below defined and lets even an instrument
    // with no release fade over 220 samples instead of clicking.
    const std::size_t release = static_cast<std::size_t>(std::max(0.005f, in.release) * kRate);
    const std::size_t ring = std::min(length + release, limit);
    const std::size_t attack =
        std::max<std::size_t>(1, static_cast<std::size_t>(in.attack * kRate));
    std::vector<float> note(ring, 0.0f);
    std::vector<float> envelope(ring);
    for (std::size_t j = 0; j < ring; ++j) {
        float env = j < attack ? static_cast<float>(j) / attack : 1.0f;
        if (j >= length) {
            // k falls from 1 towards 0 over the release. Squared, it is down to 0.25 halfway, so
            // the tail drops quickly and then eases into silence.
            const float k = 1.0f - static_cast<float>(j - length) / release;
            env *= k * k;
        }
        envelope[j] = env;
    }
    const double hz = MidiToHz(static_cast<float>(midi + in.transpose));
    for (const Partial& p : in.partials) {
        const double step = kTwoPi * hz * p.ratio / kRate;
        // The cut lies at 0.45 of the sample rate, 19,845 Hz. Past half the rate a sine would fold
        // back as a false lower tone.
        if (step >= kTwoPi * 0.45) {
            continue;  // above what the sample rate can carry
        }
        // Higher partials fade sooner, which is what makes a plucked or struck note sound real.
        const double perSample =
            in.decay > 0.0f
                ? std::exp(-1.0 / (in.decay / std::sqrt(std::max(1.0f, p.ratio)) * kRate))
                : 1.0;
        // The level falls to 1/e, about 37%, after decay / sqrt(ratio) seconds: a decay of 0.4 and
        // a ratio of 4 give 0.2 s. A decay of 0 leaves perSample at 1, so the partial does not
        // fade.
        double level = p.amplitude * in.volume;
        // Without vibrato the sine is a rotating phasor: two multiplies a sample, no sin().
        double c = 1.0, s = 0.0, phase = 0.0;
        const double rc = std::cos(step), rs = std::sin(step);
        for (std::size_t j = 0; j < ring; ++j) {
            float sample;
            if (in.vibratoDepth > 0.0f) {
                const double t = j / static_cast<double>(kRate);
                sample = static_cast<float>(std::sin(phase));
                // Depth is in semitones: 0.12 moves the frequency by a factor of up to 2^0.01,
                // about 1.007, either way. Adding each step to a running phase keeps the wave
                // continuous while the pitch moves.
                phase +=
                    step * std::exp2(in.vibratoDepth / 12.0 * std::sin(kTwoPi * in.vibratoHz * t));
            } else {
                sample = static_cast<float>(s);
                // Both new values need the old c and s, so the new c waits in nc until s is done.
                const double nc = c * rc - s * rs;
                s = s * rc + c * rs;
                c = nc;
            }
            note[j] += sample * envelope[j] * static_cast<float>(level);
            level *= perSample;
        }
    }
    return note;
}

}  // namespace

Instrument Instrument::MusicBox() {
    Instrument in;
    in.partials = {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.0f, 0.12f}, {5.8f, 0.06f}};
    in.attack = 0.002f;
    in.decay = 0.9f;
    in.release = 0.45f;
    in.volume = 0.4f;
    // Twelve semitones up: a note written C4 (60) is rendered as 72, one octave higher.
    in.transpose = 12;
    return in;
}

Instrument Instrument::Marimba() {
    Instrument in;
    in.partials = {{1.0f, 1.0f}, {4.0f, 0.25f}, {10.0f, 0.05f}};
    in.attack = 0.003f;
    in.decay = 0.4f;
    in.release = 0.2f;
    in.volume = 0.5f;
    in.transpose = 0;
    return in;
}

Instrument Instrument::Flute() {
    Instrument in;
    in.partials = {{1.0f, 1.0f}, {2.0f, 0.22f}, {3.0f, 0.07f}};
    in.attack = 0.06f;
    // With no decay the partials hold their level, so a note is shaped by attack, vibrato and
    // release alone.
    in.decay = 0.0f;
    in.release = 0.12f;
    in.vibratoHz = 5.0f;
    in.vibratoDepth = 0.12f;
    in.volume = 0.35f;
    in.transpose = 12;
    return in;
}

// One malformed item rejects the whole text, while empty items, such as one after a trailing
// comma, are skipped. Empty text gives an empty list, not nullopt.
std::optional<std::vector<TuneNote>> ParseTune(std::string_view text) {
    std::vector<TuneNote> notes;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no comma left, the item runs to the end of the text, and start then becomes size +
        // 1, which ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = Trim(text.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) {
            continue;
        }
        const std::size_t space = item.find_first_of(" \t\n");
        const std::string_view pitchText = item.substr(0, space);
        // An item without a length, such as "C4" alone, yields an empty view here, which
        // ParseLength refuses.
        const std::string_view lengthText =
            space == std::string_view::npos ? std::string_view{} : Trim(item.substr(space));
        const std::optional<int> pitch = ParsePitch(pitchText);
        const std::optional<float> beats = ParseLength(lengthText);
        if (!pitch || !beats) {
            Log::Write("Tune note not understood: \"" + std::string(item) + "\"");
            return std::nullopt;
        }
        notes.push_back({*pitch, *beats});
    }
    return notes;
}

AudioClip RenderNotes(const std::vector<TuneNote>& notes, float bpm, const Instrument& instrument) {
    AudioClip clip;
    // The floor of 1 keeps a zero or negative tempo out of the division. At 100 bpm a beat lasts
    // 0.6 s, or 26460 samples.
    const double secondsPerBeat = 60.0 / std::max(1.0f, bpm);
    double beats = 0.0;
    for (const TuneNote& n : notes) {
        beats += n.beats;
    }
    const auto total = static_cast<std::size_t>(std::llround(beats * secondsPerBeat * kRate));
    if (total == 0) {
        return clip;
    }
    std::vector<float> mix(total, 0.0f);
    // Tunes repeat the same note at the same length often; each is rendered once.
    std::map<std::pair<int, std::size_t>, std::vector<float>> rendered;
    double at = 0.0;
    for (const TuneNote& n : notes) {
        // Rounding the running position, not each length, prevents drift: at 88 bpm a quarter is
        // 30068.18 samples, so the third one ends at 90205, where adding rounded lengths would
        // give 90204. It also makes each note end exactly where the next begins.
        const auto start = static_cast<std::size_t>(std::llround(at * secondsPerBeat * kRate));
        const auto end =
            static_cast<std::size_t>(std::llround((at + n.beats) * secondsPerBeat * kRate));
        // The position moves on before the skip below; otherwise a rest would take up no time.
        at += n.beats;
        if (n.IsRest() || end <= start) {
            continue;
        }
        // The key uses the length in samples because rounding can give one written length two
        // sizes, such as 30068 and 30069 for a quarter at 88 bpm.
        auto key = std::make_pair(n.midi, end - start);
        auto it = rendered.find(key);
        if (it == rendered.end()) {
            it = rendered.emplace(key, NoteSamples(end - start, total, n.midi, instrument)).first;
        }
        // Tails that run past the end wrap to the start, which is what makes the loop seamless.
        const std::vector<float>& note = it->second;
        for (std::size_t j = 0; j < note.size(); ++j) {
            // In a tune of 1000 samples, sample 15 of a note starting at 990 lands at index 5.
            mix[(start + j) % total] += note[j];
        }
    }
    float peak = 0.0f;
    for (float s : mix) {
        peak = std::max(peak, std::fabs(s));
    }
    // The gain only turns down: a peak of 1.9 gives 0.5, while a quieter mix keeps its level. The
    // peak has to be measured after the last note, since wrapped tails still add to the opening
    // samples.
    const float gain = peak > 0.95f ? 0.95f / peak : 1.0f;
    clip.samples.resize(total);
    for (std::size_t i = 0; i < total; ++i) {
        clip.samples[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(mix[i] * gain, -1.0f, 1.0f) * 32767.0f));
    }
    return clip;
}

const std::vector<Tune>& Tunes() {
    return kTunes;
}

std::vector<std::string> TuneNames() {
    std::vector<std::string> names;
    for (const Tune& t : kTunes) {
        names.push_back(t.name);
    }
    return names;
}

// The name has to match the table's short name exactly, not the title. The empty clip returned on
// failure has length 0, so a voice playing it ends the first time it is advanced, even when
// looping.
AudioClip RenderTune(std::string_view tuneName, const Instrument& instrument) {
    for (const Tune& tune : kTunes) {
        if (tune.name != tuneName) {
            continue;
        }
        const std::optional<std::vector<TuneNote>> notes = ParseTune(tune.notes);
        if (!notes) {
            Log::Write("Tune not rendered: " + tune.name);
            return {};
        }
        AudioClip clip = RenderNotes(*notes, tune.bpm, instrument);
        clip.name = "music/" + tune.name;
        return clip;
    }
    Log::Write("Tune not found: " + std::string(tuneName));
    return {};
}

}  // namespace engine
