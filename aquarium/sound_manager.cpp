/*
 * Turns a sound's name into playback. PlaySound and StopSound send a message built from the name
 * to the manager's object, the message table routes it to PlaySlot or StopSlot of one slot, and
 * Play and Stop test the switch and the clip before they touch the source. One index serves both
 * kSoundSlots and sources, so the two must keep the same order. The table is generated from
 * kSoundSlots, so a new entry there gets its operations without more code here.
 */
#include "aquarium/sound_manager.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/service_access.h"

namespace Aquarium {

namespace {

// The sounds the doctor's items wait on while they play.
constexpr std::string_view kHeldSounds[] = {"PoppingHook", "Scissors", "Dryer",
                                            "Thermometer", "Laser",    "Hammering",
                                            "Sponge",      "Spray",    "Electroshock"};

}  // namespace

std::optional<std::size_t> SoundSlotIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSoundSlots.size(); ++i) {
        if (name == kSoundSlots[i].name) {
            return i;
        }
    }
    return std::nullopt;
}

SoundManager* SoundManager::Instance(engine::Engine& engine) {
    return GameComponentOf<SoundManager>(engine, GameKind::Aquarium, GameRole::SoundManager);
}

// Returns a reference, so callers switch the music by assigning through it.
int& SoundManager::musicOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::Aquarium).musicOn;
}

int& SoundManager::soundOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::Aquarium).soundOn;
}

void SoundManager::PlaySound(engine::Engine& engine, const std::string& name) {
    if (SoundManager* manager = Instance(engine)) {
        manager->gameObject().SendMessage("Play_" + name,
                                          engine::SendMessageOptions::DontRequireReceiver);
    }
}

void SoundManager::StopSound(engine::Engine& engine, const std::string& name) {
    if (SoundManager* manager = Instance(engine)) {
        // DontRequireReceiver lets a name without the operation pass quietly: "GetWater" is not
        // stoppable, so "Stop_GetWater" has no handler.
        manager->gameObject().SendMessage("Stop_" + name,
                                          engine::SendMessageOptions::DontRequireReceiver);
    }
}

bool SoundManager::IsSoundPlaying(engine::Engine& engine, const std::string& name) {
    SoundManager* manager = Instance(engine);
    // A sound outside kHeldSounds, such as "Shower", gives false even while it plays; Playing
    // answers for those.
    if (manager == nullptr || soundOn(engine) != 1 ||
        std::find(std::begin(kHeldSounds), std::end(kHeldSounds), name) == std::end(kHeldSounds)) {
        return false;
    }
    return IsPlaying(manager->source(name));
}

void SoundManager::Start() {
    SurviveAndKeepAwake();
    // The switches come before Play, which would drop the menu music while musicOn is not 1.
    musicOn(engine()) = 1;
    soundOn(engine()) = 1;
    Play(*SoundSlotIndex("MenuMusic"));
}

// Any value other than 1 counts as off.
bool SoundManager::SwitchOn(std::size_t slot) {
    return (kSoundSlots[slot].kind == SoundKind::Music ? musicOn(engine()) : soundOn(engine())) ==
           1;
}

void SoundManager::Play(std::size_t slot) {
    if (SwitchOn(slot) && HasClip(sources[slot])) {
        sources[slot]->Play();
    }
}

// Stop obeys the switch too, so a caller has to stop a sound before it clears the switch, as
// SoundSettings::MusicOnOff does.
void SoundManager::Stop(std::size_t slot) {
    if (SwitchOn(slot) && HasClip(sources[slot])) {
        sources[slot]->Stop();
    }
}

engine::Ref<engine::AudioSource> SoundManager::source(std::string_view name) const {
    const std::optional<std::size_t> slot = SoundSlotIndex(name);
    return slot ? sources[*slot] : engine::Ref<engine::AudioSource>();
}

template <std::size_t I>
void SoundManager::AddSlotOperation(engine::MessageTable& table) {
    // Handlers take no slot argument, so the index is baked into the function: slot 3 binds
    // "Play_GetWater" to PlaySlot<3>.
    table.On(std::string("Play_") + kSoundSlots[I].name, &SoundManager::PlaySlot<I>);
    if constexpr (kSoundSlots[I].stoppable) {
        table.On(std::string("Stop_") + kSoundSlots[I].name, &SoundManager::StopSlot<I>);
    }
}

template <std::size_t... I>
void SoundManager::AddSlotOperations(engine::MessageTable& table, std::index_sequence<I...>) {
    (AddSlotOperation<I>(table), ...);
}

const engine::MessageTable& SoundManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        AddSlotOperations(t, std::make_index_sequence<kSoundSlots.size()>());
        t.On("MuteAllSounds", &SoundManager::MuteAllSounds);
        t.On("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
