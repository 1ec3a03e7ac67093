#include "rooms/SickMenu.h"

#include <string>

#include "pet/DayNight.h"
#include "pet/GameSound.h"
#include "pet/UI_Sounds.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "rooms/HospitalMove.h"
#include "store/CoinMenuAnim.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

void SickMenu::OpenSickMenu() {
    if (sickPriceText) sickPriceText->text = std::to_string(sickPrice);
    Click();
    if (sickMenu) sickMenu->SetActive(true);
}

void SickMenu::CloseSickMenu() {
    if (sickMenu) sickMenu->SetActive(false);
    Click();
}

void SickMenu::Yes() {
    Click();
    if (!scoreCoinsMain) return;
    // Too poor: only the refusal sound, and the panel stays so the player sees the price.
    if (scoreCoinsMain->scoreMainInt < sickPrice) {
        if (ui_sounds) ui_sounds->Cancel();
        return;
    }
    scoreCoinsMain->scoreMainInt -= sickPrice;
    // The lower balance and the stay it bought reach the disk in one flush: a kill now keeps
    // both or neither.
    if (hospitalMove) hospitalMove->BookStay();
    scoreCoinsMain->SavePrefsScore();
    if (platform::PrefsStore* prefs = services().prefs) prefs->Save();
    if (coinMenuAnim) coinMenuAnim->CoinMenuAnimation();  // rings the cash register itself
    if (sickMenu) sickMenu->SetActive(false);
    StartTreatment();
}

void SickMenu::StartTreatment() { StartSequence(Treatment()); }

platform::Sequence SickMenu::Treatment() {
    co_await platform::Wait(kTreatmentDelay);
    if (hospitalMove) hospitalMove->PickButtonHospital();
    if (dayNight) dayNight->DaySettingLight();
    if (gameSound) gameSound->HospitalStartAudio();
}

void SickMenu::Click() {
    if (ui_sounds) ui_sounds->ClickSound();
}

void SickMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("sickMenu", sickMenu);
    r.Field("sickPriceText", sickPriceText);
    r.Field("sickPrice", sickPrice);
    r.Field("ui_sounds", ui_sounds);
    r.Field("gameSound", gameSound);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("coinMenuAnim", coinMenuAnim);
    r.Field("hospitalMove", hospitalMove);
    r.Field("dayNight", dayNight);
    r.Op("OpenSickMenu", this, &SickMenu::OpenSickMenu);
    r.Op("CloseSickMenu", this, &SickMenu::CloseSickMenu);
    r.Op("Yes", this, &SickMenu::Yes);
    r.Op("StartTreatment", this, &SickMenu::StartTreatment);
}

}  // namespace wumple
