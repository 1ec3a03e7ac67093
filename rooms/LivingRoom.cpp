/*
 * Sends each living-room tap to its toy, sound or event, and pays the happiness that the train and
 * the UFO earn. Both report whether they set off, and only a start is paid, so tapping a toy
 * already on its way adds no points. Usable screens out toys that are unset or inactive.
 */
#include "rooms/LivingRoom.h"

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "rooms/Fish.h"
#include "rooms/Paint.h"
#include "rooms/Parovoz.h"
#include "rooms/UFO.h"

namespace wumple {

void LivingRoom::TV() { ScreenOnEvent.Invoke(); }

void LivingRoom::Door() {
    if (GameSound) GameSound->DoorOpen();
}

namespace {
bool Usable(const platform::Component* toy) { return toy && toy->IsActiveAndEnabled(); }
}  // namespace

void LivingRoom::ParovozVoid() {
    // ParovozGo both starts the train and gives the answer, so wumple is tested after it: the
    // train runs even with no pet to pay. At the default of 5, a start adds 5 and a tap during the
    // run adds 0.
    if (Usable(Parovoz) && Parovoz->ParovozGo() && wumple) wumple->happiness += Parovoz->AddHappyParovozFloat;
    // Whether or not the train set off, a calm hatched pet enjoys it.
    if (MainEmocions && !MainEmocions->isCry && agePlayer && agePlayer->IsCareStage()) MainEmocions->AddHappy();
}

void LivingRoom::AquariumVoid() {
    if (Usable(Fish)) Fish->JumpFish();
}

void LivingRoom::PaintVoid() {
    // Heard even when the painting itself is unset or hidden.
    if (GameSound) GameSound->PaintAudio();
    if (Usable(Paint)) Paint->ChangeTextPaint();
}

void LivingRoom::UFO_Void() {
    // Tested before the sound, so a tap in mid-flight is silent as well as unpaid.
    if (!Usable(UFO) || UFO->isGo) return;
    if (GameSound) GameSound->UFO();
    if (UFO->UFOGo() && wumple) wumple->happiness += UFO->AddHappyUfoFloat;
}

void LivingRoom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("wumple", wumple);
    r.Field("MainEmocions", MainEmocions);
    r.Field("Parovoz", Parovoz);
    r.Field("Fish", Fish);
    r.Field("Paint", Paint);
    r.Field("UFO", UFO);
    r.Field("GameSound", GameSound);
    r.Op("ScreenOnEvent", 0, [this](const platform::OpArgs&, std::string&) {
        // Only counts the bound actions; the TV operation is the one that runs them.
        return std::to_string(ScreenOnEvent.listenerCount()) + " action(s)";
    });
    r.Op("TV", this, &LivingRoom::TV);
    r.Op("Door", this, &LivingRoom::Door);
    r.Op("ParovozVoid", this, &LivingRoom::ParovozVoid);
    r.Op("AquariumVoid", this, &LivingRoom::AquariumVoid);
    r.Op("PaintVoid", this, &LivingRoom::PaintVoid);
    r.Op("UFO_Void", this, &LivingRoom::UFO_Void);
}

}  // namespace wumple
