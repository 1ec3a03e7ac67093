// A particle effect (hearts, bubbles, sparkles, tears): emitted from its object, drawn as
// billboards. Particles are computed from the time, so a headless run pays nothing for them.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

struct Particle {
    Vec3 position;
    float size;
    Color color;
};

class ParticleEffect : public Component {
    WUMPLE_COMPONENT(ParticleEffect)
public:
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float rate = 10.0f;      // particles per second
    float burst = 0;         // particles emitted at once on Play
    float lifetime = 1.0f;   // seconds
    float speed = 1.0f;      // world units per second
    float spreadDegrees = 25.0f;  // cone around the object's up
    float size = 0.1f;
    Vec3 gravity{0, 0, 0};
    bool loop = true;
    float duration = 1.0f;   // emission time of a non-looping effect
    bool playOnAwake = false;
    SpritePtr sprite;        // null: a soft round dot

    void Play();
    void Stop();  // stops emitting; live particles finish
    bool isPlaying() const;
    // Live particles at the scene's current time, in world space.
    void Particles(std::vector<Particle>& out) const;

    void Awake() override;
    void Reflect(Reflector& r) override;

private:
    double startTime_ = -1;  // scene time of the last Play; < 0 never played
    double stopTime_ = -1;   // scene time emission stopped; < 0 still emitting
};

}  // namespace wumple::platform
