// The loading screen for every change of scene: shows the load's progress and holds game time
// still until the next scene takes over.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class Loading : public platform::Component {
    WUMPLE_COMPONENT(Loading)
public:
    platform::Image* progressImage = nullptr;      // its fill amount shows the progress
    platform::GameObject* progressBar = nullptr;   // shown and hidden with it

    void LoadingFunction(std::string nameSceneString);

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Show(bool show);
    platform::Sequence LoadScene(std::string name);
};

}  // namespace wumple
