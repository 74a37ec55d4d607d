// Sound checks for the games' sound tables: whether a clip is a usable effect, and a rough
// fingerprint that tells two sounds apart (length, and per quarter of the clip its loudness and
// brightness), so tones, noises, sweeps and rhythms all differ.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine::testing {

// Empty if `clip` is audible, short, unclipped and ends quietly; else what is wrong with it.
std::string EffectProblem(const AudioClip& clip);
std::vector<double> SoundFingerprint(const AudioClip& clip);
// How far two fingerprints are apart; sounds a child tells apart are more than 1 apart.
double FingerprintDistance(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace engine::testing
