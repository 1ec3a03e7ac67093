// The sponge: dragged over the creature in a plane facing the camera, it gathers the path it
// rubs. Rubbed enough, the shower comes down for the rinse.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class ZB_Gubka;
class ZB_Sounds;
class Ershik;
class ZB_Dush_UpDown;
class ZB_Tutorial;
class Levels;

class ZB_Gubka_Drag_Drop : public platform::Component {
    WUMPLE_COMPONENT(ZB_Gubka_Drag_Drop)
public:
    static constexpr const char* kCreatureTag = "PlayerBath";

    platform::Vec3 startPoint{};
    platform::Quat startRotat{};
    float ZOffset = 0;
    float ZOffsetPlus = 0.45f;
    platform::Quat needRotation{};
    bool inCollider = false;
    float distance = 0;
    float needDistance = 6;
    platform::Vec3 startGubkaPos{};
    platform::Vec3 pointCollision{};
    bool isReadyDush = false;
    bool IsSoundFinishGubka = false;
    bool b = false;         // the rubbing sound started in this drag
    bool isErshik = false;  // the brush started in this drag
    bool isSoap = false;
    platform::GameObject* currentAge = nullptr;  // the creature shown; from `levels` when set
    ZB_Gubka* zb_gubka = nullptr;
    ZB_Sounds* zb_sounds = nullptr;
    Ershik* ershik = nullptr;
    ZB_Dush_UpDown* zb_dush_UpDowm = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    Levels* levels = nullptr;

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
    void RubbingSound(bool on);
    bool dragging_ = false;
};

}  // namespace wumple
