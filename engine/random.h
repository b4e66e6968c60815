// Random numbers with our own mapping from bits to ranges, so a seed gives the same sequence on every
// standard library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { this->seed(seed); }
    void seed(uint64_t s);
    // Uniform over [min, max); returns min when the range is empty.
    int range(int min, int max);
    // Uniform over [min, max], both ends reachable.
    float range(float min, float max);
    float value() { return range(0.f, 1.f); }
    // One uniformly chosen element; the list must not be empty.
    template <class List> decltype(auto) pick(List& list) { return list[size_t(range(0, int(list.size())))]; }
    uint64_t next_u64();

  private:
    uint64_t s_[2];
};

// Nearest integer with halves to even (2.5 → 2, 3.5 → 4, −2.5 → −2).
int round_half_even(double v);
// Cuts toward zero (−2.7 → −2).
int truncate(double v);

} // namespace eng
