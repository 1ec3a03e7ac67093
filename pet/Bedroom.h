// The bedroom: whether the pet sleeps and how fast sleep comes back, going to bed and waking,
// the night lights while it sleeps, and the room's small tap targets (lamp, flower, door,
// drawer, basket).
#pragma once

#include "core/SavesOnLeave.h"
#include "platform/render/Material.h"

namespace wumple::platform {
class MeshRenderer;
}

namespace wumple {

class Wumple;
class DayNight;
class GameSound;
class MainEmocions;
class Flower;
class LusterBedroom;

class Bedroom : public SavesOnLeave {
    WUMPLE_COMPONENT(Bedroom)
public:
    static constexpr const char* kSleepKey = "IsSleepBedroom";
    static constexpr float kGoToBedBelow = 90;  // a pet this rested or more refuses the bed
    static constexpr float kWakeAt = 93;

    bool IsSleep = false;
    float SpeedSleep = 15;  // sleep points regained per second while asleep
    bool LampOn = false;
    bool a = false;  // the falling-asleep actions have run
    bool b = false;  // the waking actions have run

    Wumple* wumple = nullptr;
    platform::GameObject* bedroomRoom = nullptr;  // the room object; null: this component's object
    DayNight* dayNight = nullptr;
    platform::GameObject* lamp = nullptr;
    platform::MeshRenderer* lampShade = nullptr;  // takes the on and off materials
    platform::MaterialPtr lampOnMaterial, lampOffMaterial;
    platform::GameObject* lampLight = nullptr;
    GameSound* gameSound = nullptr;
    MainEmocions* mainEmocions = nullptr;  // the refusal when the pet is not tired
    ::wumple::Flower* flower = nullptr;
    ::wumple::LusterBedroom* lusterBedroom = nullptr;

    void Bed();
    void BasketSunduk();
    void Lamp();
    void Flower();
    void Door();
    void Drawer();
    // "IsSleepBedroom": whether the pet was asleep at the last save. Without the key the flag
    // keeps its scene value.
    void SavePrefsBedroom();
    void LoadPrefsBedroom();

    // The room the pet sleeps in is on screen.
    bool RoomShown() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefsBedroom(); }
    void LoadKeys() override { LoadPrefsBedroom(); }

private:
    void SetLamp(bool on);
    bool FlowerShown() const;
    void Snore(bool on);
};

}  // namespace wumple
