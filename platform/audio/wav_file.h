// WAV files: writing and reading AudioClips as 16-bit mono PCM WAV, for checking sounds by ear or
// with tools, and for tests. Nothing is kept open between calls.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

// Writes `clip` to `path` as a 16-bit mono WAV at AudioClip::kSampleRate; false (one log line) if
// the file cannot be written.
bool SaveWav(const AudioClip& clip, const std::string& path);
// Reads a 16-bit mono PCM WAV written by SaveWav (or any such file at any rate, rate ignored);
// an empty clip and one log line if the file is missing or not in that format.
AudioClip LoadWav(const std::string& path);

}  // namespace engine
