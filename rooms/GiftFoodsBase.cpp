/*
 * Follows the UI selection and the pet's eating state, and plays a reaction once a meal ends.
 * Update records which slot or overlay is selected, notes that a gift food is being eaten, and
 * when eating stops calls ChooseReaction to set the flags that ReactionSequence then plays. The ad
 * side shares the same selection: PickFoodAds shows the ad, DeleteFoodAds removes the selected
 * overlay and keeps its name, and PickFoodWithDeletedAds covers the slot again.
 */
#include "rooms/GiftFoodsBase.h"

#include <algorithm>

#include "core/AgePlayer.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "services/AdReward.h"

namespace wumple {

namespace {
const platform::Color kGreen{0.55f, 0.9f, 0.45f, 1};
// Cover appends this to the slot's name and ChooseReaction strips it again, so both have to use
// the same text.
constexpr const char* kAdsSuffix = " Ads";
}  // namespace

void GiftFoodsBase::Start() {
    if (flavour_ == AdFlavour::NOads) return;
    for (platform::GameObject* slot : FoodObjects) Cover(slot);
}

void GiftFoodsBase::Cover(platform::GameObject* slot) {
    if (!slot || !adsTemplate) return;
    platform::GameObject* overlay = scene().Instantiate(*adsTemplate, slot);
    overlay->SetName(slot->name() + kAdsSuffix);
    overlay->SetActive(true);
    if (auto* rt = overlay->GetComponent<platform::RectTransform>()) rt->anchoredPosition = {0, 0};
    // Update recognises an overlay by finding it in this list; one that is not listed could never
    // become SelectedAdsObj.
    adsList.push_back(overlay);
}

bool GiftFoodsBase::IsSlot(const platform::GameObject* o) const {
    return o && std::find(FoodObjects.begin(), FoodObjects.end(), o) != FoodObjects.end();
}

bool GiftFoodsBase::Eating() const { return MainEmocions && MainEmocions->isEat; }

void GiftFoodsBase::PickFoodAds() {
    if (Eating()) return;
    if (rewardHandler) rewardHandler->ShowAd();
}

// Removes the overlay selected last. Its name is copied before the destroy because ChooseReaction
// needs it after the meal. Clearing SelectedAdsObj makes a repeated call do nothing until Update
// finds another selected overlay.
void GiftFoodsBase::DeleteFoodAds() {
    if (!SelectedAdsObj) return;
    nameOfDeleteFood = SelectedAdsObj->name();
    scene().Destroy(SelectedAdsObj);
    // The index was taken in Update together with SelectedAdsObj, so code that changes adsList in
    // between has to keep the two in step.
    if (countAdsList >= 0 && countAdsList < static_cast<int>(adsList.size()))
        adsList.erase(adsList.begin() + countAdsList);
    SelectedAdsObj = nullptr;
}

void GiftFoodsBase::PickFoodWithDeletedAds() {
    // The selection must be the slot itself, not its overlay, and the pet must not be eating, so a
    // slot is not covered in the middle of a meal.
    if (flavour_ == AdFlavour::NOads || Eating() || !IsSlot(SelectedObj)) return;
    Cover(SelectedObj);
}

void GiftFoodsBase::Update() {
    if (FoodMenuObj && FoodMenuObj->activeInHierarchy()) {
        platform::EventSystem& es = scene().eventSystem();
        // The selection is taken only while the pointer is over the UI; otherwise the last one is
        // kept.
        if (es.IsPointerOverGameObject()) SelectedObj = es.currentSelectedGameObject();
        const auto at = std::find(adsList.begin(), adsList.end(), SelectedObj);
        if (SelectedObj && at != adsList.end()) {
            SelectedAdsObj = SelectedObj;
            countAdsList = static_cast<int>(at - adsList.begin());
        }
    }
    if (Eating()) {
        // The flag remembers the meal until eating stops. Clearing it in the other branch gives
        // one reaction per meal, not one per frame.
        if (IsSlot(SelectedObj)) eat_AdsFood = true;
    } else if (eat_AdsFood) {
        eat_AdsFood = false;
        ChooseReaction();
        StartSequence(ReactionSequence());
    }
}

// The ad flavours follow the overlay removed last, the no-ads one the food just eaten. With no
// record for it the last meal's flags play again.
void GiftFoodsBase::ChooseReaction() {
    std::string name;
    if (flavour_ == AdFlavour::NOads) {
        if (SelectedObj) name = SelectedObj->name();
    } else {
        name = nameOfDeleteFood;
        const std::string suffix = kAdsSuffix;
        // The suffix is cut only when it ends the name: "Soup Ads" becomes "Soup", and a name
        // without it is used whole. The length test comes first because the subtraction is
        // unsigned.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            name.resize(name.size() - suffix.size());
    }
    // The first variant whose object has this name wins, and its flags replace the whole previous
    // set.
    for (const ReactionsFoodsAds& r : FoodsVariants) {
        if (!r.FoodAds || r.FoodAds->name() != name) continue;
        otrizhka = r.otrizhka;
        puk = r.puk;
        happy = r.happy;
        be = r.be;
        Mmm = r.Mmm;
        return;
    }
}

// Tells when the pet's age rules out a reaction: with no age known, at age 1 or below, and at one
// further stage, which is the last one for the no-ads flavour and 8 for the ad flavours.
bool GiftFoodsBase::NoReactionStage() const {
    if (!AgePlayer) return true;
    const int age = AgePlayer->age;
    if (age <= 1) return true;
    return flavour_ == AdFlavour::NOads ? age == AgePlayer->LastStage() : age == 8;
}

void GiftFoodsBase::SetBool(const char* name, bool on) {
    if (MainEmocions && MainEmocions->CurrentAnimator) MainEmocions->CurrentAnimator->SetBool(name, on);
}

void GiftFoodsBase::Tint(bool green) {
    if (MainEmocions && MainEmocions->CurrentStageMaterial)
        MainEmocions->CurrentStageMaterial->color = green ? kGreen : platform::Color::White();
}

// Plays the set reactions one after another, not as alternatives. With puk, otrizhka, be and Mmm
// all set, an ad flavour takes 0.5 + 0.5 + 1 + 0.5 = 2.5 s. Each step lowers its animator bool
// before the next begins.
platform::Sequence GiftFoodsBase::ReactionSequence() {
    if (NoReactionStage()) co_return;
    platform::AudioSource* source = GameSound ? GameSound->FoodsAdsAudioSource : nullptr;
    if (puk) {
        if (pukEffect) pukEffect->Play();
        SetBool("Puk", true);
        if (flavour_ == AdFlavour::NOads) {
            co_await platform::Wait(kPukSoundDelayNOads);
            if (source && GameSound) source->PlayOneShot(GameSound->puk);
            // The sound's delay is part of the step: 0.3 s before it and 0.5 s after it make up
            // the full 0.8 s.
            co_await platform::Wait(kPukNOads - kPukSoundDelayNOads);
        } else {
            if (source && GameSound) source->PlayOneShot(GameSound->puk);
            co_await platform::Wait(kPukAds);
        }
        SetBool("Puk", false);
    }
    if (otrizhka) {
        if (source && GameSound) source->PlayOneShot(GameSound->otrizhka);
        SetBool("Otrizhka", true);
        co_await platform::Wait(kOtrizhka);
        SetBool("Otrizhka", false);
    }
    if (be) {
        // Raised before the tint and lowered after the colour is back to white, so the flag covers
        // the whole time the material is green.
        Isbe = true;
        if (source && GameSound) source->PlayOneShot(GameSound->be);
        Tint(true);
        // Disgust has no bool of its own here: it uses the burp's, held for 1 s instead of 0.5 s,
        // and the tint and sound set it apart.
        SetBool("Otrizhka", true);
        co_await platform::Wait(kBe);
        SetBool("Otrizhka", false);
        Tint(false);
        Isbe = false;
    }
    if (Mmm) {
        if (source && GameSound) source->PlayOneShot(GameSound->Mmm);
        if (flowerEffect) flowerEffect->Play();
        SetBool("Happy", true);
        co_await platform::Wait(kMmm);
        SetBool("Happy", false);
    }
}

void GiftFoodsBase::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("FoodObjects", FoodObjects);
    // Each variant's fields get an indexed name such as "FoodsVariants[0].puk". Only entries
    // already in the vector are named, so it must have its size before this runs.
    for (std::size_t k = 0; k < FoodsVariants.size(); ++k) {
        const std::string at = "FoodsVariants[" + std::to_string(k) + "].";
        ReactionsFoodsAds& v = FoodsVariants[k];
        r.Field(at + "FoodAds", v.FoodAds);
        r.Field(at + "otrizhka", v.otrizhka);
        r.Field(at + "puk", v.puk);
        r.Field(at + "happy", v.happy);
        r.Field(at + "be", v.be);
        r.Field(at + "Mmm", v.Mmm);
    }
    r.Field("adsTemplate", adsTemplate);
    r.Field("adsList", adsList);
    r.Field("SelectedObj", SelectedObj);
    r.Field("SelectedAdsObj", SelectedAdsObj);
    r.Field("countAdsList", countAdsList);
    r.Field("nameOfDeleteFood", nameOfDeleteFood);
    r.Field("eat_AdsFood", eat_AdsFood);
    r.Field("otrizhka", otrizhka);
    r.Field("puk", puk);
    r.Field("be", be);
    r.Field("Mmm", Mmm);
    r.Field("happy", happy);
    r.Field("Isbe", Isbe);
    r.Field("pukEffect", pukEffect);
    r.Field("flowerEffect", flowerEffect);
    r.Field("FoodMenuObj", FoodMenuObj);
    r.Field("MainEmocions", MainEmocions);
    r.Field("GameSound", GameSound);
    r.Field("AgePlayer", AgePlayer);
    // The field's name depends on the flavour, while the member behind it is the same for all.
    r.Field(AdNamesOf(flavour_).handlerField, rewardHandler);
    r.Op("PickFoodAds", this, &GiftFoodsBase::PickFoodAds);
    r.Op("DeleteFoodAds", this, &GiftFoodsBase::DeleteFoodAds);
    r.Op("PickFoodWithDeletedAds", this, &GiftFoodsBase::PickFoodWithDeletedAds);
}

}  // namespace wumple
