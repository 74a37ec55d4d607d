// The garden's sounds: one synthesised recipe per slot of the garden sound manager, registered as
// "garden/<slot>" clips, and the garden's gameplay tune.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/synth.h"

namespace engine {
class ClipLibrary;
class GameObject;
class Engine;
}  // namespace engine

namespace CleaningGarden {

// Every slot name of the garden sound manager, in a stable order.
const std::vector<std::string>& GardenSoundSlots();
// The recipe of `slot`, or of one of the minigames' own sounds ("memoryTurn", "memoryMatch",
// "memoryMiss"); the gameplay music is a tune, not a recipe: none for it.
engine::SoundRecipe GardenSoundRecipe(const std::string& slot);
// Registers "garden/<slot>" for every slot (the music as a looping tune) and "garden/<name>" for
// the minigames' own sounds; nothing is made yet.
void RegisterGardenSounds(engine::ClipLibrary& library);
// The garden's live sound manager object; a new one with every slot filled when there is none.
engine::GameObject& EnsureGardenSoundManager(engine::Engine& engine);

}  // namespace CleaningGarden
