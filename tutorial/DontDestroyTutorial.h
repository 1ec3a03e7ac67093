// One tutorial object per scene: a second one removes itself as it is made. The tutorial's
// state crosses scene changes through its saved flags, not the object.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class DontDestroyTutorial : public platform::Component {
    WUMPLE_COMPONENT(DontDestroyTutorial)
public:
    void Awake() override;
};

}  // namespace wumple
