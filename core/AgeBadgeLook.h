// The age badge before hatching: a number 0 or 1 in an empty bar reads like a coin counter, so
// the gift box and the egg show their own picture and say what to do instead.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class AgePlayer;

class AgeBadgeLook : public platform::Component {
    WUMPLE_COMPONENT(AgeBadgeLook)
public:
    AgePlayer* agePlayer = nullptr;
    platform::GameObject* number = nullptr;               // the stage number, from stage 2 on
    std::vector<platform::GameObject*> pictures;          // stage 0, stage 1
    platform::Text* hint = nullptr;                       // what to do, where the time left goes later
    std::vector<std::string> hints{"Tap the gift!", "Tap the egg!"};

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
