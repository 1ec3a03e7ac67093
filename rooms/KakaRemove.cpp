/*
 * Turns a tap on a dropping into a sound, a coin and the dropping's removal. The sound source and
 * the coin part are looked up at the tap, so a copied dropping needs no wiring for them; if either
 * is missing, its effect is skipped and the dropping still goes.
 */
#include "rooms/KakaRemove.h"

#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "rooms/Coin3DKaka.h"

namespace wumple {

void KakaRemove::KakaRemoveA() {
    platform::GameObject* self = gameObject();
    platform::GameObject* up = self->parent();
    // Searched from the parent up, so the sound plays on an object that outlives the dropping.
    audioSource = up ? up->GetComponentInParent<platform::AudioSource>() : nullptr;
    if (audioSource && removeAudioClip) audioSource->PlayOneShot(removeAudioClip);
    Coin3DKaka = up ? up->GetComponentInParent<::wumple::Coin3DKaka>() : nullptr;
    if (Coin3DKaka) {
        Coin3DKaka->parentKaka = self;
        Coin3DKaka->CoinUp();
    }
    // At the end of the frame: the coin has already read where the dropping lay.
    scene().Destroy(self);
}

void KakaRemove::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAsset(r, "removeAudioClip", removeAudioClip);
    r.Field("audioSource", audioSource);
    r.Field("Coin3DKaka", Coin3DKaka);
    r.Op("KakaRemoveA", this, &KakaRemove::KakaRemoveA);
}

}  // namespace wumple
