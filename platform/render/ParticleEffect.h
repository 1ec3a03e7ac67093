// A particle effect (hearts, bubbles, sparkles, tears): emitted from its object, drawn as
// billboards. Particles are computed from the time, so a headless run pays nothing for them.
#pragma once

#include <cstdint>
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

// Nothing is simulated per frame: particle n of the current play is born at a fixed time after
// Play, with a direction drawn from a hash of the play and n, and its state at any scene time
// follows from that. Particles move with the object (they are placed from its transform when
// asked), and since scene time is frame time they freeze at time scale 0.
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
    bool playOnAwake = false;  // plays each time the effect becomes active and enabled
    SpritePtr sprite;        // null: a soft round dot

    // Restarts: particles of an earlier play vanish, the burst goes out now.
    void Play();
    void Stop();  // stops emitting; live particles finish
    // Emitting, or particles still alive.
    bool isPlaying() const;
    bool isEmitting() const;
    // Live particles at the scene's current time, in world space (appended to out).
    void Particles(std::vector<Particle>& out) const;
    std::size_t LiveCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    double Now() const;
    double EmissionEnd() const;
    template <class Fn>
    void ForEachLive(double now, Fn&& fn) const;

    double startTime_ = -1;  // scene time of the last Play; < 0 never played
    double stopTime_ = -1;   // scene time emission stopped; < 0 still emitting
    uint64_t seed_ = 0;      // of the current play
};

}  // namespace wumple::platform
