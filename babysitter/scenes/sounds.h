// The baby game's sound table: one synthesised clip per sound slot of its SoundManager, the
// looping music-box tune, the mosquito buzz, the gramophone crackle and the five records' tunes.
//
// Clips register lazily (nothing is synthesised until first played) as "BabySitter/<slot>" and
// "BabySitter/Records/<record key>".
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace BabySitter {

struct SoundSlotRow {
    std::string slot;  // the SoundManager slot and the clip's name after "BabySitter/"
    bool loop = false;
    float volume = 1.0f;
};

// Every slot of the baby SoundManager, music first.
const std::vector<SoundSlotRow>& SoundSlotTable();
// The record keys of the music menu ("M07_01" ... "M07_05"), in order.
const std::vector<std::string>& RecordKeys();
// "BabySitter/<slot>".
std::string ClipNameOf(const std::string& slot);

// Registers every clip above into `library`; registering twice replaces the same recipes.
void RegisterBabySitterSounds(engine::ClipLibrary& library);

}  // namespace BabySitter
