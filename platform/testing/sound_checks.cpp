/*
 * Judges clips by their raw 16-bit samples: one check names the first rule a sound effect breaks,
 * or returns an empty string, and a fingerprint of nine numbers lets two clips be compared by
 * summed differences.
 */
#include "platform/testing/sound_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::testing {

namespace {

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) {
        // Widened to int first, as the absolute value of -32768 does not fit 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

double Rms(const AudioClip& clip, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to && i < clip.samples.size(); ++i) {
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

}  // namespace

std::string EffectProblem(const AudioClip& clip) {
    // Has to come first: it guarantees a last sample for the click check.
    if (clip.SampleCount() <= 100) {
        return "nearly empty";
    }
    if (clip.Length() >= 2.5f) {
        return "longer than 2.5 s";
    }
    if (Peak(clip) <= 2000) {
        return "too quiet";
    }
    if (std::abs(clip.samples.back()) >= 200) {
        return "ends with a click";
    }
    return {};
}

std::vector<double> SoundFingerprint(const AudioClip& clip) {
    std::vector<double> print{clip.Length() * 10.0};
    const std::size_t quarter = clip.SampleCount() / 4;
    for (std::size_t q = 0; q < 4; ++q) {
        int crossings = 0;
        for (std::size_t i = q * quarter + 1; i < (q + 1) * quarter; ++i) {
            crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0) ? 1 : 0;
        }
        // Sign changes per second over 2000, so a steady 440 Hz tone, crossing zero 880 times a
        // second, gives about 0.44. The scaling keeps pitch, loudness and length comparable in one
        // sum.
        print.push_back(
            crossings *
            (AudioClip::kSampleRate / static_cast<double>(std::max<std::size_t>(1, quarter))) /
            2000.0);
        print.push_back(Rms(clip, q * quarter, (q + 1) * quarter) / 3000.0);
    }
    return print;
}

double FingerprintDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double distance = 0.0;
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        distance += std::fabs(a[k] - b[k]);
    }
    return distance;
}

}  // namespace engine::testing
