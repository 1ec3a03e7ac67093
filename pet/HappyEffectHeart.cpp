/*
 * Update turns hunger into isCry every frame, and PlayHeartEffect consults that flag before it
 * starts the delayed effect.
 */
#include "pet/HappyEffectHeart.h"

#include "core/Wumple.h"
#include "pet/MainEmocions.h"

namespace wumple {

void HappyEffectHeart::Update() { isCry = wumple && wumple->hunger < MainEmocions::kHungerCry; }

void HappyEffectHeart::PlayHeartEffect(float time) {
    // Tested only here, before the wait: hunger that drops below 20 during the delay no longer
    // holds the hearts back.
    if (!isCry) StartSequence(PlayHeartEffectSequence(time));
}

platform::Sequence HappyEffectHeart::PlayHeartEffectSequence(float time) {
    co_await platform::Wait(time);
    if (heartEffect) heartEffect->Play();
}

void HappyEffectHeart::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("heartEffect", heartEffect);
    r.Field("wumple", wumple);
    r.Field("isCry", isCry);
    r.Op("PlayHeartEffect", this, &HappyEffectHeart::PlayHeartEffect);
}

}  // namespace wumple
