// Seeded uniform random numbers: integer ranges exclude the upper bound, float ranges include it.
#pragma once

#include <cstdint>
#include <random>

namespace wumple::platform {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // min <= n < max; returns min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    // min <= x <= max.
    float Range(float min, float max) {
        if (max <= min) return min;
        float u = float(engine_() >> 40) / float((1ull << 24) - 1);  // 0..1 inclusive
        return min + (max - min) * u;
    }
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace wumple::platform
