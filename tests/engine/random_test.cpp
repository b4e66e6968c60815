/*
 * Checks the seeded number generator and the two conversions from double to int. Integer ranges
 * leave out their upper end while float ranges may reach it, and the seed alone decides the
 * sequence. The fixed seeds make every run of these tests draw the same numbers.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace eng;

TEST(Random, IntegerDrawsStayInHalfOpenRangeAndReachBothEnds) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    // The values 1 to 9; the upper bound 10 is never drawn.
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range yields its minimum";
    EXPECT_EQ(r.range(5, 2), 5);
    // The width of this range is 2^32 - 1, too large for a 32-bit int, so computing it in int
    // would overflow.
    const int wide = r.range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatDrawsCoverTheClosedRange) {
    Random r(3);
    // Each starts at the opposite end, so the first draw already replaces them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.range(0.f, 1.f);
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1 - 1e-3f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> va, vb, vc;
    for (int i = 0; i < 50; ++i) {
        va.push_back(a.range(0, 1000));
        vb.push_back(b.range(0, 1000));
        vc.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
}

// Pinned to numbers written down once: a change of the generator or of its mapping to ranges would
// reshuffle every seeded battle and every saved run map.
TEST(Random, AKnownSeedGivesKnownNumbers) {
    Random bits(12345);
    EXPECT_EQ(bits.next_u64(), 7969838621625804229ull);
    EXPECT_EQ(bits.next_u64(), 13180479620179066700ull);
    EXPECT_EQ(bits.next_u64(), 5207263364142799798ull);
    Random ints(12345);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) {
        drawn.push_back(ints.range(0, 1000000));
    }
    // Both mappings scale the same raw draw: the first is about 0.4320458 of 2^64, which gives
    // 432045 out of a million here and 0.432045847 as a float below.
    EXPECT_EQ(drawn, (std::vector<int>{432045, 714515, 282286, 876962, 378359}));
    Random floats(12345);
    EXPECT_FLOAT_EQ(floats.range(0.f, 1.f), 0.432045847f);
    EXPECT_FLOAT_EQ(floats.range(0.f, 1.f), 0.714515269f);
}

TEST(Rounding, HalvesToEvenAndTruncationTowardZero) {
    struct Case {
        double in;
        int even, trunc;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 1e12 does not fit an int and
    // is held at the largest one.
    for (Case c :
         {Case{2.5, 2, 2}, Case{3.5, 4, 3}, Case{-2.5, -2, -2}, Case{-3.5, -4, -3}, Case{0.5, 0, 0},
          Case{1.49, 1, 1}, Case{-2.7, -3, -2}, Case{2.7, 3, 2}, Case{1e12, 2147483647, 2147483647}}) {
        EXPECT_EQ(round_half_even(c.in), c.even) << c.in;
        EXPECT_EQ(truncate(c.in), c.trunc) << c.in;
    }
}
