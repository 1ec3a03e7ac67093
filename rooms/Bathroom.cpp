/*
 * Carries out the bathroom's actions on the pet's needs and tracks how recently the bath and
 * toilet were used. Timers count up from their last reset, and RefreshFlags turns them into flags
 * that are true while the room is busy. Start takes the reward amounts from ParametrsMain, and
 * Toilet later adds them to the pet. The linked objects are optional: an action skips those that
 * are null.
 */
#include "rooms/Bathroom.h"

#include "core/AgePlayer.h"
#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "missions/ManagerMissions.h"
#include "pet/BackGroundSound.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "rooms/MoveBath.h"
#include "rooms/Shampoo.h"
#include "rooms/Vantuz.h"

namespace wumple {

void Bathroom::Wash() {
    if (!agePlayer || !agePlayer->IsCareStage() || !wumple) return;
    // At 40 or more the pet refuses the bath through PigNo.
    if (wumple->toilet < 40) {
        platform::GameObject* model = MainEmocions ? MainEmocions->CurrentAgeStage : nullptr;
        if (MoveBath* bath = model ? model->GetComponentInChildren<MoveBath>(true) : nullptr) bath->MoveToBath();
    } else if (MainEmocions) {
        MainEmocions->PigNo();
    }
}

void Bathroom::Toilet() {
    // Ages 0 and 1 are ignored silently, without the refusal given for an unsuitable toilet value.
    if (!agePlayer || !wumple || agePlayer->age == 0 || agePlayer->age == 1) return;
    // Both bounds are exclusive: 41 and 97 are accepted, 98 is refused.
    if (wumple->toilet > 40 && wumple->toilet < 98) {
        if (GameSound) GameSound->Toilet();
        wumple->toilet += AddToiletCount;
        wumple->happiness += AddHappyBath;
        wumple->hunger -= 15;
        // Restarts the busy period; IsToiletForTouch turns true at the next RefreshFlags.
        timerToilet = 0;
        if (managerMissions) managerMissions->Raise(MissionGoal::Toilet);
    } else if (MainEmocions) {
        MainEmocions->PigNo();
    }
}

void Bathroom::Radio() {
    if (BackGroundSound) BackGroundSound->ChangeMusic();
}

void Bathroom::Shampoo1() {
    if (ShampooScript1) ShampooScript1->PickShampoo(1);
}
void Bathroom::Shampoo2() {
    if (ShampooScript2) ShampooScript2->PickShampoo(1);
}
void Bathroom::Shampoo3() {
    if (ShampooScript3) ShampooScript3->PickShampoo(1);
}
void Bathroom::KremA() {
    if (ShampooScript4) ShampooScript4->PickShampoo(1);
}

void Bathroom::VantuzA() {
    if (Vantuz) Vantuz->VantuzAnim();
    // Independent of the animation, so the sound plays even when Vantuz is null.
    if (GameSound) GameSound->AudioVantuz();
}

void Bathroom::Start() {
    // Starting at the limit, the first update with a nonzero step takes both timers past it, so
    // the room begins idle.
    timerBathroom = kBusySeconds;
    timerToilet = kBusySeconds;
    // The table may not have every amount; those it lacks keep this room's own values.
    if (parametrsMain) {
        // Finds the table's amounts by field name instead of by member, which lets a missing or
        // non-float one be passed over. The values are copied once, so later changes to the table
        // do not reach this room.
        platform::Reflector r;
        parametrsMain->Reflect(r);
        for (auto [name, mine] : {std::pair{"AddHappyBath", &AddHappyBath}, std::pair{"AddToiletCount", &AddToiletCount},
                                  std::pair{"AddBathCount", &AddBathCount}, std::pair{"AddHappyKaka", &AddHappyKaka}})
            if (const platform::FieldInfo* f = r.FindField(name); f && f->kind == platform::FieldKind::Float)
                *mine = *static_cast<const float*>(f->value);
    }
}

void Bathroom::Update() {
    const auto dt = static_cast<float>(services().time->deltaTime);
    timerBathroom += dt;
    timerToilet += dt;
    RefreshFlags();
}

void Bathroom::OnDisable() {
    // Has to be larger than kBusySeconds, or the refresh below would leave the flags set.
    timerBathroom = kLeftRoomSeconds;
    timerToilet = kLeftRoomSeconds;
    // Nothing updates the flags while the room is away, so they follow the timers now: a pet
    // taken off the toilet by a room change is not "on the toilet" in every other room.
    RefreshFlags();
}

void Bathroom::RefreshFlags() {
    IsToiletForTouch = timerToilet <= kBusySeconds;
    // IsToilet follows the bath timer, as IsBathForTouch does; only IsToiletForTouch follows the
    // toilet timer. A timer exactly at the limit still counts as busy.
    IsBathForTouch = IsToilet = timerBathroom <= kBusySeconds;
}

void Bathroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("timerBathroom", timerBathroom);
    r.Field("timerToilet", timerToilet);
    r.Field("IsToilet", IsToilet);
    r.Field("IsBathForTouch", IsBathForTouch);
    r.Field("IsToiletForTouch", IsToiletForTouch);
    r.Field("AddHappyBath", AddHappyBath);
    r.Field("AddToiletCount", AddToiletCount);
    r.Field("AddBathCount", AddBathCount);
    r.Field("AddHappyKaka", AddHappyKaka);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("MainEmocions", MainEmocions);
    r.Field("GameSound", GameSound);
    r.Field("BackGroundSound", BackGroundSound);
    r.Field("parametrsMain", parametrsMain);
    r.Field("ShampooScript1", ShampooScript1);
    r.Field("ShampooScript2", ShampooScript2);
    r.Field("ShampooScript3", ShampooScript3);
    r.Field("ShampooScript4", ShampooScript4);
    r.Field("Vantuz", Vantuz);
    r.Field("managerMissions", managerMissions);
    // Whatever calls these actions by name depends on the strings, so renaming a method must leave
    // them unchanged.
    r.Op("Wash", this, &Bathroom::Wash);
    r.Op("Toilet", this, &Bathroom::Toilet);
    r.Op("Radio", this, &Bathroom::Radio);
    r.Op("Shampoo1", this, &Bathroom::Shampoo1);
    r.Op("Shampoo2", this, &Bathroom::Shampoo2);
    r.Op("Shampoo3", this, &Bathroom::Shampoo3);
    r.Op("KremA", this, &Bathroom::KremA);
    r.Op("VantuzA", this, &Bathroom::VantuzA);
}

}  // namespace wumple
