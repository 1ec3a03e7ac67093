/*
 * Shows a shortcut button while the pet sleeps in the room on screen, and sells a full refill of
 * sleep for coins. Update copies the sleep flag from the bedroom each frame. The open and close
 * actions switch the offer panel, and ButtonYes charges the price before it touches the sleep
 * value.
 */
#include "pet/CloudSleeping.h"

#include <string>

#include "core/Wumple.h"
#include "pet/Bedroom.h"
#include "pet/UI_Sounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "store/CoinMenuAnim.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

void CloudSleeping::Update() {
    if (!bedroom) return;
    isSleep = bedroom->IsSleep;
    if (speedImage) speedImage->SetActive(bedroom->RoomShown() && isSleep);
}

void CloudSleeping::OpenClockSpeed() {
    Click();
    // The label is written on opening, so it shows the same priceSpeed that ButtonYes will charge
    // unless the field changes while the panel is open.
    if (priceText) priceText->text = std::to_string(priceSpeed);
    if (canvasClockSpeed) canvasClockSpeed->SetActive(true);
}

void CloudSleeping::CloseClockSpeed() {
    Click();
    if (canvasClockSpeed) canvasClockSpeed->SetActive(false);
}

void CloudSleeping::ButtonYes() {
    Click();
    // Both are needed before paying: without the pet, coins would be spent with nothing to refill.
    if (!scoreCoinsMain || !wumple) return;
    // The counter bump rings the cash register itself; only a refusal needs a sound here.
    if (!scoreCoinsMain->TrySpend(priceSpeed, static_cast<UI_Sounds*>(nullptr))) {
        // A refused payment leaves the panel open and sleep unchanged.
        if (ui_sounds) ui_sounds->Cancel();
        return;
    }
    if (coinMenuAnim) coinMenuAnim->CoinMenuAnimation();
    wumple->sleep = 100;  // the bedroom wakes the pet in its next frame
    if (canvasClockSpeed) canvasClockSpeed->SetActive(false);
}

void CloudSleeping::Click() {
    if (ui_sounds) ui_sounds->ClickSound();
}

void CloudSleeping::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("speedImage", speedImage);
    r.Field("canvasClockSpeed", canvasClockSpeed);
    r.Field("priceSpeed", priceSpeed);
    r.Field("priceText", priceText);
    r.Field("isSleep", isSleep);
    r.Field("bedroom", bedroom);
    r.Field("wumple", wumple);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("coinMenuAnim", coinMenuAnim);
    r.Field("ui_sounds", ui_sounds);
    r.Op("OpenClockSpeed", this, &CloudSleeping::OpenClockSpeed);
    r.Op("CloseClockSpeed", this, &CloudSleeping::CloseClockSpeed);
    r.Op("ButtonYes", this, &CloudSleeping::ButtonYes);
}

}  // namespace wumple
