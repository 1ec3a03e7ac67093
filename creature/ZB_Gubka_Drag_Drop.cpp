/*
 * Moves the sponge with the pointer and adds up the path it travels while touching the creature.
 * The drag handlers place the sponge and put it back, the collision handlers keep inCollider and
 * the contact point, and Update turns movement in contact into distance, lather and brush. Once
 * distance reaches needDistance, Update calls for the shower. The distance survives the end of a
 * drag, so several short rubs add up.
 */
#include "creature/ZB_Gubka_Drag_Drop.h"

#include "creature/Ershik.h"
#include "creature/Levels.h"
#include "creature/ZB_Dush_UpDown.h"
#include "creature/ZB_Gubka.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_Tutorial.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "rooms/GubkaDragDrop.h"

namespace wumple {

void ZB_Gubka_Drag_Drop::OnBeginDrag(const platform::PointerEvent&) {
    platform::Transform& t = gameObject()->transform();
    startPoint = t.position();
    startRotat = t.rotation();
    if (levels && levels->cur_animator) currentAge = levels->cur_animator->gameObject();
    // The sponge is held at a fixed depth relative to the creature: a creature at z = 2 with the
    // default ZOffsetPlus gives 2.45. Without a creature the sponge's own z is the base.
    ZOffset = (currentAge ? currentAge->transform().position().z : t.position().z) + ZOffsetPlus;
    dragging_ = true;
}

void ZB_Gubka_Drag_Drop::OnDrag(const platform::PointerEvent& e) {
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p;
    // When no point is found for the pointer, the sponge keeps its last place.
    if (!CameraPlanePoint(*this, platform::Camera::Main(scene()), e.position, t.position(), p)) return;
    // Replaces the depth of the point found, so the sponge stays at the depth chosen in
    // OnBeginDrag.
    p.z = ZOffset;
    t.SetPosition(p);
    t.SetRotation(needRotation);
}

void ZB_Gubka_Drag_Drop::OnEndDrag(const platform::PointerEvent&) {
    platform::Transform& t = gameObject()->transform();
    t.SetPosition(startPoint);
    t.SetRotation(startRotat);
    // Cleared together with the move back, so Update does not count the jump to startPoint as
    // rubbing.
    inCollider = false;
    b = false;
    dragging_ = false;
    RubbingSound(false);
    if (zb_gubka) zb_gubka->GubkaStopWash();
    if (ershik && isErshik) ershik->ErshikStop();
    isErshik = false;
}

void ZB_Gubka_Drag_Drop::RubbingSound(bool on) {
    platform::AudioSource* source = zb_gubka ? zb_gubka->audioSource : nullptr;
    if (!source) return;
    // A sound already playing is left to run rather than restarted.
    if (on && !source->isPlaying()) source->Play();
    if (!on) source->Stop();
}

void ZB_Gubka_Drag_Drop::OnCollisionEnter(const platform::Collision&) {
    inCollider = true;
    // Measuring starts from the place of contact, so the way through the air is not counted.
    startGubkaPos = gameObject()->transform().position();
}

void ZB_Gubka_Drag_Drop::OnCollisionStay(const platform::Collision& c) {
    if (!c.gameObject || !c.gameObject->CompareTag(kCreatureTag)) return;
    inCollider = true;
    // The middle of the contact, so the lather follows the sponge rather than one corner.
    if (!c.contacts.empty()) {
        // Contacts at x = 1 and x = 3 give x = 2. With no contacts the previous point is kept.
        // ZB_Gubka uses the z of this point to place its bubbles.
        platform::Vec3 sum{};
        for (const platform::ContactPoint& p : c.contacts) sum = sum + p.point;
        pointCollision = sum * (1.0f / static_cast<float>(c.contacts.size()));
    }
    // b limits this to one start per drag, and dragging_ keeps a sponge that merely rests against
    // the creature silent.
    if (!b && dragging_) {
        b = true;
        RubbingSound(true);
    }
}

void ZB_Gubka_Drag_Drop::OnCollisionExit(const platform::Collision& c) {
    if (!c.gameObject || !c.gameObject->CompareTag(kCreatureTag)) return;
    RubbingSound(false);
    inCollider = false;
}

void ZB_Gubka_Drag_Drop::Update() {
    // Tested before this Update's step is added, so isSoap follows the first rub one Update later.
    isSoap = distance > 0;
    if (inCollider) {
        const platform::Vec3 now = gameObject()->transform().position();
        const float step = platform::Distance(now, startGubkaPos);
        if (step > 0) {
            if (zb_gubka) zb_gubka->GubkaWash();
            // The brush starts on the first movement in contact, not on contact alone; OnEndDrag
            // clears isErshik for the next drag.
            if (!isErshik && ershik) {
                isErshik = true;
                ershik->ErshikStart();
            }
        } else if (zb_gubka) {
            zb_gubka->GubkaStopWash();
        }
        distance += step;
        // Moving the reference point each time makes distance the length of the path, not the gap
        // between its ends: rubbing 1 forward and 1 back adds 2.
        startGubkaPos = now;
    }
    if (distance >= needDistance) {
        isReadyDush = true;
        // Checked on each Update past the threshold, so the step is still marked if isClickToilet
        // turns true only after the rubbing is done.
        if (zb_tutorial && !zb_tutorial->isFinish && zb_tutorial->isClickToilet) zb_tutorial->isGubka = true;
        // The flag lets the finishing sound play once, though this branch runs again on each
        // Update while distance stays high enough.
        if (!IsSoundFinishGubka) {
            IsSoundFinishGubka = true;
            if (zb_sounds) zb_sounds->PlayOneShot(zb_sounds->done);
        }
        if (zb_dush_UpDowm) zb_dush_UpDowm->DushDown();
    } else {
        isReadyDush = false;
        if (zb_dush_UpDowm) zb_dush_UpDowm->isDushGubka = false;
    }
}

void ZB_Gubka_Drag_Drop::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("startPoint", startPoint);
    r.Field("startRotat", startRotat);
    r.Field("ZOffset", ZOffset);
    r.Field("ZOffsetPlus", ZOffsetPlus);
    r.Field("needRotation", needRotation);
    r.Field("inCollider", inCollider);
    r.Field("distance", distance);
    r.Field("needDistance", needDistance);
    r.Field("startGubkaPos", startGubkaPos);
    r.Field("pointCollision", pointCollision);
    r.Field("isReadyDush", isReadyDush);
    r.Field("IsSoundFinishGubka", IsSoundFinishGubka);
    r.Field("b", b);
    r.Field("isErshik", isErshik);
    r.Field("isSoap", isSoap);
    r.Field("currentAge", currentAge);
    r.Field("zb_gubka", zb_gubka);
    r.Field("zb_sounds", zb_sounds);
    r.Field("ershik", ershik);
    r.Field("zb_dush_UpDowm", zb_dush_UpDowm);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("levels", levels);
}

}  // namespace wumple
