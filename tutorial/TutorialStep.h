// What the tutorial's steps share: the root they report to, their speech cloud, and the small
// acts every step repeats (show or hide a target, point the cursor, the done sound).
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple {

class TutorialWumple;

// The tutorial object is shown: the rooms and menus report to the steps only then.
bool TutorialObjectShown(const platform::GameObject* tutorialObject);

class TutorialStep : public platform::Component {
public:
    TutorialWumple* tutorialWumple = nullptr;
    platform::GameObject* cloud = nullptr;  // the step's speech cloud over the pet

protected:
    // The tutorial is not finished yet.
    bool Running() const;
    // The tutorial object is shown (the entry points only answer then).
    bool TutorialShown() const;
    static void Show(platform::GameObject* o, bool shown);
    void Cursor(platform::GameObject* target, const std::string& animation);
    void HideCursor();
    void DoneSound();
    void ReflectStep(platform::Reflector& r);
};

}  // namespace wumple
