/*
 * Pulses the red emission of the listed materials and renderers for about a second. Start blackens
 * them; StartBlink runs a coroutine that hands each frame's colour to SetEmission.
 */
#include "pet/Blink.h"

#include <cmath>

#include "pet/ReflectHelpers.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

void Blink::SetEmission(platform::Color c) {
    for (auto& m : materials)
        if (m) m->emissionColor = c;
    for (platform::MeshRenderer* r : renderers)
        if (r) r->material().emissionColor = c;
}

void Blink::Start() { SetEmission(platform::Color::Black()); }

void Blink::StartBlink() { StartSequence(BlinkSequence()); }

platform::Sequence Blink::BlinkSequence() {
    // The last colour of the pulse stays once the second is over.
    for (double t = 0; t < 1.0; t += services().time->deltaTime) {
        // The sine is mapped to 0..1, so red starts at 0.5 and makes about 4.8 swings (30 radians
        // over 2 pi).
        SetEmission({0.5f + 0.5f * std::sin(30.0f * static_cast<float>(t)), 0, 0, 0});
        co_await platform::NextFrame();
    }
}

void Blink::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAssets(r, "materials", materials);
    r.Field("renderers", renderers);
    r.Op("StartBlink", this, &Blink::StartBlink);
}

}  // namespace wumple
