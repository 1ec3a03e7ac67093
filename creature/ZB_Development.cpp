/*
 * Keeps the development count and shows it as a share of what the current level needs. Each
 * addition runs its own count-up sequence, so several can overlap and their amounts sum, while the
 * ring has one sequence that restarts. LoadPrefs has to come before SavePrefs, or the save is
 * skipped.
 */
#include "creature/ZB_Development.h"

#include <algorithm>

#include "creature/CountUp.h"
#include "creature/Levels.h"
#include "creature/Room_sounds.h"
#include "creature/StoredValue.h"
#include "platform/runtime/Services.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace wumple {

void ZB_Development::Update() {
    // Without levels, and for a level other than 2 or 3, the need of level 1 applies.
    const int level = levels ? levels->CurrentLevel() : 1;
    curNeedDevelopment = level == 3 ? needDevelopmentLev3 : level == 2 ? needDevelopmentLev2 : needDevelopmentLev1;
    ShowBar();
}

void ZB_Development::ShowBar() {
    // A count of 25 against a need of 50 gives 25 / 0.5 = 50 percent, a fill of 0.5. The need must
    // not be zero, and procent is not capped here.
    procent = development / (curNeedDevelopment / 100);
    if (ageIconFillImage) ageIconFillImage->SetFillAmount(procent / 100);
}

void ZB_Development::DevelopmentAdd(int countDevelopment, float speed) {
    if (ageTextAnimation) ageTextAnimation->Play("Add");
    if (room_sounds) room_sounds->PlayOneShot(room_sounds->addDevelopment);
    StartSequence(CountUpCorut(countDevelopment, speed));
}

[[gnu::noinline]] bool ZB_Development::CountUpStep(CountUp& count) {
    // Adds the step to the field instead of setting it from a start value, so overlapping
    // count-ups do not overwrite each other.
    development += static_cast<float>(count.Step(static_cast<float>(services().time->deltaTime)));
    ShowBar();  // the bar moves with the count, not a frame behind it
    return !count.done();
}

// The step is kept out of the coroutine (never inlined into it): the web build's compiler crashes
// splitting this coroutine with the step's body inside.
platform::Sequence ZB_Development::CountUpCorut(int amount, float speed) {
    CountUp count(amount, speed);
    while (CountUpStep(count)) co_await platform::NextFrame();
}

void ZB_Development::RingAge() {
    // The earlier fade has to stop first: two would lower the same alpha, and the older one would
    // hide the ring in the middle of the new fade.
    StopSequence(ring_);
    ring_ = StartSequence(RingCorut());
}

platform::Sequence ZB_Development::RingCorut() {
    if (!ringImage) co_return;
    ringImage->gameObject()->SetActive(true);
    ringImage->color.a = 1;
    while (ringImage->color.a > 0) {
        co_await platform::NextFrame();
        // From 1 the fade takes 3 s; the floor of 0 keeps alpha from going negative on the last
        // step.
        ringImage->color.a = std::max(0.0f, ringImage->color.a - static_cast<float>(services().time->deltaTime) / 3);
    }
    co_await platform::Wait(2.0f);
    ringImage->gameObject()->SetActive(false);
}

void ZB_Development::LoadPrefs() {
    // Set whatever the read returns, so a first run with nothing stored can still save.
    loaded_ = true;
    if (ReadStoredFloat(*services().prefs, "development", development)) development = std::max(0.0f, development);
}

void ZB_Development::SavePrefs() {
    if (loaded_) services().prefs->SetFloat("development", development);
}

void ZB_Development::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("development", development);
    r.Field("needDevelopmentLev1", needDevelopmentLev1);
    r.Field("needDevelopmentLev2", needDevelopmentLev2);
    r.Field("needDevelopmentLev3", needDevelopmentLev3);
    r.Field("curNeedDevelopment", curNeedDevelopment);
    r.Field("procent", procent);
    r.Field("addDevEat", addDevEat);
    r.Field("addDevSick", addDevSick);
    r.Field("addDevWash", addDevWash);
    r.Field("addDevHappy", addDevHappy);
    r.Field("addDevSleep", addDevSleep);
    r.Field("ageIconFillImage", ageIconFillImage);
    r.Field("ageTextAnimation", ageTextAnimation);
    r.Field("ringImage", ringImage);
    r.Field("room_sounds", room_sounds);
    r.Field("levels", levels);
    r.Op("DevelopmentAdd", this, &ZB_Development::DevelopmentAdd);
    r.Op("RingAge", this, &ZB_Development::RingAge);
    r.Op("LoadPrefs", this, &ZB_Development::LoadPrefs);
    r.Op("SavePrefs", this, &ZB_Development::SavePrefs);
}

}  // namespace wumple
