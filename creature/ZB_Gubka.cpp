#include "creature/ZB_Gubka.h"

#include "platform/scene/GameObject.h"

#include "creature/ZB_Gubka_Drag_Drop.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace wumple {

void ZB_Gubka::GubkaWash() {
    if (a) return;
    a = true;
    spawn_ = StartSequence(Spawn());
}

void ZB_Gubka::GubkaStopWash() {
    if (spawn_) StopSequence(spawn_);
    spawn_ = 0;
    a = false;
}

platform::Sequence ZB_Gubka::Spawn() {
    co_await platform::Wait(kDelay);
    if (parentBubble && bubbleObj && zb_gubkaDragDrop && parentBubble->childCount() <= kMostBefore) {
        platform::GameObject* bubble = scene().Instantiate(*bubbleObj, parentBubble);
        bubble->transform().SetPosition(zb_gubkaDragDrop->pointCollision);
        bubble->SetActive(true);
        scene().Destroy(bubble, kLife);
    }
    spawn_ = 0;
    a = false;
}

void ZB_Gubka::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_gubkaDragDrop", zb_gubkaDragDrop);
    r.Field("bubbleObj", bubbleObj);
    r.Field("parentBubble", parentBubble);
    r.Field("a", a);
    r.Field("audioSource", audioSource);
    r.Op("GubkaWash", this, &ZB_Gubka::GubkaWash);
    r.Op("GubkaStopWash", this, &ZB_Gubka::GubkaStopWash);
}

}  // namespace wumple
