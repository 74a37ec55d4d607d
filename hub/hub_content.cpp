#include "hub/hub_content.h"

#include "hub/scenes/hub_scenes.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_catalogue.h"

void RegisterHubContent(engine::Engine&) {
    // The library is process-wide: register once, so clips already made are kept.
    if (!engine::ClipLibrary::Shared().Has("sfx/click")) {
        engine::RegisterSynthCatalogue(engine::ClipLibrary::Shared());
    }
}
