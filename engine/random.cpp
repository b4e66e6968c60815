#include "engine/random.h"

#include <cmath>

namespace eng {

namespace {
// Out-of-range doubles would be undefined behaviour when converted.
int clamp_to_int(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return 2147483647;
    }
    if (v <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return int(v);
}

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::seed(uint64_t s) {
    s_[0] = splitmix(s);
    s_[1] = splitmix(s);
}

// xorshift128+: tiny, fast and the same everywhere.
uint64_t Random::next_u64() {
    uint64_t s1 = s_[0];
    const uint64_t s0 = s_[1];
    s_[0] = s0;
    s1 ^= s1 << 23;
    s_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return s_[1] + s0;
}

int Random::range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Multiply-shift keeps the mapping defined by us; the bias is below 2^-32 for any int span.
    const uint64_t r = next_u64() >> 32;
    return int(int64_t(min) + int64_t((r * span) >> 32));
}

float Random::range(float min, float max) {
    // 24 random bits over [0, 2^24 - 1] so that both ends are reachable.
    const float t = float(next_u64() >> 40) / float((1u << 24) - 1);
    return min + (max - min) * t;
}

int round_half_even(double v) {
    const double fl = std::floor(v);
    const double diff = v - fl;
    double r;
    if (diff > 0.5) {
        r = fl + 1;
    } else if (diff < 0.5) {
        r = fl;
    } else {
        r = std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
    }
    return clamp_to_int(r);
}

int truncate(double v) {
    return clamp_to_int(std::trunc(v));
}

} // namespace eng
