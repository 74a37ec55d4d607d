// AquariumBot: plays the aquarium from the hub through finger gestures alone, like a child:
// opens the aquarium from the hub, cleans the tank in its ten phases and closes the reward
// message; in the decoration scene follows the tutorial (a free fish into the trash), then buys a
// fish and two decorations; in the doctor cures every patient it can pay for, unlocking the
// locked ones with the coins earned; then goes back to the aquarium's main scene and leaves for
// the hub.
//
// It reads the scene as a UI test does (active objects, their positions, which tool is shown,
// which item is finished) and acts only by queueing drags, taps and waits on its Finger, at its
// own pace or a small child's (see bot_hand.h). One bot drives one engine and must not outlive
// it.
#pragma once

#include <string>

#include "aquarium/bot_hand.h"
#include "platform/bot/autoplay.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace Aquarium {

class AquariumBot : public engine::AutoplayBot {
  public:
    void Drive(engine::Engine& engine, engine::Finger& real) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

  private:
    void OnCleaning(engine::Engine& engine, BotHand& finger);
    bool MoveNet(engine::Engine& engine, BotHand& finger);
    bool MoveScoopTool(engine::Engine& engine, BotHand& finger);
    bool WipeStain(engine::Engine& engine, BotHand& finger, const char* tool);
    bool MoveDecoration(engine::Engine& engine, BotHand& finger);
    void OnDecoration(engine::Engine& engine, BotHand& finger);
    void OnDoctor(engine::Engine& engine, BotHand& finger);
    // Uses the next medical item that may be used now; false when none is left.
    bool TreatPatient(engine::Engine& engine, BotHand& finger);
    // Opens the throat game of `item`, then holds the torch's light on each germ in turn.
    void PlayThroatGame(engine::Engine& engine, BotHand& finger, engine::GameObject& item);
    // Drags the tool at `path` by its touch area so that the area ends on `goal` (world units).
    static bool DragTool(engine::Engine& engine, BotHand& finger, const std::string& path,
                         engine::Vec2 goal, float seconds);

    BotPace pace_;
    bool cleaned_ = false;
    bool decorated_ = false;
    bool doctored_ = false;
    int cured_ = 0;
    int decorationSteps_ = 0;
    bool finished_ = false;
    int gestures_ = 0;
};

// Registers the bot as `--autoplay aquarium`.
void RegisterAquariumBot(engine::Engine& engine);

}  // namespace Aquarium
