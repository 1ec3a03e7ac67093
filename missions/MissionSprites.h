// The goals' pictures, one per goal type; every mission copies them when the scene starts.
#pragma once

#include <array>

#include "missions/MissionGoals.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple {

class MissionSprites : public platform::Component {
    WUMPLE_COMPONENT(MissionSprites)
public:
    // By goal; the console knows them as spriteEat, spriteWash, toiletSprite...
    std::array<platform::SpritePtr, kMissionGoals> sprites;

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
