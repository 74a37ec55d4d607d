// Aquarium::AnimEvents: animation events of the aquarium's tools and menus.
//
// It sits on the animated child of a tool (its `cleaningItem` is the parent, the tool) or on the
// transition screen. Events: IsAnimating / NotAnimating, MoveTowards / MoveBack (the tool's
// flags), OrderInLayer(i) (the tool's drawing order), SetOrderInLayer (the parent draws at 2),
// PlaySound(name), PlayButtonClickSound(flag), AddValueToThemometer (passed on to the tool) and
// LoadScene (the end of the transition: loads the aquarium's sceneToLoad as the only scene).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Aquarium {

class CleaningItem;

class AnimEvents : public engine::Component {
  public:
    void Start() override;

    void IsAnimating();
    void NotAnimating();
    void MoveTowards();
    void MoveBack();
    void OrderInLayer(int order);
    void SetOrderInLayer();
    void PlaySound(const std::string& soundName);
    void PlayButtonClickSound(int flag);
    void AddValueToThemometer();
    void LoadScene();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.AnimEvents"; }

  private:
    CleaningItem* Item() const;
    engine::Ref<engine::GameObject> cleaningItem_;
};

}  // namespace Aquarium
