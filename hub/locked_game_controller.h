// LockedGameController: one game button of the hub "MainScene".
//
// When it starts the button shows its play look and hides its lock icon (the first child of
// `buttonImage`): every game is open. LoadScene (bound to the button) reports the game opening
// (see GotoOtherGame::ReportGameOpening) and loads `gameName`, but only while `isUnlock`.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

class LockedGameController : public engine::Component {
  public:
    engine::Ref<engine::Image> buttonImage;
    engine::SpritePtr lock_Button;  // locked look (not used)
    engine::SpritePtr playButton;   // the play look, always shown
    std::string gameName;
    engine::Ref<engine::GameObject> RewardPanel;  // not used
    bool isUnlock = true;

    void Start() override;
    void LoadScene();
    // The first-open and open attribution events of `sceneName`.
    void SendSceneName(const std::string& sceneName);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "LockedGameController"; }
};
