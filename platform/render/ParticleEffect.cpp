/*
 * Works out particles from scene time instead of storing them. Play records a start time and a
 * seed, Stop records when emission ended, and ForEachLive derives from these which particle
 * indices are alive and how old each one is. Particles turns index and age into position, size and
 * colour, while LiveCount only counts, so both agree on what is alive. A negative start time means
 * nothing plays, and disabling the component returns it to that state.
 */
#include "platform/render/ParticleEffect.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

namespace {
// More particles than this at once means a mistyped rate; the rest are not drawn.
constexpr int64_t kMaxLive = 4096;
// Burst indices start here, far above the indices of rate-born particles, which count from 0, so
// the two groups do not share hash inputs and directions.
constexpr uint64_t kBurstStream = 1ull << 40;

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is just under 1 and 1 itself is not
// reached.
float Unit(uint64_t h) { return float(h >> 40) / float(1ull << 24); }  // 0..1
}  // namespace

double ParticleEffect::Now() const { return gameObject() ? scene().time() : 0; }

void ParticleEffect::Play() {
    startTime_ = Now();
    stopTime_ = -1;
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof startTime_);
    std::memcpy(&bits, &startTime_, sizeof bits);
    // Mixing in the creation order lets effects started at the same scene time differ, and the
    // start time's bits vary the pattern from one play to the next.
    seed_ = Mix(creationOrder() * 0x100000001b3ull ^ bits);
}

void ParticleEffect::Stop() {
    // Only the first Stop of a play counts. Moving the time later would let births in between
    // appear after the fact.
    if (startTime_ >= 0 && stopTime_ < 0) stopTime_ = Now();
}

double ParticleEffect::EmissionEnd() const {
    double end = loop ? std::numeric_limits<double>::infinity() : startTime_ + double(duration);
    if (stopTime_ >= 0) end = std::min(end, stopTime_);
    return end;
}

bool ParticleEffect::isEmitting() const { return startTime_ >= 0 && Now() < EmissionEnd(); }

template <class Fn>
void ParticleEffect::ForEachLive(double now, Fn&& fn) const {
    if (startTime_ < 0 || lifetime <= 0 || now < startTime_) return;
    const double life = lifetime;
    // One allowance covers both groups, and the burst spends it first.
    int64_t budget = kMaxLive;
    // Burst particles are all born at the start, so they share one age and vanish together once
    // the lifetime is reached.
    if (now - startTime_ < life) {
        const int64_t n = burst > 0 ? int64_t(burst) : 0;
        for (int64_t b = 0; b < n && budget > 0; ++b, --budget) fn(kBurstStream + uint64_t(b), now - startTime_);
    }
    // Also protects the divisions by the rate below.
    if (rate <= 0) return;
    // Particle j is born at start + j / rate and lives `lifetime`. Births stop before the end of
    // a non-looping effect's duration, and after the moment of Stop (a particle born in the frame
    // of Stop was already shown, so it stays).
    const double r = rate;
    double first = std::floor((now - life - startTime_) * r) + 1;
    double last = std::floor((now - startTime_) * r);
    // A duration of 1 s at rate 10 gives 10 - 1 = 9: particles 0 to 9 are born, and the one due
    // exactly at the end is not.
    if (!loop) last = std::min(last, std::ceil(double(duration) * r) - 1);
    if (stopTime_ >= 0) last = std::min(last, std::floor((stopTime_ - startTime_) * r));
    first = std::max(first, 0.0);
    for (double j = first; j <= last && budget > 0; j += 1, --budget) {
        const double born = startTime_ + j / r;
        fn(uint64_t(j), now - born);
    }
}

void ParticleEffect::Particles(std::vector<Particle>& out) const {
    if (!gameObject()) return;
    const double now = Now();
    const Transform& t = gameObject()->transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    const float cosSpread = std::cos(Clamp(spreadDegrees, 0.0f, 180.0f) * kDeg2Rad);
    ForEachLive(now, [&](uint64_t index, double ageD) {
        const float age = float(ageD);
        const uint64_t h1 = Mix(seed_ ^ Mix(index));
        const uint64_t h2 = Mix(h1);
        // Uniform over the spherical cap around +Y.
        const float cosTheta = Lerp(1.0f, cosSpread, Unit(h1));
        // Rounding could push the difference slightly below zero, which would make the root NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * kPi * Unit(h2);
        const Vec3 dir = rot * Vec3{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
        Particle p;
        // Motion under constant acceleration in closed form, so no earlier frame is needed.
        p.position = origin + dir * (speed * age) + gravity * (0.5f * age * age);
        p.size = size;
        p.color = Lerp(startColor, endColor, Clamp01(age / lifetime));
        out.push_back(p);
    });
}

std::size_t ParticleEffect::LiveCount() const {
    std::size_t n = 0;
    ForEachLive(Now(), [&n](uint64_t, double) { ++n; });
    return n;
}

// Emission is asked first because at a low rate there can be moments between births with no live
// particle.
bool ParticleEffect::isPlaying() const { return isEmitting() || LiveCount() > 0; }

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    // An object switched off shows nothing when it comes back, unless it plays again.
    startTime_ = -1;
    stopTime_ = -1;
}

void ParticleEffect::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("rate", rate);
    r.Field("burst", burst);
    r.Field("lifetime", lifetime);
    r.Field("speed", speed);
    r.Field("spreadDegrees", spreadDegrees);
    r.Field("size", size);
    r.Field("gravity", gravity);
    r.Field("loop", loop);
    r.Field("duration", duration);
    r.Field("playOnAwake", playOnAwake);
    r.Op("Play", 0, [this](const OpArgs&, std::string&) -> std::string {
        Play();
        return {};
    });
    r.Op("Stop", 0, [this](const OpArgs&, std::string&) -> std::string {
        Stop();
        return {};
    });
    r.Op("isPlaying", 0, [this](const OpArgs&, std::string&) -> std::string { return isPlaying() ? "1" : "0"; });
    r.Op("liveCount", 0, [this](const OpArgs&, std::string&) { return std::to_string(LiveCount()); });
}

}  // namespace wumple::platform
