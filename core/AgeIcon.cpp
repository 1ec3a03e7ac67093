/*
 * Turns the time left in the current stage into the texts and slider of the age icon, and of the
 * age screen while that is open. Update calls MinutesSeconds first, which leaves the split time in
 * fields that the rest of Update reads. The UI pointers may be null, but agePlayer and ageFloat
 * are used unchecked and must be set before the first frame.
 */
#include "core/AgeIcon.h"

#include <cmath>

#include "core/AgeFloat.h"
#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wumple {

namespace {

// Update comes here every frame, so the text is assigned only when it differs from what is shown.
void SetText(platform::Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string AgeIcon::ScreenTimeText(int h, int m, int s) {
    return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "sec";
}

std::string AgeIcon::IconTimeText(int h, int m, int s) {
    return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// The whole hours come off first, then the whole minutes: 3930 seconds left give 1, 5 and 30.
// Floor rounds down below 0 too, so -5 gives -1, 59 and 55; Update shows "Ready!" in place of such
// a time once the stage is ready.
void AgeIcon::MinutesSeconds() {
    // agePlayer->ageFloat is the stage timer; the ageFloat member here is the component holding
    // the stage's length.
    const float remaining = ageFloat->timeNextAge - agePlayer->ageFloat;
    seconds = remaining;
    minutes = remaining / 60;
    hours = std::floor(remaining / 3600);
    minushoursMinuts = std::floor(remaining / 60 - hours * 60);
    minusMinutsSeconds = std::floor(remaining - hours * 3600 - minushoursMinuts * 60);
    secForNotification = remaining <= 0 ? 0 : remaining;
}

void AgeIcon::ClickAgeIcon() {
    if (ageScreen) ageScreen->SetActive(true);
}

void AgeIcon::CloseAgeIcon() {
    if (ageScreen) ageScreen->SetActive(false);
}

void AgeIcon::Update() {
    MinutesSeconds();
    const int age = agePlayer->age;
    const bool last = age == agePlayer->LastStage();
    const bool ready = agePlayer->readyForNextStage;
    const int h = static_cast<int>(hours), m = static_cast<int>(minushoursMinuts),
              s = static_cast<int>(minusMinutsSeconds);

    // The clock and coins stay hidden for the gift box and the egg; comparing first avoids a
    // SetActive call on every frame.
    const bool hatched = age >= 2;
    if (ClockObj && ClockObj->activeSelf() != hatched) ClockObj->SetActive(hatched);
    if (CoinsObj && CoinsObj->activeSelf() != hatched) CoinsObj->SetActive(hatched);

    if (ageScreen && ageScreen->activeSelf()) {
        SetText(ageText, "Age: " + std::to_string(age));
        if (last) {
            SetText(minutesText, "School");
        } else {
            SetText(minutesText, ready ? std::string("Ready!") : ScreenTimeText(h, m, s));
        }
        // Full at stage 8, and whenever the stage has no length to divide by (the last one).
        const float timeNextAge = ageFloat->timeNextAge;
        valueSlider = (age == 8 || timeNextAge <= 0) ? 1.0f : agePlayer->ageFloat / timeNextAge;
        if (slider) slider->SetValueWithoutNotify(valueSlider);
    }

    SetText(ageTextIconAge, std::to_string(age));
    if (last) {
        SetText(minutesTextIconAge, "School!");
        if (slider) slider->SetValueWithoutNotify(1);
    } else {
        SetText(minutesTextIconAge, ready ? std::string("Ready!") : IconTimeText(h, m, s));
    }
}

void AgeIcon::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("ageScreen", ageScreen);
    r.Field("ageText", ageText);
    r.Field("ageTextIconAge", ageTextIconAge);
    r.Field("minutesText", minutesText);
    r.Field("minutesTextIconAge", minutesTextIconAge);
    r.Field("slider", slider);
    r.Field("ClockObj", ClockObj);
    r.Field("CoinsObj", CoinsObj);
    r.Field("seconds", seconds);
    r.Field("minutes", minutes);
    r.Field("hours", hours);
    r.Field("minushoursMinuts", minushoursMinuts);
    r.Field("minusMinutsSeconds", minusMinutsSeconds);
    r.Field("valueSlider", valueSlider);
    r.Field("secForNotification", secForNotification);
    r.Field("agePlayer", agePlayer);
    r.Field("ageFloat", ageFloat);
    r.Op("MinutesSeconds", this, &AgeIcon::MinutesSeconds);
    r.Op("ClickAgeIcon", this, &AgeIcon::ClickAgeIcon);
    r.Op("CloseAgeIcon", this, &AgeIcon::CloseAgeIcon);
}

}  // namespace wumple
