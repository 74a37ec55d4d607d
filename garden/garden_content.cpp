/*
 * Registers the garden's sounds, art and autoplay bot with one engine, so that a caller needs a
 * single call instead of four.
 */
#include "garden/garden_content.h"

#include "garden/cleaning/scenes/cleaning_art.h"
#include "garden/garden_bot.h"
#include "garden/scenes/minigame_art.h"
#include "garden/scenes/sounds.h"
#include "platform/audio/audio_clip.h"

void RegisterGardenContent(engine::Engine& engine) {
    CleaningGarden::RegisterGardenSounds(engine::ClipLibrary::Of(engine));
    CleaningGarden::RegisterMiniGameArt(engine);
    CleaningGarden::RegisterGardenBot(engine);
    CleaningGarden::RegisterCleaningArt(engine);
}
