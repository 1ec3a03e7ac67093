/*
 * Reacts to whatever hits the ground by its tag. OnCollisionEnter finds the contact point and the
 * drop's own data, Splat leaves a timed mark there, and Land plays the effect and destroys the
 * drop, so it comes last.
 */
#include "minigames/apg/APG_Ground.h"

#include "minigames/apg/APG_MoveInstantObjs.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void APG_Ground::Splat(const APG_MoveInstantObjs& drop, platform::Vec3 at, float seconds) {
    if (!drop.klaksa) return;
    platform::GameObject* splat = scene().Instantiate(*drop.klaksa);
    splat->SetActive(true);
    // Only x and z come from the hit; the height is the ground's own plus 0.01, so splats lie
    // level wherever the contact was measured.
    splat->transform().SetPosition({at.x, gameObject()->transform().position().y + 0.01f, at.z});
    scene().Destroy(splat, seconds);
}

void APG_Ground::Land(platform::GameObject& drop, APG_MoveInstantObjs* fall, float raise, float effectSeconds) {
    if (platform::ParticleEffect* fx = fall ? fall->effect : nullptr) {
        platform::GameObject* o = fx->gameObject();
        const platform::Vec3 p = o->transform().position();
        // The effect sits among the drop's children, so it has to change parent before the drop is
        // destroyed, or it would go with it.
        o->SetParent(gameObject(), true);
        o->transform().SetPosition({p.x, gameObject()->transform().position().y + raise, p.z});
        fx->Play();
        scene().Destroy(o, effectSeconds);
    }
    scene().Destroy(&drop);
}

void APG_Ground::OnCollisionEnter(const platform::Collision& c) {
    platform::GameObject* drop = c.gameObject;
    // A drop that already counts as destroyed gets no landing.
    if (!drop || drop->isDestroyed()) return;
    auto* fall = drop->GetComponent<APG_MoveInstantObjs>();
    // A collision without contact points falls back on the drop's own position.
    const platform::Vec3 at = c.contacts.empty() ? drop->transform().position() : c.contacts.front().point;
    if (drop->CompareTag("FoodAPG")) {
        if (fall) Splat(*fall, at, destroyTimeKlaksa);
        Land(*drop, fall, offsetPartInGroundY, 2);
    } else if (drop->CompareTag("Bomb")) {
        if (fall) {
            // A bomb leaves one splat for each contact point, so 3 contacts give 3 splats; with
            // none it still sounds and lands.
            for (const platform::ContactPoint& p : c.contacts) Splat(*fall, p.point, 5);
            if (audioSource && fall->audioClip) audioSource->PlayOneShot(fall->audioClip);
        }
        Land(*drop, fall, 0, 5);
    } else if (drop->CompareTag("Heart") || drop->CompareTag("Clock")) {
        Land(*drop, fall, offsetPartInGroundY, 2);
    }
}

void APG_Ground::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("destroyTimeKlaksa", destroyTimeKlaksa);
    r.Field("offsetPartInGroundY", offsetPartInGroundY);
}

}  // namespace wumple
