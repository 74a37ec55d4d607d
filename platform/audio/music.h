// Music: public-domain children's tunes as note text, a small parser for it, and a soft
// instrument that renders a tune into an AudioClip that loops without a gap or a click.
//
// Note text is a list of "<note> <length>" pairs separated by commas: a note is a letter A-G, an
// optional '#' or 'b', and an octave 0-8 ("C4" is middle C, "F#5", "Bb3"), or "R" for a rest;
// a length is w, h, q, e or s (whole to sixteenth), optionally followed by '.' (dotted) or 't'
// (triplet). Example: "C4 q, C4 q, G4 q, G4 q, A4 q, A4 q, G4 h, R q".
// A tune's clip is exactly its bars long; notes still ringing at the end wrap round to the start,
// so played in a loop it sounds continuous. Rendering is deterministic and keeps nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace engine {

struct TuneNote {
    int midi = -1;       // MIDI note number (60 is C4); -1 for a rest
    float beats = 1.0f;  // length in quarter-note beats
    bool IsRest() const { return midi < 0; }
};

struct Tune {
    std::string name;    // "twinkle", ...; clips register as "music/<name>"
    std::string title;   // "Twinkle Twinkle Little Star"
    float bpm = 100.0f;  // quarter notes per minute
    std::string notes;   // note text
};

// The voice a tune is played with: sine partials with their own decay, a gentle attack, and a
// release when the note ends.
struct Instrument {
    std::vector<Partial> partials{{1.0f, 1.0f}};
    float attack = 0.005f;
    float decay = 0.8f;     // seconds for the fundamental to fall to about a third; 0 holds
    float release = 0.25f;  // fade after the note's length
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // semitones
    float volume = 0.5f;
    int transpose = 0;  // semitones added to every note

    static Instrument MusicBox();  // bright, bell-like plucks
    static Instrument Marimba();   // woody and round
    static Instrument Flute();     // soft held notes for lullabies
};

// The notes of `text`; nullopt (and one log line naming the bad token) if any token is not a
// note, a rest or a length as described above.
std::optional<std::vector<TuneNote>> ParseTune(std::string_view text);
// The samples of `notes` at `bpm` played by `instrument`, looping cleanly (see above).
AudioClip RenderNotes(const std::vector<TuneNote>& notes, float bpm, const Instrument& instrument);
// Every tune, in a stable order, and their names.
const std::vector<Tune>& Tunes();
std::vector<std::string> TuneNames();
// The tune called `tuneName` rendered with `instrument`; an empty clip and one log line if the
// name is unknown (or its notes do not parse).
AudioClip RenderTune(std::string_view tuneName,
                     const Instrument& instrument = Instrument::MusicBox());

}  // namespace engine
