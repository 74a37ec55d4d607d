// AudioClip and ClipLibrary: sounds as 16-bit mono samples, registered by name.
//
// Every clip is synthesised from a recipe the first time it is asked for and kept by the library.
// Each engine has its own library (ClipLibrary::Of), filled once by the content it registers. A
// missing clip is logged once and reads as null; playing a null clip plays nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<std::int16_t> samples;  // mono, kSampleRate per second

    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
    std::size_t SampleCount() const { return samples.size(); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using ClipRecipe = std::function<AudioClip()>;

class ClipLibrary {
  public:
    void Register(const std::string& name, ClipRecipe recipe);
    void Add(const std::string& name, AudioClipPtr clip);
    // The clip called `name`, synthesised on first use; null (and one log line) if unknown.
    AudioClipPtr Get(const std::string& name);
    bool Has(const std::string& name) const;
    std::vector<std::string> Names() const;

    // The library of `engine`, which its content registers into.
    static ClipLibrary& Of(Engine& engine);

  private:
    struct Entry {
        ClipRecipe recipe;
        AudioClipPtr clip;
    };
    std::map<std::string, Entry> entries_;
    std::map<std::string, bool> missingReported_;
};

}  // namespace engine
