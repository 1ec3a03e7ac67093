/*
 * Moves the sponge with the pointer and turns its travel in contact into scrubbing progress. The
 * drag handlers place the sponge, the collision handlers keep inCollider and the contact point,
 * and Update adds up the path and tells Gubka to start or stop making bubbles. Progress in
 * distance survives the end of a drag and goes back to zero in resetGubka. Once it reaches
 * needDistance, isReadyDush is set, which Gubka reads too.
 */
#include "rooms/GubkaDragDrop.h"

#include <cmath>

#include "core/AgePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "rooms/Dush.h"
#include "rooms/Gubka.h"
#include "rooms/MoveBath.h"
#include "rooms/ReflectCalls.h"
#include "tutorial/TutorialNeedToToilet.h"

namespace wumple {

bool CameraPlanePoint(const platform::Component& asker, platform::Camera* cam, platform::Vec2 screen,
                      platform::Vec3 through, platform::Vec3& out) {
    if (!cam) return false;
    const platform::Services& sv = asker.services();
    const int w = sv.screen ? sv.screen->width : 1280;
    const int h = sv.screen ? sv.screen->height : 720;
    const platform::Ray ray = cam->ScreenPointToRay(screen, w, h);
    const platform::Vec3 f = cam->gameObject()->transform().forward();
    const float along = platform::Dot(ray.direction, f);
    if (std::fabs(along) < 1e-6f) return false;
    // Dividing the plane's distance along f by the ray's own progress along f gives the length to
    // travel. With the camera at the origin facing +z, a plane at z = 5 and direction (0.6, 0,
    // 0.8), that is 5 / 0.8 = 6.25, so out is (3.75, 0, 5).
    out = ray.GetPoint(platform::Dot(through - ray.origin, f) / along);
    return true;
}

bool GubkaDragDrop::PetInBath() const { return agePlayer && agePlayer->inBath; }

// The resting pose is stored here because OnEndDrag puts the sponge back to it. The drag depth is
// the bath's z plus ZOffsetPlus, so a bath at z = 2 gives 2.35 by default; without a bath the
// sponge's own z is used.
void GubkaDragDrop::OnBeginDrag(const platform::PointerEvent&) {
    platform::Transform& t = gameObject()->transform();
    startPoint = t.position();
    startRotat = t.rotation();
    MoveBath* bath = ShownStageBath(agePlayer);
    ZOffset = (bath ? bath->gameObject()->transform().position().z : t.position().z) + ZOffsetPlus;
    if (tutorialNeedToToilet && TutorialObjectShown(tutorialObject)) tutorialNeedToToilet->givedGubka = true;
}

void GubkaDragDrop::OnDrag(const platform::PointerEvent& e) {
    if (!PetInBath()) return;
    // Drag events repeat, so b lets the sound start once per drag instead of restarting on each of
    // them.
    if (!b) {
        if (gubka && gubka->audioSource) gubka->audioSource->Play();
        b = true;
    }
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p;
    if (!CameraPlanePoint(*this, mainCamera ? mainCamera : platform::Camera::Main(scene()), e.position, t.position(), p))
        return;
    // The pointer's point lies on a plane through the sponge's present position; its z is then
    // replaced so the sponge moves at the depth chosen in OnBeginDrag.
    p.z = ZOffset;
    t.SetPosition(p);
    t.SetRotation(needRotation);
}

void GubkaDragDrop::OnEndDrag(const platform::PointerEvent&) {
    platform::Transform& t = gameObject()->transform();
    t.SetPosition(startPoint);
    t.SetRotation(startRotat);
    // Without this, the next Update would count the jump back to startPoint as scrubbing.
    inCollider = false;
    b = false;
    if (gubka && gubka->audioSource) gubka->audioSource->Stop();
}

void GubkaDragDrop::OnCollisionEnter(const platform::Collision&) {
    inCollider = true;
    // The path is measured from here, so the approach to the contact adds nothing to distance.
    startGubkaPos = gameObject()->transform().position();
}

void GubkaDragDrop::OnCollisionStay(const platform::Collision& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("PlayerBath")) return;
    inCollider = true;
    // The last contact of the list is kept; Gubka uses it as the starting point for placing a
    // bubble.
    if (!c.contacts.empty()) pointCollision = c.contacts.back().point;
}

void GubkaDragDrop::OnCollisionExit(const platform::Collision& c) {
    if (c.gameObject && c.gameObject->CompareTag("PlayerBath")) inCollider = false;
}

void GubkaDragDrop::Update() {
    if (inCollider) {
        const platform::Vec3 now = gameObject()->transform().position();
        const float step = platform::Distance(now, startGubkaPos);
        // In the bath, a frame without movement cancels the bubble still waiting to appear.
        if (step == 0 && PetInBath()) {
            if (gubka) gubka->GubkaStopWash();
        } else if (gubka) {
            gubka->GubkaWash();
        }
        distance += step;
        startGubkaPos = now;
    }
    // Worked out anew each frame from distance, so clearing the flag alone would not last;
    // resetGubka has to zero distance as well.
    isReadyDush = distance >= needDistance;
    if (isReadyDush && tutorialNeedToToilet && TutorialObjectShown(tutorialObject)) tutorialNeedToToilet->needGiveDush = true;
}

void GubkaDragDrop::resetGubka() {
    inCollider = false;
    distance = 0;
    isReadyDush = false;
    if (dush) dush->HideShine();
}

void GubkaDragDrop::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("startPoint", startPoint);
    r.Field("startRotat", startRotat);
    r.Field("ZOffset", ZOffset);
    r.Field("ZOffsetPlus", ZOffsetPlus);
    r.Field("needRotation", needRotation);
    r.Field("inCollider", inCollider);
    r.Field("distance", distance);
    r.Field("startGubkaPos", startGubkaPos);
    r.Field("pointCollision", pointCollision);
    r.Field("needDistance", needDistance);
    r.Field("isReadyDush", isReadyDush);
    r.Field("b", b);
    r.Field("gubka", gubka);
    r.Field("dush", dush);
    r.Field("tutorialObject", tutorialObject);
    r.Field("tutorialNeedToToilet", tutorialNeedToToilet);
    r.Field("agePlayer", agePlayer);
    r.Field("mainCamera", mainCamera);
    r.Op("resetGubka", this, &GubkaDragDrop::resetGubka);
}

}  // namespace wumple
