/*
 * Compares the bubble's instruction text with the last one handled, frame by frame, and swaps the
 * hint picture when it has changed.
 */
#include "garden/cleaning/instruction_picture.h"

#include "garden/cleaning/scenes/cleaning_art.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

void InstructionPicture::LateUpdate() {
    engine::Transform* carrier = transform().GetChild(0);
    const auto* text =
        carrier != nullptr ? carrier->gameObject().GetComponent<engine::Text>() : nullptr;
    engine::Image* image = picture.Get();
    if (text == nullptr || image == nullptr || text->text == shown_) {
        return;
    }
    // Remembered before the lookup, so an instruction without a picture is logged once rather than
    // every frame; the old sprite then stays.
    shown_ = text->text;
    engine::SpritePtr hint = HintSprite(engine(), shown_);
    if (hint == nullptr) {
        engine::Log::Write("Garden: no hint picture for the instruction \"" + shown_ + "\"");
        return;
    }
    image->sprite = std::move(hint);
}

}  // namespace CleaningGarden
