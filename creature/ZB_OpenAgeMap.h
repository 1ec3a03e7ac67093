// The level map: one card per creature level, the ones reached marked and in colour, the rest
// greyed out.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
class Text;
}

namespace wumple {

class Levels;

class ZB_OpenAgeMap : public platform::Component {
    WUMPLE_COMPONENT(ZB_OpenAgeMap)
public:
    Levels* levels = nullptr;
    platform::GameObject* levelsObj = nullptr;
    std::vector<platform::GameObject*> levelCircles;  // the marks of reached levels
    std::vector<platform::Image*> imagesLevel;          // the cards
    std::vector<platform::Image*> stages;               // the creature on each card
    std::vector<platform::Text*> text;
    platform::Color enableColor = platform::Color::White();
    platform::Color disableColor = platform::Color::Hex(0xd9d4dc);
    platform::Color enableStageColor = platform::Color::White();
    platform::Color disableStageColor = platform::Color::Hex(0x8a8590, 0.6f);
    platform::Color enableColorText = platform::Color::Hex(0x6b4a3b);
    platform::Color disableColorText = platform::Color::Hex(0xa9a3ad);
    platform::GameObject* ageIconNextLevel = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
