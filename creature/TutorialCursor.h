// The tutorial's pointing arrow: its controller's bools say how it moves. It nods towards a
// button from below right ("UpLeft"), below left ("RightUp") or above left ("DownRight"), carries
// a food up to the creature ("DropFood"), rubs ("Gubka") or sprays ("Dush").
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class TutorialCursor : public platform::Component {
    WUMPLE_COMPONENT(TutorialCursor)
public:
    platform::Animator* animator = nullptr;
    platform::GameObject* arrow = nullptr;  // the picture, moved inside this object
    // Our UI draws no turned pictures: the arrow points left or right by its sprite.
    platform::SpritePtr pointLeft, pointRight;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    float t_ = 0;
};

}  // namespace wumple
