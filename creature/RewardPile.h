// What the two fly-to-counter rewards share: a pile of icons by the creature that fly one after
// another to a counter, with a sound per icon, while the amount itself is counted up once into
// the balance and saved. ZB_GetCoins and ZB_GetExperience differ only in their targets.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Attack;
class UI_Sounds;

class RewardPile : public platform::Component {
public:
    platform::GameObject* pile = nullptr;   // the parent of the icons
    int coinNo = 7;                         // icons in the pile
    std::vector<float> InitialPos;          // x, y of each icon (canvas units), recorded at start
    std::vector<float> InitialRotation;     // each icon's start tilt (degrees), recorded at start
    float offsetY = 120;                    // how far the pile sits lower while an attack runs
    float attackOffset = 0;
    Attack* attack = nullptr;
    platform::GameObject* anchor = nullptr;  // the counter the icons fly to
    UI_Sounds* ui_sounds = nullptr;

    void Start() override;
    void Update() override;

protected:
    // A flight of `icons` icons (at most the pile's) paying `amount`.
    void Fly(int icons, int amount);
    // The count-up of `amount` into the balance, then the save.
    void Pay(int amount);
    void ReflectPile(platform::Reflector& r, const char* pileName, const char* anchorName);

    virtual int& Balance() = 0;
    virtual void SaveBalance() = 0;
    virtual platform::AudioClipPtr RewardClip() const = 0;
    virtual float SoundDelay() const = 0;

private:
    platform::Sequence CountUpCorut(int amount);
    platform::Sequence SoundsCorut(int icons);
    std::vector<platform::GameObject*> icons_;
    std::vector<platform::Vec2> sizes_;
};

}  // namespace wumple
