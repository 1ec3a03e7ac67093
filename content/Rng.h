// Small deterministic random numbers and hashes for procedural content: the same recipe always
// yields the same mesh, texture or sound, on every machine.
#pragma once

#include <cstdint>

namespace wumple::content {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t Next() {
        // PCG-style output of a 64-bit LCG.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        uint32_t xorshifted = uint32_t(((state_ >> 18u) ^ state_) >> 27u);
        uint32_t rot = uint32_t(state_ >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    float Value() { return float(Next() >> 8) / float(1u << 24); }  // 0 <= x < 1
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    float Signed() { return Value() * 2.0f - 1.0f; }  // -1..1
    int Int(int lo, int hi) { return hi <= lo ? lo : lo + int(Next() % uint32_t(hi - lo)); }

private:
    uint64_t state_;
};

// A well-mixed hash of two lattice coordinates and a seed, in [0, 1).
inline float Hash01(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h >> 8) / float(1u << 24);
}

}  // namespace wumple::content
