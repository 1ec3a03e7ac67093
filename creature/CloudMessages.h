// The thought cloud: over the creature it shows the most urgent need (hunger first, then
// cleanliness, health and sleep), the sleeping cloud while it sleeps, and nothing while it is
// busy singing, flushing or being tapped. Without a creature wired (the pet's need cloud) only
// the on switch counts: off hides the cloud.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class ZB_Wumple;
class Levels;

class CloudMessages : public platform::Component {
    WUMPLE_COMPONENT(CloudMessages)
public:
    bool isOn = true;
    platform::GameObject* cloudObj = nullptr;
    platform::GameObject* cloudSleeping = nullptr;
    platform::Image* imageCloud = nullptr;
    platform::SpritePtr hungerSprite, toiletSprite, sleepSprite, sleepingSprite, sickSprite;
    ZB_Wumple* zb_wumple = nullptr;
    Levels* levels = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Picture(const platform::SpritePtr& sprite);
};

}  // namespace wumple
