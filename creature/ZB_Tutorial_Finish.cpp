/*
 * Plays the closing show as a timed sequence and then opens a reward panel. Finish starts the
 * sequence and returns, and its last act is OpenFinishCanv. Claim pays the amounts the panel
 * shows, sets the creature's needs and closes the panel. The amounts live in coinAdd and expAdd,
 * so the text and the payment agree as long as neither changes in between.
 */
#include "creature/ZB_Tutorial_Finish.h"

#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_Wumple.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

// Hides the panel at the start, whatever state the scene left it in.
void ZB_Tutorial_Finish::Start() { CLoseFinishCanv(); }

void ZB_Tutorial_Finish::Finish() { StartSequence(FinishCorut()); }

// The effect's object is activated before Play, as it may have been inactive until now. A missing
// effect still gets its sound.
void ZB_Tutorial_Finish::Salute(platform::ParticleEffect* fx) {
    if (fx) {
        fx->gameObject()->SetActive(true);
        fx->Play();
    }
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->salut);
}

// Counted from the start, the salutes come at 0, 1 and 2 seconds, the animator flag drops at 3 and
// the panel opens at 4.
platform::Sequence ZB_Tutorial_Finish::FinishCorut() {
    if (animator) animator->SetBool("FinishTutorial", true);
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->applodismenti);
    Salute(salut1);
    co_await platform::Wait(1);
    Salute(salut2);
    co_await platform::Wait(1);
    Salute(salut3);
    co_await platform::Wait(1);
    if (animator) animator->SetBool("FinishTutorial", false);
    co_await platform::Wait(1);
    OpenFinishCanv();
}

// The texts are filled in before the panel is shown, so it never appears with old numbers; by
// default they read 50 and 10.
void ZB_Tutorial_Finish::OpenFinishCanv() {
    if (coinText) coinText->text = std::to_string(coinAdd);
    if (axpText) axpText->text = std::to_string(expAdd);
    if (finishTutorialCanv) finishTutorialCanv->SetActive(true);
}

void ZB_Tutorial_Finish::CLoseFinishCanv() {
    if (finishTutorialCanv) finishTutorialCanv->SetActive(false);
}

void ZB_Tutorial_Finish::Claim() {
    if (zb_getCoins) zb_getCoins->RewardPileOfCoin(7, coinAdd);
    if (zb_GetExperience) zb_GetExperience->RewardExperience(7, expAdd);
    if (zb_wumple) {
        // These replace the current needs and do not add to them. Since isFinish is already set
        // when the show starts, ZB_Wumple drains on from these values.
        zb_wumple->toilet = 30;
        zb_wumple->hunger = 50;
        zb_wumple->happiness = 50;
        zb_wumple->sleep = 50;
        zb_wumple->sick = 50;
    }
    CLoseFinishCanv();
}

// Lookups by name must use the spellings here, such as axpText and CLoseFinishCanv.
void ZB_Tutorial_Finish::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("salut1", salut1);
    r.Field("salut2", salut2);
    r.Field("salut3", salut3);
    r.Field("ui_sounds", ui_sounds);
    r.Field("animator", animator);
    r.Field("finishTutorialCanv", finishTutorialCanv);
    r.Field("coinAdd", coinAdd);
    r.Field("expAdd", expAdd);
    r.Field("coinText", coinText);
    r.Field("axpText", axpText);
    r.Field("zb_getCoins", zb_getCoins);
    r.Field("zb_GetExperience", zb_GetExperience);
    r.Field("zb_wumple", zb_wumple);
    r.Op("Finish", this, &ZB_Tutorial_Finish::Finish);
    r.Op("OpenFinishCanv", this, &ZB_Tutorial_Finish::OpenFinishCanv);
    r.Op("CLoseFinishCanv", this, &ZB_Tutorial_Finish::CLoseFinishCanv);
    r.Op("Claim", this, &ZB_Tutorial_Finish::Claim);
}

}  // namespace wumple
