#include "rooms/HospitalMove.h"

#include <algorithm>
#include <string>

#include "core/AgePlayer.h"
#include "core/ElapsedSeconds.h"
#include "core/Wumple.h"
#include "pet/DayNight.h"
#include "pet/GameSound.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "rooms/ReflectCalls.h"
#include "tutorial/TutorialNeedHospital.h"

namespace wumple {

namespace {

constexpr float kSignDegreesPerSecond = 90;

void ShowAll(const std::vector<platform::GameObject*>& objects, bool shown) {
    for (platform::GameObject* o : objects)
        if (o) o->SetActive(shown);
}

}  // namespace

void HospitalMove::PickButtonHospital() {
    ShowAll(rooms, false);
    if (hospitalRoom) hospitalRoom->SetActive(true);
    ShowAll(disableObjList, false);
    if (!isTimer && agePlayer) {
        homePoses_.clear();
        for (platform::GameObject* model : agePlayer->PlayerStages)
            if (model) homePoses_.push_back({model, model->transform().localPosition, model->transform().localRotation});
    }
    isTimer = true;
    booked_ = false;
    ShowStaySigns(true);
    PetInBed();
}

void HospitalMove::Healthy() {
    if (hospitalRoom) hospitalRoom->SetActive(false);
    if (livingRoom) livingRoom->SetActive(true);
    ShowAll(disableObjList, true);
    if (wumple) wumple->sick = 100;
    // The ward's beeping loops: left on, it would follow the pet home.
    if (gameSound) gameSound->HospitalStopAudio();
    ShowStaySigns(false);
    PetBackHome();
}

void HospitalMove::EndStay() {
    isTimer = false;
    booked_ = false;
    Healthy();
    if (tutorialNeedHospital && TutorialObjectShown(tutorialObject)) tutorialNeedHospital->isFinishHospital = true;
}

void HospitalMove::BookStay() {
    booked_ = true;
    SavePrefsHospital();
}

// A stay that has ended leaves its keys until the next save: that save also holds the cured
// health, so no flush in between can keep the one without the other.
void HospitalMove::SavePrefsHospital() {
    auto& s = services();
    if (!s.prefs) return;
    if (!isTimer && !booked_) {
        s.prefs->DeleteKey(kStayKey);
        s.prefs->DeleteKey(kStayTimeKey);
        return;
    }
    s.prefs->SetFloat(kStayKey, std::max(timeInHospital - (isTimer ? TimerHospital : 0), 0.0f));
    if (s.clock) StampNow(*s.prefs, kStayTimeKey, *s.clock, s.log);
}

void HospitalMove::LoadPrefsHospital() {
    MarkLoaded();
    auto& s = services();
    if (!s.prefs || !s.prefs->HasKey(kStayKey)) return;
    float left = s.prefs->GetFloat(kStayKey);
    // A damaged value neither gives a free stay nor takes a paid one: below zero (or not a
    // number) the stay is over, above a whole stay it is a whole stay.
    if (!(left >= 0) || left > timeInHospital) {
        const float fixed = left > timeInHospital ? timeInHospital : 0;
        if (s.log)
            s.log->Warning(std::string("save: ") + kStayKey + " holds " + std::to_string(left) + " seconds; taken as " +
                           std::to_string(fixed));
        left = fixed;
    }
    // A clock set back counts as no time away, so moving it cannot stretch the stay.
    if (s.clock) left -= static_cast<float>(ElapsedSeconds(*s.prefs, kStayTimeKey, *s.clock));
    if (left <= 0) {
        // Over while the game was closed: home and cured, as at the end of a stay watched.
        ShowAll(rooms, false);
        EndStay();
        return;
    }
    PickButtonHospital();
    TimerHospital = timeInHospital - left;
    if (dayNight) dayNight->DaySettingLight();
    if (gameSound) gameSound->HospitalStartAudio();
}

// After the pet's own start, which drains the health over the time away: a cure given here
// stands.
void HospitalMove::Start() { EnsureLoaded(); }

void HospitalMove::Update() {
    if (isTimer)
        TimerHospital += static_cast<float>(services().time->deltaTime);
    else
        TimerHospital = 0;
    if (TimerHospital > timeInHospital) EndStay();
}

void HospitalMove::LateUpdate() {
    if (!isTimer) return;
    PetInBed();
    if (stayProgress) stayProgress->SetFillAmount(timeInHospital > 0 ? std::min(TimerHospital / timeInHospital, 1.0f) : 1);
    if (treatmentSign) {
        platform::Transform& t = treatmentSign->transform();
        const float dt = static_cast<float>(services().time->deltaTime);
        t.localRotation = platform::Quat::Euler(0, kSignDegreesPerSecond * dt, 0) * t.localRotation;
    }
}

void HospitalMove::PetInBed() {
    if (!hospitalBedPoint) return;
    const platform::Transform& bed = hospitalBedPoint->transform();
    for (const Pose& p : homePoses_) {
        p.model->transform().SetPosition(bed.position());
        p.model->transform().SetRotation(bed.rotation());
    }
}

void HospitalMove::PetBackHome() {
    for (const Pose& p : homePoses_) {
        p.model->transform().localPosition = p.position;
        p.model->transform().localRotation = p.rotation;
    }
    homePoses_.clear();
}

void HospitalMove::ShowStaySigns(bool shown) {
    if (treatmentSign) treatmentSign->SetActive(shown);
    if (stayPanel) stayPanel->SetActive(shown);
    if (stayProgress) stayProgress->SetFillAmount(0);
}

void HospitalMove::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("rooms", rooms);
    r.Field("hospitalRoom", hospitalRoom);
    r.Field("livingRoom", livingRoom);
    r.Field("disableObjList", disableObjList);
    r.Field("isTimer", isTimer);
    r.Field("TimerHospital", TimerHospital);
    r.Field("timeInHospital", timeInHospital);
    r.Field("wumple", wumple);
    r.Field("tutorialObject", tutorialObject);
    r.Field("tutorialNeedHospital", tutorialNeedHospital);
    r.Field("agePlayer", agePlayer);
    r.Field("hospitalBedPoint", hospitalBedPoint);
    r.Field("treatmentSign", treatmentSign);
    r.Field("stayPanel", stayPanel);
    r.Field("stayProgress", stayProgress);
    r.Field("gameSound", gameSound);
    r.Field("dayNight", dayNight);
    r.Op("PickButtonHospital", this, &HospitalMove::PickButtonHospital);
    r.Op("Healthy", this, &HospitalMove::Healthy);
    r.Op("SavePrefsHospital", this, &HospitalMove::SavePrefsHospital);
}

}  // namespace wumple
