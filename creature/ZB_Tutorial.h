// The creature mode's first-run guide: one flag per step, in step order, and whether it is
// finished (saved as "isFinish" through the save hub). Each step darkens the screen but for its
// control, points at it with the cursor and waits for the player; the real controls are then
// pressed from here, so the step's action happens as if the player had pressed them.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace wumple::platform {
class CutoutOverlay;
class Button;
class RectTransform;
class Animator;
}  // namespace wumple::platform

namespace wumple {

class UI_Sounds;
class ZB_NewGame;
class Attack;
class WallFall;
class AnalyticsEvents;
class ZB_Sleep;
class ZB_Tutorial_Finish;

class ZB_Tutorial : public platform::Component {
    WUMPLE_COMPONENT(ZB_Tutorial)
public:
    static constexpr const char* kFinishKey = "isFinish";
    static constexpr float kEndDelay = 1.5f;

    bool isClickFood = false, isDropFood = false, isClickShop = false, isClickShopProduct = false, isBuy = false,
         isClickButtonNoShop = false, isCloseShop = false, isClickToilet = false, isGubka = false, isWash = false,
         isClickHappy = false, isHappy = false, isClickHospital = false, isHospital = false, isClickSleep = false,
         isSleep = false, isAttack = false, isClickAge = false, isOpenAge = false, isClickButtonNoAge = false,
         isCloseAge = false;
    bool isFinish = false;

    platform::CutoutOverlay* unmask = nullptr;
    platform::Button* unmaskButton = nullptr;
    platform::GameObject* cursor = nullptr;  // its controller: "DropFood", "RightUp", "DownRight", "UpLeft", "Dush", "Gubka"
    platform::GameObject* canvasTut = nullptr;
    // Where the cursor goes while a step marks an area: on the tutorial's layer over that
    // area, so neither the dark nor a scrolling list's clip hides it.
    platform::GameObject* cursorAnchor = nullptr;
    platform::RectTransform *foodButton = nullptr, *foodMenuMask = nullptr, *foodMenuContent = nullptr,
                            *shopButton = nullptr, *shopFoodButton = nullptr, *contentFood = nullptr,
                            *shopButtonNo = nullptr, *toiletButton = nullptr, *gubkaMask = nullptr, *dushMask = nullptr,
                            *happyButton = nullptr, *buttonSongMask = nullptr, *hospitalButton = nullptr,
                            *sleepButton = nullptr, *ageIconRect = nullptr, *ageButtonNo = nullptr, *irisShot = nullptr;
    platform::Button* ageButton = nullptr;
    UI_Sounds* ui_sounds = nullptr;
    ZB_NewGame* zb_newGame = nullptr;
    Attack* attack = nullptr;
    WallFall* wallFall = nullptr;
    AnalyticsEvents* analyticsEvents = nullptr;
    ZB_Sleep* zb_sleep = nullptr;
    ZB_Tutorial_Finish* zb_tutorial_finish = nullptr;
    bool a = false, b = false, c = false, d = false, e = false, f = false, g = false, h = false, i = false, j = false,
         k = false, l = false, n = false, o = false, p = false, q = false, r = false, s = false, t = false;
    bool a1 = false, a2 = false, a3 = false, a4 = false;
    bool m = false;  // the end has begun

    void ClickFood() { isClickFood = true; }
    void DropFood() { isDropFood = true; }
    void ClickShop() { isClickShop = true; }
    void ClickShopProduct() { isClickShopProduct = true; }
    void ClickNoButtonShop() { isClickButtonNoShop = true; }
    void ClickToilet() { isClickToilet = true; }
    void ClickHappy() { isClickHappy = true; }
    void ClickHospital() { isClickHospital = true; }
    void ClickSleep() { isClickSleep = true; }
    void ClickAgeIcon() { isClickAge = true; }
    void ClickNoButtonAge() { isClickButtonNoAge = true; }

    // Fits the hole and the invisible button to the target.
    void UnmaskTarget(platform::RectTransform* target);
    void SoundDone();

    void LoadPrefs();
    // Writes nothing before LoadPrefs has run.
    void SavePrefs();
    bool loaded() const { return loaded_; }

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& rf) override;

private:
    // The steps, each once (its latch) and then waiting.
    [[gnu::noinline]] void Step();
    // Highlights `target`, sends the invisible button's press to `handler`, the cursor on it.
    void Wait(platform::RectTransform* target, void (ZB_Tutorial::*handler)());
    // Marks an area: the hole only, the pointer goes through to what is there.
    void Mark(platform::RectTransform* area, platform::RectTransform* cursorOn);
    void Press(platform::RectTransform* target);
    void PlaceOver(platform::GameObject* o, platform::RectTransform* target);
    void Cursor(std::initializer_list<const char*> on, std::initializer_list<const char*> off);
    bool Once(bool& latch);
    platform::Sequence EndCorut();
    bool loaded_ = false;
};

}  // namespace wumple
