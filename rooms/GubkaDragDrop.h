// Dragging the sponge over the pet in the bath: it follows the pointer in a plane facing the
// camera, and the path it travels while touching the pet is the scrubbing progress.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Camera;
}

namespace wumple {

class AgePlayer;
class Gubka;
class Dush;
class TutorialNeedToToilet;

// Where the ray from the camera through a screen point meets the plane through `through` that
// faces the camera; false when the ray runs along the plane.
bool CameraPlanePoint(const platform::Component& asker, platform::Camera* cam, platform::Vec2 screen,
                      platform::Vec3 through, platform::Vec3& out);

class GubkaDragDrop : public platform::Component {
    WUMPLE_COMPONENT(GubkaDragDrop)
public:
    platform::Vec3 startPoint{};
    platform::Quat startRotat{};
    float ZOffset = 0;
    float ZOffsetPlus = 0.35f;
    platform::Quat needRotation{};
    bool inCollider = false;
    float distance = 0;
    platform::Vec3 startGubkaPos{};
    platform::Vec3 pointCollision{};
    float needDistance = 6;
    bool isReadyDush = false;
    bool b = false;  // the scrub sound was started in this drag

    Gubka* gubka = nullptr;
    Dush* dush = nullptr;
    platform::GameObject* tutorialObject = nullptr;
    TutorialNeedToToilet* tutorialNeedToToilet = nullptr;  // told of the sponge while the tutorial shows
    AgePlayer* agePlayer = nullptr;
    platform::Camera* mainCamera = nullptr;

    void resetGubka();

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnCollisionEnter(const platform::Collision& c) override;
    void OnCollisionStay(const platform::Collision& c) override;
    void OnCollisionExit(const platform::Collision& c) override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool PetInBath() const;
};

}  // namespace wumple
