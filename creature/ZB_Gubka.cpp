#include "creature/ZB_Gubka.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

#include "creature/ZB_Gubka_Drag_Drop.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace wumple {

void ZB_Gubka::GubkaWash() {
    if (a) return;
    a = true;
    StartSequence(Spawn());
}

// No more are asked for; the one on its way still lands, so a sponge that pauses between
// strokes (frames without a move are common on fast screens) still lathers.
void ZB_Gubka::GubkaStopWash() {}

platform::Sequence ZB_Gubka::Spawn() {
    co_await platform::Wait(kDelay);
    if (parentBubble && bubbleObj && zb_gubkaDragDrop && parentBubble->childCount() <= kMostBefore) {
        platform::GameObject* bubble = scene().Instantiate(*bubbleObj, parentBubble);
        // The contact lies inside the creature, where the sponge's reach ends (our contacts
        // give a corner of the overlap): the bubble goes on its skin, just behind the sponge.
        platform::Vec3 at = zb_gubkaDragDrop->gameObject()->transform().position();
        at.z = std::max(zb_gubkaDragDrop->pointCollision.z, zb_gubkaDragDrop->ZOffset - kBehindSponge);
        const float k = static_cast<float>(parentBubble->childCount());
        at = at + platform::Vec3{0.05f * std::sin(k * 2.4f), 0.04f * std::cos(k * 1.7f), 0};
        bubble->transform().SetPosition(at);
        bubble->SetActive(true);
        scene().Destroy(bubble, kLife);
    }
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
