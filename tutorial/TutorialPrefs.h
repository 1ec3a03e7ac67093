// Saves and restores the tutorial's eighteen flags, each an int 0/1 under its own key, so an
// interrupted tutorial resumes at the first step whose flag is clear.
#pragma once

#include <vector>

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

    // The keys in save order, each with the flag it holds (null while that step is missing).
    struct Key {
        const char* name;
        bool* flag;
    };
    std::vector<Key> Keys() const;

    void Awake() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
