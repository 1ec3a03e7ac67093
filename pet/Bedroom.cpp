/*
 * Handles the bedroom's taps and the pet's sleep. IsSleep is the shared switch: Bed, BasketSunduk
 * and the loaded save set it, and Update carries out the change. There, a lets the falling-asleep
 * steps run once per sleep, and b does the same for the waking steps. While the pet sleeps, its
 * sleep value rises until it reaches kWakeAt and Update wakes it.
 */
#include "pet/Bedroom.h"

#include "core/Wumple.h"
#include "pet/DayNight.h"
#include "pet/GameSound.h"
#include "pet/LusterBedroom.h"
#include "pet/MainEmocions.h"
#include "pet/ReflectHelpers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "rooms/Flower.h"

namespace wumple {

void Bedroom::Bed() {
    if (!wumple) return;
    // At kGoToBedBelow or above the pet isn't tired enough and refuses. Lights and sounds aren't
    // touched here; the next Update sees IsSleep and starts them.
    if (wumple->sleep < kGoToBedBelow)
        IsSleep = true;
    else if (mainEmocions)
        mainEmocions->PigNo();
}

void Bedroom::BasketSunduk() {
    if (!IsSleep) return;
    // Light, flower and snoring change at once; the next Update stops the sleep sound and repeats
    // these steps, as b is still false from falling asleep.
    IsSleep = false;
    if (dayNight) dayNight->DaySettingLight();
    if (FlowerShown()) flower->UnSleepFlower();
    Snore(false);
}

void Bedroom::Lamp() {
    if (gameSound) gameSound->LampShelk();
    SetLamp(!LampOn);
}

void Bedroom::Flower() {
    if (IsSleep) return;  // the flower sleeps with the pet
    if (gameSound) gameSound->HelloFlower();
    if (flower) flower->HiAnimFlower();
}

void Bedroom::Door() {
    if (gameSound) gameSound->DoorOpen();
}

void Bedroom::Drawer() {
    if (gameSound && gameSound->AudioSource && gameSound->ClosedDoor)
        gameSound->AudioSource->PlayOneShot(gameSound->ClosedDoor);
}

void Bedroom::SavePrefsBedroom() {
    if (auto* prefs = services().prefs) prefs->SetInt(kSleepKey, IsSleep ? 1 : 0);
}

void Bedroom::LoadPrefsBedroom() {
    MarkLoaded();
    auto* prefs = services().prefs;
    // Without a saved key IsSleep stays as it was. A loaded 1 makes the next Update run the
    // falling-asleep steps, so the night look needs no save of its own.
    if (prefs && prefs->HasKey(kSleepKey)) IsSleep = prefs->GetInt(kSleepKey) == 1;
}

bool Bedroom::RoomShown() const {
    // Falls back to this component's own object when no room is linked; a hidden parent also makes
    // the room count as not shown.
    const platform::GameObject* room = bedroomRoom ? bedroomRoom : gameObject();
    return room && room->activeInHierarchy();
}

void Bedroom::Start() { SetLamp(false); }

void Bedroom::Update() {
    if (IsSleep) {
        if (!a) {
            if (lusterBedroom) lusterBedroom->StopLuster();
            if (dayNight) dayNight->NightSettingLight();
            if (gameSound) gameSound->SleepStart();
            if (FlowerShown()) flower->SleepFlower();
            a = true;
            // Arms the waking steps below for the end of this sleep.
            b = false;
        }
        // Tested before this frame's gain is added, so the frame that lifts sleep to kWakeAt still
        // counts as asleep and the next one wakes the pet.
        if (wumple && wumple->sleep >= kWakeAt) {
            IsSleep = false;
            Snore(false);
        }
        // Also in the frame of waking; the pet's clamp keeps it at 100 at most.
        if (wumple) wumple->sleep += static_cast<float>(services().time->deltaTime) * SpeedSleep;
        // If the pet woke just above, control goes on to the waking steps in this same frame.
        if (IsSleep) return;
    }
    // Lets the next sleep run its falling-asleep steps again.
    a = false;
    if (!b) {
        if (gameSound) gameSound->SleepStop();
        if (dayNight) dayNight->DaySettingLight();
        Snore(false);
        if (FlowerShown()) flower->UnSleepFlower();
        b = true;
    }
}

void Bedroom::OnDisable() {
    // A disabled component gets no Update to stop the sleep sound, so it is stopped here.
    if (gameSound) gameSound->SleepStop();
}

// Sets the flag, the shade's material and the light object together, so the three stay in step;
// Start uses it to begin with the lamp off.
void Bedroom::SetLamp(bool on) {
    LampOn = on;
    if (lampShade) lampShade->sharedMaterial = on ? lampOnMaterial : lampOffMaterial;
    if (lampLight) lampLight->SetActive(on);
}

// Guards the sleep and wake calls, which are skipped for a flower that is missing or hidden.
bool Bedroom::FlowerShown() const { return flower && flower->gameObject()->activeInHierarchy(); }

void Bedroom::Snore(bool on) {
    if (!gameSound) return;
    on ? gameSound->SleepHrapStart() : gameSound->SleepHrapStop();
}

void Bedroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("IsSleep", IsSleep);
    r.Field("SpeedSleep", SpeedSleep);
    r.Field("LampOn", LampOn);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("wumple", wumple);
    r.Field("bedroomRoom", bedroomRoom);
    r.Field("dayNight", dayNight);
    r.Field("lamp", lamp);
    r.Field("lampShade", lampShade);
    ReflectAsset(r, "lampOnMaterial", lampOnMaterial);
    ReflectAsset(r, "lampOffMaterial", lampOffMaterial);
    r.Field("lampLight", lampLight);
    r.Field("gameSound", gameSound);
    r.Field("mainEmocions", mainEmocions);
    r.Field("flower", flower);
    r.Field("lusterBedroom", lusterBedroom);
    r.Op("Bed", this, &Bedroom::Bed);
    r.Op("BasketSunduk", this, &Bedroom::BasketSunduk);
    r.Op("Lamp", this, &Bedroom::Lamp);
    r.Op("Flower", this, &Bedroom::Flower);
    r.Op("Door", this, &Bedroom::Door);
    r.Op("Drawer", this, &Bedroom::Drawer);
    r.Op("SavePrefsBedroom", this, &Bedroom::SavePrefsBedroom);
    r.Op("LoadPrefsBedroom", this, &Bedroom::LoadPrefsBedroom);
}

}  // namespace wumple
