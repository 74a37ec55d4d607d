/*
 * Turns a recipe into 16-bit mono samples. Synthesize first measures the recipe with its echoes
 * and nested layers, then mixes the voices into one float buffer, and finally scales and rounds
 * that buffer. Each voice runs sample by sample through oscillator and partials, noise, formants,
 * low-pass, high-pass, tremolo and envelope. The measuring and rendering functions must agree on
 * delays and echoes, because voices are written into the buffer without bounds checks.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530717958647692f;
// Loudest sample a mix may reach before it is scaled down, leaving a little headroom.
constexpr float kPeakLimit = 0.95f;

float Clamp(float v, float lo = 0.0f, float hi = 1.0f) {
    return std::clamp(v, lo, hi);
}

std::size_t Samples(float seconds) {
    // Negative times count as zero; 0.5 s is 22050 samples.
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kRate));
}

// Deterministic white noise in [-1, 1].
class Noise {
  public:
    // The seed is scrambled so that neighbouring seeds do not start with similar states.
    explicit Noise(std::uint32_t seed) : state_(seed * 0x9E3779B9U + 0x7F4A7C15U) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0, and the largest value
        // stays just below 1.
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

// `x` wrapped into [0, 1); cheaper than fmod for the small steps an oscillator takes.
float Wrap01(float x) {
    return x - std::floor(x);
}

// Band-limited step correction, which keeps square and saw waves from sounding harsh.
float PolyBlep(float t, float dt) {
    // The correction rises from -1 to 0 in the step after the wrap and from 0 to 1 in the step
    // before it, and is zero elsewhere.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Phase is in [0, 1) and dt is the phase advance per sample, which sets how wide the edge
// smoothing is.
float Oscillator(Waveform wave, float phase, float dt, float duty) {
    switch (wave) {
        case Waveform::kSine:
            return std::sin(kTwoPi * phase);
        case Waveform::kSquare: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // Shifting the phase by the duty moves the falling edge to zero, where the same
            // correction applies with the opposite sign.
            v -= PolyBlep(Wrap01(phase + 1.0f - duty), dt);
            return v * 0.7f;
        }
        case Waveform::kTriangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::kSaw:
            return (2.0f * phase - 1.0f - PolyBlep(phase, dt)) * 0.7f;
        case Waveform::kNoise:
            // Silent here because RenderVoice mixes the noise in itself.
            return 0.0f;
    }
    return 0.0f;
}

// Loudness for each of `n` samples: linear attack, exponential-looking decay to sustain, and a
// release that reaches exactly zero on the last sample.
std::vector<float> EnvelopeCurve(const Envelope& env, std::size_t n) {
    std::vector<float> curve(n);
    // These floors keep a zero attack or decay from dividing by zero.
    const float attack = std::max(env.attack, 0.001f);
    const float decay = std::max(env.decay, 1e-4f);
    const std::size_t releaseSamples =
        std::max<std::size_t>(1, Samples(std::max(env.release, 0.002f)));
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float level = env.sustain;
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + env.decay) {
            const float k = (t - attack) / decay;
            // Falls fast at first and flattens towards the sustain: with sustain 0.25, halfway
            // through the decay the level is 1 - 0.75 * 0.75 = 0.4375.
            level = 1.0f + (env.sustain - 1.0f) * (1.0f - (1.0f - k) * (1.0f - k));
        }
        // The release is counted back from the end, so it lies inside the duration and scales
        // whatever attack or decay is still running.
        const std::size_t left = n - 1 - i;
        if (left < releaseSamples) {
            const float k = static_cast<float>(left) / releaseSamples;
            level *= k * k;
        }
        curve[i] = level;
    }
    return curve;
}

// A two-pole resonant band-pass (constant peak gain), for formants.
struct BandPass {
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(float hz, float q) {
        // Capping at 0.45 of the sample rate keeps the centre below half the rate, where the
        // filter stops making sense.
        const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float Process(float x) {
        // The middle input coefficient of this band-pass is zero, so x1 serves only as the delay
        // into x2.
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Share of the remaining distance a one-pole filter covers per sample; 1000 Hz gives about 0.133.
float OnePoleCoefficient(float hz) {
    return 1.0f - std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate);
}

float VoiceLength(const SoundRecipe& r) {
    if (r.duration <= 0.0f || r.volume <= 0.0f) {
        return 0.0f;
    }
    // A 0.5 s voice with three echoes 0.2 s apart lasts 1.1 s.
    const float echo = (r.echoDelay > 0.0f && r.echoCount > 0) ? r.echoDelay * r.echoCount : 0.0f;
    return r.duration + echo;
}

// Renders one voice (no layers) into `out`, starting at sample `offset`.
void RenderVoice(const SoundRecipe& r, std::vector<float>& out, std::size_t offset) {
    const std::size_t n = Samples(r.duration);
    if (n == 0 || r.volume <= 0.0f) {
        return;
    }
    std::vector<float> voice(n);
    const std::vector<float> envelope = EnvelopeCurve(r.envelope, n);
    const float duty = Clamp(r.duty, 0.05f, 0.95f);
    Noise noise(r.seed);
    // A start of at least 1 Hz keeps the glide ratio below finite.
    const float startHz = std::max(1.0f, r.startHz);
    const float endHz = r.endHz > 0.0f ? r.endHz : startHz;
    const float lowStart = r.lowPassHz;
    const float lowEnd = r.lowPassEndHz > 0.0f ? r.lowPassEndHz : r.lowPassHz;
    const float highK = r.highPassHz > 0.0f ? OnePoleCoefficient(r.highPassHz) : 0.0f;
    const float noiseMix = r.wave == Waveform::kNoise ? 1.0f : Clamp(r.noiseMix);
    std::vector<BandPass> formants;
    for (float hz : r.formantsHz) {
        formants.emplace_back(hz, 6.0f);
    }
    // Glides are exponential: a fixed ratio per sample, for the pitch and the filter cut-off.
    const float perSample = n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
    const float hzStep = std::pow(endHz / startHz, perSample);
    const bool lowSweeps = lowStart > 0.0f && lowEnd != lowStart;
    const float lowStep = lowSweeps ? std::pow(lowEnd / lowStart, perSample) : 1.0f;
    float sweepHz = startHz;
    float lowHz = lowStart;
    float lowK = lowStart > 0.0f ? OnePoleCoefficient(lowStart) : 0.0f;
    float phase = 0.0f;
    std::vector<float> partialPhase(r.partials.size(), 0.0f);
    float low1 = 0.0f, low2 = 0.0f, highState = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hz = sweepHz;
        sweepHz *= hzStep;
        if (r.vibratoDepth > 0.0f && r.vibratoHz > 0.0f) {
            // Vibrato bends only this sample's frequency, leaving the glide itself untouched; the
            // depth is in semitones, hence the twelfth of an octave.
            hz *= std::exp2(r.vibratoDepth / 12.0f * std::sin(kTwoPi * r.vibratoHz * t));
        }
        // Half a cycle per sample is the highest pitch the sample rate can carry.
        const float dt = std::min(hz / kRate, 0.5f);
        float tone = Oscillator(r.wave, phase, dt, duty);
        for (std::size_t p = 0; p < r.partials.size(); ++p) {
            tone += r.partials[p].amplitude * std::sin(kTwoPi * partialPhase[p]);
            // Each partial keeps its own phase, so ratios that are not whole numbers run on
            // without a jump when the main phase wraps.
            partialPhase[p] = Wrap01(partialPhase[p] + dt * r.partials[p].ratio);
        }
        phase = Wrap01(phase + dt);
        float s = tone * (1.0f - noiseMix) + noise.Next() * noiseMix;
        if (!formants.empty()) {
            float shaped = 0.0f;
            // The formants filter the same input side by side and are summed.
            for (BandPass& f : formants) {
                shaped += f.Process(s);
            }
            s = shaped * 1.6f;
        }
        if (lowStart > 0.0f) {
            // The coefficient needs an exponential, so it is recomputed only while the cut-off
            // moves.
            if (lowSweeps) {
                lowK = OnePoleCoefficient(lowHz);
                lowHz *= lowStep;
            }
            low1 += lowK * (s - low1);
            // A second pass in series makes the cut-off steeper.
            low2 += lowK * (low1 - low2);
            s = low2;
        }
        if (highK > 0.0f) {
            // Tracks the low part of the signal, and subtracting it leaves the highs.
            highState += highK * (s - highState);
            s -= highState;
        }
        if (r.tremoloDepth > 0.0f && r.tremoloHz > 0.0f) {
            // A depth of 0.4 swings the gain between 0.6 and 1, so tremolo never makes the voice
            // louder.
            s *= 1.0f - Clamp(r.tremoloDepth) * (0.5f + 0.5f * std::sin(kTwoPi * r.tremoloHz * t));
        }
        // The envelope comes after the filters, so their ringing also ends at zero.
        voice[i] = s * envelope[i] * r.volume;
    }
    const std::size_t echoStep = Samples(r.echoDelay);
    const int echoes = echoStep > 0 ? std::max(0, r.echoCount) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        out[offset + i] += voice[i];
        float gain = 1.0f;
        for (int e = 1; e <= echoes; ++e) {
            // With an echo decay of 0.5 the repeats play at 0.5, 0.25 and 0.125.
            gain *= r.echoDecay;
            out[offset + i + e * echoStep] += voice[i] * gain;
        }
    }
}

void Render(const SoundRecipe& r, std::vector<float>& out, std::size_t offset) {
    RenderVoice(r, out, offset);
    for (const SoundRecipe& layer : r.layers) {
        // A layer's delay counts from the start of its parent, so nested delays add up;
        // RecipeLength sums them the same way.
        Render(layer, out, offset + Samples(layer.delay));
    }
}

}  // namespace

float RecipeLength(const SoundRecipe& recipe) {
    float length = VoiceLength(recipe);
    for (const SoundRecipe& layer : recipe.layers) {
        length = std::max(length, std::max(0.0f, layer.delay) + RecipeLength(layer));
    }
    return length;
}

float MidiToHz(float midi) {
    // Note 69 is 440 Hz and twelve notes double it; note 60 gives about 261.6 Hz.
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

AudioClip Synthesize(const SoundRecipe& recipe, std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    // Room for every layer's own samples and echoes, however their delays round.
    std::vector<float> mix(Samples(RecipeLength(recipe)) + 64 * (1 + recipe.layers.size()), 0.0f);
    Render(recipe, mix, 0);
    // Cuts off the spare room, so the clip is as long as the recipe says.
    mix.resize(Samples(RecipeLength(recipe)));
    float peak = 0.0f;
    for (float s : mix) {
        peak = std::max(peak, std::fabs(s));
    }
    // Without a set peak the mix is only ever turned down: a peak of 1.9 gets gain 0.5. A set peak
    // scales both ways, so 0.6 over a mix peak of 0.3 doubles it. Only the outermost recipe's peak
    // is used; those of layers are ignored.
    float gain = peak > kPeakLimit ? kPeakLimit / peak : 1.0f;
    if (recipe.peak > 0.0f && peak > 0.0f) {
        gain = std::min(recipe.peak, kPeakLimit) / peak;
    }
    clip.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float v = std::clamp(mix[i] * gain * 32767.0f, -32767.0f, 32767.0f);
        clip.samples[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return clip;
}

}  // namespace engine
