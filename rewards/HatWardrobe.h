// What the reward wardrobe's three flavours share (Gardrobe, GardrobeAlt, GardrobeNOads): it
// wears one of seven hats on the shown stage model and asks for a rewarded ad for a hat offered
// for one. Its drop-down (the flavour's DropdownHat) holds the locks; the wardrobe hides it
// before hatching and at stage 8.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/AdFlavour.h"

namespace wumple::platform {
class Dropdown;
}

namespace wumple {

class AdOffer;
class AdReward;
class AgePlayer;
class HatDropdown;

class HatWardrobe : public platform::Component {
public:
    static constexpr int kHats = 7;  // the crown and the six gift hats

    platform::GameObject* playerGeneral = nullptr;  // holds every stage model
    std::vector<platform::GameObject*> hatPoints;
    std::vector<platform::GameObject*> hatVariants;  // templates of hats 0..6
    platform::GameObject* CurrentPointHat = nullptr;
    AgePlayer* agePlayer = nullptr;
    std::array<bool, kHats> worn{};  // isCrown, isHat, isClownHat, ...: at most one set
    platform::GameObject* newHat = nullptr;  // the hat worn
    platform::GameObject* DropDownHat = nullptr;
    platform::Dropdown* dropDownComponent = nullptr;
    HatDropdown* dropDownScript = nullptr;
    // The flavour's reward handler and ad-offer controller.
    AdReward* rewardHandler = nullptr;
    AdOffer* adOffer = nullptr;
    std::array<bool, kHats> adsPick{};  // HatAdsPick, ClownHatAdsPick, ...: entry 0 unused
    int currentPickHat = 0;  // read by nothing
    std::string nameOfHat;   // read by nothing
    int indexHat = 0;        // read by nothing

    AdFlavour flavour() const { return flavour_; }

    void PickCrown() { Pick(0); }
    void PickHat() { Pick(1); }
    void PickClownHat() { Pick(2); }
    void PickPovarHat() { Pick(3); }
    void PickSnailHat() { Pick(4); }
    void PickCarlsonHat() { Pick(5); }
    void PickIndeecHat() { Pick(6); }
    // Hat v: an ad request if the option is offered for one; else worn, or taken off if worn.
    void Pick(int v);
    // "No hat": the worn hat off and every worn flag cleared.
    void TakeOff();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    explicit HatWardrobe(AdFlavour f) : flavour_(f) {}

private:
    void RemoveWorn();
    void RequestAd(int v);

    AdFlavour flavour_;
};

}  // namespace wumple
