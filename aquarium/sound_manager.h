// Aquarium::SoundManager: every music track and effect of the aquarium as named audio sources
// (one child per sound), played by operation ("Play_GetWater", "Stop_Shower") or by name.
//
// The switches musicOn / soundOn are the aquarium's SoundSwitches (per engine). A music operation
// acts only while musicOn is 1, an effect only while soundOn is 1; a source without a clip plays
// nothing. When created the manager becomes the aquarium's Instance (recorded in its game session,
// so leaving for the hub destroys it); before its first update it survives scene loads, turns
// both switches on, plays the menu music and keeps the screen awake.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kit/sound_manager_core.h"
#include "platform/core/object.h"

namespace engine {
class AudioSource;
}

namespace Aquarium {

enum class SoundKind { Music, Effect };

struct SoundSlot {
    const char* name;  // "GetWater": the child's name and the operations' suffix
    SoundKind kind;
    bool stoppable;  // has a Stop_ operation
};

inline constexpr std::array<SoundSlot, 22> kSoundSlots{{
    {"GameplayMusic", SoundKind::Music, true}, {"MenuMusic", SoundKind::Music, true},
    {"ButtonClick", SoundKind::Effect, false}, {"GetWater", SoundKind::Effect, false},
    {"PourWater", SoundKind::Effect, false},   {"DigSand", SoundKind::Effect, false},
    {"SoapingGlass", SoundKind::Effect, true}, {"ItemLocked", SoundKind::Effect, false},
    {"Dryer", SoundKind::Effect, true},        {"Laser", SoundKind::Effect, true},
    {"Thermometer", SoundKind::Effect, false}, {"Scissors", SoundKind::Effect, false},
    {"PoppingHook", SoundKind::Effect, false}, {"Spray", SoundKind::Effect, true},
    {"Hammering", SoundKind::Effect, false},   {"Electroshock", SoundKind::Effect, false},
    {"WinSound", SoundKind::Effect, false},    {"Shower", SoundKind::Effect, true},
    {"Splash", SoundKind::Effect, false},      {"Sponge", SoundKind::Effect, true},
    {"Creme", SoundKind::Effect, true},        {"Powder", SoundKind::Effect, true},
}};

// The slot index of `name`, or nullopt.
std::optional<std::size_t> SoundSlotIndex(std::string_view name);

class SoundManager : public SoundManagerCore {
  public:
    SoundManager() : SoundManagerCore(GameKind::Aquarium) {}

    // One source per entry of kSoundSlots, in that order (set by the scene).
    std::array<engine::Ref<engine::AudioSource>, kSoundSlots.size()> sources;

    static SoundManager* Instance(engine::Engine& engine);
    static int& musicOn(engine::Engine& engine);
    static int& soundOn(engine::Engine& engine);
    // Runs "Play_" + name / "Stop_" + name on the Instance; an unknown name or no manager: nothing.
    static void PlaySound(engine::Engine& engine, const std::string& name);
    static void StopSound(engine::Engine& engine, const std::string& name);
    // False while sound is off; otherwise true only for the doctor's held sounds that play.
    static bool IsSoundPlaying(engine::Engine& engine, const std::string& name);

    void Start() override;

    // Plays / stops the source of `slot` while its switch is on; no clip: nothing.
    void Play(std::size_t slot);
    void Stop(std::size_t slot);
    engine::Ref<engine::AudioSource> source(std::string_view name) const;
    // True while the source called `name` plays (whatever the switches).
    bool Playing(std::string_view name) const { return IsPlaying(source(name)); }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.SoundManager"; }

  private:
    bool SwitchOn(std::size_t slot);
    template <std::size_t I>
    void PlaySlot() {
        Play(I);
    }
    template <std::size_t I>
    void StopSlot() {
        Stop(I);
    }
    // "Play_" + name for every slot, "Stop_" + name for the stoppable ones.
    template <std::size_t I>
    static void AddSlotOperation(engine::MessageTable& table);
    template <std::size_t... I>
    static void AddSlotOperations(engine::MessageTable& table, std::index_sequence<I...>);
};

}  // namespace Aquarium
