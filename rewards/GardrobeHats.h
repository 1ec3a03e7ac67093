// The stage wardrobe: a drop-down of the twelve hats and "no hat"; hat j can be worn once the
// pet's stage is above j. Nothing is saved: the locks follow the stage, and a new stage takes
// the hat off.
#pragma once

#include <array>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Dropdown;
}

namespace wumple {

class AgePlayer;
class GameSound;

class GardrobeHats : public platform::Component {
    WUMPLE_COMPONENT(GardrobeHats)
public:
    static constexpr int kHats = 12;
    static constexpr int kNoHat = 12;  // the last option takes the hat off

    AgePlayer* agePlayer = nullptr;
    platform::GameObject* playerGeneral = nullptr;  // holds every stage model
    platform::SpritePtr lockImage;
    platform::Dropdown* dropdown = nullptr;  // its own, found at start
    int value = kNoHat;
    platform::GameObject* currentPointHat = nullptr;
    GameSound* gameSound = nullptr;
    std::vector<platform::SpritePtr> spritesHats;  // each option's own picture, recorded at start
    std::vector<platform::GameObject*> hatPoints;

    platform::GameObject *crownTemplate = nullptr, *hatTemplate = nullptr, *clownHat = nullptr, *povarHat = nullptr,
                         *snailHat = nullptr, *carlsonHat = nullptr, *indeecHat = nullptr, *patrickHat = nullptr,
                         *vedmaHat = nullptr, *angelHat = nullptr, *vikinHat = nullptr, *partyHat = nullptr;
    platform::SpritePtr crownSprite, hatSprite, clownSprite, povarSprite, snailSprite, carlsonSprite, indeecSprite,
        patrickSprite, vedmaSprite, angelSprite, vikingSprite, partySprite;

    // The templates and sprites in option order.
    std::array<platform::GameObject*, kHats> Templates() const;
    std::array<platform::SpritePtr*, kHats> Sprites();

    void OnValueChanged();
    // Wears the hat, or takes it off when it is the one worn; a locked option only cancels.
    void PickHat(platform::GameObject* hatObj, int indexdropdown);
    void UpdateLocksAge();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void RefreshPoint();
};

}  // namespace wumple
