// A stay in the hospital: the house is hidden and the hospital room shown with the pet in its
// bed; when the stay's time is up the pet is healthy again and back in the living room. A stay
// outlives the game being closed: the seconds left are saved, and the next start either puts the
// pet back in its bed for what remains or, if the stay ran out meanwhile, brings it home cured.
#pragma once

#include <vector>

#include "core/SavesOnLeave.h"
#include "platform/math/Math.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class Wumple;
class AgePlayer;
class GameSound;
class DayNight;
class TutorialNeedHospital;

class HospitalMove : public SavesOnLeave {
    WUMPLE_COMPONENT(HospitalMove)
public:
    static constexpr const char* kStayKey = "HospitalStay";          // seconds left; absent: no stay
    static constexpr const char* kStayTimeKey = "HospitalStayTime";  // when those seconds were counted

    std::vector<platform::GameObject*> rooms;  // hidden when the stay begins
    platform::GameObject* hospitalRoom = nullptr;
    platform::GameObject* livingRoom = nullptr;  // shown when the stay ends
    std::vector<platform::GameObject*> disableObjList;  // hidden during the stay, shown after it
    bool isTimer = false;  // a stay is running
    float TimerHospital = 0;  // seconds spent in the hospital; 0 while no stay runs
    float timeInHospital = 20;  // length of a stay, seconds
    Wumple* wumple = nullptr;
    platform::GameObject* tutorialObject = nullptr;
    TutorialNeedHospital* tutorialNeedHospital = nullptr;  // told when a stay ends while the tutorial shows

    // What the player sees during the stay: every stage model lies at the bed point, a sign
    // spins over the bed and a bar fills as the stay runs. Any of them may be null.
    AgePlayer* agePlayer = nullptr;
    platform::GameObject* hospitalBedPoint = nullptr;
    platform::GameObject* treatmentSign = nullptr;
    platform::GameObject* stayPanel = nullptr;
    platform::Image* stayProgress = nullptr;
    GameSound* gameSound = nullptr;  // its looping ward sound stops with the stay
    DayNight* dayNight = nullptr;    // a resumed stay is in daylight, as a new one is

    void PickButtonHospital();
    void Healthy();

    // The stay is paid for: from now on it is saved, even in the pause before the ward shows.
    // Writes the stay's keys; the payer flushes them with the balance.
    void BookStay();
    void SavePrefsHospital();
    // Resumes or ends a stay saved by an earlier run; once, as the scene starts.
    void LoadPrefsHospital();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefsHospital(); }
    void LoadKeys() override { LoadPrefsHospital(); }

private:
    void EndStay();
    // Runs after every other frame step, so whatever places the pet elsewhere in Update is
    // overruled while the stay lasts.
    void PetInBed();
    void PetBackHome();
    void ShowStaySigns(bool shown);

    struct Pose {
        platform::GameObject* model;
        platform::Vec3 position;
        platform::Quat rotation;
    };
    std::vector<Pose> homePoses_;
    bool booked_ = false;  // paid, the ward not shown yet
};

}  // namespace wumple
