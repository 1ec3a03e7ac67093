/*
 * Each frame picks one of three states for the lamp, the shared material and the screen glow:
 * asleep, off or pulsing. Sleep is tested first and wins over a running signal. The pulse is a
 * single value s from 0 to 1 that drives the material, light and glow together, so they stay in
 * step.
 */
#include "creature/SignalLight.h"

#include <cmath>

#include "creature/Levels.h"
#include "creature/Room_sounds.h"
#include "creature/ZB_Sleep.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

namespace {

// Writes into the target material itself, so everything drawn with it changes too. s = 0 gives the
// off colours, s = 1 the on colours.
void Blend(platform::Material& to, const platform::Material& on, const platform::Material& off, float s) {
    to.color = platform::Lerp(off.color, on.color, s);
    to.emissionColor = platform::Lerp(off.emissionColor, on.emissionColor, s);
}

}  // namespace

void SignalLight::Update() {
    const bool sleeping = zb_sleep && zb_sleep->isSleep;
    if (glow) {
        const bool show = isOn && !sleeping;
        if (glow->gameObject()->activeSelf() != show) glow->gameObject()->SetActive(show);
    }
    if (sleeping) {
        if (lightRed) lightRed->intensity = kSleepIntensity;
        // Leaves a untouched: a signal that comes on during sleep sounds its siren on waking, and
        // one that already sounded does not repeat it.
        return;
    }
    if (!isOn) {
        if (lightRed) lightRed->intensity = 0;
        if (mainMat && offMat) Blend(*mainMat, *offMat, *offMat, 0);
        // Rearms the siren for the next signal.
        a = false;
        return;
    }
    // Folding the sine doubles its rate: at speed 6 the lamp peaks about 1.9 times a second. At s
    // = 0.5 the default light is 1 and the glow's alpha 0.14.
    const float s = std::fabs(std::sin(static_cast<float>(services().time->time) * speed));
    if (mainMat && onMat && offMat) Blend(*mainMat, *onMat, *offMat, s);
    if (lightRed) lightRed->intensity = s * intencity;
    if (glow) glow->color.a = s * glowAlpha;
    if (!a) {
        a = true;
        if (room_sounds) room_sounds->PlayOneShot(room_sounds->siren);
    }
}

void SignalLight::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isOn", isOn);
    r.Field("speed", speed);
    r.Field("intencity", intencity);
    r.Field("lightRed", lightRed);
    r.Field("room_sounds", room_sounds);
    r.Field("a", a);
    r.Field("levels", levels);
    r.Field("zb_sleep", zb_sleep);
}

}  // namespace wumple
