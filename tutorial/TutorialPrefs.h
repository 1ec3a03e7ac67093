// Saves and restores the tutorial's flags. The steps' own flags join this list as the steps
// are built.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class TutorialWumple;

class TutorialPrefs : public platform::Component {
    WUMPLE_COMPONENT(TutorialPrefs)
public:
    TutorialWumple* tutorialWumple = nullptr;

    void LoadPrefs();
    void SavePrefs();
    void ResetPrefs();

    void Awake() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
