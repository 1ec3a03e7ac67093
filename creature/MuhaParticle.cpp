/*
 * Compares cleanliness with kDirty each frame and keeps the flies and their sound in step with it.
 * The two are tracked apart, the particles by their object's active state and the sound by the
 * flag a, so either works without the other.
 */
#include "creature/MuhaParticle.h"

#include "creature/ZB_Wumple.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void MuhaParticle::Update() {
    // The limit is strict: 30 is clean enough, 29 is not. No creature counts as clean, which also
    // stops a running effect.
    const bool dirty = zb_wumple && zb_wumple->toilet < kDirty;
    if (MuhiParticle && MuhiParticle->gameObject()->activeSelf() != dirty) {
        MuhiParticle->gameObject()->SetActive(dirty);
        if (dirty) MuhiParticle->Play();
    }
    if (dirty && !a) {
        a = true;
        if (audioSource) audioSource->Play();
    } else if (!dirty && a) {
        a = false;
        if (audioSource) audioSource->Stop();
    }
}

void MuhaParticle::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("MuhiParticle", MuhiParticle);
    r.Field("zb_wumple", zb_wumple);
    r.Field("audioSource", audioSource);
    r.Field("a", a);
}

}  // namespace wumple
