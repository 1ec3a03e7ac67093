// The gift foods of the kitchen's food row: after a meal of one the pet has its comic reaction
// (a fart, a burp, disgust, delight). The three ad flavours share this one layout and differ by
// AdFlavour: the ad flavours cover each slot with an overlay that a rewarded ad opens, and pick
// the reaction of the food opened last; the no-ads one leaves every slot open and plays the
// reaction of the food eaten.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/AdFlavour.h"
#include "rooms/ReactionsFoodsAds.h"

namespace wumple::platform {
class ParticleEffect;
}

namespace wumple {

class AdReward;
class AgePlayer;
class GameSound;
class MainEmocions;

class GiftFoodsBase : public platform::Component {
public:
    static constexpr float kPukSoundDelayNOads = 0.3f, kPukNOads = 0.8f, kPukAds = 0.5f;
    static constexpr float kOtrizhka = 0.5f, kBe = 1.0f, kMmm = 0.5f;

    std::vector<platform::GameObject*> FoodObjects;  // the gift-food slots
    std::vector<ReactionsFoodsAds> FoodsVariants;
    platform::GameObject* adsTemplate = nullptr;  // the overlay an ad flavour puts on a slot
    std::vector<platform::GameObject*> adsList;
    platform::GameObject* SelectedObj = nullptr;
    platform::GameObject* SelectedAdsObj = nullptr;
    int countAdsList = 0;
    std::string nameOfDeleteFood;
    bool eat_AdsFood = false;
    bool otrizhka = false, puk = false, be = false, Mmm = false, happy = false;
    bool Isbe = false;  // the green tint is on: the moods leave the colour alone
    platform::ParticleEffect* pukEffect = nullptr;
    platform::ParticleEffect* flowerEffect = nullptr;
    platform::GameObject* FoodMenuObj = nullptr;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    ::wumple::AgePlayer* AgePlayer = nullptr;
    AdReward* rewardHandler = nullptr;  // the flavour's ad handler

    AdFlavour flavour() const { return flavour_; }

    void PickFoodAds();
    void DeleteFoodAds();
    void PickFoodWithDeletedAds();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    explicit GiftFoodsBase(AdFlavour f) : flavour_(f) {}
    GiftFoodsBase(const GiftFoodsBase&) = default;

private:
    void Cover(platform::GameObject* slot);
    bool IsSlot(const platform::GameObject* o) const;
    bool Eating() const;
    bool NoReactionStage() const;
    void ChooseReaction();
    void Tint(bool green);
    void SetBool(const char* name, bool on);
    platform::Sequence ReactionSequence();

    AdFlavour flavour_;
};

}  // namespace wumple
