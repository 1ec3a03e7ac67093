/*
 * Runs a tap in two steps: Picked gives the reward and hides the clock at once, and Gone removes
 * it when the puff has played. Each tap starts its own Pick, so several may be waiting together;
 * going_ lets only the first to finish destroy the object.
 */
#include "minigames/hp/HP_Clock_Pick.h"

#include "minigames/hp/HP_ClockMove.h"
#include "minigames/hp/HP_Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void HP_Clock_Pick::PickClock() { StartSequence(Pick()); }

void HP_Clock_Pick::Picked() {
    // The timer is looked up through the parents, so the clock must hang below it. Three taps add
    // 9 s.
    if (auto* timer = gameObject()->GetComponentInParent<HP_Timer>()) timer->timer += kSecondsAdded;
    if (hp_clockMove) hp_clockMove->isClicked = true;
    if (audioSource && pickClock_audio) audioSource->PlayOneShot(pickClock_audio);
    // Only the drawing stops: the object stays active to finish its sequence.
    for (platform::MeshRenderer* r : renderers)
        if (r) r->SetEnabled(false);
    if (particlePickClock) particlePickClock->Play();
    if (canvasClock) {
        platform::Vec2 at;
        auto* rt = canvasClock->GetComponent<platform::RectTransform>();
        // If the point can't be placed on the screen, the label still shows, at its last position.
        if (rt && toCanvas && toCanvas(gameObject()->transform().position(), at)) rt->anchoredPosition = at;
        canvasClock->SetActive(true);
        labelShown_ = true;
    }
}

// The first tap's puff decides when the clock goes; later taps only add their seconds.
void HP_Clock_Pick::Gone() {
    if (going_) return;
    going_ = true;
    scene().Destroy(gameObject(), 0.2f);
}

platform::Sequence HP_Clock_Pick::Pick() {
    Picked();
    co_await platform::Wait(particlePickClock ? particlePickClock->duration : 0.0f);
    Gone();
}

void HP_Clock_Pick::OnDestroy() {
    // Only a clock that showed the label hides it; an untapped one leaves it alone.
    if (labelShown_ && canvasClock && !canvasClock->isDestroyed()) canvasClock->SetActive(false);
}

void HP_Clock_Pick::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("renderers", renderers);
    r.Field("particlePickClock", particlePickClock);
    r.Field("canvasClock", canvasClock);
    r.Field("hp_clockMove", hp_clockMove);
    r.Op("PickClock", this, &HP_Clock_Pick::PickClock);
}

}  // namespace wumple
