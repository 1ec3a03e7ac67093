// How the pet shows its needs: crying with tears and a red tint when hungry, a dirty skin when
// the toilet need is low, a sick tint and a cough when ill; and its short reactions (refusal,
// eating, happy, "oh"). Every frame it follows the model of the current age stage.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple {

class Bathroom;

class AgePlayer;
class Wumple;
class Bedroom;
class GameSound;
class ParametrsMain;

class GiftFoodsBase;

class MainEmocions : public platform::Component {
    WUMPLE_COMPONENT(MainEmocions)
public:
    static constexpr float kHungerCry = 20;
    static constexpr float kToiletDirty = 40;
    static constexpr float kSickLook = 30;
    static constexpr platform::Color kCryTint{0.8f, 0.2f, 0.2f, 1.0f};

    platform::GameObject* CurrentAgeStage = nullptr;
    int CurrentAgeStageInt = 0;
    platform::Animator* CurrentAnimator = nullptr;
    platform::MaterialPtr CurrentStageMaterial;
    std::vector<platform::MaterialPtr> StageMaterials;  // one per stage
    std::vector<platform::TexturePtr> DirtyTextures, CleanTextures;  // one per stage
    platform::ParticleEffect* TearsLeft = nullptr;
    platform::ParticleEffect* TearsRight = nullptr;
    platform::Vec3 pointTearsL{}, pointTearsR{};

    bool isCry = false;
    bool isEat = false;
    bool isNo = false;
    bool isSick = false;
    bool audioCryBool = true;  // the crying sound may start
    float timerTapWumple = 0;  // seconds since the last AddHappy reaction
    float sickColor_r = 0.6f, sickColor_g = 0.9f, sickColor_b = 0.5f, sickColor_a = 1.0f;
    float addHappyLongTouch = 10;
    bool a = false;  // the sick look has been started

    AgePlayer* agePlayer = nullptr;
    Wumple* wumple = nullptr;
    Bedroom* bedroom = nullptr;  // null: awake
    ParametrsMain* parametrsMain = nullptr;  // null: addHappyLongTouch keeps its default
    // Read by field name, so any component with the flag will do; null means "not on the
    // toilet" and "no gift-food effect".
    Bathroom* bathroom = nullptr;  // null: not on the toilet
    GiftFoodsBase* giftFoods = nullptr;  // its green tint is left alone
    ::wumple::GameSound* GameSound = nullptr;
    platform::GameObject* kitchenRoom = nullptr;  // null: the kitchen is not shown
    platform::GameObject* currentFood = nullptr;  // the dish holder; a child means food on the table

    void PigNo();
    void Eat();
    void AddHappy();
    void Oh();
    void SetTriggerAnimCorutine(std::string TriggerName, bool boolValue, float timeOff);

    platform::Sequence PigNoSequence();
    platform::Sequence EatSequence();
    platform::Sequence OhSequence();
    platform::Sequence SetTriggerAnimSequence(std::string TriggerName, bool boolValue, float timeOff);
    platform::Sequence SickSoundSequence();

    platform::Color SickColor() const { return {sickColor_r, sickColor_g, sickColor_b, sickColor_a}; }
    bool FoodOnTable() const;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Asleep() const;
    bool Otrizhka() const;
    void SetBool(std::string_view name, bool value);
    void Tint(platform::Color c);
    void ShowTears(bool shown);
    void FindModel();
    void Crying();
    void Dirt();
    void CryingSound();
    void Sickness();
    void LastStage();
};

}  // namespace wumple
