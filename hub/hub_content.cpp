#include "hub/hub_content.h"

#include "hub/scenes/hub_scenes.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_catalogue.h"

void RegisterHubContent(engine::Engine& engine) {
    engine::RegisterSynthCatalogue(engine::ClipLibrary::Of(engine));
}
