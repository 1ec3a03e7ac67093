// The bath close-up: the camera moves in when a wash starts and back when it ends, and the
// menus give way to the bath hints.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Camera;
}

namespace wumple {

class Wumple;
class AgePlayer;
class MainEmocions;
class Gubka;
class GubkaDragDrop;
class EnableMenuAge;

class CameraBath : public platform::Component {
    WUMPLE_COMPONENT(CameraBath)
public:
    platform::Camera* mainCamera = nullptr;
    platform::Vec3 bathPos{};
    platform::Vec3 smallBathPos{};  // the close-up of the little bath, for the small stages
    float focalLenghtBath = 30;
    platform::Vec3 startPos{};
    float focalLengthStart = 45;
    platform::GameObject* mainMenuCanvas = nullptr;
    platform::GameObject* cloudPointMain = nullptr;
    platform::GameObject* bathCanvas = nullptr;
    platform::GameObject* cloudWash = nullptr;
    platform::GameObject* cloudGubka = nullptr;
    platform::GameObject* cloudDush = nullptr;
    GubkaDragDrop* gubka = nullptr;
    bool b = false;  // the shower hint was shown in this wash

    ::wumple::Wumple* wumple = nullptr;
    AgePlayer* agePlayer = nullptr;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    Gubka* gubkaFoam = nullptr;  // its bubble holder is emptied when the close-up ends
    EnableMenuAge* menus = nullptr;  // told to keep the menus away while the close-up lasts

    void MoveToBath();
    void MoveMainPos();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
